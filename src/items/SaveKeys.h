// Every key of the preference store and the save file, named once, at the bottom of the
// game's layers so that every subsystem may use them. Code uses these names, never the texts:
// the texts are the stored form and never change, or existing saves would be lost. Each line
// gives the stored type and what the value means.
#pragma once

#include <string>

#include "platform/GameSpeed.h"
#include "platform/Notifications.h"
#include "platform/TextSize.h"
#include "platform/TrustedClock.h"

namespace keys {

// ---- Preference store. A missing int reads 0, a missing string "". ----

// int: 1 while a run exists; 0 or missing makes the next clearForRun start a fresh run.
inline constexpr const char* wipeData = "wipeData";
// int: 0 until the game has been started once (the title then plays the intro); 1 afterwards.
inline constexpr const char* firstTimeRun = "firstTimeRun";
// int: 1 once any boss was beaten; while 0 each game-screen start wipes the run.
inline constexpr const char* beatFirstBoss = "beatFirstBoss";
// int: 1 after the hero's final death (and after a fresh run); a continued run heals and clears it.
inline constexpr const char* playerDied = "playerDied";
// int: 1 while a revive may be offered in this run, 0 once it was used.
inline constexpr const char* revivesAvailable = "revivesAvailable";
// int: world number, 1 and up.
inline constexpr const char* worldLevel = "worldLevel";
// int: level within the world, 1 to 4.
inline constexpr const char* currentLevel = "currentLevel";
// int: GameLoop.playerPowerRaw, power earned in play.
inline constexpr const char* playerPowerRaw = "playerPowerRaw";
// int: GameLoop.playerMaxHealthRaw, maximum health earned in play.
inline constexpr const char* playerMaxHealthRaw = "playerMaxHealthRaw";
// int: GameLoop.playerHealthCurrent, the hero's current hit points.
inline constexpr const char* playerHealthCurrent = "playerHealthCurrent";
// int: the gem purse, never negative.
inline constexpr const char* gems = "gems";
// string: a rewarded video's reward that was earned and not paid yet: "" none, "gems" (the
// store's 4 gems) or "revive" (a revive the fight waited for). Written before the reward is
// paid and cleared in the same save that pays it, so a reward is paid once even across a crash.
inline constexpr const char* pendingVideoReward = "pendingVideoReward";
// string: login chest items earned but not yet in the inventory, a JSON list of {"chest":
// "free" or "set", "item": [seven saved values]}; "" when none. Written in the save that takes
// the chest and cleared in the save that adds the items, so each is given exactly once.
inline constexpr const char* pendingLoginReward = "pendingLoginReward";
// int: crafting dust for upgrades, never negative.
inline constexpr const char* dust = "dust";
// int: 1 while the current level's map layout is stored in the save file.
inline constexpr const char* mapSaved = "mapSaved";
// int: number of stored rooms of that layout.
inline constexpr const char* numberOfNodesOnMap = "numberOfNodesOnMap";
// string: the cutscene the "Cutscenes" screen plays ("intro", "worldIntro", "levelComplete",
// "worldComplete", "gameOver", "ending").
inline constexpr const char* playScene = "playScene";
// int: 1 once daily login chests are enabled.
inline constexpr const char* loginRewardsOn = "loginRewardsOn";
// int: day of the login streak, 1 up to the login holder's maximum.
inline constexpr const char* currentDay = "currentDay";
// string: trusted time at which the next login chest may open, the decimal text of its 64-bit
// binary form; read with default "0", which means not set.
inline constexpr const char* unbiasedTimer = "unbiasedTimer";
// int: 1 when the map tutorial is done.
inline constexpr const char* movementTutorialFinished = "movementTutorialFinished";
// int: 1 when the battle tutorial is done.
inline constexpr const char* battleTutorialFinished = "battleTutorialFinished";
// int: 1 when the gamble tutorial is done.
inline constexpr const char* gambleTutorialFinished = "gambleTutorialFinished";
// int: 1 when the inventory tutorial is done.
inline constexpr const char* InventoryTutorialFinished = "InventoryTutorialFinished";
// int: 1 when the second map tutorial is done.
inline constexpr const char* Map2TutorialFinished = "Map2TutorialFinished";
// int: 1 when the third map tutorial is done; the pause button works only then.
inline constexpr const char* Map3TutorialFinished = "Map3TutorialFinished";
// int: 1 when the second battle tutorial is done.
inline constexpr const char* Battle2TutorialFinished = "Battle2TutorialFinished";
// int: 1 after the first sale, so that the inventory shows the crafting hint.
inline constexpr const char* craftingTutorialReady = "craftingTutorialReady";
// int: 1 once the crafting hint was shown.
inline constexpr const char* craftingTutorialViewed = "craftingTutorialViewed";
// int: 1 once the boss of world W (1 to 8), level L (1 to 4) was first beaten, e.g.
// "defeatedBoss3_2".
inline std::string defeatedBoss(int world, int level) {
  return "defeatedBoss" + std::to_string(world) + "_" + std::to_string(level);
}

// Keys the platform keeps for itself, listed here so that this is the one table of them.
// strings: the trusted clock's anchor (boot id, device time and time since boot, in
// nanoseconds) and the last trusted time it stored.
inline constexpr const char* trustedClockBootId = tw::TrustedClock::kBootKey;
inline constexpr const char* trustedClockAnchorWall = tw::TrustedClock::kAnchorWallKey;
inline constexpr const char* trustedClockAnchorSinceBoot = tw::TrustedClock::kAnchorBootKey;
inline constexpr const char* trustedClockLast = tw::TrustedClock::kLastKey;
// int: the game speed in percent of real time, 100, 150 or 200 (missing: 100).
inline constexpr const char* gameSpeed = tw::gameSpeed::kKey;
// int: the text size, 0 or missing normal, 1 large (every label 1.25 times its size).
inline constexpr const char* textSize = tw::textSize::kKey;
// string: the desktop stand-in's pending local notifications, as JSON.
inline constexpr const char* notificationsPending = tw::DesktopNotifications::kKey;

// ---- Save file. ----

// list of strings: the unequipped inventory, seven strings per item, in inventory order.
inline constexpr const char* inventorySave = "inventorySave";
// list of strings: the equipped hood, robe, staff and spellbook, seven strings each.
inline constexpr const char* headSave = "headSave";
inline constexpr const char* bodySave = "bodySave";
inline constexpr const char* weaponSave = "weaponSave";
inline constexpr const char* bookSave = "bookSave";

// Room i of the stored layout (i = 0, 1, ... in layout order) under "saveRoom" + i + field.
inline constexpr const char* roomSize = "size";              // 2-vector: the room's size
inline constexpr const char* roomPosition = "position";      // 2-vector: its grid position
inline constexpr const char* roomType = "type";              // 16-bit int: its kind
inline constexpr const char* roomDistance = "distance";      // float: its spacing factor
inline constexpr const char* roomCleared = "cleared";        // bool: visited or won
inline constexpr const char* roomNodeNumber = "nodeNumber";  // 32-bit int: its node number
// Strings, one: the enemy type its node shows ("Ogre", ...); empty until the map's nodes are
// made. A layout stored without it (an older save) rolls its enemies when it is set up and
// keeps them from then on.
inline constexpr const char* roomEnemy = "enemy";
inline std::string saveRoom(int index, const char* field) {
  return "saveRoom" + std::to_string(index) + field;
}

}  // namespace keys
