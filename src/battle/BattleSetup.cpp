// Creation of the controller, the set-up of a fight (the fighters and the enemy's scaling)
// and the way out of it.
#include <cmath>

#include "battle/BattleBarManager.h"
#include "battle/BattlefieldRandomizer.h"
#include "battle/CharacterData.h"
#include "battle/HealthBarBehavior.h"
#include "loot/MageAnimation.h"
#include "map/NodeBehavior.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"

// Resets the controller for a new game screen and leaves it out of battle. The order counts: the
// points are zeroed before updateUltimateBar(0) redraws the meter, and setOutOfBattle comes after
// the deal, so the phase ends as "notBattle" and not "setup". battleTutorialOngoing is decided
// here and read later by setUpBattle and castUltimate.
void BattleBarManager::start() {
  BattleTutorial* tutorial = vsliceInstructions.get();
  battleTutorialOngoing = tutorial && tutorial->runThisTutorialPhase("battle");
  if (tutorial && !battleTutorialOngoing) tutorial->TutorialEnd();
  handSize = 0;
  ultimatePointsCurrent = 0;
  updateUltimateBar(0);
  if (BattleHost* g = gameLoop.get()) {
    BattleRun run = g->battleRun();
    if (HealthBarBehavior* bar = playerHealthBar.get())
      bar->setUp(run.playerHealthCurrent, run.playerHealthMax);
  }
  // The hand is dealt once per game screen and kept from fight to fight.
  phase = "setup";
  drawDie(5, false);
  playerWinStreak = enemyWinStreak = 0;
  setOutOfBattle();
  if (BattleHost* g = gameLoop.get()) g->DiceBarHide();
}

// Puts the battle away without destroying anything. The bar is hidden by scaling x and y to zero
// while its object stays active, and setUpBattle undoes that by setting both back to 1; z is kept
// throughout. The streaks and both sides' bonuses are cleared, the enemy's permanent ones too, so
// none of them reaches the next fight.
void BattleBarManager::setOutOfBattle() {
  if (HealthBarBehavior* bar = enemyHealthBar.get()) bar->gameObject().setActive(false);
  if (tw::GameObject* bg = battleBG.get()) bg->setActive(false);
  transform().localScale = {0, 0, transform().localScale.z};
  // BattleWidgetGate::wanted reads this phase, so leaving it at another value would keep the
  // battle widgets on screen.
  phase = "notBattle";
  updateUIstats();
  playerBonusDamage = playerBonusRoll = 0;
  clearRollText();
  playerWinStreak = enemyWinStreak = 0;
  enemyBonusDamage = enemyBonusRoll = 0;
  enemyPermBonusDamage = enemyPermBonusRoll = 0;
}

// Gives the g of scaleEnemy. The count of visited nodes is tested first, so from six nodes on a
// boss gets the random factor too; before that a boss counts as 5 and an ordinary enemy as the
// nodes visited.
int BattleBarManager::nodeFactor(int visited, bool boss) {
  if (visited >= 6) return engine().random().range(4, 6);
  return boss ? 5 : visited;
}

// Every step in 32-bit floats with halves rounded to even, so that the balance table's
// numbers come out exactly.
BattleBarManager::Scaled BattleBarManager::scaleEnemy(int world, int level, int g, bool boss,
                                                      bool tutorialFirstBattle) {
  // Worked example for world 1, level 3, g = 2, no boss: N = 3, s = 1.4, o = 3, q = 1. Health is 7
  // * (3 * 3.5 + 1) = 80.5, which rounds to the even 80; power is 4 * (3 + 1) = 16. The base
  // values h0 and p0 are rounded before they are multiplied, so moving that rounding changes the
  // results.
  const float W = float(world);
  // Levels are numbered on through the worlds in steps of four: world 1 level 4 gives 4, world 2
  // level 1 gives 5.
  const float N = float(level + 4 * world - 4);
  const float s = 1.0f + 0.2f * float(g);
  const float o = (1.0f + (W - 1.0f) / 5.0f) * N;
  // One extra step of strength for each full three of o, which makes the growth jump at those
  // points.
  const float q = std::floor(o / 3.0f);
  const int h0 = tw::roundHalfEven(5.0f * s);
  int health = tw::roundHalfEven(float(h0) * ((o + q - 1.0f) * 3.5f + 1.0f));
  if (tutorialFirstBattle) health = 20;
  // The boss step works on the health chosen so far, including the tutorial's 20, but at world 1
  // levels 1 and 2 a fixed number replaces the product. Power has no boss step; a boss affects it
  // through g alone.
  if (boss) {
    health = tw::roundHalfEven(float(health) * (world < 3 ? 3.0f : 2.0f));
    if (world == 1 && level == 1) health = 24;
    if (world == 1 && level == 2) health = 100;
  }
  const int p0 = tw::roundHalfEven(3.0f * s);
  int power = tw::roundHalfEven(float(p0) * ((o + q - 1.0f) + 1.0f));
  // Worlds 1 and 2 keep the plain power. The factor is 1.45 in world 3 and 1.55 in world 4; the
  // second formula starts at 1.40 in world 5 and climbs slowly, staying below 2.15.
  if (world == 3 || world == 4)
    power = tw::roundHalfEven(float(power) * (W / 10.0f + 1.15f));
  else if (world >= 5)
    power = tw::roundHalfEven(float(power) * (W / (W + 15.0f) + 1.15f));
  return {health, power};
}

// Prepares one fight and opens its first turn: counters and tutorial first, then the visible
// field, the two figures, the enemy's numbers and finally the roll. Without a host it stops after
// storing the node and battle numbers.
void BattleBarManager::setUpBattle(int node, int battle, bool isABoss) {
  nodeNumber = node;
  battleNumber = battle;
  BattleHost* host = gameLoop.get();
  if (!host) {
    tw::log::error("No Game Loop Found");
    return;
  }
  BattleRun run = host->battleRun();
  enemyLosses = 0;
  drawCost = baseDrawCost;
  redrawTier = 1;
  if (BattleTutorial* t = vsliceInstructions.get()) t->TutorialEnd();
  // The four spell icons come with the spells; there is nothing to hide yet.
  isBoss = isABoss;
  if (HealthBarBehavior* bar = enemyHealthBar.get()) bar->gameObject().setActive(true);
  if (tw::GameObject* bg = battleBG.get()) bg->setActive(true);
  dressBattlefield(battleArtHolder.get());
  engine().assets().wantAhead(superAttackArt);
  transform().localScale = {1, 1, transform().localScale.z};
  playerDialogTapCount = enemyDialogTapCount = limitDialogTapCount = playerADDialogTapCount =
      enemyADDialogTapCount = playerHealthTapcount = enemyHealthTapcount = 0;
  updateUIstats();
  enemyLevel = run.currentLevel;
  if (tw::TextLabel* l = enemySpellTextTemp.get()) l->text = "";

  NodeBehavior* nodeScript = host->currentNode();
  // A figure is made when none is held, and enemyName is set in the same branch, so an enemy still
  // referenced here keeps both its figure and its name.
  if (!enemyActor) {
    const std::string type = nodeScript ? nodeScript->enemyType : "";
    // Tier 0 is an ordinary enemy, 1 a boss, 2 the boss of level 4.
    const int tier = !isBoss ? 0 : run.currentLevel == 4 ? 2 : 1;
    CharacterData* chars = characterDataScript.get();
    const std::string templ = chars ? chars->enemyTemplate(type, tier) : "";
    // A missing template is not fatal: enemyActor stays empty and the fight goes on with its
    // numbers alone.
    if (templ.empty()) tw::log::warn("battle: no figure for the enemy type \"{}\"", type);
    if (tw::GameObject* a = templ.empty() ? nullptr : spawn(templ, enemyActorPosition)) {
      a->transform().setParent(&gameObject());
      // Set after the parent, because a local position is measured from it.
      a->transform().localPosition = enemyActorPosition;
      // The figures face right; the enemy stands on the right and faces the hero.
      a->transform().localScale = {-enemyActorScale, enemyActorScale, 1};
      enemyActor = a;
    }
    enemyName = type;
  }
  if (!playerActor) {
    CharacterData* chars = characterDataScript.get();
    if (tw::GameObject* a = chars ? spawn(chars->mage, playerActorPosition) : nullptr) {
      a->transform().setParent(&gameObject());
      a->transform().localPosition = playerActorPosition;
      a->transform().localScale = {actorScale, actorScale, 1};
      playerActor = a;
      std::vector<MageAnimation*> looks;
      a->getComponentsInChildren<MageAnimation>(looks);
      for (MageAnimation* look : looks) look->UpdatePlayer();
    }
  }

  // The factor is drawn once and passed on, so health and power share the same value. The log line
  // below shows this factor, not the raw count: a boss before the sixth node logs 5.
  const int g = nodeFactor(run.numberOfNodesVisited, isBoss);
  tw::log::info("number of nodes visited {}", g);
  const bool tutorialFirst = tutorialBattleRoundCount == 0 && battleTutorialOngoing;
  Scaled e = scaleEnemy(run.worldLevel, run.currentLevel, g, isBoss, tutorialFirst);
  enemyHealthCurrent = e.health;
  enemyPower = e.power;
  // The scaled health is also the ceiling that healCaster uses for the enemy.
  enemyHealthMax = enemyHealthCurrent;
  if (HealthBarBehavior* bar = enemyHealthBar.get())
    bar->setUp(enemyHealthCurrent, enemyHealthCurrent);
  if (tw::TextLabel* l = enemyInfoText.get())
    l->text = enemyName + " " + std::to_string(enemyLevel);
  updateUIstats();
  // The roll comes last, once figures, health and phase are in place. The super attack stays
  // refused for now, since ultimateCanCast asks for the phase "player".
  phase = "draw";
  turnNumber = 0;
  rollBattleBar();
}
