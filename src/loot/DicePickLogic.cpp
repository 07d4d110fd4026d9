#include "loot/DicePickLogic.h"

#include "loot/GambleMarkerScript.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

TW_STATE_DEFINE(DicePickLogic)

namespace {

void show(tw::Ref<tw::TextLabel>& l, const std::string& text) {
  if (tw::TextLabel* t = l.get()) t->text = text;
}

}  // namespace

float DicePickLogic::barX(int value) const {
  float refX = sizeRefDicePick ? sizeRefDicePick->transform().position().x : 0.0f;
  return refX - dicePickBarSize * 0.5f + dicePickBarSize * float(value) / 44.0f;
}

void DicePickLogic::SetupDicePicker() {
  dicePickGoalMin = engine().random().range(10, 35);
  dicePickGoalMax = dicePickGoalMin + 3;
  gems = 10;
  show(gemsText, "Gems " + std::to_string(gems));
  show(dicePickCurrentRollTextUi, "??");
  if (tw::SpriteRenderer* bar = sizeRefDicePick.get())
    dicePickBarSize = bar->size.x * bar->transform().lossyScale().x;
  const float y = sizeRefDicePick ? sizeRefDicePick->transform().position().y : 0.0f;
  for (auto [marker, value] : {std::pair{&dicePickMarkerMin, dicePickGoalMin},
                               std::pair{&dicePickMarkerMax, dicePickGoalMax}}) {
    tw::GameObject* m = engine().instantiate("gambleMarker", {barX(value), y, 0});
    if (!m) continue;
    m->transform().setParent(dicePickParent.get(), true);
    *marker = m;
    if (auto* s = m->getComponent<GambleMarkerScript>()) {
      s->scale = markerScale;
      s->setUp(value);
    }
  }
}

void DicePickLogic::DicePickStartButtonPressed() {
  if (started) {
    message = "You Quit";
    show(playerMSGText, message);
    return;
  }
  auto& rng = engine().random();
  d6Pick = rng.range(1, 6);
  d8Pick = rng.range(1, 8);
  d10Pick = rng.range(1, 10);
  d20Pick = rng.range(1, 20);
  show(d6Text, std::to_string(d6Pick));
  show(d8Text, std::to_string(d8Pick));
  show(d10Text, std::to_string(d10Pick));
  show(d20Text, std::to_string(d20Pick));
  dicePickCurrent = d6Pick + d8Pick + d10Pick + d20Pick;
  show(dicePickCurrentRollTextUi, std::to_string(dicePickCurrent));
  if (tw::GameObject* p = dicePickCurrentThreshold.get()) {
    tw::Vec3 at = p->transform().position();
    p->transform().setPosition({barX(dicePickCurrent), at.y, 0});
  }
  started = true;
  show(startAndQuitButton, "QUIT");
  DicePickCheckWin();
}

void DicePickLogic::DicePickCheckWin() {
  if (dicePickCurrent >= dicePickGoalMin && dicePickCurrent <= dicePickGoalMax) {
    winPhase = true;
    message = "YOU WON!";
  } else {
    message = "So close!";
  }
  show(playerMSGText, message);
}

void DicePickLogic::DicePickDiceRolled(const std::string&) {}

void StartPickClick::onPress() {
  if (DicePickLogic* d = dicePickLogic.get()) d->DicePickStartButtonPressed();
}

void PickClick::onPress() {
  if (DicePickLogic* d = dicePickLogic.get()) d->DicePickDiceRolled(diceName);
}
