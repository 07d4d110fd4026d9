/*
 * Gathers the run's values that the dice need into small structs. The calls go from the battle to
 * its host, and a missing link leaves the defaults, such as spells of "none", zero rates and not
 * paused.
 */
#include "battle/DiceRun.h"

#include "battle/BattleBarManager.h"
#include "battle/BattleHost.h"

namespace {
BattleHost* hostOf(const BattleBarManager* battle) {
  return battle ? battle->gameLoop.get() : nullptr;
}
}  // namespace

DieRollContext diceRollContext(const BattleBarManager* battle) {
  DieRollContext c;
  if (!battle) return c;
  // These two come from the battle itself, so they are filled even when it has no host.
  c.isBoss = battle->isBoss;
  c.enemyLosses = battle->enemyLosses;
  if (BattleHost* host = hostOf(battle)) {
    const BattleRun run = host->battleRun();
    c.worldLevel = run.worldLevel;
    c.staffPerk = run.weaponSlot.prefix;
    c.hoodPerk = run.headSlot.prefix;
    c.robePerk = run.bodySlot.prefix;
  }
  return c;
}

DiceSpellChances diceSpellChances(const BattleBarManager* battle) {
  DiceSpellChances c;
  if (BattleHost* host = hostOf(battle)) {
    const BattleRun run = host->battleRun();
    // Spells and rates are paired by position, spell1 with the damage rate and spell4 with the
    // action rate. DieBehavior walks both arrays with one index, so their orders must stay in
    // step.
    c.spells = {run.spellBook.spell1, run.spellBook.spell2, run.spellBook.spell3,
                run.spellBook.spell4};
    c.rates = {run.damageDiceDropRate, run.healDiceDropRate, run.drawDiceDropRate,
               run.actionDiceDropRate};
    c.bonus = run.spellDrawBonusRate;
  }
  return c;
}

void clearSpellDrawBonus(BattleBarManager* battle) {
  if (BattleHost* host = hostOf(battle)) host->battleRun().spellDrawBonusRate = 0;
}

bool gamePaused(const BattleBarManager* battle) {
  BattleHost* host = hostOf(battle);
  return host && host->gamePaused();
}
