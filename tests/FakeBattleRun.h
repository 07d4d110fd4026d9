// A small stand-in for the run the battle reads and reports to, for battle tests that build
// the battle controller without the game screen. Fields are public so a test sets the numbers
// it needs; the counters record what the battle asked of the run.
#pragma once

#include <string>
#include <vector>

#include "battle/BattleHost.h"
#include "items/item.h"
#include "platform/Component.h"

class FakeBattleRun : public tw::Component, public BattleHost {
 public:
  int health = 40, healthMax = 40, power = 5, world = 1, level = 1, visited = 0, gems = 100,
      color = 0, dmg = 0, heal = 0, draw = 0, action = 0, bonus = 0, buff = 0;
  bool cheats = false;
  std::string bonus2 = "none";
  item head{"head", 1, 1, 0, 0, 0, "no"}, body{"body", 1, 1, 0, 0, 0, "no"},
      weapon{"weapon", 1, 1, 0, 0, 0, "no"}, book{"book", 1, 1, 0, 0, 0, "no"};
  std::vector<int> gemsPaid;
  int wins = 0, finalDeaths = 0, storeOpened = 0, refreshes = 0;

  BattleRun battleRun() override {
    return {health, healthMax, power, world, level, visited, gems, color,  dmg, heal,
            draw,   action,    bonus, head,  body,  weapon,  book, cheats, buff};
  }
  NodeBehavior* currentNode() override { return nullptr; }
  void battleWon(bool, bool) override { ++wins; }
  void refreshWidgets() override { ++refreshes; }
  void decreaseGems(int amount) override {
    gems -= amount;
    gemsPaid.push_back(amount);
  }
  void resetStatsForDeath() override { ++finalDeaths; }
  bool gamePaused() const override { return false; }
  void DiceBarHide() override {}
  void openGemStore(const std::string&) override { ++storeOpened; }
  std::string setBonus1() const override { return "none"; }
  std::string setBonus2() const override { return bonus2; }
  AudioManager* audio() override { return nullptr; }
  void reportBattleEvent(const std::string&) override {}
  int gambleRollPrice() const override { return 1; }
  tw::GameObject& gameObject() const override { return Component::gameObject(); }
};
