// The hero's and the enemy's spells: a waiting spell is cast one per second, the hero's
// first, then the enemy's, then the round is decided. castPlayerSpell applies one spell for
// either caster; every flag the record carries takes effect, in a fixed order.
#include "battle/BattleBarManager.h"
#include "battle/DieBehavior.h"
#include "battle/DieSlotBehavior.h"
#include "battle/EnemySpellIconBehavior.h"
#include "battle/HealthBarBehavior.h"
#include "battle/NewDieBehavior.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "presentation/AudioManager.h"

namespace {

// An empty reference gives a default position, so a spell can still be cast when a figure could
// not be spawned.
tw::Vec3 where(const tw::ObjectRef& o) {
  return o ? o->transform().position() : tw::Vec3{};
}

// Matches whole names, not beginnings: "Fire", "Fire 2" and "Fire 3" belong to "Fire", while "Fire
// 4" or "Fireball" do not.
bool inFamily(const std::string& name, const char* base) {
  const std::string b = base;
  return name == b || name == b + " 2" || name == b + " 3";
}

// "Fire 2" -> 2; a name without a level mark is level 1.
int levelOf(const std::string& name) {
  // Reads a single digit after a space. The size test keeps the index valid for very short names,
  // and the callers check inFamily first, so the last character is a digit whenever the space is
  // found.
  if (name.size() > 2 && name[name.size() - 2] == ' ') return name.back() - '0';
  return 1;
}

void spellCastIcon(const tw::Ref<EnemySpellIconBehavior>& icon) {
  if (EnemySpellIconBehavior* i = icon.get()) i->spellCast();
}

}  // namespace

// Stores the die's spell in the first slot if that is free, otherwise in the second, replacing
// what was there. dieCastingSpell has to be set before dieSpellDelayFinished, which finds the die
// to roll through it.
void BattleBarManager::resolveDiceSpells(DieBehavior* theDie) {
  if (!theDie) return;
  (playerSpell1 ? playerSpell2 : playerSpell1) = playerSpell(theDie->diceSpell);
  dieCastingSpell = theDie;
  theDie->dieSpellCast();
  dieSpellDelayFinished();
}

// Decides how play goes on after a die's spell. The hero's death is handled at once, the enemy's
// ends the turn a quarter of a second later, and otherwise the die is rolled in its slot. If the
// die or its slot is gone, no roll is started.
void BattleBarManager::dieSpellDelayFinished() {
  const std::string dead = checkForDeath();
  if (dead == "player") {
    killPlayer();
    return;
  }
  if (dead == "enemy") {
    invoke("endTurn", 0.25f, [this] { endTurn(); });
    return;
  }
  DieBehavior* d = dieCastingSpell.get();
  tw::GameObject* slot = d ? d->mySlot.get() : nullptr;
  auto* slotScript = slot ? slot->getComponent<DieSlotBehavior>() : nullptr;
  if (slotScript) startRoll(slotScript, 0.15f);
}

// Takes one waiting spell per call and schedules the next step, so the emptied slots are what
// moves the sequence on. With two spells on each side the hero casts at 0 and 1 s, the enemy at 2
// and 3 s, and the winner is checked at 4 s.
void BattleBarManager::castPlayerSpells() {
  if (playerSpell1) {
    castPlayerSpell(*playerSpell1, true);
    spellCastIcon(playerSpellIcon1);
    // Emptied after the cast, because castPlayerSpell holds a reference to the spell inside this
    // slot.
    playerSpell1.reset();
    if (playerSpell2)
      invoke("castPlayerSpells", 1.0f, [this] { castPlayerSpells(); });
    else
      invoke("castEnemySpell", 1.0f, [this] { castEnemySpell(); });
  } else if (playerSpell2) {
    spellCastIcon(playerSpellIcon2);
    castPlayerSpell(*playerSpell2, true);
    playerSpell2.reset();
    invoke("castEnemySpell", 1.0f, [this] { castEnemySpell(); });
  } else {
    castEnemySpell();
  }
}

// Works through the flags from top to bottom with one running factor p, so whatever changes p
// early also changes the later effects. For damage, healing, damage bonuses and shields p is a
// multiplier; for bonus rolls and meter points its whole part is the amount itself.
void BattleBarManager::castPlayerSpell(const playerSpell& theSpell, bool playerCast) {
  BattleHost* host = gameLoop.get();
  if (!host) return;
  BattleRun run = host->battleRun();
  AudioManager* audio = host->audio();
  const std::string& name = theSpell.spellName;
  float p = theSpell.powerPercent;
  const tw::ObjectRef& casterActor = playerCast ? playerActor : enemyActor;
  const tw::ObjectRef& targetActor = playerCast ? enemyActor : playerActor;
  const tw::Vec3 casterAt = where(casterActor), targetAt = where(targetActor);
  // Taken before any effect runs, so a damage bonus granted by this same spell does not raise its
  // own damage or healing.
  const int attack = playerCast ? playerBonusDamage + run.playerPower
                                : enemyPower + enemyBonusDamage + enemyPermBonusDamage;
  tw::GameObject* lastImpact = nullptr;
  auto impact = [&](tw::Vec3 at, const std::string& state) {
    if (tw::GameObject* o = spawnImpact(at, state)) lastImpact = o;
  };
  // Flips the latest impact for an enemy's cast. When one step spawns two, as Vamp does, the
  // earlier one keeps its direction.
  auto mirrorLastImpact = [&] {
    if (!playerCast && lastImpact) lastImpact->transform().localScale = {-2, 2, 1};
  };
  // Healing stops at the maximum: 20 points at 95 of 100 end at 100.
  auto healCaster = [&](int amount) {
    if (playerCast) {
      run.playerHealthCurrent = std::min(run.playerHealthMax, run.playerHealthCurrent + amount);
      if (HealthBarBehavior* bar = playerHealthBar.get())
        bar->healed(run.playerHealthCurrent, run.playerHealthMax);
    } else {
      enemyHealthCurrent = std::min(enemyHealthMax, enemyHealthCurrent + amount);
      if (HealthBarBehavior* bar = enemyHealthBar.get())
        bar->healed(enemyHealthCurrent, enemyHealthMax);
    }
  };

  if (theSpell.crit) {
    if (audio) audio->playCritCharge();
    NewDieBehavior* const casterDice[2] = {playerCast ? player1Die.get() : enemy1Die.get(),
                                           playerCast ? player2Die.get() : enemy2Die.get()};
    for (NewDieBehavior* d : casterDice)
      if (d) d->makeCrit();
    (playerCast ? playerCritting : enemyCritting) = true;
  }
  // Raised before any effect reads p, so damage, healing, bonuses and the reflect value are all
  // based on the increased figure.
  if (host->setBonus2() != "none") p *= 1.25f;

  if (theSpell.doesDamage) {
    if (inFamily(name, "Lightning")) {
      if (audio) audio->playLightningCast();
      // The random factor stays in p, so further flags on the same spell use it as well.
      p *= engine().random().range(1.0f, 4.0f);
    }
    if (inFamily(name, "Ice")) {
      if (audio) audio->playIceCast();
      // Ice takes one off the other side's bonus roll, on top of its damage.
      --(playerCast ? enemyBonusRoll : playerBonusRoll);
    }
    // Rounded once, after all the factors. With p = 1, the set bonus and an attack of 10, this is
    // 12.5 and becomes the even 12.
    const int D = tw::roundHalfEven(p * float(attack));
    showDamage(D, targetAt, false, false);
    if (playerCast) {
      hurtEnemy(D);
      if (HealthBarBehavior* bar = enemyHealthBar.get())
        bar->damaged(enemyHealthCurrent, enemyHealthMax);
      playActor(enemyActor, "enemyHurt");
    } else {
      run.playerHealthCurrent = std::max(0, run.playerHealthCurrent - D);
      if (HealthBarBehavior* bar = playerHealthBar.get())
        bar->damaged(run.playerHealthCurrent, run.playerHealthMax);
      playActor(playerActor, "hurt");
    }
    if (inFamily(name, "Fire")) {
      impact(targetAt, "ImpactFire" + std::to_string(levelOf(name)));
      if (audio) audio->playFireCast();
    }
    if (inFamily(name, "Ice")) impact(targetAt, "ImpactIce" + std::to_string(levelOf(name)));
    if (inFamily(name, "Vamp")) {
      if (audio) audio->playVampCharge();
      impact(targetAt, "ImpactVamp");
      impact(casterAt, "ImpactVamp2");
      // The caster regains the damage dealt by the formula, even when the target had less health
      // left.
      healCaster(D);
    }
    if (inFamily(name, "Lightning"))
      impact(targetAt, "ImpactLightning" + std::to_string(levelOf(name)));
    if (name == "DiceDamage") impact(targetAt, "ImpactFire1");
    mirrorLastImpact();
  }

  if (theSpell.heals) {
    const int a = tw::roundHalfEven(p * float(attack));
    // The hero gets a flat 5 on top, added after rounding: p = 1 with an attack of 10 heals the
    // hero by 15 and the enemy by 10. The number shown is the amount before the cap at full
    // health.
    const int shown = playerCast ? a + 5 : a;
    healCaster(shown);
    showDamage(shown, casterAt, true, false);
    if (inFamily(name, "Heal")) {
      if (audio) audio->playHealCast();
      impact(casterAt, "ImpactHeal3");
    }
  }
  // The conversion to int drops the fraction: a p of 3 raised by the set bonus to 3.75 still gives
  // 3.
  if (theSpell.givesBonusRoll) {
    if (audio) audio->playRollUpCast();
    (playerCast ? playerBonusRoll : enemyBonusRoll) += int(p);
    impact(casterAt, "ImpactRollUp");
  }
  if (theSpell.givesLimitPower) {
    updateUltimateBar(int(p));
    impact(casterAt, "ImpactRollUp");
  }
  if (theSpell.crit) impact(casterAt, "ImpactRollUp");
  // The bonus is based on the plain power, so repeated casts add up and do not compound: power 10
  // with p = 0.5 gives 5 each time.
  if (theSpell.givesBonusDamage) {
    if (audio) audio->playAttackUpCast();
    if (playerCast)
      playerBonusDamage += tw::roundHalfEven(float(run.playerPower) * p);
    else
      enemyBonusDamage += tw::roundHalfEven(float(enemyPower) * p);
    impact(casterAt, "ImpactAttackUp");
  }
  // A shield absorbs nothing itself; it lowers the opponent's bonus damage, which may go below
  // zero. With an enemy power of 16 and p = 0.25 the enemy's attack drops by 4.
  if (theSpell.defense) {
    if (audio) audio->playShieldCast();
    if (playerCast)
      enemyBonusDamage -= tw::roundHalfEven(float(enemyPower) * p);
    else
      playerBonusDamage -= tw::roundHalfEven(float(run.playerPower) * p);
    impact(casterAt, "ImpactShield");
  }
  if (theSpell.reflect) {
    if (audio) audio->playReflectCast();
    reflect = true;
    reflectValue = p;
    impact(casterAt, "ImpactThorns");
  }
  if (theSpell.givesDie) {
    // The draw runs under its own phase. The former phase is not saved: afterwards it is
    // "resolving" whatever it was before.
    phase = "magicDraw";
    drawDie(1, false);
    phase = "resolving";
  }
  playActor(casterActor, playerCast ? "cast" : "enemyCast");
  // Covers the impacts spawned after the damage step. Repeating it on the same impact changes
  // nothing, because the scale is set and not multiplied.
  mirrorLastImpact();
  // A dead hero's roll is zeroed before the roll text and the highest roll are worked out below,
  // so both use the zero.
  if (checkForDeath() == "player") {
    playerRoll = 0;
    playerBonusRoll = 0;
    playerDiceBlasted();
  }
  updateUIstats();
  updateRollText();
  checkForHighestRoll();
}

// The enemy's half of the sequence, built like castPlayerSpells. An enemy already below 1 health
// casts nothing and the turn ends directly, without checkForWinner; with no spell waiting the
// winner is checked at once.
void BattleBarManager::castEnemySpell() {
  if (enemyHealthCurrent < 1) {
    endTurn();
  } else if (enemySpell1) {
    castPlayerSpell(*enemySpell1, false);
    spellCastIcon(enemySpellIcon1);
    enemySpell1.reset();
    if (enemySpell2)
      invoke("castEnemySpell", 1.0f, [this] { castEnemySpell(); });
    else
      invoke("checkForWinner", 1.0f, [this] { checkForWinner(); });
  } else if (enemySpell2) {
    spellCastIcon(enemySpellIcon2);
    castPlayerSpell(*enemySpell2, false);
    enemySpell2.reset();
    invoke("checkForWinner", 1.0f, [this] { checkForWinner(); });
  } else {
    checkForWinner();
  }
}
