// Battle magic: what each spell does to the numbers for either caster, the enemy's spell
// tables, the cast chain's timing, the super-attack meter and its guards, and quests.
#include <gtest/gtest.h>

#include "FakeBattleRun.h"
#include "TestEngine.h"
#include "battle/BattleBarManager.h"
#include "battle/DieBehavior.h"
#include "battle/DieSlotBehavior.h"
#include "battle/EnemySpellRoller.h"
#include "battle/LimitMeterLogic.h"
#include "battle/LuckMeterLogic.h"
#include "battle/NewDieBehavior.h"
#include "battle/ProcMasterScript.h"
#include "battle/UltimateAnimation.h"
#include "platform/Animator.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "screens/Build.h"
#include "screens/MagicTemplates.h"
#include "screens/Screens.h"
#include "story/VsliceInstructions.h"

namespace {

class FakeRun : public FakeBattleRun {
 public:
  // The hero's power of 8 and the enemy's 10 from SetUp are the base of nearly all the worked
  // numbers in the comments below; changing either shifts the expected values.
  FakeRun() {
    health = 20;
    healthMax = 30;
    power = 8;
    world = 2;
    gems = 0;
  }
};

// The battle's component is switched off, so no round starts by itself, but its delayed calls
// still run: tests step frames and watch them fire. No HUD is built, and a test that needs a
// meter, a quest label or the tutorial creates it and hands it to the battle.
struct Magic : ::testing::Test {
  TestEngine e;
  FakeRun* run = nullptr;
  BattleBarManager* battle = nullptr;
  void SetUp() override {
    registerGame(*e);
    run = build::object(*e, "Game Loop")->addComponent<FakeRun>();
    auto* o = build::object(*e, "BattleBar");
    battle = o->addComponent<BattleBarManager>();
    battle->enabled = false;
    battle->gameLoop = run;
    battle->enemyHealthCurrent = battle->enemyHealthMax = 50;
    battle->enemyPower = 10;
    e.frames(1);
  }
  // Makes a die that has already landed, with its size, roll and magic flag filled in. It belongs
  // to the scene, and the battle doesn't know of it until a test assigns it to one of the battle's
  // die fields.
  NewDieBehavior* die(int size, int roll, bool magic = false) {
    auto* d = build::object(*e, "Die")->addComponent<NewDieBehavior>();
    d->size = size;
    d->roll = roll;
    d->dieIsMagic = magic;
    return d;
  }
};

}  // namespace

TEST_F(Magic, EachSpellChangesTheNumbersForItsCaster) {
  // The hero's attack is 8 and the enemy's 10; health 20/30 and 50/50 unless a case says.
  struct Case {
    const char* spell;
    bool hero;
    std::string bonus2;
    int heroHealth, enemyHealth;
    int wantHeroHealth, wantEnemyHealth, wantPlayerBonusRoll, wantEnemyBonusRoll,
        wantPlayerBonusDamage, wantEnemyBonusDamage;
  };
  // Damage, heals and attack changes round to nearest with halves to even, so 2.5 becomes 2, while
  // roll-ups are cut. The "set" bonus multiplies by 1.25: Fire goes from 0.5 to 0.625 and the
  // Ultimate from 16 damage to 20. A Shield is measured on the attack it weakens, so the hero's
  // takes a quarter of the enemy's 10 and the enemy's a quarter of the hero's 8.
  const Case cases[] = {
      // round(0.625 * 8) = 5; roll-up 3.75 is cut to 3, 1.25 to 1.
      {"Fire", true, "set", 20, 50, 20, 45, 0, 0, 0, 0},
      {"Roll Up 3", true, "set", 20, 50, 20, 50, 3, 0, 0, 0},
      {"Roll Up", true, "set", 20, 50, 20, 50, 1, 0, 0, 0},
      {"Fire 3", true, "none", 20, 50, 20, 43, 0, 0, 0, 0},  // round(7.2)
      // Ice lowers the target's total by one.
      {"Ice", true, "none", 20, 50, 20, 48, 0, -1, 0, 0},
      {"Ice", false, "none", 20, 50, 18, 50, -1, 0, 0, 0},  // round(2.5) to even
      // a = round(0.35 * 8) = 3, plus 5; capped at the maximum.
      {"Heal", true, "none", 20, 50, 28, 50, 0, 0, 0, 0},
      {"Heal", true, "none", 27, 50, 30, 50, 0, 0, 0, 0},
      {"Heal 3", false, "none", 20, 40, 20, 47, 0, 0, 0, 0},  // the enemy gets no + 5
      {"Vamp", false, "none", 20, 40, 18, 42, 0, 0, 0, 0},    // round(2.5) = 2, healed 2
      {"Attack Up", true, "none", 20, 50, 20, 50, 0, 0, 4, 0},
      {"Attack Up", false, "none", 20, 50, 20, 50, 0, 0, 0, 5},
      {"Shield", true, "none", 20, 50, 20, 50, 0, 0, 0, -2},   // round(2.5) to even
      {"Shield", false, "none", 20, 50, 20, 50, 0, 0, -2, 0},  // round(2.0)
      {"Ultimate", true, "none", 20, 50, 20, 34, 0, 0, 0, 0},
      {"Ultimate", true, "set", 20, 50, 20, 30, 0, 0, 0, 0},
      {"procDamage3", true, "none", 20, 50, 20, 48, 0, 0, 0, 0},  // round(1.6)
      {"procHeal", true, "none", 20, 50, 26, 50, 0, 0, 0, 0},     // round(0.8) + 5
      {"procRollUp", true, "none", 20, 50, 20, 50, 1, 0, 0, 0},
      {"DiceHeal", true, "none", 10, 50, 23, 50, 0, 0, 0, 0},
      {"Action", true, "none", 20, 50, 20, 50, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.spell) + (c.hero ? " by the hero" : " by the enemy"));
    // One battle serves the whole table, and casts add to what is already there, so health and
    // bonuses are set anew before each one.
    run->bonus2 = c.bonus2;
    run->health = c.heroHealth;
    battle->enemyHealthCurrent = c.enemyHealth;
    battle->playerBonusRoll = battle->enemyBonusRoll = 0;
    battle->playerBonusDamage = battle->enemyBonusDamage = 0;
    battle->castPlayerSpell(playerSpell(c.spell), c.hero);
    EXPECT_EQ(run->health, c.wantHeroHealth);
    EXPECT_EQ(battle->enemyHealthCurrent, c.wantEnemyHealth);
    EXPECT_EQ(battle->playerBonusRoll, c.wantPlayerBonusRoll);
    EXPECT_EQ(battle->enemyBonusRoll, c.wantEnemyBonusRoll);
    EXPECT_EQ(battle->playerBonusDamage, c.wantPlayerBonusDamage);
    EXPECT_EQ(battle->enemyBonusDamage, c.wantEnemyBonusDamage);
  }
}

TEST_F(Magic, FlagSpellsMarkTheRoundAndLightningStaysInItsRange) {
  // The flag says who casts: false is the enemy, so only its crit is marked.
  battle->castPlayerSpell(playerSpell("Crit"), false);
  EXPECT_TRUE(battle->enemyCritting);
  EXPECT_FALSE(battle->playerCritting);
  battle->castPlayerSpell(playerSpell("Reflect 2"), true);
  EXPECT_TRUE(battle->reflect);
  EXPECT_FLOAT_EQ(battle->reflectValue, 1.2f);
  battle->castPlayerSpell(playerSpell("procLimitPower"), true);
  EXPECT_EQ(battle->ultimatePointsCurrent, 1);
  // Lightning's strength is random, hence twenty casts from full health. 0.4 * 8 = 3.2 times 1 to
  // 4 gives 3.2 to 12.8, which rounds to 3 to 13.
  for (int i = 0; i < 20; ++i) {
    battle->enemyHealthCurrent = 50;
    battle->castPlayerSpell(playerSpell("Lightning 3"), true);  // 0.4 * 8 * [1, 4]
    EXPECT_GE(50 - battle->enemyHealthCurrent, 3);
    EXPECT_LE(50 - battle->enemyHealthCurrent, 13);
  }
}

TEST_F(Magic, AnEnemyShieldLowersTheHerosStrike) {
  battle->castPlayerSpell(playerSpell("Shield 3"), false);  // round(8 * 0.4) = 3
  EXPECT_EQ(battle->playerBonusDamage, -3);
  // The strike is called directly, without a round around it: 8 - 3 = 5 comes off the enemy.
  battle->finishPlayerAttack();
  EXPECT_EQ(battle->enemyHealthCurrent, 50 - 5);
}

TEST_F(Magic, ASpellThatFellsTheHeroZeroesItsTotal) {
  run->health = 4;
  battle->playerRoll = 9;
  battle->playerBonusRoll = 2;
  // Health stops at 0 and not at 4 - 5 = -1, and the 9 + 2 already rolled no longer counts, so a
  // fallen hero can't win the round on its total.
  battle->castPlayerSpell(playerSpell("Fire"), false);  // 5 damage
  EXPECT_EQ(run->health, 0);
  EXPECT_EQ(battle->playerTotal(), 0);
}

TEST_F(Magic, WaitingSpellsAreCastInTapOrderOneSecondApart) {
  battle->phase = "resolving";
  battle->playerSpell1 = playerSpell("Fire");       // 4 damage
  battle->playerSpell2 = playerSpell("Attack Up");  // + 4 attack
  battle->enemySpell1 = playerSpell("Heal");        // enemy heals round(3.5) = 4
  // The first spell is cast inside this call and the others follow through delayed calls. That is
  // why Fire's 4 damage shows at once and the attack bonus does not.
  battle->castPlayerSpells();
  EXPECT_EQ(battle->enemyHealthCurrent, 46);
  EXPECT_EQ(battle->playerBonusDamage, 0);
  // The second spell is due at 60 frames. 55 and 65 bracket it with a margin, and the enemy's
  // heal, due at 120, must still be missing at 65.
  e.frames(55);
  EXPECT_EQ(battle->playerBonusDamage, 0);
  e.frames(10);
  EXPECT_EQ(battle->playerBonusDamage, 4);
  EXPECT_EQ(battle->enemyHealthCurrent, 46);
  e.frames(60);
  EXPECT_EQ(battle->enemyHealthCurrent, 50);
  // A slot is emptied once its spell is cast, so the next round can't cast it again.
  EXPECT_FALSE(battle->playerSpell1 || battle->playerSpell2 || battle->enemySpell1);
}

TEST_F(Magic, AnEnemyFelledByTheHerosSpellsCastsNothing) {
  battle->enemyHealthCurrent = 0;
  battle->enemySpell1 = playerSpell("Heal");
  // A heal would bring the dead enemy back to 4. Instead the spell is passed over and the chain
  // goes straight on to afterTurn.
  battle->castEnemySpell();
  EXPECT_EQ(battle->enemyHealthCurrent, 0);
  EXPECT_TRUE(battle->isInvoking("afterTurn"));
}

TEST_F(Magic, ASpellDieTappedAfterTheEnemyDiedEndsTheRoundWithoutRolling) {
  battle->enemyHealthCurrent = 0;
  auto* handDie = build::object(*e, "Hand")->addComponent<DieBehavior>();
  handDie->diceSpell = "Fire";
  // The die's spell is still taken into the first slot, but no die is rolled for it. The round's
  // end is scheduled instead.
  battle->resolveDiceSpells(handDie);
  EXPECT_EQ(battle->playerSpell1->spellName, "Fire");
  EXPECT_EQ(battle->currentPlayerDieCount, 0);
  EXPECT_TRUE(battle->isInvoking("endTurn"));
  e.frames(12);
  EXPECT_TRUE(battle->isInvoking("endTurn"));  // 0.2 s
  // 16 frames in total, about 0.27 s, by which time endTurn has run and has in turn scheduled
  // afterTurn.
  e.frames(4);
  EXPECT_FALSE(battle->isInvoking("endTurn"));
  EXPECT_EQ(battle->currentPlayerDieCount, 0);
  EXPECT_TRUE(battle->isInvoking("afterTurn"));
}

TEST(EnemySpells, TablesByEnemyRollAndSize) {
  struct Case {
    const char* enemy;
    int roll, size;
    bool boss;
    const char* spell;
  };
  // Many rows sit on the edge between two results: on a boss's d10 the Ogre's 3 is Crit and 4 is
  // Fire, and on a d20 the Zombie's 13 is Crit and 14 is Vamp. An enemy without a table gets
  // "none".
  const Case cases[] = {
      {"Ogre", 1, 6, false, "Crit"},
      {"Ogre", 3, 6, false, "Fire"},
      {"Ogre", 4, 6, false, "none"},
      {"Ogre", 6, 6, false, "Shield"},
      {"Skeleton", 2, 6, false, "Attack Up"},
      {"Skeleton", 3, 6, false, "none"},
      {"Skeleton", 5, 6, false, "Heal"},
      {"Zombie", 1, 6, false, "Vamp"},
      {"Zombie", 6, 6, false, "Attack Up"},
      {"Golem", 2, 6, false, "none"},
      {"Golem", 6, 6, false, "Ice"},
      {"Knight", 3, 6, false, "none"},
      {"Knight", 4, 6, false, "Ice"},
      {"Ent", 4, 6, false, "Lightning"},
      {"Ent", 1, 6, false, "Roll Up"},
      {"Snakeman", 2, 6, false, "none"},
      {"Snakeman", 6, 6, false, "Roll Up"},
      {"Beholder", 1, 6, false, "Attack Up"},
      {"Beholder", 6, 6, false, "Lightning"},
      // Ten- and twenty-sided dice carry spells only for a boss.
      {"Ogre", 2, 10, false, "none"},
      {"Ogre", 20, 20, false, "none"},
      {"Ogre", 3, 10, true, "Crit"},
      {"Ogre", 4, 10, true, "Fire"},
      {"Ogre", 8, 10, true, "Shield"},
      {"Zombie", 14, 20, true, "Vamp"},
      {"Zombie", 13, 20, true, "Crit"},
      {"Knight", 20, 20, true, "Ice"},
      {"Ent", 7, 20, true, "Lightning"},
      {"Ent", 3, 10, true, "Roll Up"},
      {"Beholder", 8, 20, true, "Ice"},
      {"Beholder", 10, 10, true, "Fire"},
      {"Skeleton", 7, 10, true, "Ice"},
      {"Golem", 1, 20, true, "Attack Up"},
      {"Snakeman", 9, 20, true, "Roll Up"},
      {"Nobody", 1, 6, false, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.enemy) + " " + std::to_string(c.roll) + "/d" +
                 std::to_string(c.size));
    // Roll comes before size. Both are ints, so swapping them would still compile.
    EXPECT_EQ(EnemySpellRoller::spellFor(c.enemy, c.roll, c.size, c.boss), c.spell);
  }
}

TEST_F(Magic, WithoutTwoSpellsTheSecondEnemyDieCarriesNone) {
  auto* roller = build::object(*e, "Roller")->addComponent<EnemySpellRoller>();
  roller->battleBarScript = battle;
  battle->enemyName = "Beholder";
  NewDieBehavior* first = die(6, 3);
  NewDieBehavior* second = die(6, 4);
  // The roller tells the first die from the second by these fields, so they must be set before it
  // is asked.
  battle->enemy1Die = first;
  battle->enemy2Die = second;
  // Two spells are allowed unless switched off: a 4 on the Beholder's second die gives Fire here,
  // and the same die gives "none" once the flag is false.
  EXPECT_EQ(roller->rollEnemySpell(second), "Fire");
  roller->allowTwoSpells = false;
  EXPECT_EQ(roller->rollEnemySpell(first), "Vamp");
  EXPECT_EQ(roller->rollEnemySpell(second), "none");
}

TEST_F(Magic, TheMeterChargesInWholePercentsUpToFull) {
  auto* meterObject = build::object(*e, "LimitMeter");
  auto* meter = meterObject->addComponent<LimitMeterLogic>();
  battle->limitMeter = meterObject;
  struct Step {
    int add, points;
    float shown;
    bool available;
  };
  // Points add up and stop at 100, so 99 + 30 is 100 and not 129. The attack becomes available
  // only at the full 100: 99 is shown as 0.99 and is still refused. Adding 0 changes nothing.
  const Step steps[] = {{10, 10, 0.1f, false}, {30, 40, 0.4f, false}, {59, 99, 0.99f, false},
                        {0, 99, 0.99f, false}, {30, 100, 1.0f, true}, {30, 100, 1.0f, true}};
  for (const Step& s : steps) {
    battle->updateUltimateBar(s.add);
    EXPECT_EQ(battle->ultimatePointsCurrent, s.points);
    EXPECT_FLOAT_EQ(meter->shownFraction, s.shown);
    EXPECT_EQ(battle->ultimateAvailable, s.available);
  }
}

TEST_F(Magic, TheSuperAttackIsRefusedOutsideTheHerosTurn) {
  auto* tutorial = build::object(*e, "Tutorial")->addComponent<VsliceInstructions>();
  battle->vsliceInstructions = tutorial;
  struct Case {
    const char* phase;
    int tutorialStep;
    bool casts;
  };
  const Case cases[] = {{"enemy", 0, false},
                        {"rolling", 0, false},
                        {"resolving", 0, false},
                        {"attack", 0, false},
                        {"notBattle", 0, false},
                        // The tutorial's two steps that explain the meter hold it back.
                        {"player", 8, false},
                        {"player", 9, false},
                        {"player", 7, true},
                        {"player", 10, true}};
  for (const Case& c : cases) {
    // A cast that went through leaves delayed calls behind, which would otherwise run on into the
    // next case.
    battle->cancelInvoke();
    // Refills the meter after a cast has emptied it, and is harmless when a refused case left it
    // full.
    battle->updateUltimateBar(100);
    battle->phase = c.phase;
    tutorial->tutorialStep = c.tutorialStep;
    EXPECT_EQ(battle->ultimateCanCast(), c.casts) << c.phase << " " << c.tutorialStep;
    battle->castUltimate();
    // A refused cast keeps both the charge and the phase; only one that goes through spends them.
    EXPECT_EQ(battle->ultimateAvailable, !c.casts) << c.phase << " " << c.tutorialStep;
    EXPECT_EQ(battle->phase, c.casts ? "ultimate" : c.phase) << c.phase << " " << c.tutorialStep;
  }
}

TEST_F(Magic, TheLuckMeterLightsASixthPerPipAndCastsWhenTapped) {
  auto* o = build::object(*e, "LuckMeter");
  auto* luck = o->addComponent<LuckMeterLogic>();
  tw::SpriteRenderer* pips[6];
  for (int i = 0; i < 6; ++i)
    pips[i] = build::sprite(build::object(*e, "Pip", {}, o), "hand/luck_pip", "UI");
  luck->meter0 = pips[0];
  luck->meter1 = pips[1];
  luck->meter2 = pips[2];
  luck->meter3 = pips[3];
  luck->meter4 = pips[4];
  luck->meter5 = pips[5];
  luck->_BattleBarManger = battle;
  struct Case {
    int points, lit;
  };
  // Lit pips are the whole sixths of 100: 16 gives 0.96 and lights none, 17 gives 1.02 and lights
  // one, 99 gives 5.94 and lights five, and only 100 lights the sixth.
  for (const Case& c : {Case{0, 0}, {16, 0}, {17, 1}, {34, 2}, {99, 5}, {100, 6}}) {
    // The points are written directly, and the meter picks them up on its next frame. This doesn't
    // make the attack available, so updateUltimateBar is called before the tap below.
    battle->ultimatePointsCurrent = c.points;
    e.frames(1);
    EXPECT_EQ(luck->litPips, c.lit) << c.points;
    // An unlit pip is kept in place and made fully transparent.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pips[i]->color.a, i < c.lit ? 255 : 0) << c.points;
  }
  battle->updateUltimateBar(100);
  battle->phase = "player";
  luck->onPress();
  EXPECT_EQ(battle->phase, "ultimate");
  e.frames(1);
  EXPECT_EQ(luck->litPips, 0);
}

TEST_F(Magic, ASuperAttackThatKillsDealsNoHandAndEndsTheBattle) {
  battle->enemyHealthCurrent = 10;  // 2 * 8 = 16 takes it
  battle->updateUltimateBar(100);
  battle->phase = "player";
  battle->castUltimate();
  EXPECT_EQ(battle->phase, "ultimate");
  // The charge is spent at the moment of the cast, long before the hit lands.
  EXPECT_EQ(battle->ultimatePointsCurrent, 0);
  // 160 frames are 2.67 s, past the hit, and 65 more make 3.75 s, past the round's end. Both leave
  // some frames to spare.
  e.frames(160);  // past 2.5 s: the hit
  EXPECT_EQ(battle->enemyHealthCurrent, 0);
  e.frames(65);  // past 3.5 s: the round's end, with no hand for a fight that is won
  EXPECT_EQ(battle->handSize, 0);
  EXPECT_TRUE(battle->isInvoking("afterTurn"));
}

TEST_F(Magic, TheSuperAttacksDiceCopyTheHandFanOutAndDiveIntoTheBlast) {
  // Three hand slots: a d20, a d8 and one whose die is gone (its copy is a six).
  for (int size : {20, 8, 0}) {
    // The effect is given no list of dice and looks at the slots in the scene, so these must exist
    // before it is made. A size of 0 stands for the slot without a die and leaves dieActor unset.
    auto* slot = e->instantiate("DieSlot")->getComponent<DieSlotBehavior>();
    if (size) {
      auto* d = build::object(*e, "BasicDie")->addComponent<DieBehavior>();
      d->dieSize = size;
      slot->dieActor = &d->gameObject();
    }
  }
  tw::GameObject* fx = e->instantiate(kUltimateEffectTemplate);
  // Copies come at about 0.4, 0.57 and 0.73 s, so by one second the third one is out.
  e.frames(60);  // the copies come 0.4 s in, 1/6 s apart
  EXPECT_EQ(fx->getComponent<UltimateAnimation>()->diceSpawned, 3);
  std::vector<tw::GameObject*> copies;
  // The effect has other children, such as the blast, so the copies are picked by name.
  for (tw::GameObject* c : fx->transform().children())
    if (c->name == "UltimateDie(Clone)") copies.push_back(c);
  ASSERT_EQ(copies.size(), 3u);
  const int shown[] = {20, 8, 6};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    tw::GameObject* c = copies[std::size_t(i)];
    // The copies share one position and differ only in their turn: -45, -15 and 15 degrees make
    // the fan.
    EXPECT_FLOAT_EQ(c->transform().localPosition.x, 1.0f);
    EXPECT_FLOAT_EQ(c->transform().localPosition.y, -0.8f);
    EXPECT_FLOAT_EQ(c->transform().localRotation, 30.0f * float(i) - 45.0f);
    EXPECT_EQ(c->getComponent<tw::Animator>()->getInteger("dieSize"), shown[i]);
    const std::string n = std::to_string(shown[i]);
    EXPECT_EQ(c->findChild("Body/Die")->getComponent<tw::SpriteRenderer>()->sprite,
              "dice/d" + n + "_magic");
    EXPECT_EQ(c->findChild("Body/Number")->getComponent<tw::SpriteRenderer>()->sprite,
              "dice/num_" + n);
  }
  e.frames(12);  // 0.4 s after the last copy: the attack
  for (tw::GameObject* c : copies) {
    EXPECT_TRUE(c->getComponent<tw::Animator>()->getBool("Finish"));
    EXPECT_EQ(c->getComponent<tw::Animator>()->currentState(), "Attack");
  }
  e.frames(30);  // each dives into the blast on the enemy
  // World positions are compared, because a copy's body and the blast sit under different parents.
  const tw::Vec3 blast = fx->findChild("Blast")->transform().position();
  for (tw::GameObject* c : copies) {
    const tw::Vec3 at = c->findChild("Body")->transform().position();
    EXPECT_NEAR(at.x, blast.x, 0.02f);
    EXPECT_NEAR(at.y, blast.y, 0.02f);
  }
}

TEST_F(Magic, QuestsByDieSizeAndTheirRewards) {
  auto* label = build::label(build::object(*e, "Quest"), "", 0.1f, "UI");
  battle->questText = label;
  struct Case {
    int first, second, reward;
  };
  // The second die adds to the reward but never replaces the quest: a d10 and then a d20 give 5 +
  // 10 = 15 under the first quest's name. A d6 brings no quest, so the label stays empty and
  // hidden.
  const Case cases[] = {{6, 0, 0}, {8, 0, 10}, {20, 0, 10}, {10, 0, 5}, {10, 20, 15}, {8, 10, 15}};
  for (const Case& c : cases) {
    // Rewards add up, so the last case's quest has to be cleared before the next is set up.
    battle->clearQuest();
    battle->setUpQuest(c.first);
    // A copy, so that the comparison after the second call is with the old name.
    const std::string kind = battle->currentQuest;
    if (c.second) battle->setUpQuest(c.second);
    EXPECT_EQ(battle->currentQuest, kind);
    EXPECT_EQ(battle->questRollReward, c.reward);
    EXPECT_EQ(label->text.empty(), c.reward == 0);
    EXPECT_EQ(label->gameObject().activeSelf(), c.reward != 0);  // its scroll with it
    if (c.reward) {
      EXPECT_NE(label->text.find("\nREWARD: ROLL +" + std::to_string(c.reward)), std::string::npos);
    }
  }
  battle->clearQuest();
  EXPECT_EQ(label->text, "");
  EXPECT_EQ(battle->questRollReward, 0);
}

TEST_F(Magic, QuestConditionsOnTheHerosTwoDice) {
  auto* label = build::label(build::object(*e, "Quest"), "", 0.1f, "UI");
  battle->questText = label;
  struct Case {
    const char* quest;
    int size1, size2;
    bool magic1, magic2;
    int roll;
    bool met;
  };
  // The range includes its upper end, so 6 is met and 7 is not. A quest for a die size is met by
  // either die, while the two spell quests look at both.
  const Case cases[] = {
      {"Roll Between", 6, 6, false, false, 6, true},
      {"Roll Between", 6, 6, false, false, 7, false},
      {"Roll A D10", 6, 10, false, false, 9, true},
      {"Roll A D10", 20, 8, false, false, 9, false},
      {"Roll A D20", 20, 6, false, false, 9, true},
      {"Roll No Spells", 6, 6, false, false, 9, true},
      {"Roll No Spells", 6, 6, false, true, 9, false},
      {"Roll Two Spells", 6, 8, true, true, 9, true},
      {"Roll Two Spells", 6, 8, true, false, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.quest) + " " + std::to_string(c.roll));
    battle->clearQuest();
    battle->currentQuest = c.quest;
    // The range is filled in for each quest, yet only "Roll Between" reads it: the other quests
    // are met with a roll of 9.
    battle->questValue1 = 1;
    battle->questValue2 = 6;
    battle->questRollReward = 10;
    battle->player1Die = die(c.size1, 1, c.magic1);
    battle->player2Die = die(c.size2, 1, c.magic2);
    battle->playerRoll = c.roll;
    battle->playerBonusRoll = 0;
    battle->checkQuest();
    EXPECT_EQ(battle->playerBonusRoll, c.met ? 10 : 0);
    // A met quest turns its label green. Met and unmet rows alternate, so the green of one case
    // must be gone before the next is checked.
    EXPECT_EQ(label->color.g > 200, c.met);
  }
}

TEST_F(Magic, TwoProcsOnOneDieCastBothAndShowSixtyFramesApart) {
  auto* procs = build::object(*e, "ProcMaster")->addComponent<ProcMasterScript>();
  procs->battle = battle;
  // The three slots wait for different things: 10 is matched by the first argument of
  // playerWonProc, 7 by the fourth and 12 by the fifth. The first call below matches none of them
  // and returns false; the second matches all three at once.
  run->weapon.procActivationCase = "dieLand";
  run->weapon.procValueRequired = 10;
  run->weapon.procEffect = "damage";  // procDamage: round(0.8) = 1
  run->head.procActivationCase = "rollValue";
  run->head.procValueRequired = 7;
  run->head.procEffect = "attackUp";  // procAttackUp: round(0.8) = 1
  run->body.procActivationCase = "totalRoll";
  run->body.procValueRequired = 12;
  run->body.procEffect = "none";  // matches, casts nothing, shows nothing
  EXPECT_FALSE(procs->playerWonProc(6, false, false, 3, 9, 0.1f));
  EXPECT_TRUE(procs->playerWonProc(10, false, false, 7, 12, 0.1f));
  // Counts the callouts on screen now, not the ones shown so far, so a count of 2 also means that
  // the first is still up when the second appears.
  auto callouts = [&] { return int(e->scene().findAllWithTag("ProcCallout").size()); };
  int first = -1, second = -1;
  // Stops as soon as the second callout is seen, or after 90 frames. If one never comes, its frame
  // stays -1 and the checks below fail.
  for (int f = 0; f < 90 && second < 0; ++f) {
    e.frames(1);
    if (first < 0 && callouts() == 1) first = f;
    if (callouts() == 2) second = f;
  }
  EXPECT_EQ(battle->enemyHealthCurrent, 49);
  EXPECT_EQ(battle->playerBonusDamage, 1);
  ASSERT_GE(first, 0);
  // The two callouts are queued one second apart; one frame of slack covers rounding in the
  // delays.
  EXPECT_NEAR(second - first, 60, 1);
  EXPECT_TRUE(procs->procDisplayList.empty());
}
