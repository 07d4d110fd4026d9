// The mode stack of the game screen: the back key and taps go to the top mode only.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "app/App.h"
#include "app/Driver.h"
#include "core/GameLoop.h"
#include "loot/GemStore.h"
#include "loot/ShopScript.h"
#include "map/NodeBehavior.h"
#include "platform/ModeStack.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"

namespace {

using Modes = std::vector<std::string>;

// Covers the stack's two editing rules. Opening a mode that is already open leaves the stack as it
// was, and closing takes a mode out from any depth while the others keep their order.
TEST(ModeStack, ClosesWhereverTheModeIsAndOpensEachModeOnce) {
  tw::ModeStack m;
  int changes = 0;
  // Counts notifications, so the total at the end shows which calls altered the stack.
  m.onChange = [&] { ++changes; };
  for (const char* mode : {"map", "travel", "battle", "battle"}) m.open(mode);
  EXPECT_EQ(m.modes(), (Modes{"map", "travel", "battle"}));
  m.close("travel");  // a visit that ends under the battle it started
  m.close("shop");    // not open: no change
  EXPECT_EQ(m.modes(), (Modes{"map", "battle"}));
  EXPECT_EQ(m.top(), "battle");
  // Three of the four opens change the stack (the second "battle" does not), closing "travel"
  // makes four, and closing "shop" adds nothing.
  EXPECT_EQ(changes, 4);
}

// back() looks only at the top mode. It returns true when that mode has an action whose Life is
// not dead, and otherwise returns false without trying the modes below.
TEST(ModeStack, BackRunsTheTopModesLiveActionOnly) {
  tw::ModeStack m;
  auto mapLife = std::make_shared<tw::Life>(), storeLife = std::make_shared<tw::Life>();
  std::vector<std::string> ran;
  m.onBack("map", mapLife, [&] { ran.push_back("map"); });
  // This action closes its own mode while back() is still running it, so back() has to cope with
  // the stack changing under the call.
  m.onBack("gemStore", storeLife, [&] {
    ran.push_back("gemStore");
    m.close("gemStore");
  });
  // Registering an action does not open its mode: two actions are known here, yet the stack is
  // empty.
  EXPECT_FALSE(m.back());  // nothing open
  m.open("map");
  m.open("battle");
  EXPECT_FALSE(m.back());  // a mode without a back action swallows the press
  m.open("gemStore");
  EXPECT_TRUE(m.back());
  EXPECT_EQ(ran, (std::vector<std::string>{"gemStore"}));
  m.close("battle");
  // With "battle" closed, "map" is on top and has an action, but its Life is now dead. The press
  // returns false and ran keeps its single entry.
  mapLife->dead = true;
  EXPECT_FALSE(m.back());
  EXPECT_EQ(ran.size(), 1u);
}

// The real game screen past its tutorial, driven by key presses and taps through the driver.
struct Screen {
  // The order matters: the game is registered before its screen is loaded, and the tutorial flags
  // are stored before the load so the screen starts with them set. The game pointer is looked up
  // only after two frames have run.
  Screen() : driver(*e, out) {
    registerGame(*e);
    for (const char* k : {"beatFirstBoss", "Map3TutorialFinished", "gambleTutorialFinished",
                          "InventoryTutorialFinished", "battleTutorialFinished"})
      e->prefs().setInt(k, 1);
    e->loadScreen("Gameplay");
    e.frames(2);
    game = e->scene().find("Game Loop")->getComponent<GameLoop>();
  }
  // A line that fails is reported with its text and the driver's error, but the test goes on,
  // since EXPECT does not stop it.
  void run(const std::string& line) {
    std::string error;
    EXPECT_TRUE(driver.runLine(line, error)) << line << ": " << error;
  }
  // Makes a bare node for the start calls, so a test can begin a battle, gamble or shop without
  // finding such a node on the map. The object is created in the scene; the caller gets only a
  // plain pointer.
  NodeBehavior* node(const std::string& type) {
    auto* n = e->scene().createObject("Node " + type)->addComponent<NodeBehavior>();
    n->nodeType = type;
    return n;
  }

  // Members are built in declaration order, and driver takes both *e and out, so it must stay
  // below them.
  TestEngine e;
  std::ostringstream out;
  tw::Driver driver;
  GameLoop* game = nullptr;
};

TEST(Routing, BackKeyAndTapsGoToTheTopModeOnly) {
  using Setup = std::function<void(Screen&)>;
  const Setup map = [](Screen&) {};
  const Setup paused = [](Screen& t) { t.run("tap pauseBTN"); };
  const Setup inventory = [](Screen& t) { t.run("tap inventoryButton"); };
  const Setup store = [](Screen& t) { t.game->gemStoreScript->StoreSetup("map"); };
  const Setup battle = [](Screen& t) { t.game->battleStart(t.node("enemy")); };
  // Opens the store over a running battle, giving three modes, so the case can tell leaving the
  // top one from leaving both.
  const Setup reviveStore = [](Screen& t) {
    t.game->battleStart(t.node("enemy"));
    t.game->gemStoreScript->StoreSetup("revive");
  };
  const Setup gamble = [](Screen& t) { t.game->gambleStart(t.node("gamble"), false); };
  const Setup shop = [](Screen& t) { t.game->shopStart(t.node("shop")); };
  // After the first roll the gamble's STOP (or KEEP) button shows.
  const Setup gambleRolled = [](Screen& t) {
    t.game->gambleStart(t.node("gamble"), false);
    // The waits separate this state from plain "gamble": without a finished roll the back key
    // would be swallowed instead of leaving.
    t.run("wait 0.5");
    t.run("tap gambleRightBTN");
    t.run("wait 6");
  };
  const Setup shopCompare = [](Screen& t) {
    t.game->shopStart(t.node("shop"));
    t.game->theShopScript->ShopItemCompOpen();
    t.run("wait 0.1");
  };
  // The first-item hint after a gamble, while the inventory tutorial is still to come.
  const Setup hint = [](Screen& t) {
    // Undoes the 1 that Screen stored. It can be done this late because Screen has already loaded
    // the game.
    t.e->prefs().setInt("InventoryTutorialFinished", 0);
    t.game->playerInventory.push_back(item("body", 1, 2, 0, 0, 0, "yes"));
    // Called without a gamble having been started, so the stack goes straight from map to map and
    // hint.
    t.game->gambleClosed(false);
  };
  const Setup tutorialInventory = [](Screen& t) {
    t.e->prefs().setInt("InventoryTutorialFinished", 0);
    t.run("tap inventoryButton");
  };
  // Each row gives a setup, the modes it must lead to, one driver line and the modes expected
  // afterwards. Modes are listed bottom first, so the last one is the one that should get the
  // input.
  const struct {
    const char* what;
    Setup setup;
    Modes before;
    const char* input;
    Modes after;
  } cases[] = {
      {"map: back opens the pause menu", map, {"map"}, "key escape", {"map", "pause"}},
      {"map: pause button", map, {"map"}, "tap pauseBTN", {"map", "pause"}},
      {"pause: back resumes", paused, {"map", "pause"}, "key escape", {"map"}},
      {"pause: resume button", paused, {"map", "pause"}, "tap resumeBTN", {"map"}},
      {"pause: the items button is covered",
       paused,
       {"map", "pause"},
       "tap inventoryButton",
       {"map", "pause"}},
      {"inventory: back closes it, nothing more",
       inventory,
       {"map", "inventory"},
       "key escape",
       {"map"}},
      {"inventory: its button closes it",
       inventory,
       {"map", "inventory"},
       "tap inventoryButton",
       {"map"}},
      // The inventory hides the pause button; a tap where it sits does nothing.
      {"inventory: the pause button is covered",
       inventory,
       {"map", "inventory"},
       "tapat -2.48 1.24",
       {"map", "inventory"}},
      {"inventory tutorial: back is swallowed",
       tutorialInventory,
       {"map", "inventory"},
       "key escape",
       {"map", "inventory"}},
      {"gem store: back leaves it", store, {"map", "gemStore"}, "key escape", {"map"}},
      {"gem store: the map's buttons are covered",
       store,
       {"map", "gemStore"},
       "tap inventoryButton",
       {"map", "gemStore"}},
      {"battle: back does nothing", battle, {"map", "battle"}, "key escape", {"map", "battle"}},
      {"revive store: back leaves the store only",
       reviveStore,
       {"map", "battle", "gemStore"},
       "key escape",
       {"map", "battle"}},
      {"gamble before its first roll: back is swallowed (no STOP button yet)",
       gamble,
       {"map", "gamble"},
       "key escape",
       {"map", "gamble"}},
      {"gamble: back leaves as STOP does", gambleRolled, {"map", "gamble"}, "key escape", {"map"}},
      {"shop: back leaves as the exit does", shop, {"map", "shop"}, "key escape", {"map"}},
      {"shop: the exit button", shop, {"map", "shop"}, "tap exit", {"map"}},
      {"shop compare view: back closes the view first",
       shopCompare,
       {"map", "shop", "shopCompare"},
       "key escape",
       {"map", "shop"}},
      {"shop compare view: its close control",
       shopCompare,
       {"map", "shop", "shopCompare"},
       "tap compareCloseBTN",
       {"map", "shop"}},
      {"hint: back does nothing", hint, {"map", "hint"}, "key escape", {"map", "hint"}},
      {"hint: the items button takes the hint's lock",
       hint,
       {"map", "hint"},
       "tap inventoryButton",
       {"map", "inventory"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new Screen for each row keeps the modes and flags of one case out of the next.
    Screen t;
    c.setup(t);
    // If the setup did not reach its state, the input would prove nothing, so this ends the whole
    // test, later rows included. The check after the input only records a failure and carries on.
    ASSERT_EQ(t.game->modes().modes(), c.before);
    t.run(c.input);
    EXPECT_EQ(t.game->modes().modes(), c.after);
  }
}

// One press must not be handled twice, first closing the inventory and then reaching the map,
// whose own back action opens the pause menu.
TEST(Routing, OneBackPressClosesTheInventoryAndLeavesThePauseMenuShut) {
  Screen t;
  GameLoop* game = t.game;
  t.run("tap inventoryButton");
  ASSERT_TRUE(game->inventoryOpen);
  t.run("key escape");
  EXPECT_FALSE(game->inventoryOpen);
  EXPECT_FALSE(game->paused);
  // Checks where the menu stands as well as the paused flag, so a menu that moved in without
  // setting the flag is caught too.
  EXPECT_EQ(t.e->scene().find("PauseMenu")->transform().position().x, -8.0f);
  EXPECT_TRUE(game->mapObject->activeSelf());
  t.run("key escape");  // the next press is the map's
  EXPECT_TRUE(game->paused);
}

// Modes are opened directly on the stack, not through the game's own start methods, so the flags
// can only be following the stack.
TEST(Routing, FlagsMirrorTheOpenModes) {
  Screen t;
  GameLoop* game = t.game;
  const struct {
    const char* mode;
    // A row naming one flag leaves the second pointer null, which equals no entry of the full list
    // and so adds no expectation.
    GameLoop::Flag GameLoop::*flags[2];
  } cases[] = {
      {"battle", {&GameLoop::inBattle}},
      {"shop", {&GameLoop::inItemShop}},
      {"gamble", {&GameLoop::inGambleScreen}},
      {"inventory", {&GameLoop::inventoryOpen, &GameLoop::inInventoryScreen}},
      {"gemStore", {&GameLoop::inGemStore}},
      {"travel", {&GameLoop::lockedOut}},
      {"hint", {&GameLoop::lockedForLoginReward}},
      {"login", {&GameLoop::lockedForLoginReward}},
      {"pause", {&GameLoop::paused}},
  };
  // Every flag is checked for every mode, so one raised by the wrong mode fails. No row names
  // shopOpen, so it must stay false throughout, even while "shop" is open.
  GameLoop::Flag GameLoop::*all[] = {&GameLoop::inBattle,
                                     &GameLoop::inItemShop,
                                     &GameLoop::inGambleScreen,
                                     &GameLoop::inInventoryScreen,
                                     &GameLoop::inGemStore,
                                     &GameLoop::inventoryOpen,
                                     &GameLoop::shopOpen,
                                     &GameLoop::lockedOut,
                                     &GameLoop::lockedForLoginReward,
                                     &GameLoop::paused};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    game->modes().open(c.mode);
    for (auto flag : all) {
      bool want = flag == c.flags[0] || flag == c.flags[1];
      EXPECT_EQ(bool(game->*flag), want);
    }
    // Closing before the next row matters because "hint" and "login" share a flag: it must drop
    // after the first to show that the second raises it.
    game->modes().close(c.mode);
    for (auto flag : all) EXPECT_FALSE(game->*flag);
  }
}

}  // namespace
