// The shop layer: a cosy shop interior behind a counter, the shopkeeper and her bird with
// their speech bubbles, the three offers on the counter with their price tags, the gem purse
// with the store button and the exit. Everything is a child of the root, which the shop moves
// out of view while the gem store is open.
#include "loot/ShopButton.h"
#include "loot/ShopScript.h"
#include "loot/prizePreviewBehavior.h"
#include "platform/Animator.h"
#include "presentation/ButtonEffects.h"
#include "screens/Build.h"
#include "screens/Frame.h"
#include "screens/GameplayLayers.h"
#include "screens/PrizeBadge.h"
#include "screens/ShopFigures.h"

namespace {

constexpr const char* kLayer = "Popup";
const tw::Color kInk{58, 36, 28, 255};
const tw::Color kCream{255, 246, 226, 255};

ShopButton* button(tw::GameObject* o, const std::string& name, ShopScript* shop, tw::Vec2 size) {
  o->addComponent<tw::BoxCollider>(size);
  o->addComponent<ButtonEffects>();
  auto* b = o->addComponent<ShopButton>();
  b->buttonName = name;
  b->shopScript = shop;
  return b;
}

// An offer standing on the counter: its board, a header, the price tag with a gem.
struct Offer {
  tw::GameObject* root;
  tw::TextLabel* header;
  tw::TextLabel* price;
};

Offer offer(tw::Engine& e, const std::string& name, tw::Vec3 at, ShopScript* shop,
            tw::GameObject* parent, const std::string& buttonName) {
  auto* o = build::object(e, name, at, parent);
  build::sprite(o, "shop/offer_board", kLayer, 30);
  auto* header =
      build::label(build::object(e, "Header", {0, -0.2f, 0}, o), "", 0.08f, kLayer, 34, kInk, 0);
  header->maxWidth = 0.84f;
  header->fitSize = {0.92f, 0.2f};
  auto* tag = build::object(e, "PriceTag", {0, -0.5f, 0}, o);
  build::sprite(tag, "shop/price_tag", kLayer, 35);
  build::sprite(build::object(e, "Gem", {-0.17f, 0.01f, 0}, tag), "ui/gem", kLayer, 36);
  auto* price = build::label(build::object(e, "Price", {0.09f, 0.0f, 0}, tag), "", 0.13f, kLayer,
                             37, kCream, 0.14f);
  price->fitSize = {0.34f, 0.22f};
  button(o, buttonName, shop, {1.12f, 1.2f});
  return {o, header, price};
}

// The red "SOLD" stamp over an offer's picture, hidden until it sells.
tw::GameObject* soldStamp(tw::Engine& e, tw::GameObject* board) {
  auto* stamp = build::object(e, "SoldStamp", {0, 0.2f, 0}, board);
  stamp->transform().localRotation = 14;
  build::sprite(stamp, "shop/sold_stamp", kLayer, 38);
  build::label(build::object(e, "Label", {0, 0.0f, 0}, stamp), "SOLD", 0.15f, kLayer, 39,
               {210, 56, 63, 255}, 0);
  stamp->setActive(false);
  return stamp;
}

}  // namespace

ShopLayer buildShopLayer(tw::Engine& e) {
  ShopLayer layer;
  auto* root = build::object(e, "Shop");
  root->setActive(false);
  layer.root = root;
  auto* shop = root->addComponent<ShopScript>();
  layer.script = shop;

  build::sprite(build::object(e, "Backdrop", {}, root), "shop/backdrop", kLayer, 0)->size =
      frame::kBleed;

  // The shopkeeper behind the counter, her bird on its perch at the counter's end.
  ShopFigures figures = buildShopFigures(e, root, kLayer, 10);
  shop->shopkeeperAnim = figures.keeperAnim;
  shop->birdAnim = figures.birdAnim;

  build::sprite(build::object(e, "Counter", {0, -1.02f, 0}, root), "shop/counter", kLayer, 20)
      ->size = {8.0f, 1.16f};

  // Speech bubbles: hers points down-left at her, the bird's down-right at the bird.
  auto* keeperBubble = build::object(e, "ShopkeeperBubble", {1.3f, 0.74f, 0}, root);
  build::sprite(keeperBubble, "shop/bubble", kLayer, 40);
  auto* keeperLine = build::label(build::object(e, "Line", {0.04f, 0.04f, 0}, keeperBubble), "",
                                  0.1f, kLayer, 41, kInk, 0);
  keeperLine->maxWidth = 1.4f;
  keeperLine->fitSize = {1.45f, 0.42f};  // inside the bubble in either text size
  shop->shopGirlText = keeperLine;
  auto* birdBubble = build::object(e, "BirdBubble", {-1.48f, 0.93f, 0}, root);
  build::sprite(birdBubble, "shop/bubble_small", kLayer, 40);
  auto* birdLine = build::label(build::object(e, "Line", {0, 0.035f, 0}, birdBubble), "", 0.09f,
                                kLayer, 41, kInk, 0);
  birdLine->maxWidth = 0.9f;
  birdLine->fitSize = {0.95f, 0.28f};
  shop->birdText = birdLine;

  // The three offers.
  Offer refill = offer(e, "health", {-1.3f, -0.92f, 0}, shop, root, "health");
  build::sprite(build::object(e, "Icon", {0, 0.2f, 0}, refill.root), "shop/icon_refill", kLayer,
                33);
  refill.header->text = "Health Refill";
  shop->healthHeader = refill.header;
  shop->healthCostText = refill.price;

  Offer boost = offer(e, "statboost", {0, -0.92f, 0}, shop, root, "statboost");
  shop->shopStatGlowArt = "shop/boost_glow";
  shop->shopStatBGArt = "shop/boost_bg";
  auto* glow = build::sprite(build::object(e, "Glow", {0, 0.2f, 0}, boost.root), "", kLayer, 31);
  glow->additive = true;
  shop->shopStatGlowSprite = glow;
  shop->shopStatBGSprite =
      build::sprite(build::object(e, "IconBG", {0, 0.2f, 0}, boost.root), "", kLayer, 32);
  shop->shopStatSprite =
      build::sprite(build::object(e, "Icon", {0, 0.2f, 0}, boost.root), "", kLayer, 33);
  shop->shopDamageIcon = "shop/icon_attack";
  shop->shopHealthIcon = "shop/icon_health";
  shop->statHeader = boost.header;
  shop->statSoldStamp = soldStamp(e, boost.root);
  shop->statBoostText = boost.price;

  Offer sale = offer(e, "shopitem", {1.3f, -0.92f, 0}, shop, root, "shopitem");
  // The sale item's badge: a tap on it compares the item with what the hero wears.
  tw::GameObject* badge = buildPrizeBadge(e, "ShopItemPreview", sale.root, 0, 0.2f, 31);
  badge->getComponent<prizePreviewBehavior>()->shopScript = shop;
  // Only the picture compares; the rest of the board, its middle included, buys.
  badge->getComponent<tw::BoxCollider>()->size = {0.34f, 0.34f};
  shop->ShopItemPreviewObject = badge;
  shop->itemHeader = sale.header;
  shop->itemSoldStamp = soldStamp(e, sale.root);
  shop->itemCostText = sale.price;

  // The purse and the store button at the top right, the exit at the top left.
  auto* purse = build::object(e, "ShopGems", {1.43f, 1.33f, 0}, root);
  build::sprite(purse, "ui/gem_counter_bg", kLayer, 40);
  build::sprite(build::object(e, "Gem", {-0.38f, 0, 0}, purse), "ui/gem", kLayer, 41);
  shop->shopGemcountText =
      build::label(build::object(e, "Count", {0.06f, 0.01f, 0}, purse), "0", 0.17f, kLayer, 42);
  auto* store = build::object(e, "store", {1.88f, 1.33f, 0}, root);
  build::sprite(store, "shop/button_plus", kLayer, 43);
  button(store, "store", shop, {0.42f, 0.42f});

  auto* exit = build::object(e, "exit", {-1.68f, 1.38f, 0}, root);
  build::sprite(exit, "shop/button_exit", kLayer, 43);
  build::label(build::object(e, "Label", {0.1f, 0.0f, 0}, exit), "EXIT", 0.11f, kLayer, 44)
      ->fitSize = {0.46f, 0.3f};  // clear of the arrow
  button(exit, "exit", shop, {0.8f, 0.4f});

  // The compare view's close control on its top right corner, over the view.
  auto* close = build::object(e, "compareCloseBTN", {1.9f, 1.2f, 0}, root);
  build::sprite(close, "inventory/btn_back", "Overlay", 40)->size = {0.46f, 0.48f};
  button(close, "compareClose", shop, {0.56f, 0.56f});
  close->setActive(false);
  shop->compareCloseButton = close;

  return layer;
}
