// The gamble chest: six prize chests of rising rarity in a row, two six-sided dice, and a goal
// range that narrows from chest to chest. A hit offers the chest's item (KEEP, or risk it with
// NEXT PRIZE for the next chest); a miss can be rolled AGAIN for gems or ended with STOP.
// Opened by the flow for a chance island or after a boss; ends in LootHost::gambleClosed.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "items/item.h"
#include "loot/LootHost.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"
#include "story/GambleTutorial.h"

class GemStore;
class GambleMarkerScript;
class prizePreviewBehavior;
class VsliceInstructions;

class GambleLogic : public tw::Component, public tw::StateSource, public TutorialGamble {
 public:
  // Run and neighbours.
  tw::Ref<LootHost> gameLoop;
  tw::Ref<GemStore> gemStore;
  tw::Ref<VsliceInstructions> vsliceInstructions;

  // Screen configuration.
  tw::ObjectRef BG, bossBG, battleUI, barAndDiceHolder, goalBar, lootTierMarker;
  tw::ObjectRef leftButtonParent, rightButtonParent;
  tw::Ref<tw::SpriteRenderer> sizeRefGamble;  // the roll bar: its width spans the totals 0..12
  tw::ObjectRef gambleCurrentThreshold;       // the current-total pointer
  tw::Ref<tw::ParticleEmitter> thresholdParticles, thresholdParticles2;
  std::array<tw::ObjectRef, 6> lootSlots;  // animations "PrizeChestIdle", "PrizeChestActive"
  std::array<tw::Ref<tw::SpriteRenderer>, 6> chestSprites;
  std::array<std::string, 6> chestOpen, chestClose;  // chest1Open.., chest1Close..
  std::array<tw::Ref<prizePreviewBehavior>, 6> prizePreviews;
  tw::Ref<tw::Animator> resultsBanner;                 // "New State", "ResultWinner", "ResultLose"
  tw::Ref<tw::SpriteRenderer> gambleDie1, gambleDie2;  // each with a "GambleDieRoll" animation
  std::array<std::string, 6> sideSprites;              // side1Sprite..side6Sprite
  tw::Ref<tw::TextLabel> goalText, gemsText, currentRollText, chanceText;

  // Tuning.
  float barSize = 0;
  float tweenTime = 0.5f;
  int lootTier2Spread = 3, lootTier3Spread = 3, lootTier4Spread = 2, lootTier5Spread = 2,
      lootTier6Spread = 1;

  // State.
  int lootTier = 1;
  int goalMin = 0, goalMax = 0;
  int gambleDice1 = 0, gambleDice2 = 0;
  int current = 0;
  std::vector<item> items = std::vector<item>(6);  // item1 .. item6
  bool hasPrize = false;                           // currentPrize is on offer
  item currentPrize, currentPrizeComp;
  tw::ObjectRef preview, equipped;
  bool isBossGamble = false;
  bool firstRoll = true;
  bool gambleWinPhase = false;
  bool gambleRoundStart = false;
  bool buttonsLockedOut = false;
  bool currentlyRolling = false;
  bool animationLockOut = false;
  bool leftButtonLockedOut = false, rightButtonLockedOut = false;
  bool gambleTutorialOn = true;
  int gambleTutorialRound = 0;
  tw::ObjectRef gambleMarkerMin, gambleMarkerMax;
  // The chance that the next roll lands in the goal range: ways out of 36, and whole percent.
  int chanceWays = 0, chancePercent = 0;

  TW_STATE(GambleLogic, lootTier, goalMin, goalMax, gambleDice1, gambleDice2, current, items,
           hasPrize, currentPrize, currentPrizeComp, isBossGamble, firstRoll, gambleWinPhase,
           gambleRoundStart, buttonsLockedOut, currentlyRolling, animationLockOut, gambleTutorialOn,
           gambleTutorialRound, chanceWays, chancePercent, rollCost, gemCount)

  void setupGamble(bool bossGamble);
  void gambleRollDice();
  void continueToNextRound();
  void claimedItem();
  void closeGamble();
  void GambleStoreOpen();

  // Timed steps, each scheduled by the one before.
  void GambleRollDiceOne();
  void GambleRollDiceTwo();
  void determineResults();
  void createItemFromChest();

  // Inner steps.
  void rollItems();
  void setUpGambleVisuals();
  void resetVisualsForNext();
  void positionGambleThresholds();
  void NextGambleRoundSetup();
  void UpdateGambleCurrentThreshold();
  void GambleWinSequence();

  // The goal range of chest `tier` (1..6) as drawn now; the guided gamble fixes chests 1 and 2.
  std::pair<int, int> drawGoalRange(int tier, tw::Random& rng) const;
  // Of the 36 throws of two six-sided dice, how many total lo..hi.
  static int waysToRoll(int lo, int hi);
  // The guided gamble's throw for a round and step, or {0, 0} when it rolls freely.
  static std::pair<int, int> guidedDice(int tutorialRound, int tutorialStep);
  // The bar position of a total 0..12.
  float barX(int value) const;

  // What the guided first run does to the gamble.
  void lockGambleButtons(bool left, bool right) override;
  void endGuidedGamble() override { gambleTutorialOn = false; }
  tw::GameObject& gameObject() const override { return Component::gameObject(); }

  void update(float dt) override;

 private:
  void drawCurrentGoal();
  void showGoal();
  void showChance();
  void showDie(tw::Ref<tw::SpriteRenderer>& die, int value);
  int rollDie(bool first);
  tw::GameObject* makeCard(const item& it, const std::string& status, float x);
  void destroyCards();
  void playSlot(int slot, const char* state);
  void setButton(tw::ObjectRef& button, float x, float y, float scale);
  void report(const std::string& name);
  AudioManager* audio() const;
  int rollCost = 0, gemCount = 0;  // the run's, as last shown
};
