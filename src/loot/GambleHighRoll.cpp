/*
 * Plays a dice game in which two dice must total at least a minimum, and each win raises the tier
 * and with it the minimum. A key press or the flag set by HighRollButton makes update start one
 * throw; rollDice counts it, and a win schedules raiseGoal. The rolling and winPhase flags hold
 * back a new throw until the last one is settled.
 */
#include "loot/GambleHighRoll.h"

#include <functional>
#include <string>

#include "loot/DiceTumble.h"
#include "platform/Engine.h"
#include "platform/Input.h"

TW_STATE_DEFINE(GambleHighRoll)

namespace {

void show(tw::Ref<tw::TextLabel>& l, const std::string& text) {
  if (tw::TextLabel* t = l.get()) t->text = text;
}

}  // namespace

int GambleHighRoll::minimumFor(int tier) {
  static const int kMinimum[] = {6, 6, 7, 8, 9, 9, 10};
  // Index 0 is only a filler, since the lower guard catches it first. Tier 2 gives 7, tiers 4 and
  // 5 both give 9, and everything from tier 6 up gives 10.
  return tier < 1 ? 6 : tier >= 6 ? 10 : kMinimum[tier];
}

void GambleHighRoll::start() {
  goalMin = 6;
  show(goalText, "Goal " + std::to_string(goalMin) + "+");
  gems = 10;
  show(gemsText, "Gems " + std::to_string(gems));
  lootTier = 1;
  show(lootTierText, "Loot Level " + std::to_string(lootTier));
}

void GambleHighRoll::update(float) {
  const bool asked = engine().input().keyPressed("space") || rollRequested;
  // Cleared before the check below, so a tap during a throw is dropped and does not start another
  // one later.
  rollRequested = false;
  // One throw at a time, and none while a win is being shown.
  if (!asked || rolling || winPhase) return;
  DiceTumble* dice[] = {tumble1.get(), tumble2.get()};
  if (!dice[0] && !dice[1]) {
    rollDice();
    return;
  }
  rolling = true;
  show(playerMSGText, "");
  bool first = true;
  for (DiceTumble* d : dice) {
    if (!d) continue;
    // Only the first die present carries the callback, so two landing dice still count as one
    // throw.
    d->tumble(rollSeconds, first ? std::function<void()>([this] {
                rolling = false;
                rollDice();
              })
                                 : std::function<void()>());
    first = false;
  }
}

void GambleHighRoll::rollDice() {
  auto& rng = engine().random();
  gambleDice1 = rng.range(1, 6);
  gambleDice2 = rng.range(1, 6);
  if (tw::SpriteRenderer* d = die1.get()) d->sprite = sideSprites[gambleDice1 - 1];
  if (tw::SpriteRenderer* d = die2.get()) d->sprite = sideSprites[gambleDice2 - 1];
  current = gambleDice1 + gambleDice2;
  show(currentRollText, "Current Roll: " + std::to_string(current));
  if (current < goalMin) {
    show(playerMSGText, "Try Again!");
    --gems;  // the side game's own purse may go below 0
    show(gemsText, "Gems " + std::to_string(gems));
    return;
  }
  winPhase = true;
  show(playerMSGText, "YOU WON!");
  invoke("raiseGoal", winShownSeconds, [this] { raiseGoal(); });
}

void GambleHighRoll::raiseGoal() {
  ++lootTier;
  show(lootTierText, "Loot Level " + std::to_string(lootTier));
  goalMin = minimumFor(lootTier);
  show(goalText, "Goal " + std::to_string(goalMin) + "+");
  winPhase = false;
}

void HighRollButton::onPress() {
  if (GambleHighRoll* h = highRoll.get()) h->rollRequested = true;
}
