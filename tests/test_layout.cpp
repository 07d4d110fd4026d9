// The layout table: every screen at every supported shape (4:3, 16:9, 19.5:9, 21:9), read
// through the state's `box` and `textHeight` as the player sees it. Every tappable object lies
// inside the safe frame (the screen less the notch on the phones that have one) and every label
// a player reads is at least 0.026 of the screen's height tall (28 px at 2340 x 1080).
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "RunBinary.h"
#include "ScreenStarts.h"
#include "TestEngine.h"
#include "app/Driver.h"
#include "platform/Preferences.h"
#include "platform/ScreenAnchor.h"
#include "screens/Screens.h"

using nlohmann::json;

namespace {

struct Shape {
  int w, h;
};
const Shape kShapes[] = {{1024, 768}, {1280, 720}, {2340, 1080}, {2560, 1080}};

struct Case {
  const Start* start;
  Shape shape;
  bool largeText;
};

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const auto& s : kStarts)
    for (const auto& shape : kShapes)
      for (bool large : {false, true}) out.push_back({&s, shape, large});
  return out;
}

// What each screen must let the player tap (by the names README's tables give).
const std::map<std::string, std::vector<std::string>> kMustTap = {
    {"Map", {"Node 1", "inventoryButton", "pauseBTN", "MapStoreButton"}},
    {"Battle",
     {"DieSlot 1", "DieSlot 5", "drawButton", "LimitMeter", "battleGemCounter", "HealthBar",
      "EnemyHealthBar", "PlayerPower", "EnemyPower"}},
    {"Gamble", {"gambleRightBTN", "gambleStoreBTN", "PrizePreview 1", "PrizePreview 6"}},
    {"Shop", {"health", "statboost", "shopitem", "store", "exit"}},
    {"Inventory",
     {"Head Card", "Body Card", "Weapon Card", "Book Card", "spellInfoBTN", "inventoryButton"}},
    {"ItemList", {"Card 1", "Card 1 Sell", "Card 1 Info", "Selected Card Info"}},
    {"GemStore", {"StoreAdButton", "StoreExitButton"}},
    {"Pause", {"resumeBTN", "muteBTN", "speedBTN", "textSizeBTN", "diceGamesBTN", "quitBTN"}},
    {"DicePick",
     {"D6 Pick", "D8 Pick", "D10 Pick", "D20 Pick", "startAndQuitBTN", "diceGamesBackBTN",
      "highRollBTN"}},
    {"HighRoll", {"highRollRollBTN", "diceGamesBackBTN", "dicePickBTN"}},
    {"Revive", {"Restart Button", "GemReviveButton"}},
    {"Login", {"openFreeButton", "OpenSetButton", "LoginStoreButton"}},
    {"LoginOpened", {"closeBTN", "OpenSetButton", "LoginStoreButton"}},
    {"MapCountdown", {"Node 1", "inventoryButton", "pauseBTN", "MapStoreButton"}},
};

// An item card's three rows, top to bottom: the name, the main bonus with its icon and the
// info badge, and the perk or the spellbook's spells.
int cardRow(const std::string& name) {
  if (name == "Name") return 0;
  if (name == "StatIcon" || name == "Stat" || name == "Disc") return 1;
  if (name == "Perk" || name == "SpellInfo") return 2;
  return -1;
}

// Each card's rows must stand apart (a pixel at least) wherever they share columns: a two-line
// name over the bonus row is where they met.
void expectCardRowsApart(const json& objects, const std::string& where) {
  using Box = std::vector<float>;
  auto inside = [](const Box& b, const Box& card) {
    return b[0] >= card[0] - 0.5f && b[1] >= card[1] - 0.5f &&
           b[0] + b[2] <= card[0] + card[2] + 0.5f && b[1] + b[3] <= card[1] + card[3] + 0.5f;
  };
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]["tag"] != "inventoryItem" || !objects[i]["drawn"].get<bool>()) continue;
    const Box card = objects[i]["box"].get<Box>();
    std::vector<std::pair<std::string, Box>> rows[3];
    bool discSeen = false;
    for (std::size_t j = i + 1; j < objects.size() && objects[j]["tag"] != "inventoryItem"; ++j) {
      const json& o = objects[j];
      const std::string name = o["name"].get<std::string>();
      const int row = cardRow(name);
      if (row < 0 || !o["drawn"].get<bool>()) continue;
      // Only the info badge's disc: the sell button's comes after it.
      if (name == "Disc" && std::exchange(discSeen, true)) continue;
      const Box b = o["box"].get<Box>();
      if (inside(b, card)) rows[row].push_back({name, b});
    }
    for (int r = 0; r < 2; ++r)
      for (const auto& [upperName, up] : rows[r])
        for (const auto& [lowerName, low] : rows[r + 1]) {
          const bool sharedColumns = up[0] < low[0] + low[2] && low[0] < up[0] + up[2];
          EXPECT_TRUE(!sharedColumns || up[1] + up[3] + 1 <= low[1])
              << where << " " << objects[i]["name"] << ": " << upperName << " " << json(up)
              << " touches " << lowerName << " " << json(low);
        }
  }
}

// Widgets of one screen that met at some shape: their boxes keep a pixel apart at every one.
struct Apart {
  const char* screen;
  const char* a;
  const char* b;
};
const Apart kApart[] = {
    {"Battle", "PlayerRoll", "QuestScroll"},  // at 4:3 the scroll's end reached under the total
    {"Battle", "EnemyRoll", "EnemyInfo"},
    {"Battle", "EnemyInfo", "EnemyPower"},
};

void expectApart(const json& objects, const std::string& screen) {
  auto drawnBox = [&](const char* name) -> json {
    for (const json& o : objects)
      if (o["name"] == name && o["drawn"].get<bool>()) return o["box"];
    return json();
  };
  for (const Apart& p : kApart) {
    if (screen != p.screen) continue;
    const json a = drawnBox(p.a), b = drawnBox(p.b);
    ASSERT_FALSE(a.is_null() || b.is_null()) << p.a << " or " << p.b << " is not drawn";
    const auto x = a.get<std::vector<float>>(), y = b.get<std::vector<float>>();
    const bool apart = x[0] + x[2] + 1 <= y[0] || y[0] + y[2] + 1 <= x[0] ||
                       x[1] + x[3] + 1 <= y[1] || y[1] + y[3] + 1 <= x[1];
    EXPECT_TRUE(apart) << screen << ": " << p.a << " " << a << " meets " << p.b << " " << b;
  }
}

class Layout : public ::testing::TestWithParam<Case> {};

TEST_P(Layout, TappablesInsideTheSafeFrameAndLabelsTallEnough) {
  const Case& c = GetParam();
  TestEngine e(7);
  registerGame(*e);
  e->outputWidth = c.shape.w;
  e->outputHeight = c.shape.h;
  std::ostringstream out;
  tw::Driver driver(*e, out);
  std::string lines = std::string(c.largeText ? "pref textSize 1\n" : "") + c.start->lines;
  std::istringstream in(lines);
  std::string err;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("include ", 0) == 0)
      line = "include " + std::string(TW_SCRIPT_DIR) + "/" + line.substr(8);
    ASSERT_TRUE(driver.runLine(line, err)) << line << ": " << err;
  }
  ASSERT_TRUE(driver.runLine("wait 1.5", err)) << err;
  const json state = driver.state();
  const float h = float(c.shape.h), w = float(c.shape.w);
  const float ppu = h / 3.2f;
  const float aspect = w / h;
  const float notch =
      0.24f * std::clamp((aspect - 16.0f / 9.0f) / (19.5f / 9.0f - 16.0f / 9.0f), 0.0f, 1.0f) * ppu;
  // 28 px at 1080 high; a label's capital is a whole number of pixels of its font, so one
  // that is at the floor's size may round below it on a smaller screen.
  const float floorPx = 28.0f / 1080.0f * h - 0.75f;
  std::set<std::string> tappable;
  for (const json& o : state["objects"])
    if (o["tappable"] == true) tappable.insert(o["name"].get<std::string>());
  if (auto it = kMustTap.find(c.start->name); it != kMustTap.end())
    for (const auto& name : it->second) {
      EXPECT_TRUE(tappable.count(name)) << name << " cannot be tapped";
    }
  for (const json& o : state["objects"]) {
    if (!o["drawn"].get<bool>()) continue;
    const auto b = o["box"].get<std::vector<float>>();
    // A backdrop that takes every press on the screen is in no frame.
    const bool everywhere = b[0] <= 0 && b[1] <= 0 && b[0] + b[2] >= w && b[1] + b[3] >= h;
    if (o["tappable"] == true && !everywhere) {
      EXPECT_TRUE(b[0] >= notch - 0.5f && b[1] >= -0.5f && b[0] + b[2] <= w - notch + 0.5f &&
                  b[1] + b[3] <= h + 0.5f)
          << o["name"] << " box " << o["box"] << " leaves the frame";
    }
    if (o.contains("text") && !o["text"].get<std::string>().empty() && o["text"] != " ") {
      EXPECT_GE(o["textHeight"].get<float>(), floorPx)
          << "LABEL " << c.start->name << " " << o["name"] << " \"" << o["text"].get<std::string>()
          << "\"";
    }
  }
  expectCardRowsApart(state["objects"], c.start->name);
  expectApart(state["objects"], c.start->name);
}

INSTANTIATE_TEST_SUITE_P(EveryScreenAndShape, Layout, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.start->name) + "_" +
                                  std::to_string(info.param.shape.w) + "x" +
                                  std::to_string(info.param.shape.h) +
                                  (info.param.largeText ? "_large" : "");
                         });

TEST(TextSize, ThePauseMenusButtonTogglesLargeTextOnEveryLabelAndStoresIt) {
  TestEngine e(7);
  registerGame(*e);
  std::ostringstream out;
  tw::Driver driver(*e, out);
  std::string err;
  auto run = [&](const std::string& line) {
    ASSERT_TRUE(driver.runLine(line, err)) << line << ": " << err;
  };
  // A menu button's caption: the object made right after the button.
  auto label = [&](const std::string& button) {
    const json state = driver.state();
    for (std::size_t i = 0; i + 1 < state["objects"].size(); ++i)
      if (state["objects"][i]["name"] == button) return state["objects"][i + 1];
    return json();
  };
  run("pref Map3TutorialFinished 1");
  run("load Gameplay");
  run("wait 1");
  run("key escape");
  run("wait 0.5");
  const json before = label("textSizeBTN"), resume = label("resumeBTN");
  EXPECT_EQ(before["text"], "Text: Normal");
  run("tap textSizeBTN");
  run("frames 1");
  EXPECT_EQ(e->prefs().getInt("textSize"), 1);
  EXPECT_EQ(label("textSizeBTN")["text"], "Text: Large");
  EXPECT_NEAR(label("resumeBTN")["textHeight"].get<double>(),
              1.25 * resume["textHeight"].get<double>(), 1.0);
  run("tap textSizeBTN");
  run("frames 1");
  EXPECT_EQ(e->prefs().getInt("textSize"), 0);
  EXPECT_EQ(label("resumeBTN")["textHeight"], resume["textHeight"]);
}

}  // namespace
