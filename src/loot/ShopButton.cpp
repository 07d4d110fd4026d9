/*
 * Turns a tap into one ShopScript call chosen by buttonName; the price and stock checks are left
 * to the shop.
 */
#include "loot/ShopButton.h"

#include "loot/ShopScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/UsageEvents.h"
#include "presentation/ButtonEffects.h"

void ShopButton::onPress() {
  ShopScript* shop = shopScript.get();
  if (!shop) {
    tw::log::error("Shop button \"{}\": no shop", buttonName);
    return;
  }
  // Handled ahead of the compareOpen test below, which would otherwise swallow the one button
  // meant for the open view.
  if (buttonName == "compareClose") {
    shop->ShopItemCompClose();
    return;
  }
  if (shop->compareOpen) return;
  // Reached only past that test, so ignored taps give no feedback.
  if (auto* fx = getComponent<ButtonEffects>()) fx->validTap();
  if (buttonName == "health") {
    shop->ShopRefillHealth();
  } else if (buttonName == "statboost") {
    shop->ShopStatBoost();
  } else if (buttonName == "shopitem") {
    shop->BuyShopItem();
  } else if (buttonName == "exit") {
    shop->ExitShop();
  } else if (buttonName == "store") {
    shop->GoToStore(false);
    if (auto& u = engine().services().usageEvents) u->report("storeOpenedFromShop");
  } else {
    tw::log::warn("Shop button of unknown name \"{}\"", buttonName);
  }
}
