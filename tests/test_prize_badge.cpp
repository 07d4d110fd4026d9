// The prize badge: a chest's prize shown by its slot's silhouette and rarity until won; the
// shop's sale item shown for real until sold.
#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "loot/prizePreviewBehavior.h"
#include "platform/Scene.h"
#include "screens/PrizeBadge.h"

namespace {

// Fixture that gives each test its own engine and a badge already built in it. The badge is a
// plain pointer to a component of the object buildPrizeBadge returns, so use it only while e
// lives.
struct Badge : ::testing::Test {
  TestEngine e;
  prizePreviewBehavior* badge = nullptr;
  void SetUp() override {
    badge = buildPrizeBadge(*e, "Badge", nullptr, 0, 0)->getComponent<prizePreviewBehavior>();
  }
  // The icon path ends in "_real", so an assertion can tell the item's own art from the
  // silhouette: prize("body", 4) carries "items/body_real", while the hidden form is
  // "gamble/hidden_body".
  static item prize(const std::string& slot, int rarity) {
    item it;
    it.slot = slot;
    it.rarity = rarity;
    it.myIcon = "items/" + slot + "_real";
    return it;
  }
};

TEST_F(Badge, GambleShowsSilhouetteAndRarityNeverTheIcon) {
  struct Row {
    const char* slot;
    int rarity;
    const char* icon;
    const char* bg;
  } rows[] = {
      {"head", 1, "gamble/hidden_head", "gamble/badge_bg1"},
      {"body", 3, "gamble/hidden_body", "gamble/badge_bg3"},
      {"weapon", 5, "gamble/hidden_weapon", "gamble/badge_bg5"},
      {"book", 6, "gamble/hidden_book", "gamble/badge_bg6"},
  };
  // One badge serves every row, so setUp must also replace whatever the row before left showing.
  for (const Row& r : rows) {
    badge->setUp(prize(r.slot, r.rarity));
    EXPECT_EQ(badge->icon->sprite, r.icon) << r.slot;
    EXPECT_EQ(badge->rarityBG->sprite, r.bg) << r.slot;
    EXPECT_FALSE(badge->setIconHolder->activeSelf());
  }
  badge->reveal(prize("book", 6));
  EXPECT_EQ(badge->icon->sprite, "items/book_real");
}

TEST_F(Badge, SetItemKeepsItsColoursAndShowsTheSetBadge) {
  badge->setUp(prize("head", 4));
  // Rarity 7 leaves the background alone: bg4 is still there from the rarity 4 prize, which is set
  // up first just to put a known sprite in place.
  badge->setUp(prize("weapon", 7));
  EXPECT_EQ(badge->rarityBG->sprite, "gamble/badge_bg4");
  EXPECT_TRUE(badge->setIconHolder->activeSelf());
}

TEST_F(Badge, ShopShowsTheItemUntilSold) {
  badge->ShopSetUp(prize("body", 4));
  EXPECT_EQ(badge->icon->sprite, "items/body_real");
  EXPECT_EQ(badge->rarityBG->sprite, "gamble/badge_bg4");
  EXPECT_FLOAT_EQ(badge->transform().localScale.x, 1);
  badge->ShopShutdown(prize("body", 4));
  EXPECT_EQ(badge->icon->sprite, "");
  EXPECT_FLOAT_EQ(badge->transform().localScale.x, 0);
}

}  // namespace
