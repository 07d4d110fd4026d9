/*
 * Passes a tap to the battle host, which opens the store and then reports it; without a host it
 * only warns.
 */
#include "battle/battleGemCounterBehavior.h"

#include "platform/Log.h"

void battleGemCounterBehavior::onPress() {
  BattleHost* g = gameScript.get();
  if (!g) {
    tw::log::warn("No Game Loop Found");
    return;
  }
  g->openGemStore("battle");
  g->reportBattleEvent("battleGemStoreOpened");
}
