// Driver state declared next to the fields: what each kind of field shows in the dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "TestEngine.h"
#include "app/Driver.h"
#include "items/item.h"
#include "platform/Scene.h"
#include "platform/StateSource.h"

namespace {

// It has no state of its own. The dump shows a reference to it as the name of the object that
// carries it.
struct Marker : tw::Component {};

struct Shown : tw::Component, tw::StateSource {
  int count = 3;
  float share = 0.5f;
  bool open = true;
  std::string mode = "map";
  tw::Ref<Marker> marker;
  tw::ObjectRef gone;
  std::vector<tw::ObjectRef> row;
  item book{"book", 1, 1, 1, 1, 4, "no"};
  std::vector<item> bag;
  int hidden = 9;  // not declared, so not shown
  // A new field must be added to this list to appear in the dump. The exact comparison in the test
  // fails if "hidden" shows up.
  TW_STATE(Shown, count, share, open, mode, marker, gone, row, book, bag)
};
TW_STATE_DEFINE(Shown)

}  // namespace

TEST(StateSource, DeclaredFieldsShowInTheDump) {
  TestEngine e;
  auto* a = e->scene().createObject("Left Marker");
  auto* b = e->scene().createObject("Doomed");
  auto* s = e->scene().createObject("Holder")->addComponent<Shown>();
  s->marker = a->addComponent<Marker>();
  // The same object is also the middle entry of the row, so destroying it tests a single reference
  // and a list entry at once.
  s->gone = b;
  s->row = {a, b, nullptr};
  s->bag = {item("weapon", 3, 2, 4, 3, 2, "yes")};
  e->scene().destroy(b);
  e.frames(1);

  std::ostringstream out;
  tw::Driver d(*e, out);
  const nlohmann::json j = d.state()["state"]["Shown"];
  ASSERT_EQ(j.size(), 1u);
  // Dead and null references both show as null, and the row keeps its three places instead of
  // closing the gap.
  const nlohmann::json want = {
      {"count", 3},
      {"share", 0.5},
      {"open", true},
      {"mode", "map"},
      {"marker", "Left Marker"},
      {"gone", nullptr},
      {"row", {"Left Marker", nullptr, nullptr}},
      {"book", s->book.toJson()},
      {"bag", {s->bag[0].toJson()}},
  };
  EXPECT_EQ(j[0], want) << j[0].dump(2);
  // The numbers stay numbers in the dump, in the order of the item's constructor arguments.
  EXPECT_EQ(j[0]["bag"][0]["saved"], nlohmann::json({"weapon", 3, 2, 4, 3, 2, "yes"}));
  EXPECT_EQ(j[0]["book"]["shownName"], s->book.shownName());
}
