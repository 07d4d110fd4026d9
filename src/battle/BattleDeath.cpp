// The hero's death. This version ends the run at once; the revive window (gems or a video)
// comes with the gem store work.
#include "battle/BattleBarManager.h"
#include "battle/HealthBarBehavior.h"
#include "items/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"

void BattleBarManager::killPlayer() {
  phase = "dead";
  if (BattleHost* host = gameLoop.get()) host->reportBattleEvent("playerDied");
  completeDeath();
}

void BattleBarManager::completeDeath() {
  if (BattleHost* host = gameLoop.get()) host->resetStatsForDeath();
  engine().prefs().setString(keys::playScene, "gameOver");
  engine().loadScreen("Cutscenes");
}

void BattleBarManager::viewAdPressed() {
  waitingForAds = true;
}

void BattleBarManager::revivePlayer() {
  BattleHost* host = gameLoop.get();
  if (!host) return;
  BattleRun run = host->battleRun();
  run.playerHealthCurrent = run.playerHealthMax;
  enemyHealthCurrent = enemyHealthMax;
  if (HealthBarBehavior* bar = playerHealthBar.get())
    bar->healed(run.playerHealthCurrent, run.playerHealthMax);
  if (HealthBarBehavior* bar = enemyHealthBar.get())
    bar->healed(enemyHealthCurrent, enemyHealthMax);
  endTurn();
  if (tw::GameObject* w = reviveWindow.get()) w->setActive(false);
  waitingForAds = false;
}
