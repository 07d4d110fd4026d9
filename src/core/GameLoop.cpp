// Run state: stats, gems, chances, the start or restore of a run, and what a death stores.
#include "core/GameLoop.h"

#include <cmath>

#include "battle/BattleBarManager.h"
#include "battle/HealthBarBehavior.h"
#include "core/StoredRun.h"
#include "items/SaveKeys.h"
#include "loot/InventoryScreenBehavior.h"
#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Preferences.h"
#include "presentation/AudioManager.h"

// The battle script does the refresh when it is wired; the run's own widgets are refreshed
// directly when it is not.
void GameLoop::refreshBattleDisplay() {
  if (BattleBarManager* b = theBattleScript.get())
    b->updateUIstats();
  else
    refreshWidgets();
}

void GameLoop::healthBarHealed(int current, int max) {
  if (HealthBarBehavior* h = healthBar.get()) h->healed(current, max);
}

// The boosts are added to the raw stats, not multiplied, and the sum is rounded up. Raw power 1
// without bonuses gives 1 + 1 = 2, and a bonus of 0.3 gives 2.3, so 3. Call it after a change to
// raw stats or equipment.
void GameLoop::calculateStats() {
  playerPowerEquipmentBoost = weaponSlot.damageBonus + spellBook.damageBonus + 1.0f;
  playerMaxHealthEquipmentBoost = headSlot.healthBonus + bodySlot.healthBonus + 1.0f;
  playerPower = int(std::ceil(float(playerPowerRaw) + playerPowerEquipmentBoost));
  playerHealthMax = int(std::ceil(float(playerMaxHealthRaw) + playerMaxHealthEquipmentBoost));
  // A lower maximum cuts current health, but a higher one does not heal.
  if (playerHealthCurrent > playerHealthMax) playerHealthCurrent = playerHealthMax;
  refreshBattleDisplay();
}

void GameLoop::increasePlayerPower(int amount) {
  playerPowerRaw += amount;
  calculateStats();
  if (AudioManager* a = audioManager.get()) a->playStatFound();
}

// Current health rises with the maximum, so the damage taken stays the same: without bonuses, 20
// of 27 plus 5 becomes 25 of 32. It is raised before calculateStats, which caps it against the new
// maximum.
void GameLoop::increasePlayerMaxHealth(int amount) {
  playerMaxHealthRaw += amount;
  playerHealthCurrent += amount;
  calculateStats();
  healthBarHealed(playerHealthCurrent, playerHealthMax);
  if (AudioManager* a = audioManager.get()) a->playStatFound();
}

void GameLoop::increaseGems(int amount) {
  gemCount += amount;
  refreshBattleDisplay();
  if (InventoryScreenBehavior* inv = theInventoryScript.get()) inv->saveInventory();
  if (AudioManager* a = audioManager.get()) a->playStatFound();
}

// The count stops at 0, so a cost of 5 with 3 gems leaves 0 and reports nothing. Callers must
// check that the player can pay.
void GameLoop::decreaseGems(int amount) {
  gemCount = std::max(0, gemCount - amount);
  refreshBattleDisplay();
  if (InventoryScreenBehavior* inv = theInventoryScript.get()) inv->saveInventory();
}

// Relies on playerHealthMax being current, so calculateStats has to run before it when raw stats
// or equipment have changed.
void GameLoop::healPlayer() {
  playerHealthCurrent = playerHealthMax;
  healthBarHealed(playerHealthMax, playerHealthMax);
  refreshBattleDisplay();
}

// Heals 30 percent of the maximum, rounded, and stops at the maximum: with 27 the heal is 8, so 10
// becomes 18 and 24 becomes 27.
void GameLoop::healPlayerNode() {
  int heal = tw::roundHalfEven(float(playerHealthMax) * 0.3f);
  playerHealthCurrent = std::min(playerHealthMax, playerHealthCurrent + heal);
  healthBarHealed(playerHealthCurrent, playerHealthMax);
  refreshBattleDisplay();
}

// The raise is a fixed step in whole percent, so with a step of 10 a rate of 20 becomes 30.
// saveStats writes no drop rate itself.
void GameLoop::increaseHealDropRate() {
  healDiceDropRate += dropRateIncrease;
  refreshBattleDisplay();
}
void GameLoop::increaseDamageDropRate() {
  damageDiceDropRate += dropRateIncrease;
  refreshBattleDisplay();
}
void GameLoop::increaseActionDropRate() {
  actionDiceDropRate += dropRateIncrease;
  refreshBattleDisplay();
}
void GameLoop::increaseDrawDropRate() {
  drawDiceDropRate += dropRateIncrease;
  refreshBattleDisplay();
}
void GameLoop::increaseBuffDropRate() {
  buffDiceDropRate += dropRateIncrease;
  refreshBattleDisplay();
}

// Draws among four of the five rates; the buff rate is not one of them. The default case takes the
// 4.
void GameLoop::giveRandomBuff() {
  switch (engine().random().range(1, 4)) {
    case 1:
      increaseHealDropRate();
      break;
    case 2:
      increaseDamageDropRate();
      break;
    case 3:
      increaseActionDropRate();
      break;
    default:
      increaseDrawDropRate();
      break;
  }
}

// In worlds 1 and 2 the price goes up from level 3: 1 then 2, and 3 then 4. From world 3 on it
// stays at 4.
int GameLoop::gambleRollCostFor(int world, int level) {
  bool early = level <= 2;
  if (world == 1) return early ? 1 : 2;
  if (world == 2) return early ? 3 : 4;
  return 4;
}

// Adds up a gain for four levels of every world before the given one, on top of the base 1 and 26.
// World 1 skips the loop and gets the base. For world 2 the power gains are 6, 9, 12 and 12 and
// the health gains 6, 15, 20 and 20, which returns 40 and 87.
std::pair<int, int> GameLoop::restartStatsFor(int world) {
  int p = 0, h = 0;
  for (int b = 1; b <= world - 1; ++b)
    for (int i = 1; i <= 4; ++i) {
      int d = tw::roundHalfEven(float(i) * 0.5f);
      int f = tw::roundHalfEven(float(i) / 3.0f);
      // Integer division drops the half: at level 2, d is 1 and 7 / 2 gives 3.
      int k = (d + 6) / 2;
      float g = float(b - 1) * 0.4f;
      p += tw::roundHalfEven(float(k) * (g + float(f) + 2.0f));
      h += tw::roundHalfEven(float(k) * ((g + float(f)) * 3.0f + 2.0f));
    }
  return {p + 1, h + 26};
}

// Writes to the store and leaves the live fields alone; clearForRun reads the values back. The
// world is not touched, so the player restarts at level 1 of the same world. playerDied tells that
// later start to give a revive and full health.
void GameLoop::resetStatsForDeath() {
  auto [power, health] = restartStatsFor(worldLevel);
  auto& prefs = engine().prefs();
  tw::Database::Transaction save(engine().database());
  prefs.setInt(keys::playerDied, 1);
  prefs.setInt(keys::mapSaved, 0);
  prefs.setInt(keys::currentLevel, 1);
  prefs.setInt(keys::playerPowerRaw, power);
  prefs.setInt(keys::playerMaxHealthRaw, health);
  prefs.setInt(keys::playerHealthCurrent, health);
}

// Despite its name, wipeData at 1 means that a stored run exists and is continued; other values
// start a new one. The fields are first set to base values, which the continued branch then
// replaces with stored ones.
void GameLoop::clearForRun() {
  auto& prefs = engine().prefs();
  // A fresh run, or a continued one with what it repaired, is stored whole or not at all.
  tw::Database::Transaction save(engine().database());
  spellDrawBonusRate = 0;
  playerInventory.clear();
  modes_.close("inventory");
  playerPowerRaw = 1;
  playerPowerEquipmentBoost = playerMaxHealthEquipmentBoost = 1.0f;
  playerMaxHealthRaw = 26;
  currentLevel = 1;
  numberOfNodesVisited = 0;
  modes_.close("travel");

  if (prefs.getInt(keys::wipeData) != 1) {
    prefs.setInt(keys::revivesAvailable, 1);
    // The world must be 1 before resetStatsForDeath runs, since the stats it stores are worked out
    // from worldLevel.
    worldLevel = 1;
    prefs.setInt(keys::worldLevel, 1);
    resetStatsForDeath();
    prefs.setInt(keys::gems, startingGems);
    gemCount = startingGems;
    playerInventory.clear();

    headSlot = item("head", 1, 1, 1, 0, 0, "yes");
    bodySlot = item("body", 1, 1, 1, 0, 0, "yes");
    weaponSlot = item("weapon", 1, 1, 1, 0, 0, "yes");
    spellBook = item("book", 1, 1, 1, 0, 0, "yes");
    // The starting spells; each icon follows its spell (the constructor drew a random one).
    auto dress = [](item& it, const char* spell, int preset) {
      it.isNew = "no";
      it.spellLevel = 1;
      it.spell = spell;
      it.presetSpellNumber = preset;
      // Presets count from 1 and the sprite list from 0, so preset 10 reads entry 9. Without
      // sprite data or with a short list the icon stays as it was.
      if (it.spriteData && preset >= 1 && preset <= int(it.spriteData->spellSprites.size()))
        it.spellIcon = it.spriteData->spellSprites[std::size_t(preset - 1)].icon1;
    };
    dress(headSlot, "Crit", 10);
    dress(bodySlot, "Fire", 1);
    dress(weaponSlot, "Heal", 4);
    dress(spellBook, "Heal", 4);

    prefs.setInt(keys::dust, 0);
    if (InventoryScreenBehavior* inv = theInventoryScript.get()) inv->saveInventory();
    // Marked as a run only once stats, gems and equipment are all stored, so a start that
    // was cut short is started afresh rather than continued half-written.
    prefs.setInt(keys::wipeData, 1);
    calculateStats();
    healPlayer();
  } else {
    // Repair comes before the reads below, so they load the repaired values.
    saved::repairStoredRun(prefs);
    worldLevel = prefs.getInt(keys::worldLevel);
    if (InventoryScreenBehavior* inv = theInventoryScript.get())
      inv->loadInventory();
    else
      tw::log::error("No Inventory Screen Found");
    gemCount = std::max(0, prefs.getInt(keys::gems));
    currentLevel = prefs.getInt(keys::currentLevel);
    playerPowerRaw = prefs.getInt(keys::playerPowerRaw);
    playerMaxHealthRaw = prefs.getInt(keys::playerMaxHealthRaw);
    playerHealthCurrent = prefs.getInt(keys::playerHealthCurrent);
    // Needs the raw stats and the loaded equipment, and yields the maximum that the stored health
    // is then bounded by.
    calculateStats();
    playerHealthCurrent = saved::boundedHealth(playerHealthCurrent, playerHealthMax);
    // A death is settled once: clearing the flag keeps the next start from healing and granting a
    // revive again.
    if (prefs.getInt(keys::playerDied) == 1) {
      prefs.setInt(keys::revivesAvailable, 1);
      prefs.setInt(keys::playerDied, 0);
      healPlayer();
    }
  }
  gambleRollCost = gambleRollCostFor(prefs.getInt(keys::worldLevel), currentLevel);
  saveStats();
}

void GameLoop::resetData() {
  auto& prefs = engine().prefs();
  // The player's own new game: the last-good copy may follow it, however little it holds.
  engine().database().startingAfresh();
  tw::Database::Transaction save(engine().database());
  // wipeData has to be 0 before clearForRun is called, as that sends it down the new-run branch.
  for (const char* k :
       {keys::wipeData, keys::firstTimeRun, keys::movementTutorialFinished,
        keys::battleTutorialFinished, keys::gambleTutorialFinished, keys::InventoryTutorialFinished,
        keys::playerDied, keys::beatFirstBoss, keys::Map2TutorialFinished,
        keys::Battle2TutorialFinished, keys::Map3TutorialFinished, keys::loginRewardsOn})
    prefs.setInt(k, 0);
  prefs.setInt(keys::currentDay, 1);
  prefs.setInt(keys::craftingTutorialReady, 0);
  prefs.setInt(keys::craftingTutorialViewed, 0);
  clearForRun();
  engine().loadScreen("Title");
}

// The raw stats are stored, not the totals with equipment, which calculateStats works out again
// after loading. The world is not written here; battleWon and clearForRun store it themselves.
void GameLoop::saveStats() {
  auto& prefs = engine().prefs();
  // The stats and the inventory are one save: a crash never leaves new gems with old items.
  tw::Database::Transaction save(engine().database());
  prefs.setInt(keys::currentLevel, currentLevel);
  prefs.setInt(keys::playerPowerRaw, playerPowerRaw);
  prefs.setInt(keys::playerMaxHealthRaw, playerMaxHealthRaw);
  prefs.setInt(keys::playerHealthCurrent, playerHealthCurrent);
  if (InventoryScreenBehavior* inv = theInventoryScript.get()) inv->saveInventory();
}
