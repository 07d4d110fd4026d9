// Items and rooms in their stored forms, and what the game makes of damaged stored items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "app/App.h"
#include "core/GameLoop.h"
#include "core/SavedState.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"

namespace {

using Strings = std::vector<std::string>;

// Joins groups into the single flat list in which items are stored. Nothing in that list marks
// where one item ends, so a reader has to find the borders from the entries themselves.
Strings concat(std::initializer_list<Strings> parts) {
  Strings out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Items are compared through their stored form, so one expected list of strings covers every field
// that is saved.
std::vector<Strings> savedForms(const std::vector<item>& items) {
  std::vector<Strings> out;
  for (auto& it : items) out.push_back(it.savedForm());
  return out;
}

// Seven fields: the slot, the level, the rarity, three numbers for rolls or spells, and the yes or
// no flag for a new item. These two must stay above the table of cases, which copies them when the
// program starts: globals in one file are initialised in the order they are defined.
const Strings kHood = {"head", "2", "3", "4", "5", "6", "no"};
const Strings kRobe = {"body", "1", "2", "3", "1", "1", "yes"};

// One stored list and what must be left of it; the first field only names the case in a failure
// message.
struct ListCase {
  const char* what;
  Strings list;
  std::vector<Strings> kept;
};

// Two rules meet here. A number that can be read but is out of range is pulled to the nearest
// limit: rarity 9 becomes 7, level 4000000000 becomes 9999. A group with an unreadable number or
// slot is dropped, and reading picks up at the next slot name. So a head group that is one field
// short does not cost the robe behind it, as steps of seven entries would.
const ListCase kListCases[] = {
    {"intact", concat({kHood, kRobe}), {kHood, kRobe}},
    {"empty", {}, {}},
    {"trailing partial group", concat({kHood, {"book", "1", "1"}}), {kHood}},
    {"field not a number", concat({{"head", "x", "1", "1", "1", "1", "no"}, kRobe}), {kRobe}},
    {"number with junk", concat({{"head", "2a", "1", "1", "1", "1", "no"}, kRobe}), {kRobe}},
    {"empty number", concat({{"head", "1", "", "1", "1", "1", "no"}, kRobe}), {kRobe}},
    {"unknown slot", concat({{"hat", "1", "1", "1", "1", "1", "no"}, kRobe}), {kRobe}},
    {"rarity 0 and 9",
     concat({{"head", "1", "0", "1", "1", "1", "no"}, {"body", "1", "9", "1", "1", "1", "no"}}),
     {{"head", "1", "1", "1", "1", "1", "no"}, {"body", "1", "7", "1", "1", "1", "no"}}},
    {"huge level",
     {"weapon", "4000000000", "1", "1", "1", "1", "no"},
     {{"weapon", "9999", "1", "1", "1", "1", "no"}}},
    {"rolls and spells out of range",
     concat({{"head", "0", "1", "-3", "0", "11", "no"},
             {"book", "-5", "2", "5000", "2000", "0", "no"}}),
     {{"head", "1", "1", "1", "1", "10", "no"}, {"book", "1", "2", "1000", "1000", "1", "no"}}},
    {"bad new flag", {"head", "2", "3", "4", "5", "6", "YES"}, {kHood}},
    {"group missing a field", concat({{"head", "1", "1", "1", "1", "no"}, kRobe}), {kRobe}},
    {"leading garbage", concat({{"junk", "7"}, kHood}), {kHood}},
    {"stray entry between items", concat({kHood, {"7"}, kRobe}), {kHood, kRobe}},
};

TEST(SavedItemList, DamagedListsKeepWhatIsClear) {
  TestEngine e;
  for (auto& c : kListCases) EXPECT_EQ(savedForms(saved::itemsFromList(c.list)), c.kept) << c.what;
}

TEST(SavedItemList, OneItemNeedsExactlySevenFields) {
  TestEngine e;
  for (std::size_t n : {0u, 1u, 6u, 8u}) {
    Strings f = kHood;
    // Cuts the good item short or pads it. With 8 entries the first seven are still a valid item,
    // so only the length can be the reason to refuse it.
    f.resize(n, "1");
    EXPECT_FALSE(saved::itemFromSavedForm(f).has_value()) << n;
  }
  auto it = saved::itemFromSavedForm(kHood);
  ASSERT_TRUE(it.has_value());
  EXPECT_EQ(it->savedForm(), kHood);
}

// Each test gets its own engine and so starts without another test's stored run. The game is
// registered in the constructor because load asks for its screen by name.
class SavedGame : public ::testing::Test {
 protected:
  SavedGame() { registerGame(*e); }
  // Loads the screen anew and gives its loop, or null when there is none, so callers check before
  // use. They take a new pointer after each load, since changing screens destroys the objects that
  // are not persistent.
  GameLoop* load() {
    e->loadScreen("Gameplay");
    e.frames(2);
    tw::GameObject* o = e->scene().find("Game Loop");
    return o ? o->getComponent<GameLoop>() : nullptr;
  }
  // A stored run past its first boss, to be continued by the next load.
  void storedRun() {
    // A fatal check leaves only this helper, which has to return void for it; the calling test
    // carries on.
    ASSERT_NE(load(), nullptr);
    e->prefs().setInt("beatFirstBoss", 1);
  }
  TestEngine e;
};

TEST_F(SavedGame, DamagedInventoryLoadsWhatIsClear) {
  for (auto& c : kListCases) {
    SCOPED_TRACE(c.what);
    storedRun();
    // Written after the stored run is set up and before the next load, which is the one that has
    // to read it. The engine is shared by all cases, so each one sets up its run again.
    e->save().setStrings("inventorySave", c.list);
    GameLoop* g = load();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(savedForms(g->playerInventory), c.kept);
    e.frames(30);  // the screen runs on
    EXPECT_EQ(e->currentScreen(), "Gameplay");
    // The repaired list is what is stored from now on.
    Strings stored;
    // The stored list must match what was kept, flattened again, so the next load finds nothing
    // left to repair.
    for (auto& k : c.kept) stored.insert(stored.end(), k.begin(), k.end());
    EXPECT_EQ(e->save().getStrings("inventorySave"), stored);
  }
}

TEST_F(SavedGame, MissingOrDamagedSlotsGetAPlainItemOfTheirKind) {
  storedRun();
  const Strings book = {"book", "3", "2", "5", "2", "7", "no"};
  // Three ways to lose an item: no entry at all, a valid item of another slot, and a list of five
  // fields instead of seven. The book is intact and must come through unchanged beside them.
  e->save().deleteKey("headSave");
  e->save().setStrings("bodySave", kHood);                             // wrong slot
  e->save().setStrings("weaponSave", {"weapon", "1", "1", "1", "1"});  // cut short
  e->save().setStrings("bookSave", book);
  GameLoop* g = load();
  ASSERT_NE(g, nullptr);
  const Strings plainHead = {"head", "1", "1", "1", "1", "1", "no"};
  const Strings plainBody = {"body", "1", "1", "1", "1", "1", "no"};
  const Strings plainWeapon = {"weapon", "1", "1", "1", "1", "1", "no"};
  EXPECT_EQ(g->headSlot.savedForm(), plainHead);
  EXPECT_EQ(g->bodySlot.savedForm(), plainBody);
  EXPECT_EQ(g->weaponSlot.savedForm(), plainWeapon);
  EXPECT_EQ(g->spellBook.savedForm(), book);
  EXPECT_EQ(g->playerPower, 16);  // raw 1, the plain staff's 3, the book's 11 and 1
  // The replacements are also written back to the store, not just held by the running game.
  EXPECT_EQ(e->save().getStrings("headSave"), plainHead);
  EXPECT_EQ(e->save().getStrings("weaponSave"), plainWeapon);
}

TEST_F(SavedGame, StoredItemsRebuildIdentically) {
  ASSERT_NE(load(), nullptr);
  const Strings forms[] = {{"head", "5", "7", "0", "0", "0", "yes"},
                           {"body", "12", "4", "0", "0", "0", "no"},
                           {"weapon", "1", "6", "0", "0", "0", "no"},
                           {"book", "30", "3", "0", "0", "0", "yes"}};
  for (auto& f : forms) {
    item drawn(f[0], std::stoi(f[1]), std::stoi(f[2]), 0, 0, 0, f[6]);
    // Compared with the form the drawn item gives of itself, not with the row: a stored roll of 0
    // for a head would come back as 1.
    auto rebuilt = saved::itemFromSavedForm(drawn.savedForm());
    ASSERT_TRUE(rebuilt.has_value()) << f[0];
    EXPECT_EQ(*rebuilt, drawn) << f[0];
  }
}

TEST_F(SavedGame, ItemRecordRoundTripsInItsRegisteredOrder) {
  ASSERT_NE(load(), nullptr);  // pictures come from the screen's catalogue
  for (const char* slot : {"head", "body", "weapon", "book"}) {
    item it(slot, 9, 7, 0, 0, 0, "no");
    nlohmann::json rec = saved::itemRecord(it);
    ASSERT_EQ(rec.size(), 39u) << slot;  // 19 fields, 15 pictures, 5 proc and spell fields
    // Spot checks at the borders of the blocks: 19 is the first picture, 33 the last, and 38 the
    // last entry of all. A value is known only by its position, so moving one would make records
    // already stored read wrongly.
    EXPECT_EQ(rec[2], slot);
    EXPECT_EQ(rec[19], it.myIcon);
    EXPECT_EQ(rec[33], it.staffGlowSprite);
    EXPECT_EQ(rec[38], it.spellLevel);
    saved::saveItem(e->save(), "wholeItem", it);
    auto back = saved::loadItem(e->save(), "wholeItem");
    ASSERT_TRUE(back.has_value()) << slot;
    // Whole records are compared, so a field that is written but not read back shows up without a
    // check of its own.
    EXPECT_EQ(saved::itemRecord(*back), rec) << slot;
    EXPECT_EQ(back->slot, slot);
  }
  // A damaged record keeps the constructed hood's values instead of failing.
  item base("head", 1, 1, 1, 0, 0, "yes");
  // Not an array, an array that is too short, and one with the wrong types: its entry 2 is the
  // number 7 where the slot's text belongs, so the slot stays head.
  for (const nlohmann::json& bad : {nlohmann::json("text"), nlohmann::json::array({1, 2}),
                                    nlohmann::json::array({"P", "S", 7, "name", "level"})}) {
    item got = saved::itemFromRecord(bad);
    EXPECT_EQ(got.slot, "head");
    EXPECT_EQ(got.itemLevel, base.itemLevel);
  }
  // Numbers no field can hold (past an int, past a float, a fraction for an int) keep the
  // constructed values, field by field, and never reach a conversion.
  nlohmann::json huge = saved::itemRecord(base);
  huge[5] = 5.1e64;                    // statsRoll, an int
  huge[6] = 3000000000LL;              // prefixRoll, past an int
  huge[7] = 2.5;                       // suffixRoll, not whole
  huge[4] = 1e300;                     // itemLevel, past a float
  huge[10] = -18446744073709551615.0;  // damageBonus
  huge[38] = 7;                        // spellLevel, a good one, still read
  item got = saved::itemFromRecord(huge);
  EXPECT_EQ(got.statsRoll, base.statsRoll);
  EXPECT_EQ(got.prefixRoll, base.prefixRoll);
  EXPECT_EQ(got.suffixRoll, base.suffixRoll);
  EXPECT_EQ(got.itemLevel, base.itemLevel);
  // The last entry is still read after all the bad ones before it: a refused number costs its own
  // field and nothing else.
  EXPECT_EQ(got.spellLevel, 7);
  EXPECT_FALSE(saved::loadItem(e->save(), "neverWritten").has_value());
}

TEST(SavedRoom, RecordRoundTripsAndDamageIsRejected) {
  TestEngine e;
  Room r;
  r.size = {3, 2};
  // -4.5 and 1.75 are exact in binary, so the records can be compared without a tolerance.
  r.position = {-4.5f, 7};
  r.rType = 5;
  r.roomDist = 1.75f;
  r.cleared = true;
  saved::saveRoom(e->save(), "saveRoom3", r);
  auto back = saved::loadRoom(e->save(), "saveRoom3");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(saved::roomRecord(*back), saved::roomRecord(r));
  nlohmann::json good = saved::roomRecord(r);
  // Unlike an item, a room is refused whole for one bad entry. The rows are an empty array, one
  // entry too few, a pair with one number, text for the type, 1 in place of true, a number past a
  // float inside a pair, the same for the distance (1e39, where a float ends near 3.4e38), and no
  // array at all.
  const nlohmann::json bad[] = {
      nlohmann::json::array(),
      nlohmann::json::array({good[0], good[1], good[2], good[3]}),
      nlohmann::json::array({good[0], nlohmann::json::array({1}), good[2], good[3], good[4]}),
      nlohmann::json::array({good[0], good[1], "boss", good[3], good[4]}),
      nlohmann::json::array({good[0], good[1], good[2], good[3], 1}),
      nlohmann::json::array(
          {nlohmann::json::array({1e300, 1}), good[1], good[2], good[3], good[4]}),
      nlohmann::json::array({good[0], good[1], good[2], 1e39, good[4]}),
      nlohmann::json("room"),
  };
  for (auto& b : bad) EXPECT_FALSE(saved::roomFromRecord(b).has_value()) << b.dump();
  // A key that was never written gives an empty optional too, so the caller handles a missing room
  // and a damaged one alike.
  EXPECT_FALSE(saved::loadRoom(e->save(), "saveRoom99").has_value());
}

}  // namespace
