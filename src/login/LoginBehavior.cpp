/*
 * Runs the login reward screen: one free chest, one set chest paid for in gems, and a close button
 * that appears after the free chest opens. Button taps arrive through LoginBTNbehavior, which
 * picks the action by object name. The rewards themselves are handed out by the login holder; this
 * code guards against giving them twice, takes the gems and plays the visuals. Most scene
 * references are tested before use, so a missing picture or animator does not stop a reward.
 */
#include "login/LoginBehavior.h"

#include "items/SaveKeys.h"
#include "login/loginRewardHolder.h"
#include "loot/GemStore.h"
#include "loot/MapStoreButton.h"
#include "platform/Animator.h"
#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Tween.h"

TW_STATE_DEFINE(LoginBehavior)

void LoginBehavior::start() {
  if (tw::GameObject* g = scene().find("Game Loop")) gameLoop = tw::roleOf<LootHost>(*g);
  if (!gameLoop) tw::log::error("Login reward screen: no \"Game Loop\"");
  // The screen's own gem counter gets its run from here.
  if (auto* counter = gameObject().getComponentInChildren<MapStoreButton>())
    counter->gameLoop = gameLoop;
  if (tw::Animator* a = treasureChestAnimator.get()) a->play("CommonChestIdle");
  if (tw::Animator* a = setChestAnimator.get()) a->play("RareChestIdle");
  // Zero width and height hide the button without deactivating it, so showCloseBTN can grow it
  // from nothing.
  if (tw::GameObject* c = closeBTN.get()) c->transform().localScale = {0, 0, 1};
}

void LoginBehavior::freeItemPressed() {
  if (rewardGiven) return;
  // Checked before rewardGiven is set, so a missing holder does not use up the free chest.
  loginRewardHolder* h = loginHolder.get();
  if (!h) {
    tw::log::error("Login reward screen: no login holder; the chest stays shut");
    return;
  }
  rewardGiven = true;
  h->giveLoginReward();
  if (tw::Animator* a = treasureChestAnimator.get()) a->play("CommonChestOpen");
  showCloseBTN();
  if (tw::GameObject* b = freeBTN.get()) scene().destroy(b);
  freeBTN.reset();
}

void LoginBehavior::setItemPressed() {
  // Once per screen, and only a purchase uses it up: opening the store leaves it on offer.
  if (setBought) return;
  LootHost* g = gameLoop.get();
  loginRewardHolder* h = loginHolder.get();
  if (!g || !h) {
    tw::log::error("Login reward screen: no game loop or holder; the set chest stays shut");
    return;
  }
  // The price itself is enough: with 59 gems the purchase goes through, with 58 the store opens
  // instead.
  if (engine().prefs().getInt(keys::gems) > kSetPrice - 1) {
    {
      // The price and the journaled relic are one save.
      tw::Database::Transaction save(engine().database());
      // The inner block ends the transaction before any animation or label is touched.
      g->decreaseGems(kSetPrice);
      setBought = true;
      h->giveSetReward();
    }
    if (tw::Animator* a = setChestAnimator.get()) a->play("RareChestOpen");
    if (tw::Animator* a = setButtonAnimator.get(); a && a->hasState("gambleButtonPress"))
      a->play("gambleButtonPress");
    if (tw::GameObject* i = gemIcon.get()) i->setActive(false);
    if (tw::TextLabel* t = setButtonText.get()) t->text = "SOLD!";
    if (tw::GameObject* th = setButtonTextHolder.get())
      th->transform().localPosition = {0, 0, th->transform().localPosition.z};
    return;
  }
  tw::GameObject* storeObject = scene().find("GemStore");
  GemStore* store = storeObject ? storeObject->getComponent<GemStore>() : nullptr;
  if (!store) {
    tw::log::error("Login reward screen: no gem store");
    return;
  }
  store->StoreSetup("login");
  if (auto& u = engine().services().usageEvents) u->report("storeOpenedFromLogin");
}

void LoginBehavior::closePressed() {
  if (loginRewardHolder* h = loginHolder.get()) h->closeReward();
}

void LoginBehavior::showCloseBTN() {
  // A second call would start the growing tween again on a button already shown.
  if (closeVisible) return;
  closeVisible = true;
  if (tw::GameObject* c = closeBTN.get())
    scene().tweens().scale(*c, {2, 2, 1}, 0.5f, tw::eased(tw::Ease::OutBack));
}

void LoginBTNbehavior::onPress() {
  LoginBehavior* b = loginBehavior.get();
  if (!b) return;
  // The match is exact, including case, so renaming a button object in the prefab silently
  // disconnects it.
  const std::string& name = gameObject().name;
  if (name == "openFreeButton")
    b->freeItemPressed();
  else if (name == "OpenSetButton")
    b->setItemPressed();
  else if (name == "closeBTN")
    b->closePressed();
}
