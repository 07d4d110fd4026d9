// The shop and the battle's reward token, driven on the real "Gameplay" screen headless.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "TestEngine.h"
#include "app/App.h"
#include "battle/statRewardBehavior.h"
#include "core/GameLoop.h"
#include "loot/GemStore.h"
#include "loot/ShopScript.h"
#include "loot/itemObjectBehavior.h"
#include "map/NodeBehavior.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"

namespace {

class Shop : public ::testing::Test {
 protected:
  Shop() { registerGame(*e); }

  // A continued run in world 2, level 3, with its shop open.
  ShopScript* open() {
    load();
    e->prefs().setInt("beatFirstBoss", 1);
    e->prefs().setInt("worldLevel", 2);
    e->prefs().setInt("currentLevel", 3);
    g = load();
    auto* n = e->scene().createObject("Node shop")->addComponent<NodeBehavior>();
    n->nodeType = "shop";
    g->shopStart(n);
    e.frames(1);
    return g->theShopScript.get();
  }
  GameLoop* load() {
    e->loadScreen("Gameplay");
    e.frames(2);
    tw::GameObject* o = e->scene().find("Game Loop");
    return o ? o->getComponent<GameLoop>() : nullptr;
  }
  // A tap on the named shop button through the real hit test.
  void tap(const std::string& name) {
    tw::GameObject* b = e->scene().find(name);
    ASSERT_NE(b, nullptr) << name;
    tw::Vec3 at = b->transform().position();
    tw::Vec2 screen = e->mainCamera()->worldToScreen({at.x, at.y}, e->outputWidth, e->outputHeight);
    e->input().pointerDown(screen);
    e.frames(1);
    e->input().pointerUp(screen);
    e.frames(1);
  }
  tw::Vec3 shopAt() const { return g->theShopScript->transform().position(); }

  TestEngine e;
  GameLoop* g = nullptr;
};

struct Offer {
  const char* button;
  int price;
};
const Offer kOffers[] = {{"health", 3}, {"statboost", 9}, {"shopitem", 23}};

TEST_F(Shop, PriceLabelsShowWhatEachOfferCosts) {
  ShopScript* s = open();
  ASSERT_NE(s, nullptr);
  nlohmann::json state = s->stateJson();
  EXPECT_EQ(state["prices"], (nlohmann::json{"3", "9", "23"}));
  for (const Offer& o : kOffers) {
    SCOPED_TRACE(o.button);
    s->ShopSetup();
    g->playerHealthCurrent = 1;
    g->gemCount = o.price;  // exactly the price: bought, and the purse is empty
    tap(o.button);
    EXPECT_EQ(g->gemCount, 0);
    EXPECT_EQ(g->modes().top(), "shop");
  }
}

TEST_F(Shop, TheBoostAndTheItemSellOncePerVisit) {
  ShopScript* s = open();
  ASSERT_NE(s, nullptr);
  struct Case {
    const char* button;
    const char* soldOut;
    const char* birdSoldOut;
  } cases[] = {{"statboost", "Sorry, we're sold out of that!", "All gone!"},
               {"shopitem", "We're all sold out of that!", "None left!"}};
  for (int visit = 0; visit < 2; ++visit) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.button) + " visit " + std::to_string(visit));
      g->gemCount = 100;
      const std::size_t items = g->playerInventory.size();
      tap(c.button);
      EXPECT_LT(g->gemCount, 100);
      const int after = g->gemCount;
      tap(c.button);
      EXPECT_EQ(g->gemCount, after);
      EXPECT_EQ(s->shopkeeperLine(), c.soldOut);
      EXPECT_EQ(s->birdLine(), c.birdSoldOut);
      if (std::string(c.button) == "shopitem") {
        ASSERT_EQ(g->playerInventory.size(), items + 1);  // once, at the front
        EXPECT_EQ(g->playerInventory.front().savedForm(), s->shopItem.savedForm());
      }
    }
    EXPECT_EQ(s->stateJson()["statHeader"], "SOLD");
    EXPECT_EQ(s->stateJson()["itemHeader"], "SOLD");
    tap("exit");
    EXPECT_EQ(g->modes().modes(), std::vector<std::string>{"map"});
    g->shopStart(nullptr);  // the next visit has fresh stock
    e.frames(1);
    EXPECT_FALSE(s->shopBoostBought || s->shopItemBought);
  }
}

TEST_F(Shop, TheSaleItemIsRarityFourTwoLevelsAboveTheChestBase) {
  ShopScript* s = open();
  ASSERT_NE(s, nullptr);
  for (int i = 0; i < 20; ++i) {
    s->ShopSetup();
    EXPECT_EQ(s->shopItem.rarity, 4);
    EXPECT_EQ(s->shopItem.baseLevel, 3 + 4 * 2 - 2);
    EXPECT_EQ(s->shopItem.isNew, "yes");
    const item& worn = s->shopItem.slot == "head"   ? g->headSlot
                       : s->shopItem.slot == "body" ? g->bodySlot
                       : s->shopItem.slot == "book" ? g->spellBook
                                                    : g->weaponSlot;
    EXPECT_EQ(s->currentEquipItem, worn);
    const std::string header = s->stateJson()["itemHeader"];
    if (s->shopItem.slot == "book")
      EXPECT_EQ(header, s->shopItem.name);
    else
      EXPECT_EQ(header,
                s->shopItem.prefix + " " + s->shopItem.itemName + " of the " + s->shopItem.suffix);
  }
}

// The boost is added to the raw stat, so a recalculation and a reload keep it. A health boost
// keeps the share of health: current health is round(current / old max * new max), halves to
// even. The worn equipment gives 7 of each, so the stat is the raw one plus 7.
TEST_F(Shop, TheBoostLastsThroughRecalculationAndAReload) {
  struct Case {
    const char* stat;
    int raw;      // the raw stat before
    int added;    // what the boost adds to it
    int current;  // health before, of the maximum raw + 7
    int after;    // health after
  } cases[] = {
      {"damage", 40, 7, 20, 20},   // round(4.0) + 3
      {"damage", 25, 5, 20, 20},   // round(2.5) = 2, halves to even
      {"health", 87, 19, 47, 56},  // round(8.7) + 10; 47 of 94 is 56.5 of 113: to the even 56
      {"health", 13, 11, 10, 16},  // 10 of 20 is 15.5 of 31: to the even 16
      {"health", 33, 13, 30, 40},  // 30 of 40 is 39.75 of 53
      {"health", 26, 13, 25, 35},  // round(2.6) + 10; 25 of 33 is 34.85 of 46
      {"health", 45, 14, 13, 16},  // round(4.5) = 4; 13 of 52 is 16.5 of 66: to the even 16
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stat) + " " + std::to_string(c.raw));
    ShopScript* s = open();
    ASSERT_NE(s, nullptr);
    s->whichShopStatActive = c.stat;
    const bool health = std::string(c.stat) == "health";
    (health ? g->playerMaxHealthRaw : g->playerPowerRaw) = c.raw;
    g->calculateStats();
    ASSERT_EQ(health ? g->playerHealthMax : g->playerPower, c.raw + 7);
    g->playerHealthCurrent = c.current;
    const int power = g->playerPower, max = g->playerHealthMax;
    const int powerRaw = g->playerPowerRaw, healthRaw = g->playerMaxHealthRaw;
    g->gemCount = 9;
    tap("statboost");
    const int newMax = health ? max + c.added : max;
    EXPECT_EQ(g->playerPowerRaw, health ? powerRaw : powerRaw + c.added);
    EXPECT_EQ(g->playerMaxHealthRaw, health ? healthRaw + c.added : healthRaw);
    EXPECT_EQ(g->playerPower, health ? power : power + c.added);
    EXPECT_EQ(g->playerHealthMax, newMax);
    EXPECT_EQ(g->playerHealthCurrent, c.after);

    g->calculateStats();
    EXPECT_EQ(g->playerPower, health ? power : power + c.added);
    EXPECT_EQ(g->playerHealthMax, newMax);
    GameLoop* again = load();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->playerPower, health ? power : power + c.added);
    EXPECT_EQ(again->playerHealthMax, newMax);
    EXPECT_EQ(again->playerHealthCurrent, c.after);
    EXPECT_EQ(again->gemCount, 0);
  }
}

TEST_F(Shop, TheRefillHealsThirtyPercentUpToTheMaximum) {
  ShopScript* s = open();
  ASSERT_NE(s, nullptr);
  struct Case {
    int current, max, healed;
    int gemsPaid;
    const char* line;
  } cases[] = {
      {10, 25, 18, 3, "Coming right up!"},  // 7.5 rounds to 8
      {1, 35, 11, 3, "Coming right up!"},   // 10.5 rounds to 10
      {26, 27, 27, 3, "Coming right up!"},  // capped at the maximum
      {27, 27, 27, 0, "Your health is already full, silly!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    g->playerMaxHealthRaw = c.max - 7;  // the worn equipment gives 7
    g->calculateStats();
    ASSERT_EQ(g->playerHealthMax, c.max);
    g->playerHealthCurrent = c.current;
    g->gemCount = 10;
    tap("health");
    EXPECT_EQ(g->playerHealthCurrent, c.healed);
    EXPECT_EQ(g->gemCount, 10 - c.gemsPaid);
    EXPECT_EQ(s->shopkeeperLine(), c.line);
    EXPECT_EQ(e->prefs().getInt("playerHealthCurrent"), c.healed);
  }
}

TEST_F(Shop, AShortPurseGoesToTheGemStoreAndComesBack) {
  ShopScript* s = open();
  ASSERT_NE(s, nullptr);
  struct Case {
    const char* button;
    const char* line;
    const char* bird;
  } cases[] = {{"health", "You need more gems, silly!", "Too bad!"},
               {"statboost", "You need more gems, silly!", "You're broke!"},
               {"shopitem", "You don't have enough gems, silly!", "More gems!"}};
  for (const Offer& o : kOffers)
    for (const Case& c : cases) {
      if (std::string(o.button) != c.button) continue;
      SCOPED_TRACE(c.button);
      g->playerHealthCurrent = 1;
      g->gemCount = o.price - 1;
      tap(c.button);
      EXPECT_EQ(g->gemCount, o.price - 1);
      EXPECT_EQ(s->shopkeeperLine(), c.line);
      EXPECT_EQ(s->birdLine(), c.bird);
      EXPECT_EQ(g->modes().top(), "gemStore");
      EXPECT_EQ(g->gemStoreScript->enteredStoreFrom, "shop");
      EXPECT_FLOAT_EQ(shopAt().x, -6);
      EXPECT_FLOAT_EQ(shopAt().y, 6);
      g->gemStoreScript->ExitStore();
      e.frames(1);
      EXPECT_EQ(g->modes().top(), "shop");
      EXPECT_FLOAT_EQ(shopAt().x, 0);
      EXPECT_FLOAT_EQ(shopAt().y, 0);
    }
}

TEST_F(Shop, TheStoreButtonOpensTheStoreWithoutAPurchase) {
  ShopScript* s = open();
  ASSERT_NE(s, nullptr);
  g->gemCount = 50;
  tap("store");
  EXPECT_EQ(g->modes().top(), "gemStore");
  EXPECT_EQ(g->gemCount, 50);
}

TEST_F(Shop, TheBadgeComparesTheItemAndAnyTapClosesTheComparison) {
  ShopScript* s = open();
  ASSERT_NE(s, nullptr);
  g->gemCount = 100;
  tap("ShopItemPreview");
  e.frames(2);
  ASSERT_TRUE(s->compareOpen);
  struct Card {
    tw::ObjectRef* card;
    const item* shown;
    const char* status;
    float x;
  } cards[] = {{&s->previewShop, &s->shopItem, "preview", -1.08f},
               {&s->equippedShop, &s->currentEquipItem, "selected", 1.08f}};
  for (const Card& c : cards) {
    SCOPED_TRACE(c.status);
    ASSERT_NE(c.card->get(), nullptr);
    auto* b = c.card->get()->getComponent<itemObjectBehavior>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->myItemData.savedForm(), c.shown->savedForm());
    EXPECT_EQ(b->myCurrentStatus, c.status);
    EXPECT_FALSE(b->canTap);
    EXPECT_NEAR(c.card->get()->transform().position().x, c.x * s->compareScale, 1e-4);
  }
  s->ExitShop();  // refused while comparing
  EXPECT_EQ(g->modes().top(), "shopCompare");
  tap("shopitem");  // closes the comparison and buys nothing
  EXPECT_FALSE(s->compareOpen);
  EXPECT_EQ(g->modes().top(), "shop");
  EXPECT_EQ(g->gemCount, 100);
  e.frames(1);
  EXPECT_EQ(s->previewShop.get(), nullptr);
  tap("shopitem");
  EXPECT_EQ(g->gemCount, 77);
}

// The developer key "p" restocks an open shop only in a game started with --dev-keys: a
// player's game never sells a second boost for free.
TEST(ShopKeys, PRestocksOnlyWithTheDeveloperKeys) {
  for (bool devKeys : {false, true}) {
    SCOPED_TRACE(devKeys ? "--dev-keys" : "a player's game");
    TestEngine e{1, {}, devKeys};
    registerGame(*e);
    e->prefs().setInt("beatFirstBoss", 1);
    e->loadScreen("Gameplay");
    e.frames(2);
    auto* g = e->scene().find("Game Loop")->getComponent<GameLoop>();
    auto* n = e->scene().createObject("Node shop")->addComponent<NodeBehavior>();
    n->nodeType = "shop";
    g->shopStart(n);
    e.frames(1);
    ShopScript* s = g->theShopScript.get();
    s->shopBoostBought = true;
    e->input().keyDown("p");
    e.frames(1);
    EXPECT_EQ(s->shopBoostBought, !devKeys);
  }
}

// The reward token pays its stat when it reaches it, not when it drops.
TEST_F(Shop, ARewardTokenRaisesItsStatOnlyOnArrival) {
  g = load();
  ASSERT_NE(g, nullptr);
  struct Case {
    const char* kind;
    int GameLoop::*field;
    int rise;
  } cases[] = {{"power", &GameLoop::playerPowerRaw, 4},
               {"health", &GameLoop::playerMaxHealthRaw, 4},
               {"gems", &GameLoop::gemCount, 4},
               {"luck", &GameLoop::gemCount, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    tw::GameObject* o = e->instantiate("statReward", {});
    ASSERT_NE(o, nullptr);
    auto* token = o->getComponent<statRewardBehavior>();
    ASSERT_NE(token, nullptr);
    token->setUp(4, c.kind, 1.2f, -0.5f);
    const int before = g->*c.field;
    tw::Ref<tw::GameObject> alive(o);
    e.frames(60);  // falling, then bursting at 0.9 s and on its way
    EXPECT_FALSE(token->falling);
    EXPECT_FALSE(token->arrived);
    EXPECT_EQ(g->*c.field, before);
    e.frames(40);  // 0.65 s of flight
    EXPECT_FALSE(alive);
    EXPECT_EQ(g->*c.field, before + c.rise);
  }
}

}  // namespace
