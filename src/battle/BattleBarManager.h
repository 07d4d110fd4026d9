// The battle controller on the object "BattleBar": one per game screen. Between fights it is
// out of battle (scale 0, phase "notBattle"); setUpBattle turns it into a fight for the
// current node. A round is a chain of steps, each started by a tap or scheduled by name:
//
//   rollBattleBar -> beginDrawPhase (two dice) -> enemyTurn (two enemy dice) -> dieClicked x2
//   -> startRoll -> dieRollReturned -> castPlayerSpells -> castEnemySpell -> checkForWinner
//   -> playerAttack | enemyAttack | tie -> endTurn -> next round or endBattle / killPlayer.
//
// The bodies are split by concern: BattleSetup.cpp (creation, setUpBattle, setOutOfBattle),
// BattleHand.cpp (the hand and the draw), BattleRounds.cpp (the round), BattleSpells.cpp,
// BattleUltimate.cpp, BattleRewards.cpp, BattleDeath.cpp, BattleQuests.cpp and
// BattleDisplay.cpp (labels and roll texts).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleHost.h"
#include "items/playerSpell.h"
#include "platform/Component.h"
#include "platform/Database.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"
#include "story/BattleTutorial.h"

namespace tw {
class TextLabel;
class SpriteRenderer;
}  // namespace tw
class CharacterData;
class DieBehavior;
class DieSlotBehavior;
class NewDieBehavior;
class HealthBarBehavior;
class EnemySpellIconBehavior;
class EnemySpellRoller;
class DialogData;
class ItemData;

class BattleBarManager : public tw::Component, public tw::StateSource, public TutorialBattle {
 public:
  // ---- the turn state machine --------------------------------------------------------------
  // "notBattle", "setup", "draw", "enemy", "player", "rolling", "resolving", "attack",
  // "playerAttack", "tie", "magicDraw", "ultimate", "rewards", "dead".
  std::string phase = "setup";
  int turnNumber = 0;
  // setUpBattle's first two arguments as given; the fight itself does not use them.
  int nodeNumber = 0, battleNumber = 0;

  // ---- the enemy of this fight -------------------------------------------------------------
  bool isBoss = false;
  std::string enemyName;  // "Ogre", "Skeleton", "Zombie", "Golem", "Knight", "Ent", ...
  int enemyLevel = 1;
  int enemyHealthCurrent = 10;
  int enemyHealthMax = 10;
  int enemyPower = 10;
  tw::ObjectRef enemyActor, playerActor;
  // Rounds the hero won in a row from world 3 on; lifts a boss's rolls.
  int enemyLosses = 0;
  // Kept at 0; nothing else reads them.
  int playerWinStreak = 0, enemyWinStreak = 0;

  // ---- the round (reset by rollBattleBar) --------------------------------------------------
  int playerRoll = 0, enemyRoll = 0;
  int playerBonusRoll = 0, enemyBonusRoll = 0;
  int playerBonusDamage = 0, enemyBonusDamage = 0;
  int enemyPermBonusRoll = 0, enemyPermBonusDamage = 0;
  int currentPlayerDieCount = 0, maxPlayerDieCount = 2;
  int currentEnemyDieCount = 0, maxEnemyDieCount = 2;
  tw::Ref<NewDieBehavior> player1Die, player2Die, enemy1Die, enemy2Die;
  std::optional<playerSpell> playerSpell1, playerSpell2, enemySpell1, enemySpell2;
  bool playerCritting = false, enemyCritting = false;
  bool reflect = false;
  float reflectValue = 1.0f;
  bool winnerFound = false, tie = false, wonTurn = false;
  std::string whoIsWinning = "none";  // "none", "player" or "enemy"
  // The hand die whose spell was announced last.
  tw::Ref<DieBehavior> dieCastingSpell;

  // ---- the hand and the draw ---------------------------------------------------------------
  int handSize = 0;
  int maxHandSize = 6;
  int d20Chance = 0, d10Chance = 0, d8Chance = 0;
  int nthD20SinceProc = 1, nthD10SinceProc = 1;
  float pseudoD20Constant = 0.0f, pseudoD10Constant = 0.0f;
  float spaceBetweenDieInHand = 0.5f;
  int drawCost = 2;
  int baseDrawCost = 2;
  int redrawTier = 1;

  // ---- the super attack --------------------------------------------------------------------
  int ultimatePointsCurrent = 0;
  int ultimatePointsMax = 100;
  bool ultimateAvailable = false;
  // Set when the tutorial battle's super attack is cast: the map then points at the chance
  // island once it is revealed.
  bool placePointerOnGamble = false;

  // ---- the quest ---------------------------------------------------------------------------
  std::string currentQuest;
  std::string questType;
  int questValue1 = 0, questValue2 = 0;
  int questRollReward = 0;

  // ---- tutorial hooks (the tutorial script owns the steps; the battle reports into it) ------
  bool battleTutorialOngoing = false;
  bool battle2TutorialOngoing = true;
  int tutorialBattleRoundCount = 0;
  int playerTutorialRollNumber = 0;  // read and advanced by the rolling dice
  int tutorialDiceDrawn = 0;         // read and advanced by the hand dice
  bool dieSlot1Locked = false, dieSlot2Locked = false, dieSlot3Locked = false,
       dieSlot4Locked = false, dieSlot5Locked = false;

  // ---- display -----------------------------------------------------------------------------
  int playerDialogTapCount = 0, enemyDialogTapCount = 0, limitDialogTapCount = 0,
      playerADDialogTapCount = 0, enemyADDialogTapCount = 0, playerHealthTapcount = 0,
      enemyHealthTapcount = 0;
  float minTextSize = 1.2f, maxTextSize = 1.6f;
  float playerWinningTextSize = 1.2f, enemyWinningTextSize = 1.2f;
  bool waitingForAds = false;
  int uiRefreshes = 0;  // how often the display was refreshed

  // ---- rewards -----------------------------------------------------------------------------
  tw::ObjectRef rewardChest;
  std::string deathEffect;  // template of the enemy's death effect
  // From the last blow until the run takes over again, the won fight's saves (the node
  // cleared, the rewards, the run's stats) are one commit: a kill during the chest drop leaves
  // the fight to be won again, never a cleared node without its reward.
  std::unique_ptr<tw::Database::Batch> winSave;

  // ---- references set on the screen --------------------------------------------------------
  tw::Ref<BattleHost> gameLoop;
  tw::Ref<ItemData> theItemData;
  tw::Ref<CharacterData> characterDataScript;
  // The super attack's art (its effect is a template), decoded ahead once a fight is set up:
  // the meter cannot fill on the fight's first frames, and the walk has the fight's own art.
  std::vector<std::string> superAttackArt;
  tw::ObjectRef diceBar, battleArtHolder, battleBG, limitMeter, reviveWindow;
  tw::Ref<HealthBarBehavior> playerHealthBar, enemyHealthBar;
  tw::Ref<EnemySpellIconBehavior> playerSpellIcon1, playerSpellIcon2, enemySpellIcon1,
      enemySpellIcon2;
  tw::Ref<EnemySpellRoller> enemySpellRollerScript;
  tw::Ref<BattleTutorial> vsliceInstructions;
  tw::Ref<DialogData> dialogData;
  tw::ObjectRef playerDialog, enemyDialog;
  tw::Ref<tw::TextLabel> rollText, playerRollText, enemyRollText, playerPowerText, enemyPowerText,
      enemyInfoText, enemySpellTextTemp, gemsText, buffsText, battleGemText, drawGemText, questText,
      playerDialogText, dieNumberText;
  tw::Ref<tw::SpriteRenderer> dieNumber;
  // Where the fighters stand and how big they are drawn.
  tw::Vec3 enemyActorPosition{1.65f, -0.65f, 0};
  tw::Vec3 playerActorPosition{-1.65f, -0.65f, 0};
  float actorScale = 0.7f;
  float enemyActorScale = 0.7f;

  // ---- creation, setup (BattleSetup.cpp) ---------------------------------------------------
  void start() override;
  void setUpBattle(int nodeNumber, int battleNumber, bool isABoss);
  void setOutOfBattle();
  // The node factor g of this fight: the nodes visited, 5 for a boss, 4..6 past six nodes.
  int nodeFactor(int numberOfNodesVisited, bool boss);
  // Health and power of an enemy by the scaling rule (32-bit floats, halves to even).
  struct Scaled {
    int health = 0, power = 0;
  };
  static Scaled scaleEnemy(int world, int level, int g, bool boss, bool tutorialFirstBattle);

  // ---- the hand (BattleHand.cpp) -----------------------------------------------------------
  void beginDrawPhase();
  void endDrawPhase();
  void drawDie(int numberOfDice, bool hasEnemySpell);
  void setDiePositions();
  void destroyDiceHand();
  void discardAndDraw();

  // ---- the round (BattleRounds.cpp) --------------------------------------------------------
  void rollBattleBar();
  void enemyTurn();
  void dieClicked(DieSlotBehavior* dieInQuestion);
  void startRoll(DieSlotBehavior* dieInQuestion, float theDelay);
  void dieRollReturned(int roll, bool isGood, bool isLastUltDie, int dieSize, NewDieBehavior* die);
  void checkForHighestRoll();
  void createPlayerWinBanner();
  void createEnemyWinBanner();
  void checkForWinner();
  void playerAttack();
  void finishPlayerAttack();
  void enemyAttack();
  void finishEnemyAttack();
  void enemyDiceBlasted();
  void playerDiceBlasted();
  // "enemy", "player" or "none"; the enemy is tested first.
  std::string checkForDeath() const;
  // Takes D hit points off the enemy, never below 0; the guided first battle keeps its enemy
  // at 1 until the round that teaches the super attack, which is meant to win it.
  void hurtEnemy(int D);
  void cleanUpRound();
  void endTurn();
  void destroyDice();
  // The round's totals.
  int enemyTotal() const { return enemyRoll + enemyPermBonusRoll + enemyBonusRoll; }
  int playerTotal() const { return playerRoll + playerBonusRoll; }

  // ---- quests (BattleQuests.cpp) -----------------------------------------------------------
  void setUpQuest(int sizeRolled);
  void setQuestText();
  void checkQuest();
  void clearQuest();
  // The hero's turn begins: a quest is offered by the largest die in the hand.
  void offerQuest();
  // The current quest's condition on the hero's two rolled dice and total.
  bool questMet() const;

  // ---- spells (BattleSpells.cpp) -----------------------------------------------------------
  void resolveDiceSpells(DieBehavior* theDie);
  void dieSpellDelayFinished();
  void castPlayerSpells();
  void castPlayerSpell(const playerSpell& theSpell, bool playerCast);
  void castEnemySpell();

  // ---- the super attack (BattleUltimate.cpp) -----------------------------------------------
  void updateUltimateBar(int addUltAmount);
  // Whether a tap on the meter would cast it now (the hero's phase, a full meter, not during
  // the tutorial's steps 8 and 9).
  bool ultimateCanCast() const;
  void castUltimate();
  void removeDieSpellsForUlt();
  void ultimatePart1();
  void ultimatePart2();
  void ultimatePart3();
  void playUltimateHitSFX();

  // ---- rewards (BattleRewards.cpp) ---------------------------------------------------------
  void endBattle();
  void prepareForRewards();
  void killEnemy();
  void dropRewards();
  void dropPower();
  void dropHealth();
  void dropGems();
  void dropGemsBoss();
  void rewardDropComplete();
  void killCharacterActors();

  // ---- death and revive (BattleDeath.cpp) --------------------------------------------------
  void killPlayer();
  void completeDeath();
  void viewAdPressed();
  void revivePlayer();

  // ---- display (BattleDisplay.cpp) ---------------------------------------------------------
  void updateUIstats();
  void updateRollText();
  void clearRollText();
  void ToolTipTouch(const std::string& touchedItem);
  void PlayerToolTipHide();
  void EnemyToolTipHide();

  // ---- helpers shared by the files above ---------------------------------------------------
  // Plays an animation state on a fighter's "CharacterHolder" (null-safe).
  void playActor(const tw::ObjectRef& actor, const std::string& state);
  // A flying number over `at` (template "damageCallout").
  void showDamage(int value, tw::Vec3 at, bool heal, bool crit);
  // A one-shot impact from "Prefabs/Effects/ImpactEffect" playing `state`, gone after 3 s.
  tw::GameObject* spawnImpact(tw::Vec3 at, const std::string& state);
  // Creates an object from a template; a missing template logs one line and gives null.
  tw::GameObject* spawn(const std::string& templatePath, tw::Vec3 at,
                        tw::GameObject* parent = nullptr);
  // The hand's slots (tag "Dice"), shown or not.
  std::vector<tw::GameObject*> handSlots() const;
  // A slot and its die for the hand's newest place (number handSize).
  void addHandDie(int size, bool hasEnemySpell);
  // A rolling die from `templatePath`, thrown at once; null when the template is missing.
  NewDieBehavior* throwDie(const std::string& templatePath, tw::Vec3 at, int size, bool good,
                           float delay, int dieOrder, int textOrder);
  void setAllSlotLocks(bool locked);
  void unlockDieSlots(int first, int last) override;
  tw::GameObject& gameObject() const override { return Component::gameObject(); }
  bool slotLocked(int slotNumber) const;

  std::string stateClass() const override { return "BattleBarManager"; }
  void describe(tw::StateWriter& w) const override;
};
