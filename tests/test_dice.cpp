// The battle dice on the real game screen: the hand die's spell choice and look, the slot's
// tap rules, the thrown die's numbers (tutorial script, boss bonus, "Roller") and timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "app/App.h"
#include "battle/BattleBarManager.h"
#include "battle/DiceAnimation.h"
#include "battle/DieBehavior.h"
#include "battle/DieSlotBehavior.h"
#include "battle/NewDieBehavior.h"
#include "core/GameLoop.h"
#include "platform/Scene.h"

namespace {

// Checks the battle dice on the loaded "Gameplay" screen, where setUp and rolled find the GameLoop
// and BattleBarManager whose fields the tests set. SetUp turns the tutorial off and puts the spell
// rates and the draw bonus at zero, so a test gets a spell or a scripted number only when it asks
// for one. handDie links a slot and a die before setUp chooses spell and look; thrown starts a
// roll that lands only as frames run. Both give nullptr when a prefab can't be made, and settings
// must be in place before either is called.
struct Dice : ::testing::Test {
  TestEngine e;
  GameLoop* game = nullptr;
  BattleBarManager* battle = nullptr;
  void SetUp() override {
    registerGame(*e);
    e->loadScreen("Gameplay");
    e.frames(2);
    game = e->scene().findComponent<GameLoop>();
    tw::GameObject* bar = e->scene().find("BattleBar");
    ASSERT_TRUE(game && bar);
    battle = bar->getComponent<BattleBarManager>();
    ASSERT_TRUE(battle);
    battle->battleTutorialOngoing = false;
    game->damageDiceDropRate = game->healDiceDropRate = 0;
    game->drawDiceDropRate = game->actionDiceDropRate = 0;
    game->spellDrawBonusRate = 0;
    // With the damage rate at 100 a hand die takes spell1, so "Ice 2" is the spell that the tests
    // below look for.
    game->spellBook.spell1 = "Ice 2";
    game->spellBook.spell2 = "Heal";
    game->spellBook.spell3 = "Roll Up";
    game->spellBook.spell4 = "Crit";
  }
  // A slot at x with a hand die of `size` set up in it.
  DieBehavior* handDie(int size, bool enemySpell = false, int slotNumber = 1, float x = 0) {
    tw::GameObject* slot = e->instantiate("DieSlot", {x, -1.2f, 0});
    tw::GameObject* d = e->instantiate("BasicDie");
    if (!slot || !d) return nullptr;
    auto* s = slot->getComponent<DieSlotBehavior>();
    s->slotNumber = slotNumber;
    s->dieActor = d;
    auto* die = d->getComponent<DieBehavior>();
    die->setUp(size, slot, enemySpell);
    return die;
  }
  NewDieBehavior* thrown(int size, bool hero) {
    tw::GameObject* o = e->instantiate(hero ? "DieHolder" : "EnemyDieHolder", {0.4f, 0.06f, 0});
    if (!o) return nullptr;
    auto* d = o->getComponent<NewDieBehavior>();
    // The 0.15 is the delay in seconds before the roll shows, which the timing test below counts
    // from.
    d->rolled(size, hero, 0.15f, 1, 4);
    return d;
  }
};

TEST_F(Dice, SpellChancesOfZeroGiveNoSpellAndOfHundredTheFirstSpellClearingTheBonus) {
  for (int size : {6, 8, 10, 20})
    for (int i = 0; i < 10; ++i) {
      // The spell is drawn by chance, so each size is tried ten times: a zero rate has to hold on
      // every draw.
      DieBehavior* d = handDie(size);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->diceSpell, "none");
      EXPECT_FALSE(d->spellIconObject->activeSelf());
    }
  game->damageDiceDropRate = 100;
  // Only the first die, the d6, meets this bonus of 30. It uses the bonus up, so the three later
  // sizes get their spell from the rate of 100 alone.
  game->spellDrawBonusRate = 30;
  for (int size : {6, 8, 10, 20}) {
    DieBehavior* d = handDie(size);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->diceSpell, "Ice 2");
    EXPECT_EQ(game->spellDrawBonusRate, 0);
  }
  // The bonus alone lifts every chance: at 100 the first test already succeeds.
  game->damageDiceDropRate = 0;
  // The rate is back at 0, so the chance is 0 + 100. The bonus must be spent here too, or the next
  // die would also be certain of a spell.
  game->spellDrawBonusRate = 100;
  EXPECT_EQ(handDie(6)->diceSpell, "Ice 2");
  EXPECT_EQ(game->spellDrawBonusRate, 0);
}

TEST_F(Dice, ASpellDieTakesItsFamilysLookAndAnEightSidedOneKeepsItsPlainPicture) {
  game->damageDiceDropRate = 100;
  struct Case {
    int size;
    const char* body;
  } cases[] = {
      {6, "dice/d6_dark"}, {8, "dice/d8_plain"}, {10, "dice/d10_dark"}, {20, "dice/d20_dark"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    DieBehavior* d = handDie(c.size);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->mySprite->sprite, c.body);
    // "Ice 2" is matched to the ice icon and colours, so the look follows the spell's family and
    // not its exact name.
    EXPECT_EQ(d->spellIcon->sprite, d->spellIconIce);
    EXPECT_TRUE(d->spellIconObject->activeSelf());
    EXPECT_EQ(d->magicSprite->color, d->iceColor);
    EXPECT_EQ(d->glowSprite->color, d->iceGlowColor);
    // Before it is thrown, a hand die shows its number of sides, such as "20" on a d20.
    EXPECT_EQ(d->myText->text, std::to_string(c.size));
  }
}

TEST_F(Dice, AnEnemySpellDieIsAnAttackDieOnlyAgainstOgresAndSkeletons) {
  game->damageDiceDropRate = 100;  // the spellbook never reaches an enemy-spell die
  struct Case {
    const char* enemy;
    const char* spell;
  } cases[] = {{"Ogre", "EnemyAttack"},
               {"Skeleton", "EnemyAttack"},
               {"Zombie", "none"},
               {"Beholder", "none"},
               {"Golem", "none"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enemy);
    // The enemy's name must be set before handDie, because setUp picks the spell from it.
    battle->enemyName = c.enemy;
    DieBehavior* d = handDie(10, true);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->diceSpell, c.spell);
    const bool attack = std::string(c.spell) == "EnemyAttack";
    EXPECT_EQ(d->spellIconObject->activeSelf(), attack);
    EXPECT_EQ(d->mySprite->sprite, attack ? "dice/d10_dark" : "dice/d10_plain");
    // A die left at "none" shows no icon, so its icon picture and magic colour are not checked.
    if (attack) {
      EXPECT_EQ(d->spellIcon->sprite, d->enemyAttackIcon);
      EXPECT_EQ(d->magicSprite->color, d->badDieColor);
    }
  }
}

TEST_F(Dice, TheBattleTutorialScriptsTheSpellsOfItsFirstDrawnDice) {
  battle->battleTutorialOngoing = true;
  battle->tutorialDiceDrawn = 0;
  // At 100 the spellbook would give "Ice 2" to every die. The five "none", the "Shield" and the
  // "Fire" can therefore only come from the script, and the eighth die's "Ice 2" shows that the
  // script is over.
  game->damageDiceDropRate = 100;
  const std::vector<std::string> expected = {"none", "none",   "none", "none",
                                             "none", "Shield", "Fire", "Ice 2"};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(handDie(6)->diceSpell, expected[i]);
  }
  // Eight dice were drawn but the count stands at 7, since a die past the script is not counted.
  EXPECT_EQ(battle->tutorialDiceDrawn, 7);
}

TEST_F(Dice, BossBonusFromWorldThreeOnAndRollerPerksOnAnyDie) {
  // One throw with its surroundings. thrown is the number before any change and size both names
  // the die and caps the boss bonus: three losses on a d20 add 12, and 10 + 12 = 22 becomes 20. A
  // "Roller" piece sets a floor on one die only: staff 2 on a d6, robe 3 on a d10, hood 4 on a
  // d20.
  struct Case {
    const char* what;
    int thrown, size;
    bool hero, boss;
    int world, losses;
    const char *staff, *hood, *robe;
    int expect;
  } cases[] = {
      {"world-3 boss, 3 losses: 10 + 12 capped", 10, 20, false, true, 3, 3, "Mage", "Mage", "Mage",
       20},
      {"the hero's die gets no bonus", 10, 20, true, true, 3, 3, "Mage", "Mage", "Mage", 10},
      {"no bonus in world 2", 10, 20, false, true, 2, 3, "Mage", "Mage", "Mage", 10},
      {"no bonus outside a boss fight", 10, 20, false, false, 5, 3, "Mage", "Mage", "Mage", 10},
      {"one loss on a d10: + 2", 3, 10, false, true, 4, 1, "Mage", "Mage", "Mage", 5},
      {"staff Roller lifts an enemy d6", 1, 6, false, false, 1, 0, "Roller", "Mage", "Mage", 2},
      {"hood Roller lifts a d20", 2, 20, true, false, 1, 0, "Mage", "Roller", "Mage", 4},
      {"robe Roller lifts a d10", 1, 10, false, false, 1, 0, "Mage", "Mage", "Roller", 3},
      {"a staff Roller leaves a d10 alone", 1, 10, true, false, 1, 0, "Roller", "Mage", "Mage", 1},
      {"Roller never lowers", 5, 6, true, false, 1, 0, "Roller", "Mage", "Mage", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fields are filled by position. World and losses are both plain ints, so swapping them
    // would still compile and quietly test the wrong rows.
    DieRollContext ctx{c.boss, c.world, c.losses, c.staff, c.hood, c.robe};
    EXPECT_EQ(NewDieBehavior::boostedRoll(c.thrown, c.size, c.hero, ctx), c.expect);
  }
}

TEST_F(Dice, AThrownDieReadsTheRunsPerksAndLandsAFifthOfASecondAfterItsRollStarts) {
  game->weaponSlot.prefix = "Roller";
  for (int i = 0; i < 30; ++i) {
    NewDieBehavior* d = thrown(6, false);
    ASSERT_TRUE(d);
    // At 60 frames a second, 17 frames are 0.283 s and the 19 reached below are 0.317 s, so the
    // landing is pinned to the two frames between them.
    e.frames(17);  // 0.28 s: the roll shows (from 0.15 s) but has not landed
    EXPECT_TRUE(d->rolling);
    EXPECT_TRUE(d->myDieAnimations->gameObject().activeSelf());
    EXPECT_EQ(d->myAnimator->currentState(), "d6Roll");
    e.frames(2);
    ASSERT_FALSE(d->rolling);
    // The staff's "Roller" turns a 1 on a d6 into a 2, for the enemy's die as well. Without it,
    // thirty throws of a fair die would show at least one 1 about 99.6% of the time.
    EXPECT_GE(d->roll, 2);
    EXPECT_LE(d->roll, 6);
    // The number's picture is given two more frames after the landing before it is compared.
    e.frames(2);
    EXPECT_EQ(d->numberRenderer->sprite, "dice/num_" + std::to_string(d->roll));
    d->playExplosionThenDie();
  }
}

TEST_F(Dice, TheBattleTutorialScriptsTheNumbersOfBothSidesDice) {
  battle->battleTutorialOngoing = true;
  // One counter serves both sides, so the list below is in throw order and not split by side.
  battle->playerTutorialRollNumber = 0;
  const int expected[] = {4, 4, 5, 6, 4, 6, 6, 6, 20, 20};
  for (int i = 0; i < 10; ++i) {
    // Even throws are the hero's and odd ones the enemy's: the hero gets 4, 5, 4, 6 and the enemy
    // 4, 6, 6, 6 on d6s. The last throw of each side is a 20 on a d20.
    NewDieBehavior* d = thrown(i == 8 || i == 9 ? 20 : 6, i % 2 == 0);
    ASSERT_TRUE(d);
    e.frames(20);
    EXPECT_EQ(d->roll, expected[i]) << "throw " << i;
    d->playExplosionThenDie();
  }
  EXPECT_EQ(battle->playerTutorialRollNumber, 10);
}

TEST_F(Dice, OnlyUnlockedSlotsOneToFiveWhileNotPausedPassATapToTheBattle) {
  struct Case {
    int slot;
    bool locked, paused, passes;
  } cases[] = {{1, false, false, true},  {5, false, false, true}, {6, false, false, false},
               {0, false, false, false}, {3, true, false, false}, {2, false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    DieBehavior* d = handDie(6, false, c.slot);
    ASSERT_TRUE(d);
    auto* slot = d->mySlot->getComponent<DieSlotBehavior>();
    bool* locks[] = {&battle->dieSlot1Locked, &battle->dieSlot2Locked, &battle->dieSlot3Locked,
                     &battle->dieSlot4Locked, &battle->dieSlot5Locked};
    // The battle object is shared by all cases, so each case starts with every lock open.
    for (bool* l : locks) *l = false;
    // Slots count from 1 and the array from 0, so slot 3 is locks[2]. A locked case must name a
    // slot from 1 to 5; the rows for 0 and 6 are unlocked and never index the array.
    if (c.locked) *locks[c.slot - 1] = true;
    if (c.paused) game->modes().open("pause");
    // A tap that passes leaves the phase at "rolling", so it is put back before each tap.
    battle->phase = "player";
    slot->onPress();
    EXPECT_EQ(battle->phase, c.passes ? "rolling" : "player");
    if (c.paused) game->modes().close("pause");
    e.frames(1);
  }
}

TEST_F(Dice, ASlotIsNamedAfterItsNumberAndACastSpellPopsItsIcon) {
  game->damageDiceDropRate = 100;
  DieBehavior* d = handDie(20, false, 3, 0.5f);
  ASSERT_TRUE(d);
  e.frames(1);
  EXPECT_EQ(d->mySlot->name, "DieSlot 3");
  d->mySlot->getComponent<DieSlotBehavior>()->slotNumber = 2;
  // The new number reaches the name when a frame runs, not when the field is set.
  e.frames(1);
  EXPECT_EQ(d->mySlot->name, "DieSlot 2");
  EXPECT_NEAR(d->transform().position().x, 0.5f, 1e-4f);  // it follows its slot
  // Copied before the cast, which hides the icon; the pop must appear where the icon stood.
  const tw::Vec3 icon = d->spellIconObject->transform().position();
  d->dieSpellCast();
  EXPECT_FALSE(d->spellIconObject->activeSelf());
  tw::GameObject* pop = e->scene().find("BarPop(Clone)");
  ASSERT_TRUE(pop);
  EXPECT_NEAR(pop->transform().position().x, icon.x, 1e-4f);
  // 170 frames are 2.83 s and the 15 after them make 3.08 s, so the two checks lie on either side
  // of the 3 s.
  e.frames(170);
  EXPECT_TRUE(e->scene().find("BarPop(Clone)"));
  e.frames(15);
  EXPECT_FALSE(e->scene().find("BarPop(Clone)"));  // removed after 3 s
}

}  // namespace
