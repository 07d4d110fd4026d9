// The start states of every screen, as driver lines: a continued run past every tutorial and
// the lines that open each screen from it. The monkey plays from them and the layout table
// checks them at every shape.
#pragma once

#include <string>

// Rooms of a continued run: the start, one node of `type` beside it, the boss far away.
inline std::string roomsWith(int type) {
  const struct { int x, type; } rooms[] = {{0, 0}, {1, type}, {-3, 5}};
  std::string s;
  for (int i = 0; i < 3; ++i) {
    const std::string r = "save saveRoom" + std::to_string(i);
    s += r + "size vec2 [1, 1]\n" + r + "position vec2 [" + std::to_string(rooms[i].x) + ", 0]\n" +
         r + "type int16 " + std::to_string(rooms[i].type) + "\n" + r + "distance float 0.5\n" + r +
         "cleared bool false\n" + r + "nodeNumber int32 " + std::to_string(i) + "\n";
  }
  return s + "pref numberOfNodesOnMap 3\npref mapSaved 1\n";
}

// A continued run past every tutorial, in world 2 with a few gems and items.
inline const std::string kRun =
    "pref wipeData 1\npref beatFirstBoss 1\npref Map3TutorialFinished 1\n"
    "pref battleTutorialFinished 1\npref gambleTutorialFinished 1\n"
    "pref InventoryTutorialFinished 1\npref Battle2TutorialFinished 1\n"
    "pref Map2TutorialFinished 1\npref movementTutorialFinished 1\npref firstTimeRun 1\n"
    "pref worldLevel 2\npref currentLevel 2\npref gems 30\npref playerPowerRaw 6\n"
    "pref playerMaxHealthRaw 40\npref playerHealthCurrent 40\n"
    "save inventorySave strings "
    "[\"head\",\"3\",\"4\",\"5\",\"1\",\"1\",\"yes\",\"body\",\"2\",\"3\",\"4\",\"1\",\"1\",\"no\"]"
    "\n";

// Daily login chests on, day 2 of the streak; no countdown stored, so a chest is waiting.
inline const std::string kLoginOn = "pref loginRewardsOn 1\npref currentDay 2\n";

struct Start {
  const char* name;
  std::string lines;  // driver lines that reach the state; the last one checks it
};

inline const Start kStarts[] = {
    {"Start", "load Start\nwaituntil screen Title 4\n"},
    {"Title", "load Title\nwait 0.5\nexpect screen Title\n"},
    {"NewGame", "load Gameplay\nwait 1\nexpect state.GameLoop[0].currentLevel 1\n"},
    {"Map",
     kRun + roomsWith(1) + "load Gameplay\nwait 1\nexpect state.GameLoop[0].modes [\"map\"]\n"},
    {"Battle", kRun + roomsWith(1) +
                   "load Gameplay\nwait 1\ntap Node 1\n"
                   "waituntil state.BattleBarManager[0].phase \"player\" 5\n"},
    {"Gamble", kRun + roomsWith(2) +
                   "load Gameplay\nwait 1\ntap Node 1\n"
                   "waituntil state.GambleLogic[0].gambleRoundStart true 3\n"},
    {"GuidedGamble", kRun + "pref gambleTutorialFinished 0\n" + roomsWith(2) +
                         "load Gameplay\nwait 1\ntap Node 1\n"
                         "waituntil state.GambleLogic[0].gambleRoundStart true 3\n"},
    {"Shop", kRun + roomsWith(4) +
                 "load Gameplay\nwait 1\ntap Node 1\n"
                 "waituntil state.GameLoop[0].modes[1] \"shop\" 3\n"},
    {"Inventory", kRun + roomsWith(1) +
                      "load Gameplay\nwait 1\ntap inventoryButton\n"
                      "expect state.GameLoop[0].inventoryOpen true\n"},
    {"ItemList", kRun + roomsWith(1) +
                     "load Gameplay\nwait 1\ntap inventoryButton\ntap Head Card\nwait 1\n"
                     "expect state.InventoryScreenBehavior[0].shownSlot \"head\"\n"},
    {"GemStore", kRun + roomsWith(1) +
                     "load Gameplay\nwait 1\ntap MapStoreButton\n"
                     "expect state.GameLoop[0].modes [\"map\", \"gemStore\"]\n"},
    {"Pause", kRun + roomsWith(1) +
                  "load Gameplay\nwait 1\nkey escape\nexpect state.GameLoop[0].paused true\n"},
    {"Login", kRun + kLoginOn + roomsWith(1) +
                  "load Gameplay\nwait 1\nexpect state.GameLoop[0].modes [\"map\", \"login\"]\n"},
    {"LoginOpened", kRun + kLoginOn + roomsWith(1) +
                        "load Gameplay\nwait 1\ntap openFreeButton\nwait 1\n"
                        "expect state.LoginBehavior[0].closeVisible true\n"},
    {"MapCountdown",
     kRun + kLoginOn + roomsWith(1) +
         "load Gameplay\nwait 1\ntap openFreeButton\nwait 1\ntap closeBTN\nwait 0.5\n"
         "expect state.loginRewardHolder[0].chestAvailable false\n"},
    {"DicePick", "load DicePick\nexpect screen DicePick\n"},
    {"HighRoll", "load HighRoll\nexpect screen HighRoll\n"},
    {"Revive",
     "pref gems 5\npref revivesAvailable 1\ninclude parts/fallen_hero.tw\n"
     "waituntil state.BattleBarManager[0].reviveWindowShown true 8\n"},
};
