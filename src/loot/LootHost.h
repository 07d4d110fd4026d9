// What the gamble chest, the shop, the inventory and the gem store ask of the run. The game
// screen's flow controller implements it.
//
// The screen's modes (see platform/ModeStack.h) are shared with the run: the gamble opens
// "gamble", the inventory "inventory", the gem store "gemStore"; "pause" (the pause menu) and
// "travel" (the hero walks or a node is visited) hold them off.
#pragma once

#include <string>
#include <vector>

#include "items/item.h"
#include "platform/Host.h"
#include "platform/Math.h"

namespace tw {
class GameObject;
class ModeStack;
}  // namespace tw
class AudioManager;

// The run's purse and equipment, as the inventory shows, saves and restores them.
struct RunItems {
  std::vector<item>& playerInventory;
  item& headSlot;
  item& bodySlot;
  item& weaponSlot;
  item& spellBook;
  int& gemCount;
};

// The hero's stats and where the run is, as the shop reads and changes them.
struct RunStats {
  int& playerHealthCurrent;
  int& playerHealthMax;
  int& playerPower;
  int& playerPowerRaw;
  int& playerMaxHealthRaw;
  int worldLevel;
  int currentLevel;
};

class LootHost : public tw::Host {
 public:
  virtual tw::ModeStack& modes() = 0;
  virtual RunItems runItems() = 0;
  virtual RunStats runStats() = 0;
  // Derives power and maximum health from the raws and the equipment; refreshes the display.
  virtual void calculateStats() = 0;
  // Stores the stats and the inventory (with the purse) as one save.
  virtual void saveStats() = 0;
  // The slot of a new item: "head", "weapon", "body" or (unless excluded) "book".
  virtual std::string pickItemClass(bool excludeBook) = 0;

  // The gamble chest's screen has closed.
  virtual void gambleClosed(bool wasBossGamble) = 0;
  // The player left the shop.
  virtual void shopClosed() = 0;
  // The items button: opens or closes the inventory.
  virtual void inventoryButtonPressed() = 0;
  // The new-item badge on the items button (shown only while the inventory is closed).
  virtual void showNewItemBadge(bool on) = 0;
  // The map's pause button, hidden while the gem store is open.
  virtual tw::GameObject* pauseButton() = 0;
  virtual void increaseGems(int amount) = 0;
  // The one audio cue player, or null.
  virtual AudioManager* audio() = 0;

  // What the gem store asks of the run.
  // The fight waits for a rewarded video that will revive the hero (its waitingForAds).
  virtual bool battleWaitsForVideo() const = 0;
  // Revives the hero in the fight that waited for the video.
  virtual void reviveFromVideo() = 0;
  // Where the login reward screen is shown (GameLoop.loginRewardPosition).
  virtual tw::Vec2 loginScreenPosition() const = 0;
  // The map's gem counter takes no taps while the game is paused or the hero travels.
  virtual bool storeButtonLocked() const = 0;

  // The run's world (1 up) and level (1..4), and the gamble's re-roll price. These and the
  // ones below have plain answers so that a small stand-in host need not give them.
  virtual int world() const { return 1; }
  virtual int level() const { return 1; }
  virtual int rollCost() const { return 1; }
  // The gem counters and the run's other small widgets show the run again.
  virtual void refreshWidgets() {}
  // What the inventory and its cards ask besides. A host without a purse, figures or map (a
  // test's stand-in) keeps these defaults.
  // Every change of the purse is saved with the inventory.
  virtual void decreaseGems(int) {}
  // The items button on the map, and the hero standing there (redressed after a change).
  virtual tw::GameObject* itemsButton() { return nullptr; }
  virtual tw::GameObject* mapHero() { return nullptr; }
  // Removes the hint bubble and its pointer.
  virtual void killToolTips() {}
  // Opens the gem store over the screen that ran short ("inventory", ...).
  virtual void openGemStore(const std::string&) {}
  // The store was opened from the login reward screen (it keeps the camera from then on).
  virtual void storeOpenedFromLogin() {}
  // The items screen is up (it shows its own purse).
  virtual bool inventoryShown() const { return false; }

 protected:
  ~LootHost() = default;
};
