// The gem store and the rewarded video: what the video pays and when, the store's exits, and a
// reward that survives the game being closed before it was paid.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>

#include "TestEngine.h"
#include "app/Driver.h"
#include "core/GameLoop.h"
#include "loot/GemStore.h"
#include "platform/Graphics.h"
#include "platform/Preferences.h"
#include "platform/QueuedRewardedVideo.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "screens/Screens.h"

namespace {

// The game screen past its tutorial, with the video service replaced by reports the test
// pushes itself.
struct Store {
  explicit Store(std::filesystem::path dir = {}) : e(1, dir), driver(*e, out) {
    registerGame(*e);
    for (const char* k : {"beatFirstBoss", "Map3TutorialFinished", "gambleTutorialFinished",
                          "InventoryTutorialFinished", "battleTutorialFinished"})
      e->prefs().setInt(k, 1);
    // A run of 10 gems, continued on every later start in the same folder.
    if (e->prefs().getInt("wipeData") != 1) e->prefs().setInt("gems", 10);
    e->prefs().setInt("wipeData", 1);
    video().replaceService(nullptr);
    e->loadScreen("Gameplay");
    e.frames(2);
    game = e->scene().find("Game Loop")->getComponent<GameLoop>();
    store = game->gemStoreScript.get();
  }
  tw::QueuedRewardedVideo& video() { return *e->services().rewardedVideo; }
  void report(const char* kind) {
    video().push({kind, {}, 1});
    e.frames(1);
  }
  void run(const std::string& line) {
    std::string error;
    EXPECT_TRUE(driver.runLine(line, error)) << line << ": " << error;
  }
  std::string pending() { return e->prefs().getString("pendingVideoReward"); }
  tw::Vec3 camera() { return e->mainCamera()->transform().position(); }
  // Opens the store from the map with a video ready and starts it.
  void startVideo() {
    run("tap MapStoreButton");
    report("loaded");
    run("tap StoreAdButton");
    ASSERT_TRUE(store->waitingForStore);
  }

  TestEngine e;
  std::ostringstream out;
  tw::Driver driver;
  GameLoop* game = nullptr;
  GemStore* store = nullptr;
};

TEST(GemStore, AWatchedVideoPaysFourGemsOnceItHasClosed) {
  Store t;
  t.startVideo();
  t.report("opened");
  t.report("rewarded");
  // Earned and stored, not paid until the video closes.
  EXPECT_EQ(t.game->gemCount, 10);
  EXPECT_EQ(t.pending(), "gems");
  t.report("closed");
  EXPECT_EQ(t.game->gemCount, 14);
  EXPECT_EQ(t.e->prefs().getInt("gems"), 14);
  EXPECT_EQ(t.pending(), "");
  EXPECT_FALSE(t.store->waitingForStore);
  EXPECT_FALSE(t.store->loadingScreen);
  EXPECT_NE(t.e->scene().find("GemFanfare(Clone)"), nullptr);
  // A second close, or one more frame, pays nothing more.
  t.report("closed");
  EXPECT_EQ(t.game->gemCount, 14);
}

TEST(GemStore, AVideoClosedBeforeItsRewardPaysNothing) {
  Store t;
  t.startVideo();
  t.report("opened");
  t.report("closed");
  EXPECT_EQ(t.game->gemCount, 10);
  EXPECT_EQ(t.pending(), "");
  EXPECT_FALSE(t.store->waitingForStore);
  EXPECT_FALSE(t.store->loadingScreen);
  // A video that failed to load ends the wait the same way.
  t.report("loaded");
  t.run("tap StoreAdButton");
  t.report("failedToLoad");
  EXPECT_EQ(t.game->gemCount, 10);
  EXPECT_FALSE(t.store->waitingForStore);
}

TEST(GemStore, LeavingIsRefusedWhileWaitingForAVideo) {
  Store t;
  t.startVideo();
  t.run("key escape");
  t.run("tap StoreExitButton");
  EXPECT_EQ(t.game->modes().top(), "gemStore");
  t.run("tap StoreAdButton");  // a second video is refused too
  t.report("rewarded");
  t.report("closed");
  EXPECT_EQ(t.game->gemCount, 14);
  t.run("tap StoreExitButton");
  EXPECT_EQ(t.game->modes().top(), "map");
  EXPECT_EQ(t.game->mapObject->transform().position().y, 0.0f);
}

TEST(GemStore, VideoButtonsFollowWhetherAVideoIsLoaded) {
  Store t;
  t.run("tap MapStoreButton");
  EXPECT_EQ(t.store->storeAdButtonText->text, "Ad  Loading");
  EXPECT_EQ(t.store->storeAdButtonRenderer->sprite, t.store->greyBTN);
  t.report("loaded");
  EXPECT_EQ(t.store->storeAdButtonText->text, "View  Ad");
  EXPECT_EQ(t.store->storeAdButtonRenderer->sprite, t.store->yellowBTN);
  // No video loaded: the tap asks for one and ends at once, nothing paid.
  t.video().replaceService(nullptr);
  t.store->setButtonsForAds();
  t.run("tap StoreAdButton");
  EXPECT_FALSE(t.store->waitingForStore);
  EXPECT_FALSE(t.store->loadingScreen);
}

TEST(GemStore, EachEntryPointPlacesTheStoreAndCameraAndLeavingGivesThemBack) {
  const struct {
    const char* from;
    tw::Vec3 store, camera, cameraAfter;
  } cases[] = {
      {"map", {0, 0, 0}, {0, 0, -10}, {0, 0, -10}},
      {"gamble", {0, 0, 0}, {0, 0, -10}, {0, 0, -10}},
      {"battle", {0, -6, 0}, {0, -6, -10}, {0, 0, -10}},
      {"revive", {0, -6, 0}, {0, -6, -10}, {0, 0, -10}},
      {"login", {-13, -13, 0}, {-13, -13, -10}, {-10, -10, -10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    Store t;
    t.store->StoreSetup(c.from);
    EXPECT_EQ(t.store->enteredStoreFrom, c.from);
    EXPECT_EQ(t.store->transform().position(), c.store);
    EXPECT_EQ(t.camera(), c.camera);
    EXPECT_TRUE(t.game->inGemStore);
    EXPECT_FALSE(t.game->pauseBTN->activeSelf());
    t.run("tap StoreExitButton");
    EXPECT_FALSE(t.game->inGemStore);
    EXPECT_EQ(t.camera(), c.cameraAfter);
    EXPECT_EQ(t.store->transform().position(), (tw::Vec3{0, -6, 0}));
  }
}

TEST(GemStore, TheMapsCounterHidesTheMapAndLeavingBringsItBack) {
  Store t;
  t.run("tap MapStoreButton");
  EXPECT_EQ(t.store->enteredStoreFrom, "map");
  EXPECT_EQ(t.game->mapObject->transform().position(), (tw::Vec3{-6, 6, 0}));
  auto* button = t.e->scene().find("MapStoreButton");
  EXPECT_EQ(button->transform().localScale.x, 0.0f);
  t.run("key escape");
  EXPECT_EQ(t.game->mapObject->transform().position().x, 0.0f);
  EXPECT_EQ(t.game->mapObject->transform().position().y, 0.0f);
  EXPECT_EQ(button->transform().localScale.x, 1.0f);
  EXPECT_TRUE(t.game->pauseBTN->activeSelf());
  EXPECT_EQ(t.game->modes().modes(), (std::vector<std::string>{"map"}));
}

TEST(GemStore, ARewardEarnedBeforeTheGameClosedIsPaidOnceOnTheNextStart) {
  const auto dir = freshTempDir("store-crash");
  {
    Store t(dir);
    t.startVideo();
    t.report("rewarded");
    EXPECT_EQ(t.pending(), "gems");
    // The game dies here: the close never comes.
    t.e.dir.clear();  // keep the data folder for the next start
  }
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    Store t(dir);
    EXPECT_EQ(t.game->gemCount, 14);
    EXPECT_EQ(t.e->prefs().getInt("gems"), 14);
    EXPECT_EQ(t.pending(), "");
    t.e.dir.clear();
  }
  std::filesystem::remove_all(dir);
}

TEST(GemStore, AStoredRewardIsPaidByItsKindAndAnUnknownOneIsDropped) {
  const struct {
    const char* stored;
    int gems;
    int revives;
  } cases[] = {{"gems", 14, 0}, {"revive", 10, 1}, {"lots", 10, 0}, {"", 10, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const auto dir = freshTempDir("store-left");
    {
      TestEngine seed(1, dir);
      seed->prefs().setString("pendingVideoReward", c.stored);
      seed->prefs().setInt("revivesAvailable", 0);
      seed.dir.clear();
    }
    Store t(dir);
    EXPECT_EQ(t.game->gemCount, c.gems);
    EXPECT_EQ(t.e->prefs().getInt("revivesAvailable"), c.revives);
    EXPECT_EQ(t.pending(), "");
  }
}

// A service that reports from its own thread, as the phone's does.
struct ThreadVideo : tw::RewardedVideo {
  void load(const std::string&) override {
    std::thread([this] { onLoaded(); }).join();
  }
  bool isLoaded() const override { return false; }
  void show() override {}
};

TEST(RewardedVideoQueue, ReportsReachTheHandlersOnlyAtFrameStartInOrder) {
  tw::QueuedRewardedVideo video(std::make_unique<ThreadVideo>());
  std::vector<std::string> seen;
  video.onLoaded = [&] { seen.push_back("loaded"); };
  video.onClosed = [&] { seen.push_back("closed"); };
  video.load("unit");
  video.push({"closed", {}, 0});
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(video.isLoaded());
  video.deliver();
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "closed"}));
  EXPECT_TRUE(video.isLoaded());
  video.show();
  EXPECT_FALSE(video.isLoaded());  // a video is used up once shown
}

}  // namespace
