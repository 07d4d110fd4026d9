// The run state and the flow of the game screen, driven on the real "Gameplay" screen headless.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "app/App.h"
#include "battle/BattleBarManager.h"
#include "battle/HealthBarBehavior.h"
#include "core/GameLoop.h"
#include "loot/GambleLogic.h"
#include "loot/InventoryScreenBehavior.h"
#include "map/MapBehavior.h"
#include "map/NodeBehavior.h"
#include "platform/Graphics.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "story/VsliceInstructions.h"

namespace {

// Row n is what environment n + 1 draws from, and environment 0 shares row 0. A value listed twice
// should come up twice as often: in the first row, 0 has two of the seven entries. The table
// repeats the game's own numbers by hand, so a change to the colours there has to be made here
// too.
const int kMapColorRows[8][7] = {
    {0, 0, 1, 2, 3, 5, 6}, {0, 1, 1, 1, 2, 3, 6}, {0, 1, 2, 2, 4, 5, 6}, {0, 1, 1, 4, 6, 6, 6},
    {0, 1, 2, 2, 2, 3, 6}, {0, 0, 1, 1, 3, 4, 6}, {0, 1, 2, 3, 3, 5, 6}, {0, 1, 2, 4, 5, 5, 6},
};

// Repeats collapse in the set, so callers check which colours can appear, not how often. Row 0
// becomes {0, 1, 2, 3, 5, 6}, and a drawn 4 would fail. The row must be 0 to 7.
std::set<int> rowValues(int row) {
  return std::set<int>(kMapColorRows[row], kMapColorRows[row] + 7);
}

// The four worn items come first and the bag follows in its own order, so comparing two of these
// also catches a reordered bag. With two items in the bag the array has 6 entries.
nlohmann::json equipmentJson(const GameLoop& g) {
  nlohmann::json j = {g.headSlot.toJson(), g.bodySlot.toJson(), g.weaponSlot.toJson(),
                      g.spellBook.toJson()};
  for (auto& it : g.playerInventory) j.push_back(it.toJson());
  return j;
}

// Google Test builds a new fixture for each test, so each starts with its own engine. Within one
// test all loads share the same preferences and save file, which is how a second load() stands for
// leaving the game and coming back.
class Game : public ::testing::Test {
 protected:
  Game() { registerGame(*e); }

  // Loads the game screen and lets its components start.
  GameLoop* load() {
    // The request only becomes the current screen in a following frame, so the lookup below has to
    // wait for the frames. Tests take the returned pointer anew after each load, because the
    // earlier one belonged to the screen that was replaced.
    e->loadScreen("Gameplay");
    e.frames(2);
    GameLoop* g = loop();
    // An ASSERT cannot be used in a function that returns a value, so a missing loop is recorded
    // as a failure and null still goes back to the caller.
    EXPECT_NE(g, nullptr);
    return g;
  }
  GameLoop* loop() {
    tw::GameObject* o = e->scene().find("Game Loop");
    return o ? o->getComponent<GameLoop>() : nullptr;
  }
  // A stored run past its first boss, continued at `world`, `level`.
  GameLoop* continued(int world, int level) {
    // The first load stores a complete run, and the second reads it back with the changed world
    // and level. Without beatFirstBoss the second load would restart the run at its beginning and
    // the two numbers would be lost.
    load();
    prefs().setInt("beatFirstBoss", 1);
    prefs().setInt("worldLevel", world);
    prefs().setInt("currentLevel", level);
    return load();
  }
  // A map node object for the flow to visit.
  NodeBehavior* node(const std::string& type, bool boss = false, int column = 2) {
    // The default column of 2 is the number the encounter test expects back as the battle's
    // nodeNumber. The node is created in the current scene, so it has to be made after the last
    // load().
    auto* n = e->scene().createObject("Node " + type)->addComponent<NodeBehavior>();
    n->gameObject().tag = "Node";
    n->nodeType = type;
    n->isBoss = boss;
    n->columnNumber = column;
    return n;
  }
  tw::Preferences& prefs() { return e->prefs(); }

  TestEngine e;
};

// Each pair is raw power, then raw maximum health. World 1 gives 1 and 26, the raw values of a
// fresh run. World 3 gives 85 and 166, which the final death test finds again in the preferences.
TEST(RunState, RestartStatsForEachWorld) {
  const std::pair<int, int> want[] = {{1, 26},    {40, 87},   {85, 166},  {134, 261}, {191, 372},
                                      {252, 499}, {319, 644}, {392, 807}, {469, 986}};
  for (int w = 1; w <= 9; ++w) EXPECT_EQ(GameLoop::restartStatsFor(w), want[w - 1]) << w;
}

// The cost rises within worlds 1 and 2 and stays at 4 from world 2, level 3 on. Worlds 8, 9 and 17
// check that it neither grows further nor starts over later.
TEST(RunState, GambleRollCostByWorldAndLevel) {
  struct Case {
    int world;
    int costs[4];  // levels 1..4
  } cases[] = {{1, {1, 1, 2, 2}}, {2, {3, 3, 4, 4}}, {3, {4, 4, 4, 4}},
               {8, {4, 4, 4, 4}}, {9, {4, 4, 4, 4}}, {17, {4, 4, 4, 4}}};
  for (auto& c : cases)
    for (int level = 1; level <= 4; ++level)
      EXPECT_EQ(GameLoop::gambleRollCostFor(c.world, level), c.costs[level - 1])
          << "world " << c.world << " level " << level;
}

// The test above asks the static function; this one checks that loading a stored run fills the
// field from the same rule.
TEST_F(Game, GambleRollCostOfAContinuedRun) {
  const struct { int world, level, cost; } cases[] = {{1, 2, 1}, {1, 3, 2}, {2, 1, 3}, {9, 4, 4}};
  for (auto c : cases) EXPECT_EQ(continued(c.world, c.level)->gambleRollCost, c.cost) << c.world;
}

// The totals include the equipment. Health is 26 raw + 3 from the hood + 3 from the robe + 1 = 33.
// Power 8 is 1 raw + 1, with the remaining 6 coming from the weapon and the book.
TEST_F(Game, FreshRunStartsWithTheStartingEquipment) {
  GameLoop* g = load();
  EXPECT_EQ(g->gemCount, 20);
  EXPECT_EQ(g->worldLevel, 1);
  EXPECT_EQ(g->currentLevel, 1);
  EXPECT_TRUE(g->playerInventory.empty());
  EXPECT_EQ(g->playerPower, 8);
  EXPECT_EQ(g->playerHealthMax, 33);
  EXPECT_EQ(g->playerHealthCurrent, 33);
  const struct {
    item* slot;
    const char* kind;
    const char* spell;
    int preset;
  } want[] = {{&g->headSlot, "head", "Crit", 10},
              {&g->bodySlot, "body", "Fire", 1},
              {&g->weaponSlot, "weapon", "Heal", 4},
              {&g->spellBook, "book", "Heal", 4}};
  for (auto& w : want) {
    // The saved form is seven strings in the order of the item constructor's arguments: kind, four
    // numbers, preset, and a yes or no.
    EXPECT_EQ(w.slot->savedForm(), (std::vector<std::string>{w.kind, "1", "1", "1", "1",
                                                             std::to_string(w.preset), "no"}));
    EXPECT_EQ(w.slot->spell, w.spell) << w.kind;
    // The icon is the one a rebuild from the saved form shows.
    item rebuilt(w.kind, 1, 1, 1, 1, w.preset, "no");
    // Checked before the comparison because two empty icons would also be equal.
    EXPECT_FALSE(w.slot->spellIcon.empty()) << w.kind;
    EXPECT_EQ(w.slot->spellIcon, rebuilt.spellIcon) << w.kind;
  }
  for (const char* k : {"wipeData", "revivesAvailable", "worldLevel", "currentLevel", "playerDied"})
    EXPECT_EQ(prefs().getInt(k), 1) << k;
  EXPECT_EQ(prefs().getInt("gems"), 20);
  EXPECT_EQ(prefs().getInt("dust"), 0);
  EXPECT_EQ(prefs().getInt("playerPowerRaw"), 1);
  EXPECT_EQ(prefs().getInt("playerMaxHealthRaw"), 26);
  EXPECT_EQ(loop()->vsliceInstructions->tutorialRuns, 1);
}

// Power is raw + weapon + book + 1 and maximum health is raw + head + body + 1, both rounded up.
// The second case gives 1 + 0.5 + 1 = 2.5, so 3, and 26 + 0.2 + 1 = 27.2, so 28. Current health
// becomes the smaller of itself and the new maximum.
TEST_F(Game, CalculateStatsAddsBoostsAndOnlyLowersCurrentHealth) {
  GameLoop* g = load();
  const struct {
    int powerRaw, healthRaw;
    float weapon, book, head, body;
    int current;
    int power, max, currentAfter;
  } cases[] = {
      {1, 26, 0, 0, 0, 0, 10, 2, 27, 10},        // raw start, bonus-free equipment
      {1, 26, 0.5f, 0, 0.2f, 0, 27, 3, 28, 27},  // ceilings; a higher max does not heal
      {5, 30, 3, 3, 4, 4, 50, 12, 39, 39},       // current above the new max is lowered
      {1, 26, 0, 0, 0, 0, 27, 2, 27, 27},        // exactly at max stays
      {0, 0, 0, 0, 0, 0, 5, 1, 1, 1},            // the 1.0 is always added
  };
  for (auto& c : cases) {
    // All four slots are replaced in each case, so neither the starting equipment nor the case
    // before adds a bonus of its own.
    g->headSlot = item();
    g->bodySlot = item();
    g->weaponSlot = item();
    g->spellBook = item();
    g->weaponSlot.damageBonus = c.weapon;
    g->spellBook.damageBonus = c.book;
    g->headSlot.healthBonus = c.head;
    g->bodySlot.healthBonus = c.body;
    // Health on the staff and power on the hood count for nothing.
    g->weaponSlot.healthBonus = 100;
    g->headSlot.damageBonus = 100;
    g->playerPowerRaw = c.powerRaw;
    g->playerMaxHealthRaw = c.healthRaw;
    g->playerHealthCurrent = c.current;
    g->calculateStats();
    EXPECT_EQ(g->playerPower, c.power) << c.powerRaw << " " << c.weapon;
    EXPECT_EQ(g->playerHealthMax, c.max) << c.healthRaw << " " << c.head;
    EXPECT_EQ(g->playerHealthCurrent, c.currentAfter) << c.current;
  }
}

TEST_F(Game, HealPlayerNodeHealsThirtyPercentRoundedHalfToEven) {
  GameLoop* g = load();
  // 30% of 25 is 7.5, which rounds to 8, while 30% of 35 is 10.5, which rounds to 10; ordinary
  // rounding up of halves would give 21 in the second case. From 30 of 35 the heal would reach 40
  // and is capped at 35.
  const struct {
    int max, current, after;
  } cases[] = {{25, 10, 18}, {35, 10, 20}, {35, 30, 35}, {25, 25, 25}, {33, 1, 11}};
  auto* bar = g->healthBar.get();
  ASSERT_NE(bar, nullptr);
  for (auto c : cases) {
    // The fields are set directly, without calculateStats, so the equipment does not shift the
    // chosen maximum. The bar still shows the old values here, so the checks below prove that the
    // heal itself updates it.
    g->playerHealthMax = c.max;
    g->playerHealthCurrent = c.current;
    g->healPlayerNode();
    EXPECT_EQ(g->playerHealthCurrent, c.after) << c.max << " " << c.current;
    EXPECT_EQ(bar->currentHealth, c.after);
    EXPECT_EQ(bar->maxHealth, c.max);
  }
}

// Current health rises by the same amount as the maximum and is not filled up. From 33 of 33 it
// reaches 38 of 38, but from 20 of 38 it becomes 25 of 43.
TEST_F(Game, IncreasePlayerMaxHealthRaisesBoth) {
  GameLoop* g = load();  // max 33 from raw 26
  g->increasePlayerMaxHealth(5);
  EXPECT_EQ(g->playerMaxHealthRaw, 31);
  EXPECT_EQ(g->playerHealthMax, 38);
  EXPECT_EQ(g->playerHealthCurrent, 38);
  EXPECT_EQ(g->healthBar->currentHealth, 38);
  EXPECT_EQ(g->healthBar->maxHealth, 38);
  g->playerHealthCurrent = 20;
  g->increasePlayerMaxHealth(5);
  EXPECT_EQ(g->playerHealthMax, 43);
  EXPECT_EQ(g->playerHealthCurrent, 25);
}

TEST_F(Game, GemChangesFloorAtZeroAndAreStored) {
  GameLoop* g = load();
  const struct {
    int start, change, after;
  } cases[] = {{20, -30, 0}, {20, -5, 15}, {0, -1, 0}, {20, 7, 27}};
  for (auto c : cases) {
    g->gemCount = c.start;
    // decreaseGems takes a positive amount, hence the sign change. No saveStats follows, so the
    // check on the preference shows that each change is stored at once.
    c.change < 0 ? g->decreaseGems(-c.change) : g->increaseGems(c.change);
    EXPECT_EQ(g->gemCount, c.after) << c.start << " " << c.change;
    EXPECT_EQ(prefs().getInt("gems"), c.after);
  }
}

TEST_F(Game, RandomBuffRaisesOneOfFourChancesEvenly) {
  GameLoop* g = load();
  // Starting all rates from zero lets rate / 10 be read below as the number of times that buff was
  // drawn. The fifth rate is zeroed too, to show that it is never picked.
  g->damageDiceDropRate = g->healDiceDropRate = g->drawDiceDropRate = g->actionDiceDropRate =
      g->buffDiceDropRate = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) g->giveRandomBuff();
  const int counts[] = {g->damageDiceDropRate / 10, g->healDiceDropRate / 10,
                        g->drawDiceDropRate / 10, g->actionDiceDropRate / 10};
  EXPECT_EQ(counts[0] + counts[1] + counts[2] + counts[3], draws);
  // About 1000 draws are expected for each of the four, with a standard deviation near 27, so a
  // margin of 150 leaves room for chance but not for a visibly uneven draw.
  for (int c : counts) EXPECT_NEAR(c, draws / 4, 150);
  EXPECT_EQ(g->buffDiceDropRate, 0);
}

TEST_F(Game, ChooseMapColorDrawsOnlyFromItsRow) {
  GameLoop* g = load();
  // The argument is an environment number: 0 and 1 both give row 0, 8 gives row 7.
  for (int arg = 0; arg <= 9; ++arg) {
    std::set<int> seen;
    // A colour listed once in its row is missed by one draw with a chance of 6/7. After 400 draws
    // the chance of never seeing it is negligible, so the set can be compared exactly, not just as
    // a subset.
    for (int i = 0; i < 400; ++i) {
      g->ChooseMapColor(arg);
      seen.insert(g->mapColor);
    }
    // Argument 9 is past the last row, and every draw then gives colour 0.
    std::set<int> want = arg == 9 ? std::set<int>{0} : rowValues(arg > 0 ? arg - 1 : 0);
    EXPECT_EQ(seen, want) << "argument " << arg;
  }
}

// The environment is the world minus one for worlds 1 to 8, and 0 for 0, 9 and 17. The row is one
// lower again: world 8 gives environment 7 and so row 6. The first boss is not beaten here, so a
// load starts a fresh run, yet the environment follows the world that was stored before it.
TEST_F(Game, EnvironmentAndMapColorFollowTheStoredWorld) {
  const struct {
    int world, environment, row;
  } cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 2, 1}, {8, 7, 6}, {9, 0, 0}, {17, 0, 0}};
  for (auto c : cases) {
    prefs().setInt("worldLevel", c.world);
    GameLoop* g = load();
    EXPECT_EQ(g->environmentNumber, c.environment) << "world " << c.world;
    EXPECT_TRUE(rowValues(c.row).count(g->mapColor)) << "world " << c.world << " " << g->mapColor;
  }
}

TEST_F(Game, FinalDeathInWorldThreeStoresRestartStatsAndTheNextScreenHeals) {
  GameLoop* g = continued(3, 3);
  g->increasePlayerPower(4);
  g->saveStats();
  nlohmann::json items = equipmentJson(*g);
  g->resetStatsForDeath();
  // Only the stores change; the fields wait for the next screen.
  EXPECT_EQ(g->playerPowerRaw, 5);
  EXPECT_EQ(prefs().getInt("playerPowerRaw"), 85);
  EXPECT_EQ(prefs().getInt("playerMaxHealthRaw"), 166);
  EXPECT_EQ(prefs().getInt("playerHealthCurrent"), 166);
  EXPECT_EQ(prefs().getInt("currentLevel"), 1);
  EXPECT_EQ(prefs().getInt("mapSaved"), 0);
  EXPECT_EQ(prefs().getInt("playerDied"), 1);
  // Set to 0 so that the 1 expected after the load can only come from the load itself.
  prefs().setInt("revivesAvailable", 0);

  g = load();
  EXPECT_EQ(g->worldLevel, 3);
  EXPECT_EQ(g->currentLevel, 1);
  EXPECT_EQ(g->playerPowerRaw, 85);
  EXPECT_EQ(g->playerMaxHealthRaw, 166);
  EXPECT_EQ(g->playerHealthMax, 173);  // 166 + 3 + 3 + 1 from the starting hood and robe
  // The store held 166, below the maximum of 173. Since calculateStats never raises current
  // health, the fill comes from the stored death flag, which the load then clears.
  EXPECT_EQ(g->playerHealthCurrent, 173);
  EXPECT_EQ(prefs().getInt("playerDied"), 0);
  EXPECT_EQ(prefs().getInt("revivesAvailable"), 1);
  EXPECT_EQ(prefs().getInt("playerHealthCurrent"), 173);
  EXPECT_EQ(equipmentJson(*g), items);
}

TEST_F(Game, ContinuedRunKeepsItemsAndGemsOnceTheFirstBossIsBeaten) {
  GameLoop* g = load();
  // Both items go in at the front, so the bag reads book, then weapon. The comparison after the
  // load fails if restoring turns that order round.
  g->playerInventory.insert(g->playerInventory.begin(), item("weapon", 3, 4, 0, 0, 0, "yes"));
  g->playerInventory.insert(g->playerInventory.begin(), item("book", 2, 7, 0, 0, 0, "no"));
  g->increaseGems(7);
  g->increasePlayerPower(2);
  g->saveStats();
  nlohmann::json items = equipmentJson(*g);
  // Four worn items and two in the bag. Without this check, a snapshot that lacked the bag could
  // match an equally empty one later.
  ASSERT_EQ(items.size(), 6u);
  prefs().setInt("beatFirstBoss", 1);

  g = load();
  EXPECT_EQ(g->gemCount, 27);
  EXPECT_EQ(g->playerPowerRaw, 3);
  EXPECT_EQ(equipmentJson(*g), items);
  // Only the script's own start ran it: a returning player sees no message.
  EXPECT_EQ(g->vsliceInstructions->tutorialRuns, 1);
  EXPECT_EQ(g->vsliceInstructions->tutorialPhase, "");
  g = load();  // and again: a continued run stores what it restored
  EXPECT_EQ(g->gemCount, 27);
  EXPECT_EQ(equipmentJson(*g), items);
}

TEST_F(Game, BeforeTheFirstBossEveryLoadRestartsTheRun) {
  GameLoop* g = load();
  nlohmann::json fresh = equipmentJson(*g);
  // The second round starts from a run that was itself restarted, which shows that a restart
  // leaves nothing behind that changes the next one.
  for (int round = 0; round < 2; ++round) {
    g->playerInventory.push_back(item("head", 5, 3, 0, 0, 0, "yes"));
    g->increaseGems(9);
    g->increasePlayerPower(3);
    g->saveStats();
    prefs().setInt("gambleTutorialFinished", 1);
    g = load();
    EXPECT_EQ(g->gemCount, 20);
    EXPECT_EQ(g->playerPowerRaw, 1);
    EXPECT_TRUE(g->playerInventory.empty());
    EXPECT_EQ(equipmentJson(*g), fresh);
    EXPECT_EQ(prefs().getInt("wipeData"), 1);
    EXPECT_EQ(prefs().getInt("gambleTutorialFinished"), 0);
    EXPECT_EQ(g->vsliceInstructions->tutorialRuns, 1);
  }
}

TEST_F(Game, SpellLevelFivePresetThreeReloadsAsRollUpTwo) {
  load();
  prefs().setInt("beatFirstBoss", 1);
  // The bag is kept in the save file as a flat list of strings, seven to an item. Here the fifth
  // is the spell level, 5, and the sixth the preset, 3. It is written between the two loads so
  // that the second one reads it.
  e->save().setStrings("inventorySave", {"weapon", "1", "1", "2", "5", "3", "no"});
  GameLoop* g = load();
  ASSERT_EQ(g->playerInventory.size(), 1u);
  EXPECT_EQ(g->playerInventory[0].spell, "Roll Up 2");
}

// Level 4 is the last of a world, so 1-4 leads to 2-1 while 3-2 leads to 3-3. The end of worlds 8
// and 16 plays the ending, and the end of worlds 1 and 9 plays worldComplete.
TEST_F(Game, BossWonAdvancesLevelAndWorld) {
  const struct {
    int world, level;
    int nextWorld, nextLevel;
    const char* scene;
  } cases[] = {
      {1, 1, 1, 2, "levelComplete"}, {1, 4, 2, 1, "worldComplete"},  {3, 2, 3, 3, "levelComplete"},
      {8, 4, 9, 1, "ending"},        {9, 4, 10, 1, "worldComplete"}, {16, 4, 17, 1, "ending"},
  };
  for (auto c : cases) {
    SCOPED_TRACE("world " + std::to_string(c.world) + " level " + std::to_string(c.level));
    GameLoop* g = continued(c.world, c.level);
    // Set to 1 first, so the 0 expected below proves that the win discards the stored map.
    prefs().setInt("mapSaved", 1);
    g->battleWon(true, false);
    EXPECT_FALSE(g->inBattle);
    EXPECT_EQ(g->worldLevel, c.nextWorld);
    EXPECT_EQ(g->currentLevel, c.nextLevel);
    EXPECT_EQ(prefs().getInt("worldLevel"), c.nextWorld);
    EXPECT_EQ(prefs().getInt("currentLevel"), c.nextLevel);
    EXPECT_EQ(prefs().getString("playScene"), c.scene);
    EXPECT_EQ(prefs().getInt("mapSaved"), 0);
    EXPECT_EQ(prefs().getInt("beatFirstBoss"), 1);
    EXPECT_EQ(prefs().getInt("firstTimeRun"), 1);
    // The key uses the world and level that were just beaten, not the ones advanced to: a win at
    // 1-4 sets defeatedBoss1_4. Beyond world 8 no such key is written, and reading it gives 0.
    std::string boss = "defeatedBoss" + std::to_string(c.world) + "_" + std::to_string(c.level);
    EXPECT_EQ(prefs().getInt(boss), c.world <= 8 ? 1 : 0) << boss;
    // The boss chest is open and the screen stays until it closes.
    EXPECT_TRUE(g->gambleObject->activeSelf());
    EXPECT_TRUE(g->theGambleScript->isBossGamble);
    EXPECT_EQ(e->pendingScreen(), "");
  }
}

// Progress is stored when the battle is won, before the chest is dealt with, so quitting in
// between loses no level. A win at 2-4 resumes at 3-1, where a roll costs 4.
TEST_F(Game, QuittingDuringTheBossChestResumesOnTheNextLevel) {
  GameLoop* g = continued(2, 4);
  g->battleWon(true, false);
  EXPECT_EQ(prefs().getInt("mapSaved"), 0);  // the next level grows its own map
  g = load();                                // the chest never closed
  EXPECT_EQ(g->worldLevel, 3);
  EXPECT_EQ(g->currentLevel, 1);
  EXPECT_EQ(g->gambleRollCost, 4);
}

TEST_F(Game, LoginChestsTurnOnOnceFromTheSecondBossOfWorldOne) {
  const struct {
    int world, level;
    int on;
  } cases[] = {{1, 1, 0}, {1, 2, 1}, {1, 3, 1}, {2, 1, 1}, {5, 4, 1}};
  for (auto c : cases) {
    // The preferences carry over from case to case, so both are put back each time. Day 4 is a
    // marker: it becomes 1 when the chests turn on and stays 4 when they do not.
    prefs().setInt("loginRewardsOn", 0);
    prefs().setInt("currentDay", 4);
    continued(c.world, c.level)->battleWon(true, false);
    EXPECT_EQ(prefs().getInt("loginRewardsOn"), c.on) << c.world << "-" << c.level;
    EXPECT_EQ(prefs().getInt("currentDay"), c.on ? 1 : 4) << c.world << "-" << c.level;
  }
  // Once on, later bosses leave the streak alone.
  prefs().setInt("currentDay", 3);
  // This relies on the last case above having left loginRewardsOn at 1.
  continued(3, 1)->battleWon(true, false);
  EXPECT_EQ(prefs().getInt("loginRewardsOn"), 1);
  EXPECT_EQ(prefs().getInt("currentDay"), 3);
}

TEST_F(Game, BossWonWithSkipGambleLoadsCutscenesAtOnce) {
  GameLoop* g = continued(1, 4);
  g->battleWon(true, true);
  EXPECT_EQ(e->pendingScreen(), "Cutscenes");
  EXPECT_EQ(prefs().getInt("worldLevel"), 2);
  EXPECT_EQ(prefs().getInt("currentLevel"), 1);
  EXPECT_EQ(prefs().getString("playScene"), "worldComplete");
  e.frames(1);
  EXPECT_EQ(e->currentScreen(), "Cutscenes");
  e.frames(120);  // the chest's own close must not fire on the new screen
  EXPECT_EQ(e->currentScreen(), "Cutscenes");
}

// The controllers' side of each encounter is their contract: the battle reports battleWon, the
// chest gambleClosed and the shop shopClosed; the tests make those calls themselves.
TEST_F(Game, BossRoadEndsOnTheCutscenesScreen) {
  GameLoop* g = continued(1, 2);
  g->battleStart(node("boss", true));
  EXPECT_TRUE(g->inBattle);
  EXPECT_TRUE(g->theBattleScript->isBoss);
  g->battleWon(true, false);
  EXPECT_FALSE(g->inBattle);
  EXPECT_TRUE(g->gambleObject->activeSelf());
  EXPECT_TRUE(g->inGambleScreen);
  EXPECT_TRUE(g->theGambleScript->isBossGamble);
  EXPECT_EQ(prefs().getString("playScene"), "levelComplete");
  // The argument tells a boss chest from an ordinary one: true goes on to the cutscenes, while the
  // encounter test below passes false and returns to the map.
  g->gambleClosed(true);
  EXPECT_EQ(e->pendingScreen(), "Cutscenes");
  e.frames(1);
  EXPECT_EQ(e->currentScreen(), "Cutscenes");
  EXPECT_EQ(prefs().getInt("currentLevel"), 3);
}

TEST_F(Game, EncountersReturnToTheMapAndSave) {
  enum Kind { Battle, Gamble, Shop };
  for (Kind kind : {Battle, Gamble, Shop}) {
    SCOPED_TRACE(int(kind));
    GameLoop* g = load();
    // Set after the load, because before the first boss each load restarts the run and takes
    // tutorial progress back.
    prefs().setInt("battleTutorialFinished", 1);
    NodeBehavior* n = node(kind == Battle ? "enemy" : kind == Gamble ? "gamble" : "shop");
    g->numberOfNodesVisited = 3;
    tw::GameObject* layer = kind == Gamble ? g->gambleObject.get() : g->shopObject.get();
    if (kind == Battle) g->battleStart(n);
    if (kind == Gamble) g->gambleStart(n, false);
    if (kind == Shop) g->shopStart(n);
    EXPECT_EQ(g->currentNodeScript.get(), n);
    EXPECT_FALSE(g->theMapScript->mapActive);
    EXPECT_FALSE(g->mapObject->activeSelf());
    EXPECT_FALSE(g->inventoryButton->activeSelf());
    if (kind == Battle) {
      EXPECT_TRUE(g->inBattle);
      // The battle gets its number from the nodes visited so far, 3, and its node number from the
      // column, 2.
      EXPECT_EQ(g->theBattleScript->battleNumber, 3);
      EXPECT_EQ(g->theBattleScript->nodeNumber, 2);
      EXPECT_TRUE(g->drawButton->activeSelf());
      EXPECT_TRUE(g->battleGemCounter->activeSelf());
      EXPECT_FALSE(g->pauseBTN->activeSelf());
    } else {
      EXPECT_TRUE(layer->activeSelf());
      EXPECT_TRUE(kind == Shop ? g->inItemShop : g->inGambleScreen);
    }
    g->playerPowerRaw = 9;  // what the encounter earned is saved when it ends
    if (kind == Battle) g->battleWon(false, false);
    if (kind == Gamble) g->gambleClosed(false);
    if (kind == Shop) g->shopClosed();
    // The open modes form a stack with the map at the bottom. Comparing the whole list shows that
    // the encounter removed its own entry and left nothing else open.
    EXPECT_EQ(g->modes().modes(), std::vector<std::string>{"map"});
    EXPECT_TRUE(n->isInvoking("nodeRevealed"));  // its neighbourhood (itself too) is revealed
    EXPECT_TRUE(g->theMapScript->mapActive);
    EXPECT_TRUE(g->mapObject->activeSelf());
    EXPECT_TRUE(g->inventoryButton->activeSelf());
    EXPECT_FALSE(g->inBattle || g->inItemShop || g->inGambleScreen);
    if (kind == Battle) {
      EXPECT_FALSE(g->drawButton->activeSelf());
      EXPECT_FALSE(g->battleGemCounter->activeSelf());
      EXPECT_TRUE(g->pauseBTN->activeSelf());
    } else {
      EXPECT_FALSE(layer->activeSelf());
    }
    EXPECT_EQ(prefs().getInt("playerPowerRaw"), 9);
    EXPECT_EQ(e->currentScreen(), "Gameplay");
  }
}

TEST_F(Game, FirstItemHintAfterAnOrdinaryGamble) {
  const struct {
    int inventoryTutorialFinished;
    bool itemWon;
    bool hint;
  } cases[] = {{0, true, true}, {0, false, false}, {1, true, false}};
  for (auto c : cases) {
    SCOPED_TRACE(std::to_string(c.inventoryTutorialFinished) + " " + std::to_string(c.itemWon));
    GameLoop* g = load();
    prefs().setInt("InventoryTutorialFinished", c.inventoryTutorialFinished);
    // The fresh run has an empty bag, so this one item is what separates the case that shows the
    // hint from the one that does not.
    if (c.itemWon) g->playerInventory.push_back(item("body", 1, 2, 0, 0, 0, "yes"));
    g->gambleStart(node("gamble"), false);
    g->gambleClosed(false);
    tw::GameObject* hint = e->scene().find("Tutorial Dialog(Clone)");
    tw::GameObject* hand = e->scene().find("PointerObject(Clone)");
    EXPECT_EQ(hint != nullptr, c.hint);
    EXPECT_EQ(hand != nullptr, c.hint);
    EXPECT_EQ(g->lockedForLoginReward, c.hint);
    if (!c.hint) continue;
    auto* text = hint->getComponentInChildren<tw::TextLabel>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "You found a new item! Let's equip it.");
    EXPECT_EQ(g->toolTip.get(), hint);
    EXPECT_EQ(g->pointer.get(), hand);
    EXPECT_FLOAT_EQ(hand->transform().localScale.x, 2);
    EXPECT_FLOAT_EQ(hand->transform().localScale.y, 2);
    tw::Vec3 at = hand->transform().position(), button = g->inventoryButton->transform().position();
    EXPECT_FLOAT_EQ(at.x, button.x);
    EXPECT_FLOAT_EQ(at.y, button.y);
    e.frames(120);
    EXPECT_TRUE(g->lockedForLoginReward);  // held until the inventory takes the hint away
    g->killToolTips();
    // The hint and the hand are gone from the scene only after a frame has run, so the lookups
    // have to come after it.
    e.frames(1);
    EXPECT_FALSE(g->lockedForLoginReward);
    EXPECT_EQ(e->scene().find("Tutorial Dialog(Clone)"), nullptr);
    EXPECT_EQ(e->scene().find("PointerObject(Clone)"), nullptr);
  }
}

TEST_F(Game, InventoryButtonRefusalsAndToggle) {
  const struct {
    const char* what;
    bool mapActive;
    int gambleTutorialFinished, inventoryTutorialFinished;
    bool locked;
    bool opens;
  } cases[] = {
      {"ready", true, 1, 1, false, true},
      {"map not active", false, 1, 1, false, false},
      {"before the gamble tutorial", true, 0, 1, false, false},
      {"hint holds the lock", true, 1, 1, true, false},
      {"lock dropped during the inventory tutorial", true, 1, 0, true, true},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.what);
    GameLoop* g = load();
    prefs().setInt("gambleTutorialFinished", c.gambleTutorialFinished);
    prefs().setInt("InventoryTutorialFinished", c.inventoryTutorialFinished);
    g->theMapScript->mapActive = c.mapActive;
    // This takes the lock without creating a hint. The last two cases differ only in the inventory
    // tutorial: once it is finished the lock refuses the button, and while it is unfinished the
    // button drops the lock and opens the inventory.
    if (c.locked) g->modes().open("hint");
    g->inventoryButtonPressed();
    EXPECT_EQ(g->inventoryOpen, c.opens);
    EXPECT_EQ(g->inventoryObject->activeSelf(), c.opens);
    EXPECT_EQ(g->mapObject->activeSelf(), !c.opens);
  }
}

TEST_F(Game, InventoryClosesOnlyAfterItsTutorial) {
  GameLoop* g = load();
  prefs().setInt("gambleTutorialFinished", 1);
  // A fresh run has not finished the inventory tutorial, so the first press opens the inventory
  // and the second is refused until the preference is set.
  g->inventoryButtonPressed();
  ASSERT_TRUE(g->inventoryOpen);
  g->inventoryButtonPressed();  // the inventory tutorial cannot be left by this button
  EXPECT_TRUE(g->inventoryOpen);
  prefs().setInt("InventoryTutorialFinished", 1);
  g->inventoryButtonPressed();
  EXPECT_FALSE(g->inventoryOpen);
  EXPECT_FALSE(g->inventoryObject->activeSelf());
  EXPECT_TRUE(g->mapObject->activeSelf());
  EXPECT_EQ(g->vsliceInstructions->phasesBegun, (std::vector<std::string>{"overworld", "map2"}));
  EXPECT_EQ(prefs().getInt("Map2TutorialFinished"), 1);  // the chapter is stored as seen
}

TEST_F(Game, ResetDataErasesProgressAndReturnsToTheTitle) {
  GameLoop* g = continued(4, 2);
  const char* flags[] = {"firstTimeRun",
                         "movementTutorialFinished",
                         "battleTutorialFinished",
                         "gambleTutorialFinished",
                         "InventoryTutorialFinished",
                         "playerDied",
                         "beatFirstBoss",
                         "Map2TutorialFinished",
                         "Battle2TutorialFinished",
                         "Map3TutorialFinished",
                         "loginRewardsOn",
                         "craftingTutorialReady",
                         "craftingTutorialViewed"};
  // Every flag is raised first, so a 0 afterwards can only come from the reset.
  for (const char* k : flags) prefs().setInt(k, 1);
  prefs().setInt("currentDay", 5);
  g->increaseGems(30);
  g->resetData();
  for (const char* k : flags)
    EXPECT_EQ(prefs().getInt(k), k == std::string("playerDied") ? 1 : 0) << k;
  EXPECT_EQ(prefs().getInt("currentDay"), 1);
  // The fresh run is stored at once (it marks the death flag and the run itself).
  EXPECT_EQ(prefs().getInt("wipeData"), 1);
  EXPECT_EQ(prefs().getInt("worldLevel"), 1);
  EXPECT_EQ(prefs().getInt("gems"), 20);
  // Here the fields change along with the stores, unlike resetStatsForDeath, which leaves them for
  // the next screen.
  EXPECT_EQ(g->gemCount, 20);
  EXPECT_EQ(e->pendingScreen(), "Title");
}

TEST_F(Game, PickItemClassIsUniform) {
  GameLoop* g = load();
  for (bool excludeBook : {false, true}) {
    std::map<std::string, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[g->pickItemClass(excludeBook)];
    const int kinds = excludeBook ? 3 : 4;
    EXPECT_EQ(int(counts.size()), kinds);
    EXPECT_EQ(counts.count("book"), excludeBook ? 0u : 1u);
    // 3000 draws give about 750 of each of four kinds, or 1000 of each of three. The standard
    // deviation is near 25, so 150 is a wide margin for chance.
    for (auto& [kind, n] : counts) EXPECT_NEAR(n, 3000 / kinds, 150) << kind;
  }
}

}  // namespace
