/*
 * A throw runs on timers: rolled sets the layers and schedules startRoll and finishRoll, and
 * finishRoll settles the number and hands it to the battle. The battle may then mark the die as
 * magic or critical before one of the three endings destroys it. Animator states are named from
 * the size, such as "d6Roll" or "d20Attack_Crit", so a new size needs matching states.
 */
#include "battle/NewDieBehavior.h"

#include <algorithm>

#include "battle/BattleBarManager.h"
#include "battle/DiceAnimation.h"
#include "battle/DiceRun.h"
#include "battle/EffectHelper.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "presentation/AudioManager.h"

TW_STATE_DEFINE(NewDieBehavior)

namespace {

AudioManager* audioOf(tw::Scene& scene) {
  return scene.findComponent<AudioManager>();
}

// Gates both the crit and the attack states; a d8 plays neither.
bool hasCrit(int size) {
  return size == 6 || size == 10 || size == 20;
}

}  // namespace

// Clears both flags, so a crit or spell look set before start runs is lost.
void NewDieBehavior::start() {
  isCrit = false;
  dieIsMagic = false;
  if (tw::GameObject* bar = scene().find("BattleBar"))
    battleLogic = bar->getComponent<BattleBarManager>();
}

void NewDieBehavior::rolled(int dieSize, bool isGood, float delay, int dieSortingOrder,
                            int textSortingOrder) {
  good = isGood;
  size = dieSize;
  // Hidden until startRoll, so nothing of the die's animation shows during the delay.
  if (auto* a = myDieAnimations.get()) a->gameObject().setActive(false);
  auto order = [](const tw::Ref<tw::SpriteRenderer>& r, int o) {
    if (auto* s = r.get()) s->sortingOrder = o;
  };
  order(dieRenderer, dieSortingOrder);
  order(glowRenderer, dieSortingOrder + 1);
  order(magicRenderer, dieSortingOrder + 1);
  order(magicGlowRenderer, dieSortingOrder + 2);
  order(numberRenderer, textSortingOrder);
  order(critRenderer, textSortingOrder + 1);
  order(critGlowRenderer, textSortingOrder + 2);
  // With a die order of 10 and a text order of 20, the crit back layers get 8 and 9, the die 10,
  // its glow and magic layers 11 and 12, the number 20 and the crit layers 21 and 22. The two
  // orders must lie far enough apart to keep the number above the magic glow.
  order(critBackRenderer, dieSortingOrder - 2);
  order(critBackGlowRenderer, dieSortingOrder - 1);
  if (AudioManager* am = audioOf(scene())) am->playRollPressed();
  rolling = true;
  invoke("startRoll", delay, [this] { startRoll(); });
  // Both timers count from now: a delay of 0.5 starts the roll at 0.5 s and lands it at 0.65 s.
  // The rolling flag covers the wait as well.
  invoke("finishRoll", delay + 0.15f, [this] { finishRoll(); });
}

void NewDieBehavior::playState(const std::string& state) {
  if (auto* a = myAnimator.get()) a->play(state);
}

void NewDieBehavior::setMagicFlag(bool on) {
  if (auto* a = myAnimator.get()) a->setBool("Magic", on);
  // The spell layers follow the flag at once, not a frame later.
  if (auto* a = myDieAnimations.get()) a->showMagicLayers();
}

void NewDieBehavior::startRoll() {
  if (auto* a = myDieAnimations.get()) a->gameObject().setActive(true);
  playState("d" + std::to_string(size) + "Roll");
  setMagicFlag(dieIsMagic);
}

int NewDieBehavior::boostedRoll(int thrown, int dieSize, bool isGood, const DieRollContext& c) {
  int r = thrown;
  // In world 3 with 2 losses, an enemy d10 thrown as 4 gains 10 x 0.4 = 4 and reports 8. With 3
  // losses a d20 thrown as 12 would reach 24 and is capped at 20.
  if (!isGood && c.isBoss && c.worldLevel > 2)
    r = std::min(dieSize, r + tw::roundHalfEven(float(dieSize) * (float(c.enemyLosses) / 5.0f)));
  // Each perk tests for its own die size, so at most one of the three applies to a throw.
  if (c.staffPerk == "Roller" && dieSize == 6) r = std::max(r, 2);
  if (c.hoodPerk == "Roller" && dieSize == 20) r = std::max(r, 4);
  if (c.robePerk == "Roller" && dieSize == 10) r = std::max(r, 3);
  return r;
}

void NewDieBehavior::finishRoll() {
  if (AudioManager* am = audioOf(scene())) am->playDieLand();
  rolling = false;
  BattleBarManager* battle = battleLogic.get();
  if (battle && battle->battleTutorialOngoing) {
    int& p = battle->playerTutorialRollNumber;
    // Scripted numbers skip the random throw and its bonuses. Outside the table roll keeps its
    // earlier value, and the counter advances either way.
    if (p >= 0 && p < 10) roll = kTutorialRolls[p];
    p += 1;
  } else {
    // Keeps the range valid for a size below 1.
    const int thrown = engine().random().range(1, std::max(1, size));
    roll = boostedRoll(thrown, size, good, diceRollContext(battle));
  }
  // The animation gets the number before the battle is told, since the battle may react to the die
  // inside that call.
  if (auto* a = myDieAnimations.get()) a->roll = roll;
  if (battle)
    battle->dieRollReturned(roll, good, isLastUltDie, size, this);
  else
    tw::log::warn("A die landed on {} with no battle to report to", roll);
}

void NewDieBehavior::SetUpMagicDie(const std::string& diceSpell) {
  dieIsMagic = true;
  if (auto* a = myDieAnimations.get()) {
    if (!colorsOf(spellFamilyOf(diceSpell), a->magicColor, a->magicGlowColor)) {
      a->magicColor = badDieColor;
      a->magicGlowColor = badDieGlowColor;
    }
    // Comes after the colours are chosen.
    a->SetGlow();
  }
  setMagicFlag(true);
}

void NewDieBehavior::makeCrit() {
  // Kept for every size, because attackThenDie later picks its state by it.
  isCrit = true;
  if (hasCrit(size)) playState("d" + std::to_string(size) + "Crit");
}

void NewDieBehavior::attackThenDie() {
  if (hasCrit(size)) playState("d" + std::to_string(size) + (isCrit ? "Attack_Crit" : "Attack"));
  // The object outlives the call by a second, which leaves the animation time to play.
  scene().destroy(&gameObject(), 1.0f);
}

void NewDieBehavior::playExplosionThenDie() {
  playState("d" + std::to_string(size) + "Destroy");
  scene().destroy(&gameObject(), 1.0f);
}

void NewDieBehavior::playBreakThenDie(bool isPlayer) {
  const tw::Vec3 at = transform().position();
  const float y = at.y - 0.3f;
  if (tw::GameObject* fx =
          engine().instantiate("Prefabs/Effects/DieBreakParticles", {at.x, y, 0})) {
    // A negative x scale mirrors the shards for the player's side.
    if (isPlayer) fx->transform().localScale = {-1, 1, 1};
    if (auto* h = fx->getComponent<EffectHelper>()) h->setUp(at.x, y, "", 2.0f);
  }
  // The die shrinks away under its shards.
  scene().tweens().scale(gameObject(), {0, 0, 1}, 0.2f, tw::eased(tw::Ease::InBack));
  // The same 0.2 s as the shrinking, so the die goes as it reaches nothing. The shards are a
  // separate object and last 2 s.
  scene().destroy(&gameObject(), 0.2f);
}
