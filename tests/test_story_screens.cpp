// The screens around the game (start, splash, title) and the pause menu; the cutscenes are
// test_cutscenes.cpp.
#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "app/App.h"
#include "core/GameLoop.h"
#include "loot/GemStore.h"
#include "platform/Animator.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "presentation/AudioManager.h"
#include "story/PauseMenu.h"
#include "story/SplashScreenBehavior.h"
#include "story/TitleBehavior.h"

namespace {

// Runs the whole game in a test engine. The screens are registered in the constructor, before any
// SetUp, so the derived Pause fixture can load one from its own SetUp.
class StoryScreens : public ::testing::Test {
 protected:
  StoryScreens() { registerGame(*e); }
  tw::Preferences& prefs() { return e->prefs(); }
  tw::GameObject* find(const std::string& name) { return e->scene().find(name); }
  // The two frames let the new screen settle; for "Start" they are also enough for it to hand over
  // to "Splash".
  void load(const std::string& screen) {
    e->loadScreen(screen);
    e.frames(2);
  }
  // Counts in frames at 60 a second. Adding 0.5 rounds to the nearest frame, so 0.15 gives 9 even
  // if the float product falls just short of it.
  void seconds(float s) { e.frames(int(s * 60.0f + 0.5f)); }
  // Press and release get a frame each, so a tap moves the clock on by two frames.
  void tap() {
    e->input().pointerDown({640, 360});
    e.frames(1);
    e->input().pointerUp({640, 360});
    e.frames(1);
  }
  TestEngine e;
};

TEST_F(StoryScreens, SplashPlacesTheLogoByTheShapeOfTheOutput) {
  // The camera's aspect follows the output between 4:3 and 21:9 and is clamped beyond.
  struct Case {
    int w, h;
    float x;
  };
  // The ratios fall into three positions: 1.33 gives 1.75, 1.5 and 1.6 give 1.98, and 1.7 upwards
  // gives 2.45. The last two rows test the clamp: 1.0 is treated as 4:3, and 3.0 as 21:9.
  const Case cases[] = {{1500, 1000, 1.98f}, {1600, 1000, 1.98f}, {1700, 1000, 2.45f},
                        {1920, 1080, 2.45f}, {1330, 1000, 1.75f}, {1024, 768, 1.75f},
                        {2340, 1080, 2.45f}, {1000, 1000, 1.75f}, {3000, 1000, 2.45f}};
  load("Splash");
  auto* splash = find("Splash")->getComponent<SplashScreenBehavior>();
  tw::GameObject* logo = splash->studioLogo.get();
  ASSERT_NE(logo, nullptr);
  // Taken before the loop, since setUpUI may move the logo sideways but never up or down.
  const float y = logo->transform().position().y;
  for (const Case& c : cases) {
    e->outputWidth = c.w;
    e->outputHeight = c.h;
    splash->setUpUI();
    EXPECT_NEAR(logo->transform().position().x, c.x, 1e-4f) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(logo->transform().position().y, y);
  }
}

TEST_F(StoryScreens, StartLeadsToSplashAndTheSplashToTheTitleAfterThreeSeconds) {
  load("Start");
  EXPECT_EQ(e->currentScreen(), "Splash");
  // Brackets the three seconds, which are 180 frames: 174 frames here must be too few, and 12 more
  // must be enough. The two frames spent in load fit within that margin.
  seconds(2.9f);
  EXPECT_EQ(e->currentScreen(), "Splash");
  seconds(0.2f);
  EXPECT_EQ(e->currentScreen(), "Title");
}

TEST_F(StoryScreens, FirstTapOnTheTitleSendsANewPlayerToTheIntroOnce) {
  load("Title");
  EXPECT_NE(find("AudioManager(Clone)"), nullptr);
  tap();
  EXPECT_EQ(find("Logo")->getComponent<tw::Animator>()->currentState(), "logoTrans");
  seconds(0.2f);
  tap();  // a second press neither loads again nor pushes the load back
  // By now 25 frames have run since the first press but only 11 since the second, so a delay
  // restarted by the second tap would show up as a late load.
  seconds(0.15f);
  EXPECT_EQ(e->currentScreen(), "Cutscenes");
  // The title stored "intro"; the cutscene screen plays it and stores what follows it.
  EXPECT_NE(find("gameIntro"), nullptr);
  EXPECT_EQ(prefs().getString("playScene"), "worldIntro");
  EXPECT_EQ(prefs().getInt("worldLevel"), 1);
  EXPECT_EQ(prefs().getInt("firstTimeRun"), 1);
}

TEST_F(StoryScreens, ReturningPlayerGoesFromTheTitleToTheGame) {
  // Both values are set before the title loads. "ending" differs from what a new player would get,
  // so the last check shows that the title left it alone.
  prefs().setInt("firstTimeRun", 1);
  prefs().setString("playScene", "ending");
  load("Title");
  tap();
  seconds(0.45f);
  EXPECT_EQ(e->currentScreen(), "Gameplay");
  EXPECT_EQ(prefs().getString("playScene"), "ending");
}

TEST_F(StoryScreens, BackKeyOnTheTitleQuits) {
  load("Title");
  EXPECT_FALSE(e->quitRequested());
  e->input().keyDown("escape");
  e.frames(1);
  // Quitting is a request that the engine records, so the test can read it and carry on.
  EXPECT_TRUE(e->quitRequested());
}

class Pause : public StoryScreens {
 protected:
  void SetUp() override {
    // The pause button refuses to open the menu until this is set, as
    // NothingOpensWhileAnotherModeHoldsThePlayer checks.
    prefs().setInt("Map3TutorialFinished", 1);
    load("Gameplay");
    game = find("Game Loop")->getComponent<GameLoop>();
    button = find("pauseBTN")->getComponent<PauseButtonBehavior>();
    menu = find("PauseMenu");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use these
    // pointers without checking them.
    ASSERT_TRUE(game && button && menu);
  }
  // The menu is hidden by moving it away, to x = -8, not by switching it off. The comparison is
  // exact, so any place other than 0 counts as hidden.
  bool menuShown() const { return menu->transform().position().x == 0.0f; }
  // Sends no key release, so two calls in a row must still count as two presses.
  void escape() {
    e->input().keyDown("escape");
    e.frames(1);
  }
  GameLoop* game = nullptr;
  PauseButtonBehavior* button = nullptr;
  tw::GameObject* menu = nullptr;
};

TEST_F(Pause, BackKeyTogglesTheMenuAndTheMap) {
  escape();
  EXPECT_TRUE(game->paused);
  EXPECT_TRUE(menuShown());
  EXPECT_FALSE(game->mapObject->activeSelf());
  escape();
  EXPECT_FALSE(game->paused);
  EXPECT_EQ(menu->transform().position().x, -8.0f);
  EXPECT_TRUE(game->mapObject->activeSelf());
}

TEST_F(Pause, NothingOpensWhileAnotherModeHoldsThePlayer) {
  // The modes behind inventoryOpen, inGambleScreen, inGemStore, inItemShop, lockedOut,
  // lockedForLoginReward (the hint and the login screen) and inBattle.
  const char* modes[] = {"inventory", "gamble", "gemStore", "shop",
                         "travel",    "hint",   "login",    "battle"};
  // Shows that the button works before any mode is open, so a refusal in the loop comes from the
  // mode under test.
  EXPECT_TRUE(button->allowed());
  for (const char* mode : modes) {
    game->modes().open(mode);
    button->onPress();
    EXPECT_FALSE(game->paused) << mode;
    // Closed before the next one opens, so that one mode at a time is tested.
    game->modes().close(mode);
  }
  // Waiting for the store is a flag of its own, not a mode, and has to block the menu by itself.
  game->gemStoreScript->waitingForStore = true;
  button->onPress();
  EXPECT_FALSE(game->paused);
  game->gemStoreScript->waitingForStore = false;
  // Changed long after the screen loaded, so the button has to read the stored value at each
  // press.
  prefs().setInt("Map3TutorialFinished", 0);
  button->onPress();
  EXPECT_FALSE(game->paused);
  EXPECT_FALSE(menuShown());
  prefs().setInt("Map3TutorialFinished", 1);
  // With every obstacle removed the same press works, which proves that none of the modes left a
  // lock behind.
  button->onPress();
  EXPECT_TRUE(game->paused);
}

TEST_F(Pause, LeavingTheAppPausesOnTheMapButNotInBattle) {
  game->modes().open("battle");
  // No frame runs between these calls and the checks, so the pause has to happen inside setFocus.
  // Coming back must not pause the game either.
  e->setFocus(false);
  e->setFocus(true);
  EXPECT_FALSE(game->paused);
  game->modes().close("battle");
  e->setFocus(false);
  EXPECT_TRUE(game->paused);
  e->setFocus(true);  // already paused: stays so
  EXPECT_TRUE(game->paused);
  EXPECT_TRUE(menuShown());
}

TEST_F(Pause, MenuButtonsResumeMuteAndQuit) {
  button->onPress();
  auto* mute = find("muteBTN");
  auto* label = mute->getComponentInChildren<tw::TextLabel>();
  ASSERT_TRUE(game->audioManager);
  EXPECT_EQ(label->text, "MUTE");
  // Calls the button's handler directly, so the result does not depend on where the button is
  // drawn. The label names what the next press will do, so it reads UNMUTE while the sound is off.
  mute->getComponent<MenuButtonBehavior>()->onPress();
  EXPECT_TRUE(game->audioManager->muted);
  EXPECT_EQ(label->text, "UNMUTE");
  mute->getComponent<MenuButtonBehavior>()->onPress();
  EXPECT_FALSE(game->audioManager->muted);
  EXPECT_EQ(label->text, "MUTE");

  find("resumeBTN")->getComponent<MenuButtonBehavior>()->onPress();
  EXPECT_FALSE(game->paused);
  EXPECT_FALSE(menuShown());
  find("quitBTN")->getComponent<MenuButtonBehavior>()->onPress();
  // No frame has run since the press, so the title is still pending, not current.
  EXPECT_EQ(e->pendingScreen(), "Title");
}

TEST_F(Pause, SpeedButtonCyclesThroughTheSpeedsAndNamesTheOneRunning) {
  button->onPress();
  auto* speed = find("speedBTN");
  ASSERT_TRUE(speed);
  auto* label = speed->getComponentInChildren<tw::TextLabel>();
  EXPECT_EQ(label->text, "Speed 1\u00d7");
  const struct {
    const char* caption;
    int percent;
  } rows[] = {{"Speed 1.5\u00d7", 150}, {"Speed 2\u00d7", 200}, {"Speed 1\u00d7", 100}};
  // The rows are in press order from the starting speed of 100: 150, then 200, then back to 100.
  // Caption, engine speed and stored setting must agree after each press.
  for (const auto& row : rows) {
    speed->getComponent<MenuButtonBehavior>()->onPress();
    EXPECT_EQ(label->text, row.caption);
    EXPECT_EQ(e->gameSpeedPercent(), row.percent);
    EXPECT_EQ(prefs().getInt("gameSpeed"), row.percent);
  }
  EXPECT_TRUE(game->paused);  // the menu stays open
}

TEST_F(Pause, CheatSwitchWinsTheLevelInsteadOfPausing) {
  game->cheatsACTIVE = true;
  // Goes through pressed(), where the tests above call onPress(). The won level shows as the
  // cutscene screen waiting to load, with the menu still closed.
  button->pressed();
  EXPECT_FALSE(game->paused);
  EXPECT_FALSE(menuShown());
  EXPECT_EQ(e->pendingScreen(), "Cutscenes");
}

}  // namespace
