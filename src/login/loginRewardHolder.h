// The daily login chest on the map: the countdown widget, and the reward screen it opens when
// the countdown has run out. The free chest gives one item whose rarity is the login streak's
// day and advances the streak; the set chest sells a set relic for gems.
//
// What a chest gives is journaled (LoginRewardJournal): stored as earned, with the streak
// advanced or the gems taken, in one save; put into the inventory a moment later, when the lid
// is open, in the save that clears it. A game closed in between gets the item at its next
// start, and no item is ever given twice.
#pragma once

#include <string>

#include "loot/LootHost.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class TextLabel;
}  // namespace tw
class LoginBehavior;
class MapBehavior;
class TimeStampLogic;
class item;

class loginRewardHolder : public tw::Component, public tw::StateSource {
 public:
  // The streak's length: the screen's texts ("Login Streak N/6") and its per-day events
  // count to 6.
  static constexpr int kStreakDays = 6;
  // Seconds from a chest's press to the item being put into the inventory (the lid is open).
  static constexpr float kPayDelay = 0.45f;

  tw::Ref<TimeStampLogic> timerLogic;
  tw::Ref<tw::TextLabel> timeRemainingText;
  tw::ObjectRef UIelement;
  tw::Ref<LootHost> gameScript;
  // Whether the map is what the player sees (its mapActive).
  tw::Ref<MapBehavior> theMapScript;
  tw::ObjectRef rewardScreen;
  tw::Ref<LoginBehavior> rewardScreenBehavior;
  int consecutiveLoginsMax = kStreakDays;
  tw::ObjectRef previewHolder;
  // The gem store was opened from the reward screen (the camera stays with the store).
  bool wentToGemStore = false;
  // Where the reward screen is shown (the run's loginRewardPosition).
  tw::Vec2 loginRewardPosition{-10, -10};

  // Besides these, the state shows "countdownText", "chestAvailable", "currentDay" and
  // "pendingLoginReward" (the journal as stored).
  TW_STATE(loginRewardHolder, timerLogic, timeRemainingText, UIelement, rewardScreen,
           consecutiveLoginsMax, previewHolder, wentToGemStore)

  void start() override;
  void update(float dt) override;

  // The map is shown: the countdown widget shows (when login rewards are on) and an
  // available chest opens the reward screen.
  void showInfo();
  // The map is hidden.
  void hideInfo();
  // Opens the reward screen at loginRewardPosition, unless one is open or anything but the
  // map is in front (paused, travelling, a panel or store open).
  void beginReward();
  // While the reward screen is open and the store is not: keeps the camera on it.
  void cameraResetDelay();
  void closeReward();
  // The next countdown and the next streak day.
  void resetLoginInfo();
  // The free chest: an item of the streak day's rarity.
  void giveLoginReward();
  // The set chest (already paid for): a set relic; the streak and countdown stay.
  void giveSetReward();
  // Puts the journaled items into the inventory.
  void payLoginRewards();

  // The streak day as stored, kept within 1..consecutiveLoginsMax (damage logged if asked).
  int streakDay(bool logDamage) const;

 private:
  // A new item for the run's level, of `rarity`, in `slot`.
  item makeItem(const std::string& slot, int rarity) const;
  void showPreview(const item& it, float dx);
  void report(const std::string& name, const nlohmann::json& params) const;
  bool rewardsOn() const;
  bool mapShownNow() const;
};
