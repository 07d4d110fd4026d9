/*
 * Handles taps on the gem store's controls: StoreButton requests a rewarded video or moves the
 * store away, and StoreExitButton leaves through the store's own ExitStore.
 */
#include "loot/StoreButton.h"

#include "loot/GemStore.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/UsageEvents.h"
#include "presentation/ButtonEffects.h"

void StoreButton::onPress() {
  GemStore* store = gemStore.get();
  if (!store) {
    tw::log::error("Store button: no gem store");
    return;
  }
  if (buttonName == "ad") {
    // While a request is pending, further taps are dropped without feedback.
    if (store->waitingForStore) return;
    if (auto* fx = getComponent<ButtonEffects>()) fx->validTap();
    // Set before the video is requested, so the guard above already holds while ShowRewardedAd
    // runs.
    store->waitingForStore = true;
    store->createLoadingScreen();
    store->playEffectsFrom = transform().parent();
    store->ShowRewardedAd();
    if (auto& u = engine().services().usageEvents) u->report("videoRequested");
  } else if (buttonName == "exit") {
    // Only shifts the store's position; ExitStore is not called on this path.
    store->transform().setPosition({0, -7, 0});
  } else {
    tw::log::warn("Store button: unknown buttonName \"{}\"", buttonName);
  }
}

void StoreExitButton::onPress() {
  if (auto* fx = getComponent<ButtonEffects>()) fx->validTap();
  if (GemStore* store = gemStore.get()) store->ExitStore();
}
