// What the battle asks of the run it is part of. The game screen's flow controller implements
// it; a test can stand in with a small fake.
#pragma once

#include <string>

#include "items/item.h"
#include "platform/Host.h"

class AudioManager;
class NodeBehavior;

// The run's numbers a fight reads and changes: the hero's stats, where the run is, the purse,
// the spell-die chances and the equipment.
struct BattleRun {
  int& playerHealthCurrent;
  int& playerHealthMax;
  int& playerPower;
  int& worldLevel;
  int& currentLevel;
  int& numberOfNodesVisited;
  int& gemCount;
  int& mapColor;
  int& damageDiceDropRate;
  int& healDiceDropRate;
  int& drawDiceDropRate;
  int& actionDiceDropRate;
  int& spellDrawBonusRate;
  item& headSlot;
  item& bodySlot;
  item& weaponSlot;
  item& spellBook;
  bool& cheatsACTIVE;
  int& buffDiceDropRate;
};

class BattleHost : public tw::Host {
 public:
  virtual BattleRun battleRun() = 0;
  // The node whose fight this is (currentNodeScript), or null.
  virtual NodeBehavior* currentNode() = 0;
  // The fight is over and the hero won (after the reward drop).
  virtual void battleWon(bool wasBoss, bool skipGamble) = 0;
  // The run's own widgets (gem counter, level caption) show the current numbers.
  virtual void refreshWidgets() = 0;
  virtual void decreaseGems(int amount) = 0;
  // The hero's death is final: the stats a restarted run begins with are stored.
  virtual void resetStatsForDeath() = 0;
  // The pause menu is open: hand slots take no taps.
  virtual bool gamePaused() const = 0;
  // The dice bar slides away (creation of the battle controller).
  virtual void DiceBarHide() = 0;
  // Opens the gem store from an entry point ("battle" when a redraw is short of gems).
  virtual void openGemStore(const std::string& entryPoint) = 0;
  // The inventory's set bonuses, "none" when no set is complete.
  virtual std::string setBonus1() const = 0;
  virtual std::string setBonus2() const = 0;
  // The one audio cue player, or null.
  virtual AudioManager* audio() = 0;
  // An event for the usage-event service, with the run's world and level.
  virtual void reportBattleEvent(const std::string& name) = 0;
  // The gamble's roll price now (GameLoop.gambleRollCost); a boss's gems follow it.
  virtual int gambleRollPrice() const = 0;

 protected:
  ~BattleHost() = default;
};
