/*
 * Shows a gem count and opens the gem store on a tap, telling it where the tap came from:
 * "revive", "login" or "map". setUpForRevive and setUpForMap move the counter between its two
 * places, and the two screen flags steer both the purse that is read and the path a tap takes.
 * update works out visibility and count anew on each call, so a change of gems needs no notice
 * here.
 */
#include "loot/MapStoreButton.h"

#include "items/SaveKeys.h"
#include "loot/GemStore.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/ModeStack.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/ScreenAnchor.h"
#include "platform/Services.h"
#include "platform/UsageEvents.h"

TW_STATE_DEFINE(MapStoreButton)

GemStore* MapStoreButton::store() {
  auto all = scene().findComponents<GemStore>();
  // None and several are refused alike, so callers must be ready for null.
  if (all.size() != 1) {
    tw::log::error("Map store button: {} gem stores on the screen, expected one", all.size());
    return nullptr;
  }
  return all.front();
}

void MapStoreButton::setLayer(const std::string& layer) {
  if (auto* s = gameObject().getComponent<tw::SpriteRenderer>()) s->sortingLayer = layer;
  if (auto* s = gemSpriteRenderer.get()) s->sortingLayer = layer;
  if (auto* s = plusIconSpriteRenderer.get()) s->sortingLayer = layer;
  if (auto* t = gemText.get()) t->sortingLayer = layer;
}

void MapStoreButton::setShown(bool shown) {
  if (auto* s = gameObject().getComponent<tw::SpriteRenderer>()) s->enabled = shown;
  // The collider follows the pictures, so a hidden counter takes no taps.
  if (auto* c = gameObject().getComponent<tw::BoxCollider>()) c->enabled = shown;
  if (auto* s = gemSpriteRenderer.get()) s->enabled = shown;
  if (auto* s = plusIconSpriteRenderer.get()) s->enabled = shown;
  if (auto* t = gemText.get()) t->enabled = shown;
}

void MapStoreButton::setUpForRevive() {
  setLayer(reviveLayer);
  transform().localScale = {reviveScale, reviveScale, 1};
  onReviveScreen = true;
  // The flag records only a hide done here: a battle counter that was already off is not switched
  // on by setUpForMap.
  if (tw::GameObject* c = battleCounter.get(); c && c->activeInHierarchy()) {
    c->setActive(false);
    battleCounterHidden_ = true;
  }
  if (const tw::GameObject* w = reviveWindow.get()) {
    const tw::Vec3 at = w->transform().position();
    transform().setPosition(
        {at.x + reviveOffset.x, at.y + reviveOffset.y, transform().position().z});
  }
}

void MapStoreButton::setUpForMap() {
  setLayer(mapLayer);
  // Hidden by zero scale because update keeps setting the enabled flags and would undo a hide made
  // through them.
  transform().localScale = {0, 0, 1};
  onReviveScreen = false;
  if (battleCounterHidden_)
    if (tw::GameObject* c = battleCounter.get()) c->setActive(true);
  battleCounterHidden_ = false;
  // Takes the counter back from its place beside the revive window.
  if (auto* anchor = getComponent<tw::ScreenAnchor>()) anchor->place();
}

void MapStoreButton::GoToStoreFromRevive() {
  if (GemStore* s = store()) s->StoreSetup("revive");
}

void MapStoreButton::update(float) {
  LootHost* g = gameLoop.get();
  // The items screen has its own purse, and the counter would sit over its top cards.
  setShown(onReviveScreen || onRewardScreen || !g || !g->inventoryShown());
  if (tw::TextLabel* t = gemText.get()) {
    // The reward screen, or a counter without a run, reads the stored purse; otherwise the run's
    // live count is shown.
    const int gems =
        onRewardScreen || !g ? engine().prefs().getInt(keys::gems) : g->runItems().gemCount;
    std::string shown = std::to_string(gems);
    if (shown != t->text) engine().activity().motion("gem count");
    t->text = std::move(shown);
  }
}

void MapStoreButton::onPress() {
  // Tested before the lock, so storeButtonLocked does not hold back a tap on the revive screen,
  // while the login and map paths must pass it.
  if (onReviveScreen) {
    GoToStoreFromRevive();
    return;
  }
  LootHost* g = gameLoop.get();
  if (!g || g->storeButtonLocked()) return;
  GemStore* s = store();
  // Leaves before the counter is shrunk and the map moved, so a missing store does not strand the
  // player.
  if (!s) return;
  if (onRewardScreen) {
    s->StoreSetup("login");
    return;
  }
  s->StoreSetup("map");
  transform().localScale = {0, 0, 1};
  if (tw::GameObject* m = mapParent.get()) m->transform().setPosition({-6, 6, 0});
  if (auto& u = engine().services().usageEvents) u->report("storeOpenedFromMap");
}
