// One round: the enemy throws two dice, the hero taps two of the hand, the totals are
// compared after the spells, and the winner strikes (equal totals void the round).
#include "battle/BattleBarManager.h"
#include "battle/DieBehavior.h"
#include "battle/DieSlotBehavior.h"
#include "battle/EnemySpellIconBehavior.h"
#include "battle/EnemySpellRoller.h"
#include "battle/HealthBarBehavior.h"
#include "battle/NewDieBehavior.h"
#include "battle/ProcMasterScript.h"
#include "items/SaveKeys.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "presentation/AudioManager.h"

namespace {

// Used for perks earned by how a round goes. The flag pays out in payPerks when the next die is
// drawn.
void raisePerk(BattleRun& run, const char* prefix) {
  for (item* it : {&run.headSlot, &run.bodySlot, &run.weaponSlot})
    if (it->prefix == prefix) it->perkActive = true;
}

// A missing actor gives the origin, so effects and damage numbers still have a place to appear.
tw::Vec3 where(const tw::ObjectRef& o) {
  return o ? o->transform().position() : tw::Vec3{};
}

}  // namespace

// Wipes what belongs to one round, then draws and sends the enemy to its turn. The hand, both
// sides' health and enemyPermBonusDamage are left alone and carry over. The resets must come
// before beginDrawPhase, which starts the new round.
void BattleBarManager::rollBattleBar() {
  whoIsWinning = "none";
  enemyBonusRoll = enemyBonusDamage = 0;
  currentEnemyDieCount = 0;
  maxEnemyDieCount = 2;
  currentPlayerDieCount = 0;
  maxPlayerDieCount = 2;
  wonTurn = winnerFound = false;
  playerRoll = enemyRoll = 0;
  playerBonusDamage = playerBonusRoll = 0;
  // Added after the bonus has been zeroed, or it would be lost. Both set bonuses together start
  // the hero at +3.
  if (BattleHost* g = gameLoop.get()) {
    if (g->setBonus1() != "none") playerBonusRoll += 2;
    if (g->setBonus2() != "none") playerBonusRoll += 1;
  }
  // Drops last round's dice, so that questMet and the attack steps can't reach them.
  player1Die = nullptr;
  player2Die = nullptr;
  reflect = false;
  playerSpell1.reset();
  playerSpell2.reset();
  enemySpell1.reset();
  enemySpell2.reset();
  if (tw::TextLabel* l = enemySpellTextTemp.get()) l->text = "";
  playerCritting = enemyCritting = false;
  clearQuest();
  clearRollText();
  beginDrawPhase();
  updateUIstats();
}

// Spawns a die and starts its roll. It returns null when the object or its script is missing;
// callers store that null, and the later steps check each die before using it.
NewDieBehavior* BattleBarManager::throwDie(const std::string& templatePath, tw::Vec3 at, int size,
                                           bool good, float delay, int dieOrder, int textOrder) {
  tw::GameObject* o = spawn(templatePath, at);
  if (!o) return nullptr;
  o->transform().localScale = {0.9f, 0.9f, 1};
  auto* d = o->getComponent<NewDieBehavior>();
  if (!d) {
    tw::log::warn("battle: \"{}\" carries no rolling die", templatePath);
    return nullptr;
  }
  d->rolled(size, good, delay, dieOrder, textOrder);
  return d;
}

// Throws the enemy's two dice. The phase stays "enemy" until dieRollReturned has counted both, so
// the hero can't tap before then. A tutorial fight also advances its script by one step here.
void BattleBarManager::enemyTurn() {
  enemySpell1.reset();
  enemySpell2.reset();
  playActor(enemyActor, "enemyCast");
  const int first = playerTutorialRollNumber == 8 ? 20 : 6;
  enemy1Die = throwDie("EnemyDieHolder", {0.38f, 0.06f, 0}, first, false, 0.15f, 1, 4);
  // The second die copies the first unless this is a boss fight.
  int second = first;
  if (isBoss) {
    const int r = engine().random().range(1, 99);
    tw::log::info("ENEMY LOSSES {}", enemyLosses);
    // Of the 99 values, 12 (88 to 99) give a d20, 22 (66 to 87) a d10 and 65 a d6.
    second = r > 87 ? 20 : r < 66 ? 6 : 10;
  }
  enemy2Die = throwDie("EnemyDieHolder", {0.72f, -0.22f, 0}, second, false, 0.45f, 5, 8);

  BattleTutorial* tutorial = vsliceInstructions.get();
  if (battleTutorialOngoing) {
    // The counter goes 0, 2, 3, 4, one step for each enemy turn. hurtEnemy reads it too and keeps
    // the enemy alive while it is below 4, so a change to these numbers affects both.
    if (tutorialBattleRoundCount == 0) {
      if (tutorial) tutorial->BeginTutorial("battle");
      setAllSlotLocks(true);
      tutorialBattleRoundCount = 2;
    } else if (tutorialBattleRoundCount == 2) {
      if (tutorial) tutorial->setTutorialStep(3);
      setAllSlotLocks(true);
      if (tutorial) tutorial->BeginTutorial("battle");
      tutorialBattleRoundCount = 3;
    } else if (tutorialBattleRoundCount == 3) {
      if (tutorial) tutorial->setTutorialStep(8);
      setAllSlotLocks(true);
      if (tutorial) tutorial->BeginTutorial("battle");
      updateUltimateBar(100);
      tutorialBattleRoundCount = 4;
    }
  } else if (battle2TutorialOngoing &&
             engine().prefs().getInt(keys::Battle2TutorialFinished) == 0) {
    tw::log::info("battle 2 being called");
    if (tutorial) tutorial->setTutorialStep(0);
    setAllSlotLocks(true);
    if (tutorial) tutorial->BeginTutorial("battle2");
  }
}

// Handles a tap on a hand slot. The bubbles and the tutorial text go away on any tap, even one
// that comes outside the hero's phase and plays no die.
void BattleBarManager::dieClicked(DieSlotBehavior* dieInQuestion) {
  for (tw::ObjectRef* bubble : {&playerDialog, &enemyDialog})
    if (tw::GameObject* b = bubble->get()) b->transform().localPosition = {-6, 5, 0};
  if (BattleTutorial* t = vsliceInstructions.get()) t->TutorialEnd();
  if (phase != "player" || !dieInQuestion) return;
  // Set before anything else happens, so that a second tap is ignored until dieRollReturned gives
  // the phase back.
  phase = "rolling";
  tw::GameObject* dieObject = dieInQuestion->dieActor.get();
  DieBehavior* handDie = dieObject ? dieObject->getComponent<DieBehavior>() : nullptr;
  // A die that carries a spell takes a separate path through resolveDiceSpells. The ultimate
  // charge of 10 and the plain cast below belong to dice without one.
  if (handDie && handDie->diceSpell != "none") {
    resolveDiceSpells(handDie);
    return;
  }
  updateUltimateBar(10);
  startRoll(dieInQuestion, 0.15f);
  playActor(playerActor, "cast");
}

// Moves a die from the hand to the table: close up the numbering, throw a rolling die of the same
// size, pass on any spell, then destroy the hand's objects. The size and spell are read from the
// hand die, so it must not be destroyed before that.
void BattleBarManager::startRoll(DieSlotBehavior* dieInQuestion, float theDelay) {
  if (!dieInQuestion) return;
  // The "ultimate" phase is kept, since drawDie accepts it but not "rolling".
  if (phase != "ultimate") phase = "rolling";
  // Taken before the count rises, so it is 0 for the first die and 1 for the second.
  const int k = currentPlayerDieCount;
  const int tapped = dieInQuestion->slotNumber;
  --handSize;
  // Renamed at once, so that "DieSlot 1" names the new first die from this frame on.
  for (tw::GameObject* o : handSlots())
    if (auto* slot = o->getComponent<DieSlotBehavior>(); slot && slot->slotNumber > tapped) {
      // Keeps the numbers running from 1 to handSize, as setDiePositions needs. In a hand of five,
      // tapping slot 2 turns slots 3, 4 and 5 into 2, 3 and 4.
      --slot->slotNumber;
      o->name = "DieSlot " + std::to_string(slot->slotNumber);
    }
  tw::GameObject* dieObject = dieInQuestion->dieActor.get();
  auto* handDie = dieObject ? dieObject->getComponent<DieBehavior>() : nullptr;
  const int size = handDie ? handDie->dieSize : dieInQuestion->myDie.size;
  // The second die lands at (-0.72, -0.22) with orders 5 and 8, the mirror image of the enemy's
  // second die.
  NewDieBehavior* thrown =
      throwDie("DieHolder", {-0.38f - 0.34f * float(k), 0.06f - 0.28f * float(k), 0}, size, true,
               theDelay, 4 * k + 1, 4 * k + 4);
  playActor(playerActor, "playerCast");
  ++currentPlayerDieCount;
  if (currentPlayerDieCount == 1)
    player1Die = thrown;
  else
    player2Die = thrown;
  // A waiting spell rides on its die until it is cast.
  if (thrown && handDie && handDie->diceSpell != "none") {
    // The first icon is used while only the first spell is waiting, the second icon otherwise.
    const bool firstSpell = playerSpell1 && !playerSpell2;
    if (EnemySpellIconBehavior* icon = (firstSpell ? playerSpellIcon1 : playerSpellIcon2).get())
      icon->attachToDie(thrown, true, handDie->diceSpell);
  }
  if (dieObject) scene().destroy(dieObject);
  scene().destroy(&dieInQuestion->gameObject());
  setDiePositions();
  if (BattleTutorial* t = vsliceInstructions.get(); t && battleTutorialOngoing) {
    if (t->tutorialStepNow() == 1) {
      t->setTutorialStep(2);
      t->BeginTutorial("battle");
    }
    if (t->tutorialStepNow() == 6) {
      t->setTutorialStep(7);
      t->BeginTutorial("battle");
    }
  }
}

// Counts a landed die and moves the round on. Enemy dice add to enemyRoll, and the second of them
// opens the hero's phase. Hero dice add to playerRoll, fire the perks of worn gear, and either
// hand the turn back for another tap or, with two dice thrown, schedule the comparison and the
// spells.
void BattleBarManager::dieRollReturned(int roll, bool isGood, bool, int dieSize,
                                       NewDieBehavior* theDie) {
  if (!isGood) {
    // The die itself decides which spell and icon it fills, so the two may land in either order.
    const bool first = enemy1Die.get() == theDie;
    // The tutorial's scripted fight keeps the enemy's dice plain, so its two rounds end it.
    const std::string spell = enemySpellRollerScript && theDie && !battleTutorialOngoing
                                  ? enemySpellRollerScript->rollEnemySpell(theDie)
                                  : std::string("none");
    if (spell != "none") {
      (first ? enemySpell1 : enemySpell2) = playerSpell(spell);
      if (EnemySpellIconBehavior* icon = (first ? enemySpellIcon1 : enemySpellIcon2).get())
        icon->attachToDie(theDie, false, spell);
    }
    enemyRoll += roll;
    ++currentEnemyDieCount;
    if (currentEnemyDieCount >= maxEnemyDieCount) {
      // The quest is offered only now, when the hand can be tapped and the enemy's total is known.
      phase = "player";
      offerQuest();
    }
    updateRollText();
    return;
  }
  playerRoll += roll;
  BattleHost* host = gameLoop.get();
  if (host) {
    BattleRun run = host->battleRun();
    struct Perk {
      const char* prefix;
      const char* staff;  // a die of 6
      const char* hood;   // a die of 20
      const char* robe;   // a die of 10
    };
    static const Perk perks[] = {
        {"Attacker", "procDamage", "procDamage3", "procDamage2"},
        {"Healer", "procHeal", "procHeal3", "procHeal2"},
        {"Gambler", "Roll Up", "Roll Up 3", "Roll Up 2"},
    };
    // Each die size looks at one piece of gear: 6 at the weapon, 20 at the head, 10 at the body. A
    // d20 thrown with a Healer head item casts "procHeal3"; a d8 fires nothing.
    for (const Perk& p : perks) {
      if (dieSize == 6 && run.weaponSlot.prefix == p.prefix)
        castPlayerSpell(playerSpell(p.staff), true);
      if (dieSize == 20 && run.headSlot.prefix == p.prefix)
        castPlayerSpell(playerSpell(p.hood), true);
      if (dieSize == 10 && run.bodySlot.prefix == p.prefix)
        castPlayerSpell(playerSpell(p.robe), true);
    }
    if (currentPlayerDieCount == 2) {
      NewDieBehavior* a = player1Die.get();
      NewDieBehavior* b = player2Die.get();
      // Equal sizes count, not equal rolls: two d6 that show 2 and 5 earn the perk.
      if (a && b && a->size == b->size) raisePerk(run, "Dual");
    }
  }
  // The banner for the leader comes at 0.5 seconds and the spells at 1.5, so the player sees who
  // is ahead before the spells change it. The quest is settled first because its reward counts in
  // both.
  if (currentPlayerDieCount == 2) {
    checkQuest();
    invoke("castPlayerSpells", 1.5f, [this] { castPlayerSpells(); });
    invoke("checkForHighestRoll", 0.5f, [this] { checkForHighestRoll(); });
  } else {
    phase = "player";
  }
  updateRollText();
}

// Shows a banner only when the lead has changed since the last one. If the hero leads 9 to 7 and
// spells lift the enemy to 11, the enemy's banner follows; calling again with the same leader
// shows nothing. Equal totals leave whoIsWinning as it was.
void BattleBarManager::checkForHighestRoll() {
  if (currentPlayerDieCount != 2) return;
  const int E = enemyTotal(), P = playerTotal();
  if (E < P && whoIsWinning != "player") {
    whoIsWinning = "player";
    createPlayerWinBanner();
  } else if (E > P && whoIsWinning != "enemy") {
    whoIsWinning = "enemy";
    createEnemyWinBanner();
  }
}

namespace {

// The banner stands at the middle of the screen's width, a little below the actor's height, and
// removes itself after three seconds.
void banner(BattleBarManager& b, const tw::ObjectRef& actor, const char* state) {
  tw::GameObject* o = b.spawn("Prefabs/UI/WinBanner", {0, where(actor).y - 0.25f, 0});
  if (o) {
    if (auto* anim = o->getComponentInChildren<tw::Animator>()) anim->play(state);
    b.scene().destroy(o, 3.0f);
  }
  if (BattleHost* g = b.gameLoop.get())
    if (AudioManager* a = g->audio()) a->playVictoryStomp();
}

}  // namespace

void BattleBarManager::createPlayerWinBanner() {
  banner(*this, playerActor, "PlayerWin");
}

void BattleBarManager::createEnemyWinBanner() {
  banner(*this, enemyActor, "EnemyWin");
}

// Compares the totals and starts the attack or a new round. The hero wins as soon as his total is
// higher, but a tie or a loss needs both dice thrown or an empty hand. Until then it leaves the
// phase as it is, so the hero can still throw.
void BattleBarManager::checkForWinner() {
  winnerFound = tie = false;
  const int E = enemyTotal(), P = playerTotal();
  const bool rolledAll = currentPlayerDieCount >= maxPlayerDieCount || handSize == 0;
  if (P > E) {
    winnerFound = wonTurn = true;
    phase = "attack";
    checkForHighestRoll();
    // Worn gear may fire on the winning dice.
    tw::GameObject* procObject = scene().find("ProcMaster");
    // Each winning die is offered to the gear by itself; the second argument is true when it shows
    // its highest face, such as 6 on a d6.
    if (auto* procs = procObject ? procObject->getComponent<ProcMasterScript>() : nullptr)
      for (NewDieBehavior* d : {player1Die.get(), player2Die.get()})
        if (d) procs->playerWonProc(d->size, d->roll == d->size, false, d->roll, P, 0.3f);
    invoke("playerAttack", 1.0f, [this] { playerAttack(); });
  } else if (P == E && rolledAll) {
    winnerFound = tie = true;
    // The perk is raised before rollBattleBar, whose draw can then pay it at once.
    if (BattleHost* g = gameLoop.get()) {
      BattleRun run = g->battleRun();
      raisePerk(run, "Breaker");
    }
    phase = "tie";
    // A tie deals no damage and skips endTurn, so the new round starts without its one-second
    // wait.
    destroyDice();
    rollBattleBar();
  } else if (P < E && rolledAll) {
    winnerFound = true;
    wonTurn = false;
    phase = "attack";
    checkForHighestRoll();
    invoke("enemyAttack", 1.0f, [this] { enemyAttack(); });
  }
}

void BattleBarManager::playerAttack() {
  BattleHost* host = gameLoop.get();
  // Counts the enemy's lost rounds in a row from world 3 on; enemyAttack sets it back to 0.
  if (host && host->battleRun().worldLevel > 2) ++enemyLosses;
  if (AudioManager* a = host ? host->audio() : nullptr) a->playStartDiceAttack();
  phase = "playerAttack";
  for (NewDieBehavior* d : {player1Die.get(), player2Die.get()})
    if (d) d->attackThenDie();
  playActor(playerActor, "cast");
  // The enemy's dice break at 0.4 seconds and the blow lands at 0.7, after the hero's dice have
  // had time to fly.
  invoke("enemyDiceBlasted", 0.4f, [this] { enemyDiceBlasted(); });
  invoke("finishPlayerAttack", 0.7f, [this] { finishPlayerAttack(); });
}

void BattleBarManager::finishPlayerAttack() {
  BattleHost* host = gameLoop.get();
  if (!host) return;
  BattleRun run = host->battleRun();
  playActor(enemyActor, "enemyHurt");
  AudioManager* audio = host->audio();
  const float m = playerCritting ? 2.0f : 1.0f;
  if (audio) playerCritting ? audio->playCritHit() : audio->playDiceHit();
  // A critical hit doubles bonus and power together: power 12 with a bonus of 3 gives 30.
  const int D = tw::roundHalfEven(m * float(playerBonusDamage + run.playerPower));
  showDamage(D, where(enemyActor), false, playerCritting);
  hurtEnemy(D);
  spawnImpact(where(enemyActor), "ImpactMagic1");
  if (HealthBarBehavior* bar = enemyHealthBar.get())
    bar->damaged(enemyHealthCurrent, enemyHealthMax);
  // The pause leaves the hit visible before the dice are cleared. Both branches reach endTurn,
  // which looks at the enemy's health to choose between the rewards and a new round.
  invoke("afterPlayerAttack", 0.5f, [this] {
    if (checkForDeath() == "enemy")
      endTurn();
    else
      cleanUpRound();
  });
}

void BattleBarManager::enemyAttack() {
  enemyLosses = 0;
  BattleHost* host = gameLoop.get();
  if (AudioManager* a = host ? host->audio() : nullptr) a->playStartDiceAttack();
  playActor(enemyActor, "enemyAttack");
  phase = "enemy";
  for (NewDieBehavior* d : {enemy1Die.get(), enemy2Die.get()})
    if (d) d->attackThenDie();
  invoke("playerDiceBlasted", 0.4f, [this] { playerDiceBlasted(); });
  invoke("finishEnemyAttack", 0.7f, [this] { finishEnemyAttack(); });
}

// Lands the enemy's blow, sends part of it back if a reflect is waiting, then looks for a death.
// The health is changed through BattleRun's references, so the run itself holds the new value.
void BattleBarManager::finishEnemyAttack() {
  BattleHost* host = gameLoop.get();
  if (!host) return;
  BattleRun run = host->battleRun();
  if (AudioManager* a = host->audio()) a->playDiceHit();
  playActor(playerActor, "hurt");
  spawnImpact(where(playerActor), "ImpactMelee");
  const float c = enemyCritting ? 1.5f : 1.0f;
  // The factor covers power and both bonuses: 7 + 1 + 0 on a critical hit gives 12.
  const int D = tw::roundHalfEven(c * float(enemyPower + enemyBonusDamage + enemyPermBonusDamage));
  showDamage(D, where(playerActor), false, enemyCritting);
  // A total pushed below zero by penalties must not heal the hero.
  if (D >= 0) run.playerHealthCurrent -= D;
  run.playerHealthCurrent = std::max(0, run.playerHealthCurrent);
  if (HealthBarBehavior* bar = playerHealthBar.get())
    bar->damaged(run.playerHealthCurrent, run.playerHealthMax);
  if (reflect) {
    // One reflect answers one blow. The returned damage is a share of the full D, even when the
    // hero had less health than that left to lose.
    reflect = false;
    const int R = tw::roundHalfEven(float(D) * reflectValue);
    showDamage(R, where(enemyActor), false, false);
    hurtEnemy(R);
    if (HealthBarBehavior* bar = enemyHealthBar.get())
      bar->damaged(enemyHealthCurrent, enemyHealthMax);
  }
  updateUltimateBar(30);
  phase = "resolving";
  invoke("afterEnemyAttack", 0.5f, [this] {
    if (checkForDeath() == "player")
      killPlayer();
    else
      cleanUpRound();
  });
}

void BattleBarManager::enemyDiceBlasted() {
  for (NewDieBehavior* d : {enemy1Die.get(), enemy2Die.get()})
    if (d) d->playBreakThenDie(false);
}

void BattleBarManager::playerDiceBlasted() {
  for (NewDieBehavior* d : {player1Die.get(), player2Die.get()})
    if (d) d->playBreakThenDie(true);
}

// Health stops at 0, or at 1 while the tutorial still needs the enemy alive: 5 health and 9 damage
// leaves 1 there. The inner minimum keeps an enemy already at 0 from being lifted back to 1.
void BattleBarManager::hurtEnemy(int D) {
  const int floor = battleTutorialOngoing && tutorialBattleRoundCount < 4 ? 1 : 0;
  enemyHealthCurrent = std::max(std::min(enemyHealthCurrent, floor), enemyHealthCurrent - D);
}

// The enemy is checked first, so if a reflected blow fells the enemy while the hero also drops to
// 0, the fight counts as won.
std::string BattleBarManager::checkForDeath() const {
  if (enemyHealthCurrent <= 0) return "enemy";
  BattleHost* host = gameLoop.get();
  if (!host || host->battleRun().playerHealthCurrent > 0) return "none";
  return "player";
}

void BattleBarManager::cleanUpRound() {
  endTurn();
}

// Clears the table and waits a second for the dice to burst. The health is read after that wait,
// not when the turn ends.
void BattleBarManager::endTurn() {
  destroyDice();
  invoke("afterTurn", 1.0f, [this] {
    if (enemyHealthCurrent <= 0)
      endBattle();
    else
      rollBattleBar();
  });
}

void BattleBarManager::destroyDice() {
  // The icons go back to the bar first, so that they outlive the dice.
  for (auto* icon : {playerSpellIcon1.get(), playerSpellIcon2.get(), enemySpellIcon1.get(),
                     enemySpellIcon2.get()})
    if (icon) icon->hideIcon();
  // Found by tag and not through the four die references, so a die that nothing points to any more
  // is cleared as well.
  for (tw::GameObject* o : scene().findAllWithTag("BattleDice"))
    if (auto* d = o->getComponent<NewDieBehavior>()) d->playExplosionThenDie();
}
