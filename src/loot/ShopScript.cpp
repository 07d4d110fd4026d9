/*
 * Runs a shop visit against the run held by the LootHost. ShopSetup sets prices and stock and
 * brings the panel on screen, the three buying methods take gems from the run's purse and save,
 * and ExitShop moves the panel away and tells the host. The boost and the item are marked sold by
 * flags that last until the next setup. compareOpen is shared by the compare view, the shop's
 * buttons and the exit, so the view has to close before the shop can.
 */
#include "loot/ShopScript.h"

#include <nlohmann/json.hpp>

#include "loot/GemStore.h"
#include "loot/itemObjectBehavior.h"
#include "loot/prizePreviewBehavior.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ModeStack.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/UsageEvents.h"

namespace {

void setText(const tw::Ref<tw::TextLabel>& label, const std::string& text) {
  if (tw::TextLabel* l = label.get()) l->text = text;
}

std::string textOf(const tw::Ref<tw::TextLabel>& label) {
  tw::TextLabel* l = label.get();
  return l ? l->text : std::string();
}

}  // namespace

// Adds the label texts to the declared fields, read back from the labels themselves, so the state
// tells what is on screen. An unwired label gives an empty string.
void ShopScript::describe(tw::StateWriter& w) const {
  describeFields(*this, w);
  w.field("shopkeeperLine", shopkeeperLine());
  w.field("birdLine", birdLine());
  w.field("itemHeader", textOf(itemHeader));
  w.field("statHeader", textOf(statHeader));
  w.field("prices", std::vector<std::string>{textOf(healthCostText), textOf(statBoostText),
                                             textOf(itemCostText)});
}

std::string ShopScript::shopkeeperLine() const {
  return textOf(shopGirlText);
}

std::string ShopScript::birdLine() const {
  return textOf(birdText);
}

void ShopScript::ShopSetup() {
  LootHost* g = gameLoop.get();
  if (!g) {
    tw::log::error("No Game Loop Found");
    return;
  }
  // Closed before the flags are reset, so the cards of a view left open and its entry in the modes
  // go too.
  if (compareOpen) ShopItemCompClose();
  shopItemBought = shopBoostBought = compareOpen = false;
  for (tw::ObjectRef* stamp : {&statSoldStamp, &itemSoldStamp})
    if (tw::GameObject* o = stamp->get()) o->setActive(false);
  refillHealthCost = 3;
  statBoostCost = 9;
  itemShopCost = 23;
  refillHealthPercentage = 0.3f;
  statBoostPercentage = 0.1f;
  // Nothing else writes the price labels, so they follow the prices set here.
  setText(healthCostText, std::to_string(refillHealthCost));
  setText(statBoostText, std::to_string(statBoostCost));
  setText(itemCostText, std::to_string(itemShopCost));

  whichShopStatActiveInt = engine().random().range(1, 2);
  const bool health = whichShopStatActiveInt == 2;
  // ShopStatBoost branches on this word and not on the number, so the two must agree.
  whichShopStatActive = health ? "health" : "damage";
  if (tw::SpriteRenderer* s = shopStatSprite.get())
    s->sprite = health ? shopHealthIcon : shopDamageIcon;
  // A boost sold on the last visit cleared these; this visit has a boost of its own.
  if (tw::SpriteRenderer* s = shopStatBGSprite.get()) s->sprite = shopStatBGArt;
  if (tw::SpriteRenderer* s = shopStatGlowSprite.get()) s->sprite = shopStatGlowArt;
  setText(statHeader, health ? "Health Boost" : "Attack Boost");

  RunStats stats = g->runStats();
  // The second argument rises by one for each level and by four for each world: level 3 of world 2
  // gives 3 + 8 - 2 = 9.
  shopItem = item(g->pickItemClass(false), stats.currentLevel + 4 * stats.worldLevel - 2, 4, 0, 0,
                  0, "yes");
  if (prizePreviewBehavior* b = badge()) b->ShopSetUp(shopItem);
  setText(itemHeader, shopItem.slot == "book" ? shopItem.name
                                              : shopItem.prefix + " " + shopItem.itemName +
                                                    " of the " + shopItem.suffix);
  RunItems run = g->runItems();
  // The worn item of the same slot, kept for the compare view. It is a copy made at setup, and a
  // slot that is not head, body or book counts as the weapon.
  currentEquipItem = shopItem.slot == "head"   ? run.headSlot
                     : shopItem.slot == "body" ? run.bodySlot
                     : shopItem.slot == "book" ? run.spellBook
                                               : run.weaponSlot;

  // The panel comes to the centre only now, with its stock and labels already in place.
  transform().setPosition({0, 0, transform().position().z});
  say(welcomeLine, welcomeBirdLine);
}

// The same two animations go with every pair of lines, refusals as well as the welcome.
void ShopScript::say(const std::string& keeper, const std::string& bird) {
  if (tw::Animator* a = shopkeeperAnim.get()) a->play("shopWelcome");
  if (tw::Animator* a = birdAnim.get()) a->play("birdTalk");
  setText(shopGirlText, keeper);
  setText(birdText, bird);
}

void ShopScript::report(const std::string& event) {
  LootHost* g = gameLoop.get();
  if (!g) return;
  RunStats s = g->runStats();
  if (auto& u = engine().services().usageEvents)
    u->report(event, {{"world", s.worldLevel}, {"level", s.currentLevel}});
}

void ShopScript::ShopRefillHealth() {
  LootHost* g = gameLoop.get();
  if (!g) return;
  RunStats s = g->runStats();
  // A reference to the run's own gem count, so the subtraction below pays from the purse itself.
  int& gems = g->runItems().gemCount;
  // Asked before the price, so a hero at full health is not sent to the gem store over a refill he
  // does not need.
  if (s.playerHealthCurrent >= s.playerHealthMax) {
    say("Your health is already full, silly!", "You're good!");
  } else if (gems < refillHealthCost) {
    say("You need more gems, silly!", "Too bad!");
    GoToStore(true);
  } else {
    say("Coming right up!", "Thank you!");
    gems -= refillHealthCost;
    // With a maximum of 50 the refill is 15; from 40 health that would make 55, and the cap on the
    // next line holds it at 50.
    int amount = tw::roundHalfEven(float(s.playerHealthMax) * refillHealthPercentage);
    s.playerHealthCurrent = std::min(s.playerHealthMax, s.playerHealthCurrent + amount);
    g->calculateStats();  // nothing to derive anew; it refreshes the display
    g->saveStats();
    report("shopHealthBought");
  }
}

void ShopScript::ShopStatBoost() {
  LootHost* g = gameLoop.get();
  if (!g) return;
  int& gems = g->runItems().gemCount;
  // Sold out is tested before the purse, so a short purse does not send the player to buy gems for
  // something already gone.
  if (shopBoostBought) {
    say("Sorry, we're sold out of that!", "All gone!");
    return;
  }
  if (gems < statBoostCost) {
    say("You need more gems, silly!", "You're broke!");
    GoToStore(true);
    return;
  }
  say("That's quite a deal!", "Cha-ching!");
  gems -= statBoostCost;
  shopBoostBought = true;
  RunStats s = g->runStats();
  // On the raw stat: the run derives power and maximum health from the raws, so a boost put
  // on the derived value would be gone at the next recalculation.
  if (whichShopStatActive == "damage") {
    // A tenth of the raw stat plus a flat 3: raw 40 becomes 40 + 4 + 3 = 47. The flat part makes
    // the boost count on low stats, where the tenth rounds to 0, as with raw 4, which becomes 7.
    s.playerPowerRaw += tw::roundHalfEven(float(s.playerPowerRaw) * statBoostPercentage) + 3;
    g->calculateStats();
  } else {
    // Read before the recalculation changes the maximum, because the share of health the hero had
    // is worked out from the old pair.
    const int oldMax = s.playerHealthMax, oldCurrent = s.playerHealthCurrent;
    s.playerMaxHealthRaw +=
        tw::roundHalfEven(float(s.playerMaxHealthRaw) * statBoostPercentage) + 10;
    g->calculateStats();
    // Keeps that share: if the maximum goes from 100 to 120, 50 health becomes 60. An old maximum
    // of 0 would divide by zero, so the step is then skipped.
    if (oldMax > 0)
      s.playerHealthCurrent =
          tw::roundHalfEven(float(oldCurrent) / float(oldMax) * float(s.playerHealthMax));
    // Runs again because the current health changed after the first call, and this call refreshes
    // the display.
    g->calculateStats();
  }
  g->saveStats();
  for (const tw::Ref<tw::SpriteRenderer>* r :
       {&shopStatSprite, &shopStatBGSprite, &shopStatGlowSprite})
    if (tw::SpriteRenderer* sr = r->get()) sr->sprite.clear();
  setText(statHeader, "SOLD");
  if (tw::GameObject* o = statSoldStamp.get()) o->setActive(true);
  report(whichShopStatActive == "damage" ? "shopAttackBoostBought" : "shopHealthBoostBought");
}

// Follows the order of ShopStatBoost: stock, purse, payment, then the save, and the sold look
// last.
void ShopScript::BuyShopItem() {
  LootHost* g = gameLoop.get();
  if (!g) return;
  int& gems = g->runItems().gemCount;
  if (shopItemBought) {
    say("We're all sold out of that!", "None left!");
    return;
  }
  if (gems < itemShopCost) {
    say("You don't have enough gems, silly!", "More gems!");
    GoToStore(true);
    return;
  }
  say("Excellent choice!", "What a deal!");
  gems -= itemShopCost;
  shopItemBought = true;
  std::vector<item>& inventory = g->runItems().playerInventory;
  // New items go to the front of the inventory. The shop keeps its own copy, which the badge and a
  // later comparison still read.
  inventory.insert(inventory.begin(), shopItem);
  g->saveStats();
  if (prizePreviewBehavior* b = badge()) b->ShopShutdown(shopItem);
  setText(itemHeader, "SOLD");
  if (tw::GameObject* o = itemSoldStamp.get()) o->setActive(true);
  report("shopItemBought");
}

// Null when the preview object is unwired or lacks the component, so callers test it.
prizePreviewBehavior* ShopScript::badge() const {
  tw::GameObject* o = ShopItemPreviewObject.get();
  return o ? o->getComponent<prizePreviewBehavior>() : nullptr;
}

void ShopScript::ShopItemCompOpen() {
  if (compareOpen) return;
  // Scheduled, so the tap that opens the view does not also close it.
  invoke("compareHelper", 0.01f, [this] { compareHelper(); });
}

void ShopScript::compareHelper() {
  // Clears what an earlier view left, so a second scheduled call does not leave a double set of
  // cards. It also resets compareOpen, which therefore stays false if the backdrop cannot be made.
  ShopItemCompClose();
  tw::GameObject* bg = engine().instantiate("Prefabs/UI/ItemCompareBG", {0, 0, 0});
  if (!bg) {
    tw::log::error("Shop: no compare backdrop");
    return;
  }
  previewItemHolder = bg;
  auto card = [&](const item& it, const char* status, tw::Vec3 at) -> tw::GameObject* {
    tw::GameObject* o = engine().instantiate("itemObjectNew", at, bg);
    // A card that fails to appear is left out, and the view opens without it.
    if (!o) return nullptr;
    if (auto* c = o->getComponent<itemObjectBehavior>()) {
      c->setUp(it, status);
      c->showOnly();
    }
    return o;
  };
  tw::GameObject* worn = card(currentEquipItem, "selected", {0.45f, 0, 0});
  equippedShop = worn;
  previewShop = card(shopItem, "preview", {-1.08f, 0, 0});
  if (worn) worn->transform().setPosition({1.08f, 0, 0});
  // Scaled after both cards are placed under the backdrop, so their distance grows with them: 1.08
  // x 1.15 puts each about 1.24 from the centre.
  bg->transform().localScale = {compareScale, compareScale, 1};
  // Over the keeper, her bird and the offers, which share the shop's layer.
  tw::moveToSortingLayer(*bg, "Overlay");
  // Set once the view is built; from here on update closes it at the next press.
  compareOpen = true;
  if (tw::GameObject* close = compareCloseButton.get()) close->setActive(true);
  // The back key closes the view before it leaves the shop.
  if (LootHost* g = gameLoop.get()) g->modes().open("shopCompare");
}

// May be called with no view open, as ExitShop and compareHelper do: empty references are skipped.
void ShopScript::ShopItemCompClose() {
  // The cards go before the backdrop that holds them, and each reference is reset so that a
  // repeated close finds nothing to destroy.
  for (tw::ObjectRef* r : {&previewShop, &equippedShop, &previewItemHolder}) {
    if (tw::GameObject* o = r->get()) scene().destroy(o);
    r->reset();
  }
  compareOpen = false;
  if (tw::GameObject* close = compareCloseButton.get()) close->setActive(false);
  if (LootHost* g = gameLoop.get()) g->modes().close("shopCompare");
}

// wasRedirect is true when a purchase fell short of gems and false for the store button, which
// reports an event of its own. Without a store the shop stays where it is.
void ShopScript::GoToStore(bool wasRedirect) {
  GemStore* store = gemStore.get();
  if (!store) {
    tw::log::error("Shop: no gem store");
    return;
  }
  store->StoreSetup("shop");
  transform().setPosition(awayPosition);
  if (wasRedirect) report("shopSentToStore");
}

void ShopScript::ExitShop() {
  // With the view open this does nothing, so leaving takes two steps: close the view, then exit.
  if (compareOpen) return;
  ShopItemCompClose();
  transform().setPosition(awayPosition);
  // The host hears of it last, when the panel is already out of the way.
  if (LootHost* g = gameLoop.get()) g->shopClosed();
}

void ShopScript::start() {
  // The back key leaves as the exit button does; with the compare view open it closes the view.
  if (LootHost* g = gameLoop.get()) {
    g->modes().onBack("shop", lifeHandle(), [this] { ExitShop(); });
    g->modes().onBack("shopCompare", lifeHandle(), [this] { ShopItemCompClose(); });
  }
}

void ShopScript::update(float) {
  LootHost* g = gameLoop.get();
  if (!g) return;
  // Refreshed on each update, so purchases and gems from the store show without any other code
  // touching this label.
  setText(shopGemcountText, std::to_string(g->runItems().gemCount));
  auto& in = engine().input();
  // A press anywhere closes the view, not only one on the close button.
  if (compareOpen && in.pointerPressed()) ShopItemCompClose();
  if (engine().config().devKeys && in.keyPressed("p")) ShopSetup();
}

// Leaves out names that were not set, so no empty picture name is passed on.
void ShopScript::artAhead(std::vector<std::string>& names) const {
  for (const std::string* n : {&shopStatBGArt, &shopStatGlowArt})
    if (!n->empty()) names.push_back(*n);
}
