/*
 * Plays one throw of four dice against a goal range drawn on a bar. Setup picks the range and
 * places its markers, and one mapping from totals to bar positions serves the markers, the band
 * and the pointer alike. A press on the start button lets the dice tumble first; only then are the
 * numbers drawn, shown and judged. The started flag splits the two uses of that button: the press
 * that throws sets it, and later presses only quit.
 */
#include "loot/DicePickLogic.h"

#include <functional>

#include "loot/DiceTumble.h"
#include "loot/GambleMarkerScript.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

TW_STATE_DEFINE(DicePickLogic)

namespace {

void show(tw::Ref<tw::TextLabel>& l, const std::string& text) {
  if (tw::TextLabel* t = l.get()) t->text = text;
}

}  // namespace

// 44 is the highest sum, 6 + 8 + 10 + 20. The bar is centred on its reference sprite, so half its
// width comes off first: with a width of 8.8 around x = 0, a total of 11 lands at -4.4 + 2.2 =
// -2.2.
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
  // The width must be known before the first barX call below; at width 0 every total would fall on
  // the bar's centre.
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
    // The upper bound's tab and number stand higher; the marker itself stays on its bound.
    if (marker == &dicePickMarkerMax) {
      // The parts are moved in the marker's local units, so the world lift is divided by its
      // scale: 0.3 at scale 0.5 becomes 0.6. A scale of 0 counts as 1 to avoid dividing by it.
      const float lift = markerLean / (markerScale != 0 ? markerScale : 1);
      for (const char* part : {"Art", "Value", "Caption"})
        if (tw::GameObject* p = m->findChild(part)) p->transform().localPosition.y += lift;
    }
  }
  if (tw::SpriteRenderer* band = goalBand.get()) {
    const float from = barX(dicePickGoalMin), to = barX(dicePickGoalMax);
    band->transform().setPosition({(from + to) / 2, y, band->transform().position().z});
    band->size.x = to - from + 0.06f;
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
  if (dicePickCurrent >= dicePickGoalMin && dicePickCurrent <= dicePickGoalMax) winPhase = true;
  message = messageFor(dicePickCurrent);
  show(playerMSGText, message);
}

std::string DicePickLogic::messageFor(int total) const {
  if (total >= dicePickGoalMin && total <= dicePickGoalMax) return "YOU WON!";
  // The wider range contains the goal, so the win has to be tested first. With a goal of 20..23
  // and a margin of 3, 17..19 and 24..26 are close, 16 is too low and 27 too high.
  if (total >= dicePickGoalMin - closeMargin && total <= dicePickGoalMax + closeMargin)
    return "So close!";
  return total < dicePickGoalMin ? "Too low!" : "Too high!";
}

void DicePickLogic::rollWithMotion() {
  if (rolling) return;
  if (started) {
    DicePickStartButtonPressed();
    return;
  }
  DiceTumble* dice[] = {d6Die.get(), d8Die.get(), d10Die.get(), d20Die.get()};
  bool any = false;
  for (DiceTumble* d : dice) any = any || d;
  if (!any) {
    DicePickStartButtonPressed();  // a screen without dice to throw plays the throw at once
    return;
  }
  rolling = true;
  show(dicePickCurrentRollTextUi, "??");
  // Only the first die present gets the callback. If each had one, the second landing would find
  // started set and replace the result with "You Quit".
  bool first = true;
  for (DiceTumble* d : dice) {
    if (!d) continue;
    // One of them reports the landing; they all land together.
    d->tumble(rollSeconds, first ? std::function<void()>([this] {
                rolling = false;
                DicePickStartButtonPressed();
              })
                                 : std::function<void()>());
    first = false;
  }
}

void DicePickLogic::DicePickDiceRolled(const std::string&) {}

void StartPickClick::onPress() {
  if (DicePickLogic* d = dicePickLogic.get()) d->rollWithMotion();
}

void PickClick::onPress() {
  // The die answers the tap; the throw itself is the start button's.
  if (auto* t = getComponent<DiceTumble>()) t->rattle();
  if (DicePickLogic* d = dicePickLogic.get()) d->DicePickDiceRolled(diceName);
}
