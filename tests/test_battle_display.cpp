// The battle's labels and tips on the real HUD: attack powers with their bonuses, the roll
// totals and their sizes, the tip lines by tap count, and bubbles that go away again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FakeBattleRun.h"
#include "TestEngine.h"
#include "battle/BattleBarManager.h"
#include "battle/BattleHudState.h"
#include "battle/BossSpeechBehavior.h"
#include "battle/HealthBarBehavior.h"
#include "battle/PlayerThoughtBubble.h"
#include "battle/damageCalloutBehavior.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/StateSource.h"
#include "screens/Build.h"
#include "screens/GameplayBattleHud.h"
#include "screens/Screens.h"

namespace {

// The run's numbers as the battle reads them.
class FakeRun : public FakeBattleRun {
 public:
  // The five buff values differ from one another, and health differs from its maximum, so a label
  // that mixed two of them up would show. Nothing here or in SetUp gives the hero an attack power;
  // the label cases below expect it to read 5.
  FakeRun() {
    health = 20;
    healthMax = 30;
    gems = 7;
    dmg = 10;
    heal = 20;
    draw = 30;
    action = 40;
    buff = 50;
  }
};

// Builds the real HUD around a battle whose own component is switched off, so no round starts by
// itself and the tests call its display methods directly. registerGame comes first, the run and
// the battle are joined before buildBattleHud receives the battle, and one frame passes before a
// test begins.
struct Hud : ::testing::Test {
  TestEngine e;
  FakeRun* run = nullptr;
  BattleBarManager* battle = nullptr;
  BattleHud hud;
  void SetUp() override {
    registerGame(*e);
    run = build::object(*e, "Game Loop")->addComponent<FakeRun>();
    auto* o = build::object(*e, "BattleBar");
    battle = o->addComponent<BattleBarManager>();
    battle->enabled = false;  // only its display is under test
    battle->gameLoop = run;
    hud = buildBattleHud(*e, *battle);
    e.frames(1);
  }
  // Takes a new snapshot of the HUD's state on each call. A JSON value kept from before an update
  // still holds the old texts, so call it again after a change.
  nlohmann::json shown() { return hud.root->getComponent<BattleHudState>()->stateJson(); }
};

}  // namespace

TEST_F(Hud, PowerLabelsShowTheirBonusesSignedAndColoured) {
  struct Case {
    int playerBonus, enemyBonus, enemyPermBonus;
    const char *player, *playerColour, *enemy, *enemyColour;
  };
  // The enemy's two bonuses are summed before the sign and colour are chosen: 2 + 1 gives "10 + 3"
  // in green, 3 - 3 cancels to a plain white "10", and 1 - 3 gives "10 -2" in red. A bonus is
  // written with a space on both sides of the plus, but with the minus directly against the
  // number.
  const Case cases[] = {
      {0, 0, 0, "5", "white", "10", "white"},     {3, 2, 1, "5 + 3", "green", "10 + 3", "green"},
      {-2, -4, 0, "5 -2", "red", "10 -4", "red"}, {0, 3, -3, "5", "white", "10", "white"},
      {0, 1, -3, "5", "white", "10 -2", "red"},
  };
  battle->enemyPower = 10;
  for (const Case& c : cases) {
    battle->playerBonusDamage = c.playerBonus;
    battle->enemyBonusDamage = c.enemyBonus;
    battle->enemyPermBonusDamage = c.enemyPermBonus;
    battle->updateUIstats();
    const auto s = shown();
    EXPECT_EQ(s["playerPowerText"], c.player);
    EXPECT_EQ(s["playerPowerColour"], c.playerColour);
    EXPECT_EQ(s["enemyPowerText"], c.enemy);
    EXPECT_EQ(s["enemyPowerColour"], c.enemyColour);
  }
  // The buffs and the health come from the run and not from the cases, so one look after the loop
  // is enough.
  const auto s = shown();
  EXPECT_EQ(s["buffsText"], "dmg: 10 heal: 20 draw: 30 action: 40 buff: 50");
  EXPECT_EQ(hud.playerHealthBar->currentHealth, 20);
  EXPECT_EQ(hud.playerHealthBar->maxHealth, 30);
  // One refresh for each of the five updateUIstats calls. Adding a case above changes this number.
  EXPECT_EQ(run->refreshes, 5);
}

TEST_F(Hud, RollTotalsShowTheirBonusesAndTheLeaderIsDrawnBigger) {
  struct Case {
    int player, playerBonus, enemy, enemyBonus, enemyPerm;
    const char *playerText, *enemyText;
    float playerSize, enemySize;
  };
  // The raw roll decides who leads, and the total with its bonuses decides how big the loser is.
  // In the fifth row both totals are 5, yet only the enemy is drawn at 1.6, because its raw 6
  // beats 5. In the third row the loser's total is 3 - 1 = 2, which gives 1.2 + 0.08 = 1.28. The
  // winner's extra 1 puts even a total of 0 past the cap of 1.6.
  const Case cases[] = {
      // Level raw rolls: both big. 1 + 1.2 + 0.28 passes the cap.
      {7, 0, 7, 0, 0, "7", "7", 1.6f, 1.6f},
      // The loser is drawn at 1.2 plus 0.04 a pip; the winner is capped.
      {9, 2, 4, 0, 0, "9+2", "4", 1.6f, 1.2f + 4 * 0.04f},
      {3, -1, 8, 1, 0, "3 -1", "8+1", 1.2f + 2 * 0.04f, 1.6f},
      {5, 0, 6, 0, 2, "5", "6+2", 1.2f + 5 * 0.04f, 1.6f},
      {5, 0, 6, -1, 0, "5", "6 -1", 1.2f + 5 * 0.04f, 1.6f},
      {0, 0, 0, 0, 0, "0", "0", 1.6f, 1.6f},
  };
  for (const Case& c : cases) {
    // One operand has to be a std::string, since two plain character pointers can't be added.
    SCOPED_TRACE(c.playerText + std::string(" vs ") + c.enemyText);
    battle->playerRoll = c.player;
    battle->playerBonusRoll = c.playerBonus;
    battle->enemyRoll = c.enemy;
    battle->enemyBonusRoll = c.enemyBonus;
    battle->enemyPermBonusRoll = c.enemyPerm;
    battle->updateRollText();
    const auto s = shown();
    EXPECT_EQ(s["rollText"], "vs");
    EXPECT_EQ(s["playerRollText"], c.playerText);
    EXPECT_EQ(s["enemyRollText"], c.enemyText);
    EXPECT_NEAR(s["playerRollSize"].get<float>(), c.playerSize, 1e-5);
    EXPECT_NEAR(s["enemyRollSize"].get<float>(), c.enemySize, 1e-5);
  }
  // A found winner blanks the hero's total even though the rolls are still set.
  battle->winnerFound = true;
  battle->updateRollText();
  EXPECT_EQ(shown()["playerRollText"], "");
  // The totals are put up once more so that clearRollText has something to clear; otherwise the
  // loop below would pass on labels that are already empty.
  battle->winnerFound = false;
  battle->updateRollText();
  battle->clearRollText();
  for (const char* k : {"rollText", "playerRollText", "enemyRollText"}) EXPECT_EQ(shown()[k], "");
}

TEST_F(Hud, TipsCycleThroughTheirLinesAndBothBubblesHideAgain) {
  // The thirteenth tap on the hero shows the first line again.
  std::vector<std::string> lines;
  // No frame runs between the taps, so the bubble can't time out in the middle of the cycle.
  for (int i = 0; i < 13; ++i) {
    battle->ToolTipTouch("player");
    lines.push_back(shown()["playerDialogText"]);
  }
  EXPECT_EQ(lines[0], "HI. I am the Tumblewick.");
  EXPECT_EQ(lines[11], "Your touchscreen is definitely working");
  EXPECT_EQ(lines[12], lines[0]);
  // The count is not reset when the lines wrap: thirteen taps stay 13, while the twelve lines
  // start over.
  EXPECT_EQ(battle->playerDialogTapCount, 13);

  // These five kinds answer in the hero's bubble, the two about the enemy's bar and power
  // included. Only the kind "enemy" below uses the other bubble.
  const std::pair<const char*, const char*> firstLines[] = {
      {"playerhpbar", "Player Hp Bar Tapped"},
      {"enemyhpbar", "Enemy Hp Bar Tapped"},
      {"playerad", "Player Attack Power tapped."},
      {"enemyad", "Enemy Attack Power tapped."},
      {"limitbreak", "This is my limit break"}};
  for (auto [kind, line] : firstLines) {
    battle->ToolTipTouch(kind);
    EXPECT_EQ(shown()["playerDialogText"], line) << kind;
  }
  EXPECT_TRUE(shown()["playerDialogUp"]);
  battle->ToolTipTouch("nothing");  // an unknown kind changes nothing
  EXPECT_EQ(shown()["playerDialogText"], "This is my limit break");

  battle->ToolTipTouch("enemy");
  EXPECT_EQ(battle->enemyDialogTapCount, 1);
  EXPECT_TRUE(shown()["enemyDialogUp"]);
  EXPECT_NEAR(battle->enemyDialog->transform().localPosition.x, 2, 1e-5);
  // No frame has passed since the first tap, so both bubbles run out together. At 60 frames a
  // second, 89 frames are 1.483 s and 91 are 1.517 s, which leaves a frame on either side of 1.5 s
  // for rounding.
  e.frames(89);
  EXPECT_TRUE(shown()["playerDialogUp"]);
  e.frames(2);  // 1.5 s after the last taps
  EXPECT_FALSE(shown()["playerDialogUp"]);
  EXPECT_FALSE(shown()["enemyDialogUp"]);
  EXPECT_NEAR(battle->playerDialog->transform().localPosition.x, -6, 1e-5);
  EXPECT_NEAR(battle->playerDialog->transform().localPosition.y, 5, 1e-5);
}

TEST_F(Hud, EveryTapAreaAsksForItsOwnTip) {
  // Pairs the name of a tap area with the counter that its tip must raise. The counters start at
  // 0, so an area wired to another's tip leaves its own counter at 0 and pushes the other one off
  // 1.
  const std::pair<const char*, int BattleBarManager::*> areas[] = {
      {"PlayerTapArea", &BattleBarManager::playerDialogTapCount},
      {"EnemyTapArea", &BattleBarManager::enemyDialogTapCount},
      {"HealthBar", &BattleBarManager::playerHealthTapcount},
      {"EnemyHealthBar", &BattleBarManager::enemyHealthTapcount},
      {"PlayerPower", &BattleBarManager::playerADDialogTapCount},
      {"EnemyPower", &BattleBarManager::enemyADDialogTapCount}};
  for (auto [name, counter] : areas) {
    tw::GameObject* area = hud.root->findChild(name);
    ASSERT_NE(area, nullptr) << name;
    // onPress is called directly below and skips hit testing, so the collider that a real tap
    // would need is checked by itself.
    ASSERT_NE(area->getComponent<tw::BoxCollider>(), nullptr) << name;
    area->getComponent<PlayerThoughtBubble>()->onPress();
    EXPECT_EQ(battle->*counter, 1) << name;
  }
}

TEST_F(Hud, TheBossCardShowsTheRecordOfTheBossTypeAndTheSpeechOfTheLevel) {
  BossSpeechBehavior* card = hud.bossSpeech;
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(shown()["bossCardUp"]);
  // A name without a record of its own, such as Dragon, gets index 0, which is also the Ogre's.
  const std::pair<const char*, int> records[] = {
      {"Beholder", 7}, {"Snakeman", 6}, {"Ent", 5},  {"Golem", 4},  {"Skeleton", 3},
      {"Knight", 2},   {"Zombie", 1},   {"Ogre", 0}, {"Dragon", 0}, {"", 0}};
  for (auto [boss, index] : records) EXPECT_EQ(BossSpeechBehavior::recordIndex(boss), index);

  card->ShowBoss("Golem", 2);
  // Index 4 is what recordIndex gives for the Golem, so the order of bosses and that mapping must
  // change together. The reference is read again after the second ShowBoss and needs the list to
  // stay unresized until then.
  const BossSpeechData& golem = card->bosses[4];
  EXPECT_EQ(golem.bossType, "Golem");
  EXPECT_EQ(card->bossNameText->text, golem.bossName);
  EXPECT_EQ(card->bossTitleText->text, golem.bossTitle);
  EXPECT_EQ(card->bossSpeechText->text, golem.level2Dialog);
  EXPECT_TRUE(shown()["bossCardUp"]);
  card->ShowBoss("Dragon", 5);  // the Ogre's card; a level without a speech keeps the text
  EXPECT_EQ(card->bossNameText->text, card->bosses[0].bossName);
  EXPECT_EQ(card->bossSpeechText->text, golem.level2Dialog);
  // Time for the Golem's figure, which the second call replaced, to leave the card.
  e.frames(2);
  // One figure on the card, the last boss shown, where the card puts it.
  int figures = 0;
  // Figures are told from the card's other children by their CharacterHolder, and one that is
  // destroyed but still listed is not counted.
  for (tw::GameObject* c : card->gameObject().transform().children())
    if (c->findChild("CharacterHolder") && !c->destroyed()) {
      ++figures;
      EXPECT_EQ(c->name, "OgreBoss(Clone)");
      EXPECT_NEAR(c->transform().localPosition.x, 1.66f, 1e-5);
      EXPECT_NEAR(c->transform().localPosition.y, -1.66f, 1e-5);
    }
  EXPECT_EQ(figures, 1);
  card->HideBoss();
  EXPECT_FALSE(shown()["bossCardUp"]);
}

TEST_F(Hud, AStrikeShowsItsNumberInRedAHealInGreenAndBothGoAway) {
  // The third argument marks a heal and the fourth a crit, which is why this number is red and
  // enlarged while the next is green.
  battle->showDamage(12, {1.65f, -0.65f, 0}, false, true);
  battle->showDamage(9, {-1.65f, -0.65f, 0}, true, false);
  auto callouts = e->scene().findComponents<damageCalloutBehavior>();
  ASSERT_EQ(callouts.size(), 2u);
  EXPECT_EQ(callouts[0]->myText->text, "12");
  EXPECT_GT(callouts[0]->myText->color.r, 200);
  EXPECT_LT(callouts[0]->myText->color.g, 100);
  EXPECT_GT(callouts[0]->transform().localScale.x, 1.0f);  // a crit
  EXPECT_EQ(callouts[1]->myText->text, "9");
  EXPECT_GT(callouts[1]->myText->color.g, 200);
  EXPECT_LT(callouts[1]->myText->color.r, 150);
  // 121 frames are just over the two seconds that a number stays up.
  e.frames(121);
  EXPECT_TRUE(e->scene().findComponents<damageCalloutBehavior>().empty());
}
