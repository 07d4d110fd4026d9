// The hero's death: the revive offer (once a run, for 5 gems or a rewarded video), the revive
// in the same fight, or the end of the run.
#include "battle/BattleBarManager.h"
#include "battle/HealthBarBehavior.h"
#include "items/SaveKeys.h"
#include "loot/GemStore.h"
#include "loot/MapStoreButton.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"

namespace {

// The screen's one component of a kind, or null with a log line.
template <class T>
T* theOne(tw::Scene& scene, const char* what) {
  // None and several are treated alike: both log the count and give null, and no duplicate is
  // picked. Callers test the result and carry on without that component.
  auto all = scene.findComponents<T>();
  if (all.size() == 1) return all.front();
  tw::log::error("battle: {} {} on the screen, expected one", all.size(), what);
  return nullptr;
}

}  // namespace

// The stored revivesAvailable decides between offer and end. With 1 left, this death opens the
// window and stores 0; the next death finds 0, puts 1 back and ends the run through completeDeath.
void BattleBarManager::killPlayer() {
  phase = "dead";
  BattleHost* g = gameLoop.get();
  if (g) g->reportBattleEvent("playerDied");
  auto& prefs = engine().prefs();
  if (prefs.getInt(keys::revivesAvailable) <= 0) {
    // Refilled before the run ends, so the next run can make the offer again.
    prefs.setInt(keys::revivesAvailable, 1);
    completeDeath();
    return;
  }
  if (tw::GameObject* w = reviveWindow.get()) w->setActive(true);
  if (auto* b = theOne<MapStoreButton>(scene(), "map store buttons")) b->setUpForRevive();
  // Spent when the offer is made, not when it is accepted, so turning it down does not give it
  // back.
  prefs.setInt(keys::revivesAvailable, 0);
  if (auto* s = theOne<GemStore>(scene(), "gem stores")) s->setButtonsForAds();
}

void BattleBarManager::completeDeath() {
  if (BattleHost* g = gameLoop.get()) g->resetStatsForDeath();
  // Stored before the screen change, so the value is already in place when "Cutscenes" starts.
  engine().prefs().setString(keys::playScene, "gameOver");
  engine().loadScreen("Cutscenes");
}

void BattleBarManager::viewAdPressed() {
  // Stays set until revivePlayer clears it; describe reports it in the meantime.
  waitingForAds = true;
  if (auto* s = theOne<GemStore>(scene(), "gem stores")) {
    s->createLoadingScreen();
    s->ShowRewardedAd();
  }
}

void BattleBarManager::revivePlayer() {
  BattleHost* g = gameLoop.get();
  if (g) {
    BattleRun run = g->battleRun();
    run.playerHealthCurrent = run.playerHealthMax;
    if (HealthBarBehavior* bar = playerHealthBar.get())
      bar->healed(run.playerHealthCurrent, run.playerHealthMax);
  }
  // The enemy is refilled as well, so a revive does not keep the damage already dealt in this
  // fight.
  enemyHealthCurrent = enemyHealthMax;
  if (HealthBarBehavior* bar = enemyHealthBar.get())
    bar->healed(enemyHealthCurrent, enemyHealthMax);
  // By the round chain, endTurn leads on to the next round, endBattle or killPlayer, so it has to
  // come after the enemy's health is restored.
  endTurn();
  if (tw::GameObject* w = reviveWindow.get()) w->setActive(false);
  // Pairs with setUpForRevive in killPlayer.
  if (auto* b = theOne<MapStoreButton>(scene(), "map store buttons")) b->setUpForMap();
  if (g) g->reportBattleEvent("playerRevived");
  waitingForAds = false;
}
