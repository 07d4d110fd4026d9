/*
 * Handles a press on the revive window by turning the pressed object's name into calls on the
 * battle and its host. Without a battle the press is logged and dropped, before any tap effect
 * plays. The gem branch checks the purse before it spends, so gems are taken only when the revive
 * follows.
 */
#include "battle/ReviveButtonBehavior.h"

#include "battle/BattleBarManager.h"
#include "loot/GemStore.h"
#include "loot/MapStoreButton.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "presentation/ButtonEffects.h"

namespace {

// Null when the scene holds none or more than one, so callers must check the result.
template <class T>
T* theOne(tw::Scene& scene) {
  auto all = scene.findComponents<T>();
  return all.size() == 1 ? all.front() : nullptr;
}

}  // namespace

void ReviveButtonBehavior::start() {
  if (auto* s = theOne<GemStore>(scene())) s->RequestVideo();
}

void ReviveButtonBehavior::onPress() {
  BattleBarManager* b = battleScript.get();
  if (!b) {
    tw::log::error("Revive button: no battle");
    return;
  }
  if (auto* fx = getComponent<ButtonEffects>()) fx->validTap();
  const std::string& name = gameObject().name;
  if (name == "Restart Button") {
    // Reported before completeDeath, so the event carries the world and level held before that
    // call.
    if (BattleHost* g = b->gameLoop.get()) g->reportBattleEvent("restartAfterDeath");
    b->completeDeath();
  } else if (name == "Ad Button") {
    b->viewAdPressed();
  } else if (name == "GemReviveButton") {
    BattleHost* g = b->gameLoop.get();
    if (!g) return;
    // With 4 gems the press leads to the store and spends nothing; with 5 it revives and leaves 0.
    if (g->battleRun().gemCount < kReviveGems) {
      if (auto* m = theOne<MapStoreButton>(scene()))
        m->GoToStoreFromRevive();
      else
        tw::log::error("Revive button: no map store button");
      return;
    }
    g->decreaseGems(kReviveGems);
    b->revivePlayer();
    b->updateUIstats();
  } else {
    tw::log::warn("Revive button: unknown button \"{}\"", name);
  }
}
