/*
 * Turns the battle controller's display references into named fields for a state dump. describe
 * reads each label afresh through two helpers, one for its text and one that sorts its colour into
 * a name, while inView judges the tip bubbles by where they stand. A missing label gives an empty
 * text or a size of 0, so the dump keeps its fields.
 */
#include "battle/BattleHudState.h"

#include <cmath>

#include "battle/BattleBarManager.h"
#include "battle/BossSpeechBehavior.h"
#include "platform/Graphics.h"

namespace {

std::string textOf(const tw::Ref<tw::TextLabel>& l) {
  const tw::TextLabel* t = l.get();
  return t ? t->text : std::string();
}

// A channel must lead by more than 40 to count. The met quest colour (90, 230, 110) reads "green",
// the failed one (255, 80, 80) "red", and close values "white".
const char* colourName(const tw::Ref<tw::TextLabel>& l) {
  const tw::TextLabel* t = l.get();
  if (!t) return "";
  if (t->color.g > t->color.r + 40) return "green";
  if (t->color.r > t->color.g + 40) return "red";
  return "white";
}

}  // namespace

// Being active isn't enough, because dieClicked puts a bubble away by moving it aside and leaves
// it active.
bool BattleHudState::inView(const tw::ObjectRef& bubble) {
  const tw::GameObject* o = bubble.get();
  if (!o || !o->activeInHierarchy()) return false;
  const tw::Vec3 p = o->transform().position();
  return std::abs(p.x) < 4 && std::abs(p.y) < 1.8f;
}

void BattleHudState::describe(tw::StateWriter& w) const {
  const BattleBarManager* b = battle.get();
  // Without a battle controller no field is written, not even bossCardUp.
  if (!b) return;
  w.field("rollText", textOf(b->rollText));
  w.field("playerRollText", textOf(b->playerRollText));
  w.field("enemyRollText", textOf(b->enemyRollText));
  w.field("playerRollSize", b->playerRollText ? b->playerRollText->fontSize : 0.0f);
  w.field("enemyRollSize", b->enemyRollText ? b->enemyRollText->fontSize : 0.0f);
  w.field("playerPowerText", textOf(b->playerPowerText));
  w.field("playerPowerColour", colourName(b->playerPowerText));
  w.field("enemyPowerText", textOf(b->enemyPowerText));
  w.field("enemyPowerColour", colourName(b->enemyPowerText));
  w.field("enemyInfoText", textOf(b->enemyInfoText));
  w.field("gemsText", textOf(b->gemsText));
  w.field("buffsText", textOf(b->buffsText));
  w.field("battleGemText", textOf(b->battleGemText));
  w.field("drawGemText", textOf(b->drawGemText));
  w.field("questText", textOf(b->questText));
  w.field("questColour", colourName(b->questText));
  w.field("playerDialogText", textOf(b->playerDialogText));
  w.field("playerDialogUp", inView(b->playerDialog));
  w.field("enemyDialogUp", inView(b->enemyDialog));
  const BossSpeechBehavior* boss = bossSpeech.get();
  w.field("bossCardUp", boss && boss->gameObject().activeInHierarchy());
}
