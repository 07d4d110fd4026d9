// The inventory screen and its item cards on the real "Gameplay" screen, headless: equipping,
// set bonuses, a lowered maximum health, upgrades and sales with their prices, and what a
// restart brings back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "core/GameLoop.h"
#include "items/item.h"
#include "loot/GemStore.h"
#include "loot/InventoryScreenBehavior.h"
#include "loot/itemObjectBehavior.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "screens/Screens.h"

namespace {

// Flattens the items into one list of strings, seven per item in the items' own order, which is
// the layout stored under "inventorySave". Two items give fourteen strings, so comparing two such
// lists checks count, order and contents at once.
std::vector<std::string> savedList(const std::vector<item>& items) {
  std::vector<std::string> out;
  for (const item& it : items) {
    auto seven = it.savedForm();
    out.insert(out.end(), seven.begin(), seven.end());
  }
  return out;
}

class Inventory : public ::testing::Test {
 protected:
  TestEngine e{5};
  // Registration happens in the constructor, so it is done before any test body loads a screen.
  Inventory() { registerGame(*e); }

  // Searches the scene afresh on every call, because restart() loads the screen again and a
  // pointer kept from before the load must not be relied on. Gives null when the scene has no
  // "Game Loop" object.
  GameLoop* loop() {
    tw::GameObject* o = e->scene().find("Game Loop");
    return o ? o->getComponent<GameLoop>() : nullptr;
  }
  // Usable only once the "Gameplay" screen is loaded, since it goes straight through loop().
  InventoryScreenBehavior* inv() { return loop()->theInventoryScript.get(); }
  tw::Preferences& prefs() { return e->prefs(); }

  // A run continued in world 2 with these stored items and equipment.
  GameLoop* continued(const std::vector<item>& stored, const item& head, const item& body,
                      const item& weapon, int gems = 0, int dust = 0) {
    // Every value is written on each call, so a test that runs through a table can call this once
    // per row without gems, dust or equipment carried over from the row before.
    prefs().setInt("wipeData", 1);
    prefs().setInt("beatFirstBoss", 1);
    prefs().setInt("gambleTutorialFinished", 1);
    prefs().setInt("InventoryTutorialFinished", 1);
    prefs().setInt("worldLevel", 2);
    prefs().setInt("currentLevel", 1);
    prefs().setInt("playerPowerRaw", 3);
    prefs().setInt("playerMaxHealthRaw", 30);
    prefs().setInt("playerHealthCurrent", 1000);  // bounded to the maximum on loading
    prefs().setInt("gems", gems);
    prefs().setInt("dust", dust);
    // Numbers go to the preferences and item lists to the save file. Both must be in place before
    // restart(), because loading the screen is what turns them into the running game's state.
    e->save().setStrings("inventorySave", savedList(stored));
    e->save().setStrings("headSave", head.savedForm());
    e->save().setStrings("bodySave", body.savedForm());
    e->save().setStrings("weaponSave", weapon.savedForm());
    e->save().setStrings("bookSave", item("book", 1, 1, 2, 1, 1, "no").savedForm());
    return restart();
  }
  GameLoop* restart() {
    // The engine stays the same, and its preferences and save file with it, so whatever the new
    // loop shows was stored before this call. Callers must take the returned pointer in place of
    // their old one.
    e->loadScreen("Gameplay");
    e.frames(3);
    return loop();
  }
  GameLoop* openInventory() {
    GameLoop* g = loop();
    // The button is a toggle: pressing it again closes the screen. Call this only while the
    // inventory is closed.
    g->inventoryButtonPressed();
    e.frames(1);
    return g;
  }
  // Null means that no such card is in the scene, which the tests use to show that an item is not
  // listed or its card not built. List cards count from "Card 1" in list order; "Head Card" is the
  // worn piece.
  itemObjectBehavior* card(const std::string& name) {
    tw::GameObject* o = e->scene().find(name);
    return o ? o->getComponent<itemObjectBehavior>() : nullptr;
  }
  void tapCard(const std::string& name) {
    itemObjectBehavior* c = card(name);
    // A fatal assertion leaves only this helper, not the calling test, so it keeps a null card
    // from being used while the test's later checks still run.
    ASSERT_NE(c, nullptr) << name;
    c->onRelease();
    e.frames(1);
  }
};

TEST_F(Inventory, EquipAndSwapKeepTheCountAndTheSavedLists) {
  // The spare starts with "yes" in its last field and is expected to be saved with "no" after
  // equipping, so the test also covers that change.
  const item spare("head", 2, 3, 4, 1, 1, "yes"), robe("body", 2, 2, 5, 1, 1, "no");
  const item oldHead("head", 1, 1, 3, 1, 1, "no");
  GameLoop* g = continued({spare, robe}, oldHead, item("body", 1, 1, 2, 1, 1, "no"),
                          item("weapon", 1, 1, 2, 1, 1, "no"));
  openInventory();
  // Tapping the worn head narrows the list to heads; the frame after it lets the cards be built
  // before they are looked up.
  card("Head Card")->objectTapped();
  e.frames(1);
  ASSERT_NE(card("Card 1"), nullptr);
  EXPECT_EQ(card("Card 2"), nullptr);  // only the head is listed
  tapCard("Card 1");

  ASSERT_EQ(g->playerInventory.size(), 2u);
  EXPECT_EQ(g->headSlot.savedForm(), item("head", 2, 3, 4, 1, 1, "no").savedForm());
  // The replaced head goes to the end of the inventory, not into the place the spare left: {spare,
  // robe} becomes {robe, oldHead}.
  EXPECT_EQ(g->playerInventory.back().savedForm(), oldHead.savedForm());
  EXPECT_EQ(e->save().getStrings("inventorySave"), savedList(g->playerInventory));
  EXPECT_EQ(e->save().getStrings("headSave"), g->headSlot.savedForm());

  // Swapping back restores the first equipment; the count never changes.
  card("Head Card")->objectTapped();
  e.frames(1);
  // oldHead is second in the inventory now but the only head, so it is "Card 1": card numbers
  // follow the filtered list, not the inventory index.
  tapCard("Card 1");
  EXPECT_EQ(g->playerInventory.size(), 2u);
  EXPECT_EQ(g->headSlot.savedForm(), oldHead.savedForm());

  // Both are copied before the restart, so the reloaded state is compared with values that do not
  // depend on the old loop.
  const auto head = g->headSlot.savedForm();
  const auto list = savedList(g->playerInventory);
  g = restart();
  EXPECT_EQ(g->headSlot.savedForm(), head);
  EXPECT_EQ(savedList(g->playerInventory), list);
}

TEST_F(Inventory, ADragOverTheListScrollsAndDoesNotEquip) {
  GameLoop* g = continued({item("head", 2, 3, 4, 1, 1, "no")}, item("head", 1, 1, 3, 1, 1, "no"),
                          item("body", 1, 1, 2, 1, 1, "no"), item("weapon", 1, 1, 2, 1, 1, "no"));
  openInventory();
  card("Head Card")->objectTapped();
  e.frames(1);
  // The flag is set by hand in place of a real drag. Releasing the card must then leave the level
  // 2 head in the list and the level 1 head worn.
  inv()->dragging = true;
  tapCard("Card 1");
  EXPECT_EQ(g->playerInventory.size(), 1u);
  EXPECT_EQ(g->headSlot.baseLevel, 1);
}

// A long list builds only the cards in view (and one beyond each edge); scrolling builds the
// ones that come into view at their own places, and a card far down equips its own item.
TEST_F(Inventory, ALongListBuildsOnlyTheCardsInView) {
  std::vector<item> stored;
  // Levels run 1 to 9, rarities 1 to 4 and rolls 0 to 4. The last head, i = 299, gets level 3,
  // rarity 4 and roll 4. The body added after the loop must not count among the 300 listed.
  for (int i = 0; i < 300; ++i)
    stored.push_back(item("head", 1 + i % 9, 1 + i % 4, i % 5, 1, 1, "no"));
  stored.push_back(item("body", 2, 2, 5, 1, 1, "no"));
  GameLoop* g = continued(stored, item("head", 1, 1, 3, 1, 1, "no"),
                          item("body", 1, 1, 2, 1, 1, "no"), item("weapon", 1, 1, 2, 1, 1, "no"));
  openInventory();
  card("Head Card")->objectTapped();
  e.frames(1);
  InventoryScreenBehavior* s = inv();
  EXPECT_EQ(s->listedItems, 300);
  EXPECT_GE(s->listCardsBuilt, 2);
  EXPECT_LE(s->listCardsBuilt, 6);
  ASSERT_NE(card("Card 1"), nullptr);
  EXPECT_EQ(card("Card 300"), nullptr);
  // Scrolled to the end: the last cards stand where the whole list would have put them.
  tw::GameObject* slider = s->sliderObject.get();
  ASSERT_NE(slider, nullptr);
  // "Card 300" lies 299 steps below the first card, at row2StartPosition.y - 299 *
  // yDistBetweenItems. Moving the slider up by the opposite amount should bring it to y = 0, which
  // is checked below.
  const float end = 299 * s->yDistBetweenItems - s->row2StartPosition.y;
  slider->transform().setPosition({0, end, 0});
  e.frames(1);
  EXPECT_EQ(card("Card 1"), nullptr);
  itemObjectBehavior* last = card("Card 300");
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(last->gameObject().transform().position().y, 0, 1e-3);
  EXPECT_EQ(last->myItemData.savedForm(), stored[299].savedForm());
  EXPECT_LE(s->listCardsBuilt, 6);
  tapCard("Card 300");
  EXPECT_EQ(g->headSlot.savedForm(), stored[299].savedForm());
  // One head leaves the inventory and the worn one enters it, so 300 heads and one body still make
  // 301.
  EXPECT_EQ(g->playerInventory.size(), 301u);
}

TEST_F(Inventory, SetBonusesForTwoAndThreePieces) {
  // Roll 3 is the Nature set, roll 5 the Maverick set; rarity 7 makes a set item.
  const struct {
    // The rows cover each pair that includes the head, a full set, two set pieces of different
    // sets, and rarity 6 pieces whose matching rolls are not enough.
    int headRarity, headRoll, bodyRarity, bodyRoll, weaponRarity, weaponRoll;
    const char *bonus1, *bonus2, *name;
  } cases[] = {
      {7, 3, 7, 3, 1, 3, "bonusRoll", "none", "Nature"},
      {7, 3, 1, 3, 7, 3, "bonusRoll", "none", "Nature"},
      {7, 5, 7, 5, 7, 5, "bonusRoll", "bonusSpellPower", "Maverick"},
      {7, 3, 7, 5, 1, 2, "none", "none", "none"},
      {6, 3, 6, 3, 6, 3, "none", "none", "none"},
  };
  // One load serves all rows: each row overwrites the four slots directly, so checkSetStatus() has
  // to be called by hand to work the bonuses out again.
  continued({}, item(), item(), item());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.headRarity) + "/" + std::to_string(c.headRoll));
    GameLoop* g = loop();
    g->headSlot = item("head", 2, c.headRarity, c.headRoll, 1, 1, "no");
    g->bodySlot = item("body", 2, c.bodyRarity, c.bodyRoll, 1, 1, "no");
    g->weaponSlot = item("weapon", 2, c.weaponRarity, c.weaponRoll, 1, 1, "no");
    // The spellbook never counts, whatever its set.
    g->spellBook = item("book", 2, 7, c.headRoll, 1, 1, "no");
    inv()->checkSetStatus();
    EXPECT_EQ(inv()->setBonus1, c.bonus1);
    EXPECT_EQ(inv()->setBonus2, c.bonus2);
    EXPECT_EQ(inv()->setBonus3, "none");
    EXPECT_EQ(inv()->setName, c.name);
  }
}

TEST_F(Inventory, AContinuedRunFightsWithItsSetBeforeTheInventoryOpens) {
  // Two Nature pieces (rarity 7, roll 3) stored from an earlier session.
  GameLoop* g = continued({}, item("head", 2, 7, 3, 1, 1, "no"), item("body", 2, 7, 3, 1, 1, "no"),
                          item("weapon", 1, 1, 2, 1, 1, "no"));
  // The inventory is never opened here, so the bonuses must already have been worked out while the
  // run was loading.
  EXPECT_EQ(g->setBonus1(), "bonusRoll");
  EXPECT_EQ(g->setBonus2(), "none");
  // Never "empty": a bonus not yet worked out is no bonus.
  inv()->setBonus1.clear();
  EXPECT_EQ(g->setBonus1(), "none");
}

TEST_F(Inventory, TheMapsGemCounterStepsAsideWhileTheItemsScreenIsUp) {
  GameLoop* g = continued({}, item("head", 1, 1, 3, 1, 1, "no"), item("body", 1, 1, 2, 1, 1, "no"),
                          item("weapon", 1, 1, 2, 1, 1, "no"));
  // Looks the button up on each call. A missing button also gives false, so the first assertion
  // matters: it proves that the button exists and starts out enabled.
  auto counterTakesTaps = [&] {
    tw::GameObject* b = e->scene().find("MapStoreButton");
    return b && b->getComponent<tw::BoxCollider>()->enabled;
  };
  ASSERT_TRUE(counterTakesTaps());
  openInventory();
  e.frames(1);
  EXPECT_FALSE(counterTakesTaps());
  g->inventoryButtonPressed();
  e.frames(2);
  EXPECT_FALSE(g->inventoryOpen);
  EXPECT_TRUE(counterTakesTaps());
}

TEST_F(Inventory, UnequippingHealthLowersCurrentHealthToTheNewMaximum) {
  const item strong("head", 6, 6, 3, 1, 1, "no"), weak("head", 1, 1, 3, 1, 1, "no");
  GameLoop* g = continued({weak}, strong, item("body", 1, 1, 2, 1, 1, "no"),
                          item("weapon", 1, 1, 2, 1, 1, "no"));
  const int fullBefore = g->playerHealthMax;
  // The stored health of 1000 must have been cut to the maximum; without this start at full health
  // the last check would prove little.
  ASSERT_EQ(g->playerHealthCurrent, fullBefore);
  openInventory();
  card("Head Card")->objectTapped();
  e.frames(1);
  tapCard("Card 1");
  // Shows that the maximum really dropped. Otherwise the equality below would hold even if current
  // health were never lowered.
  EXPECT_LT(g->playerHealthMax, fullBefore);
  EXPECT_EQ(g->playerHealthCurrent, g->playerHealthMax);
}

TEST_F(Inventory, UpgradeCostsFourGemsAndTwoDustOrDoesNothing) {
  const struct {
    int gems, dust;
    bool upgraded;
  } cases[] = {{4, 2, true}, {3, 2, false}, {4, 1, false}, {10, 7, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.gems) + " gems, " + std::to_string(c.dust) + " dust");
    GameLoop* g =
        continued({}, item("head", 2, 3, 3, 1, 1, "no"), item("body", 1, 1, 2, 1, 1, "no"),
                  item("weapon", 1, 1, 2, 1, 1, "no"), c.gems, c.dust);
    openInventory();
    card("Head Card")->upgradeButtonPressed();
    e.frames(1);
    EXPECT_EQ(g->headSlot.baseLevel, c.upgraded ? 3 : 2);
    // With 10 gems and 7 dust, 6 and 5 remain. A refused upgrade takes neither currency, even when
    // one of them would have been enough.
    EXPECT_EQ(g->gemCount, c.upgraded ? c.gems - 4 : c.gems);
    EXPECT_EQ(prefs().getInt("gems"), g->gemCount);
    EXPECT_EQ(prefs().getInt("dust"), c.upgraded ? c.dust - 2 : c.dust);
    EXPECT_EQ(inv()->lockedOutForUpgrade, c.upgraded);
    // Short of gems (with dust enough), the player is sent to the gem store.
    const bool toStore = c.gems < 4 && c.dust >= 2;
    EXPECT_EQ(g->modes().isOpen("gemStore"), toStore);
    if (toStore) {
      // The screen steps aside for the store and is back once the store closes.
      EXPECT_NE(inv()->transform().position().y, 0);
      // Closing the store must uncover the inventory mode beneath it, not drop the player back to
      // the map.
      g->gemStoreScript->ExitStore();
      e.frames(1);
      EXPECT_EQ(inv()->transform().position().y, 0);
      EXPECT_EQ(g->modes().top(), "inventory");
    }
    if (c.upgraded) {
      EXPECT_EQ(e->save().getStrings("headSave"), g->headSlot.savedForm());
    }
  }
}

// One row restarts straight after the sale, so the sale alone must have saved it all; the
// other first equips with the card left over, which still holds its own item.
TEST_F(Inventory, ASaleGivesItsSellValueAndOneDustAndIsGoneAfterARestart) {
  const struct {
    int rarity, gems;
    bool equipBeforeRestart;
  } cases[] = {{3, 3, false}, {7, 10, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rarity);
    const item keep("head", 1, 2, 2, 1, 1, "no"), sold("head", 2, c.rarity, 5, 1, 1, "no");
    const item worn("head", 1, 1, 3, 1, 1, "no");
    GameLoop* g = continued({keep, sold}, worn, item("body", 1, 1, 2, 1, 1, "no"),
                            item("weapon", 1, 1, 2, 1, 1, "no"), 5, 0);
    openInventory();
    card("Head Card")->objectTapped();
    e.frames(1);
    itemObjectBehavior* second = card("Card 2");
    ASSERT_NE(second, nullptr);
    // The sale takes these three calls in this order. The card pointer is not used again once the
    // item is sold.
    second->setForSale();
    second->sellButtonPressed();
    second->sellButtonConfirm();
    e.frames(1);
    // Starting from 5 gems, the rarity 3 head brings the count to 8 and the rarity 7 head, worth
    // 10, to 15.
    EXPECT_EQ(g->gemCount, 5 + c.gems);
    EXPECT_EQ(prefs().getInt("dust"), 1);
    ASSERT_EQ(g->playerInventory.size(), 1u);
    EXPECT_EQ(g->playerInventory[0].savedForm(), keep.savedForm());
    if (c.equipBeforeRestart) {
      tapCard("Card 1");
      EXPECT_EQ(g->headSlot.savedForm(), keep.savedForm());
    }

    g = restart();
    EXPECT_EQ(g->gemCount, 5 + c.gems);
    EXPECT_EQ(prefs().getInt("dust"), 1);
    ASSERT_EQ(g->playerInventory.size(), 1u);
    // Equipping swapped the two heads, so the inventory then holds the one worn at the start;
    // without it, the kept head is still there.
    EXPECT_EQ(g->playerInventory[0].savedForm(), (c.equipBeforeRestart ? worn : keep).savedForm());
    EXPECT_EQ(g->headSlot.savedForm(), (c.equipBeforeRestart ? keep : worn).savedForm());
  }
}

TEST_F(Inventory, CardTextsForPerksSetsAndSpellLevels) {
  item gambler("head", 1, 2, 5, 1, 1, "no");
  // Overwriting the suffix after construction gives a die that a head's own roll would not pick,
  // so the text must follow the suffix and not the slot.
  gambler.suffix = "D4";
  EXPECT_EQ(itemObjectBehavior::perkText(gambler), "Gain +1 roll when rolling a D4");
  item roller("body", 1, 2, 4, 1, 1, "no");
  roller.suffix = "D8";
  // With a D8 the roller perk has no line of its own, and the body's plain description is shown.
  EXPECT_EQ(itemObjectBehavior::perkText(roller), "Standard robes for a Mage");
  // A spell name without a number stands for level 1, so the mark is "1" and not empty.
  EXPECT_EQ(itemObjectBehavior::spellLevelMark("Ice"), "1");
  EXPECT_EQ(itemObjectBehavior::spellLevelMark("Ice 3"), "3");

  // A set piece: relic look, set badge, set title and both lines, green only while active.
  GameLoop* g = continued({}, item("head", 2, 7, 3, 1, 1, "no"), item("body", 2, 7, 3, 1, 1, "no"),
                          item("weapon", 1, 1, 2, 1, 1, "no"));
  openInventory();
  itemObjectBehavior* head = card("Head Card");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->shownTitle, "Nature's Set " + g->headSlot.slotFlavorName);
  EXPECT_EQ(head->shownRarity, "SET RELIC");
  EXPECT_TRUE(head->setIconObject->activeSelf());
  // Two of three pieces are worn, so the first bonus line is green and the second grey. Searching
  // for parts leaves the rest of the perk text free to change.
  EXPECT_NE(head->shownPerk.find("<color=green>\n\n2/3 Pieces: +1 roll per piece of set.</color>"),
            std::string::npos);
  EXPECT_NE(head->shownPerk.find("<#4D4D4DFF>\n3/3 Pieces: Increase power of all spells.</color>"),
            std::string::npos);
}

}  // namespace
