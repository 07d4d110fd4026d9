/*
 * Exercises the platform services through their public calls: audio devices, rewarded video,
 * notifications, the trusted clock, usage events and the desktop bundle of them. Tests that need
 * stored state run on a fixture with a temporary database, and reopen it to act as a restart of
 * the game. Time is faked where the service lets it be passed in (advance(), tick(), a clock
 * function or a fake device). Where a service runs on its own thread, the tests poll with a time
 * limit instead.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "platform/Audio.h"
#include "platform/Database.h"
#include "platform/Preferences.h"
#include "platform/RewardedVideo.h"
#include "platform/Services.h"

using namespace tw;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Holds two samples for each frame, so one second at rate 1000 is 2000 samples and still lasts one
// second.
ClipPtr makeClip(float seconds, int rate = 1000) {
  return std::make_shared<AudioClip>(
      "tone", std::vector<std::int16_t>(std::size_t(seconds * float(rate)) * 2, 1000), rate);
}

// Opens the mixer device with SDL_AUDIODRIVER set, then puts the variable back as it was.
std::unique_ptr<AudioDevice> withAudioDriver(const char* driver) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // Copied into a string because the pointer from getenv may no longer be valid once setenv has
  // changed the variable.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  ::setenv("SDL_AUDIODRIVER", driver, 1);
  auto device = makeMixerAudioDevice();
  if (saved) {
    ::setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
  } else {
    ::unsetenv("SDL_AUDIODRIVER");
  }
  return device;
}

// Polls for up to two seconds: the service threads and the mixer run on their own clocks.
template <class Pred>
bool waitFor(Pred pred) {
  // The predicate runs again after the loop, so it must give the same answer when asked twice.
  // That last call also tells success from a timeout.
  for (int i = 0; i < 2000 && !pred(); ++i) std::this_thread::sleep_for(1ms);
  return pred();
}

// A fresh preference store in its own temporary file.
class PrefsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's
    // directory. SetUp still clears it first, in case an earlier process with the same id left
    // files behind.
    dir_ = fs::temp_directory_path() /
           ("tw_services_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    reopen();
  }
  void TearDown() override {
    // The preferences were built on a reference to the database, so they go first. The directory
    // is removed once both are closed.
    prefs_.reset();
    db_.reset();
    fs::remove_all(dir_);
  }
  // Same file, new objects: what a restart of the game sees.
  void reopen() {
    // The old pair is destroyed before the file is opened again, so the new objects can know only
    // what reached the disk. A reference taken from prefs() before this call is dangling
    // afterwards.
    prefs_.reset();
    db_.reset();
    db_ = std::make_unique<Database>(dir_ / "store.db");
    prefs_ = std::make_unique<Preferences>(*db_);
  }
  Preferences& prefs() { return *prefs_; }
  fs::path dir_;
  // Declared before prefs_ so that default destruction, which runs in reverse, also ends the
  // preferences first.
  std::unique_ptr<Database> db_;
  std::unique_ptr<Preferences> prefs_;
};

}  // namespace

TEST(SilentAudio, OneShotClipEndsAfterItsLengthLoopKeepsPlaying) {
  auto device = makeSilentAudioDevice();
  EXPECT_FALSE(device->hasOutput());
  auto once = device->createSource();
  auto looped = device->createSource();
  once->setClip(makeClip(1.0f));
  looped->setClip(makeClip(1.0f));
  looped->setLoop(true);
  looped->setVolume(0.25f);
  looped->setMute(true);

  // The array only borrows the sources; the unique_ptrs above still own them.
  std::array<AudioSource* const, 2> both{once.get(), looped.get()};
  device->playTogether(both);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_TRUE(looped->isPlaying());

  once->playOneShot(makeClip(5.0f));  // layered, does not touch the main clip
  // Nine steps reach 0.9 s, inside the 1 s clip. The 0.15 s step then passes its end at 1.05 s,
  // and the 5 s one-shot layered on the same source does not keep isPlaying() true.
  for (int i = 0; i < 9; ++i) device->advance(0.1f);
  EXPECT_TRUE(once->isPlaying());
  device->advance(0.15f);
  EXPECT_FALSE(once->isPlaying());
  // Three more seconds bring the looped source to 4.05 s, several times its clip's length.
  for (int i = 0; i < 30; ++i) device->advance(0.1f);
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_FLOAT_EQ(looped->volume(), 0.25f);
  EXPECT_TRUE(looped->mute());
  EXPECT_TRUE(looped->loop());

  looped->stop();
  EXPECT_FALSE(looped->isPlaying());
  once->setClip(nullptr);
  once->play();  // nothing to play
  EXPECT_FALSE(once->isPlaying());
}

TEST(MixerAudio, UnknownDriverFallsBackToSilent) {
  auto device = withAudioDriver("nosuchdriver");
  ASSERT_TRUE(device);
  EXPECT_FALSE(device->hasOutput());
  // Without output a source can still be created and reports that it plays, so game code needs no
  // separate path for a machine without sound.
  auto source = device->createSource();
  source->setClip(makeClip(0.5f));
  source->play();
  EXPECT_TRUE(source->isPlaying());
}

TEST(MixerAudio, DummyDriverPlaysAndKeepsState) {
  auto device = withAudioDriver("dummy");
  ASSERT_TRUE(device);
  // Without the dummy driver the checks below would run on a device without output and prove
  // nothing about the mixer.
  if (!device->hasOutput()) GTEST_SKIP() << "dummy audio driver not available";

  auto a = device->createSource();
  auto b = device->createSource();
  auto clip = makeClip(2.0f, 22050);  // converted to the opened rate
  a->setClip(clip);
  b->setClip(clip);
  a->setLoop(true);
  b->setVolume(0.5f);
  b->setMute(true);
  std::array<AudioSource* const, 2> both{a.get(), b.get()};
  device->playTogether(both);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  EXPECT_FLOAT_EQ(b->volume(), 0.5f);
  EXPECT_TRUE(b->mute());
  a->playOneShot(makeClip(0.2f));
  // Stopping one source ends its playing state at once, even with a one-shot just layered on it,
  // and leaves alone the source started in the same playTogether() call.
  a->stop();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());

  // A clip played once ends by itself.
  auto shortOne = device->createSource();
  shortOne->setClip(makeClip(0.05f));
  shortOne->play();
  EXPECT_TRUE(waitFor([&] { return !shortOne->isPlaying(); }));

  // Sources that outlive the device keep their state and stop playing.
  device.reset();
  EXPECT_FALSE(b->isPlaying());
  EXPECT_FLOAT_EQ(b->volume(), 0.5f);
}

TEST(RewardedVideo, StandInReportsLoadThenPlayInOrder) {
  DesktopRewardedVideo video({.loadDelay = 1ms, .playTime = 1ms, .rewardAmount = 4});
  std::mutex m;
  std::vector<std::string> events;  // handlers run on the service thread
  // Handlers append from the service thread while the test thread reads, so the list is touched
  // only under the mutex.
  auto note = [&](std::string e) {
    std::lock_guard lock(m);
    events.push_back(std::move(e));
  };
  std::atomic<bool> loaded{false}, closed{false};
  // The event is noted before the flag is set, so a test thread that sees the flag also finds the
  // event in the list. onClosed keeps the same order.
  video.onLoaded = [&] { note("loaded"), loaded = true; };
  video.onOpened = [&] { note("opened"); };
  video.onStarted = [&] { note("started"); };
  video.onRewarded = [&](const std::string&, double amount) {
    note("rewarded " + std::to_string(int(amount)));
  };
  video.onClosed = [&] { note("closed"), closed = true; };

  // Had this call counted, an extra "opened" would break the exact list compared at the end.
  video.show();  // nothing loaded yet: ignored
  video.load("unit-from-settings");
  ASSERT_TRUE(waitFor([&] { return loaded.load(); }));
  EXPECT_TRUE(video.isLoaded());
  video.show();
  EXPECT_FALSE(video.isLoaded());  // used up
  // "closed" is the last event expected, so the list is complete once this flag is set.
  ASSERT_TRUE(waitFor([&] { return closed.load(); }));
  std::lock_guard lock(m);
  EXPECT_EQ(events,
            (std::vector<std::string>{"loaded", "opened", "started", "rewarded 4", "closed"}));
}

TEST(RewardedVideo, FailModeReportsFailedToLoad) {
  DesktopRewardedVideo video({.loadDelay = 1ms, .failToLoad = true});
  std::atomic<bool> failed{false}, loaded{false};
  // Set only when a reason comes with the failure, so the wait below checks for the text as well.
  video.onFailedToLoad = [&](const std::string& reason) { failed = !reason.empty(); };
  video.onLoaded = [&] { loaded = true; };
  video.load("");
  ASSERT_TRUE(waitFor([&] { return failed.load(); }));
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(video.isLoaded());
}

// A video still loading for a day: closing the game must not wait for it. The video goes on
// its own thread, so a destructor that waits shows as a thread that never finishes.
TEST(RewardedVideo, DestructorDoesNotWaitForTheVideo) {
  auto video = std::make_unique<DesktopRewardedVideo>(DesktopVideoOptions{.loadDelay = 24h});
  video->load("x");
  // Shared with the closing thread, which may be detached and write the flag after this test has
  // returned.
  auto gone = std::make_shared<std::atomic<bool>>(false);
  std::thread closing([gone, v = std::move(video)]() mutable {
    v.reset();
    *gone = true;
  });
  const bool finished = waitFor([&] { return gone->load(); });
  EXPECT_TRUE(finished) << "the destructor waits for the video's load";
  // Joining a stuck thread would hang the run for the length of the load, and destroying a
  // std::thread that is still joinable ends the process, so an unfinished one is detached.
  if (finished)
    closing.join();
  else
    closing.detach();
}

using NotificationsTest = PrefsFixture;

TEST_F(NotificationsTest, PersistAcrossRestartFireOnceAndCancel) {
  std::int64_t now = 1'000'000;
  auto clock = [&] { return now; };
  {
    DesktopNotifications n(prefs(), clock);
    n.initialise();
    // Replaced by the next call, which uses the same id 1; only one entry is left after the
    // restart.
    n.schedule(100, "Old", "replaced", 1);
    n.schedule(4 * 3600, "Rudur Uzav!", "A magic chest is ready to be opened!", 1);
    n.schedule(50, "Other", "cancelled", 2);
    n.cancel(2);
  }
  reopen();
  DesktopNotifications n(prefs(), clock);
  n.initialise();
  ASSERT_EQ(n.pending().size(), 1u);
  // The delay is 14400 s from now = 1000000, so nothing shows at 1014399 and the notification
  // shows at 1014400. A later tick returns nothing, as each notification is shown once.
  EXPECT_TRUE(n.tick(now + 4 * 3600 - 1).empty());
  const auto shown = n.tick(now + 4 * 3600);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Rudur Uzav!");
  EXPECT_EQ(shown[0].text, "A magic chest is ready to be opened!");
  EXPECT_TRUE(n.tick(now + 5 * 3600).empty());
  reopen();
  // Having been shown is stored too: a restart does not bring the notification back.
  EXPECT_TRUE(DesktopNotifications(prefs(), clock).pending().empty());
}

TEST_F(NotificationsTest, DamagedStoredListIsDropped) {
  // JSON cut off in the middle. The list must start empty and still accept new entries.
  prefs().setString(DesktopNotifications::kKey, "[{\"id\":");
  DesktopNotifications n(prefs());
  n.initialise();
  EXPECT_TRUE(n.pending().empty());
  n.schedule(1, "t", "x", 3);
  EXPECT_EQ(n.pending().size(), 1u);
}

namespace {

// A device whose clock, time since boot and boot id the test sets.
struct FakeDevice {
  // A fixed start, so that results do not depend on the real date.
  std::chrono::system_clock::time_point wall{std::chrono::hours(24 * 365 * 50)};
  std::chrono::nanoseconds sinceBoot{10s};
  std::string boot = "boot-1";
  // The functions capture this and read the fields at each call, so a running clock sees later
  // changes. The FakeDevice must outlive any clock made from it.
  TrustedClockSources sources() {
    return {[this] { return wall; }, [this] { return sinceBoot; }, [this] { return boot; }};
  }
  // Real time passing moves both clocks together. Tests change wall alone to act as a player
  // setting the device's clock.
  void run(std::chrono::nanoseconds d) {
    wall += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
    sinceBoot += d;
  }
  // Time since boot falls back to 1 s while wall stays as it is; the caller shifts it separately.
  void reboot(std::string id) {
    boot = std::move(id);
    sinceBoot = 1s;
  }
};

}  // namespace

using TrustedClockTest = PrefsFixture;

TEST_F(TrustedClockTest, DeviceClockChangesWithinABootHaveNoEffect) {
  FakeDevice dev;
  const auto start = dev.wall;
  {
    TrustedClock clock(prefs(), dev.sources());
    EXPECT_EQ(clock.now(), start);
    dev.run(60s);
    dev.wall -= 24h;  // player sets the clock back
    EXPECT_EQ(clock.now(), start + 60s);
    dev.wall += 48h;  // and forward
    dev.run(30s);
    EXPECT_EQ(clock.now(), start + 90s);
  }
  // A restart of the game in the same boot keeps the anchor.
  reopen();
  dev.run(10s);
  TrustedClock again(prefs(), dev.sources());
  // The wall clock is now a net 24 h ahead, yet only the time run counts: 60 + 30 + 10 = 100 s.
  // The anchor therefore comes from the store, not from the device's clock at start.
  EXPECT_EQ(again.now(), start + 100s);
}

TEST_F(TrustedClockTest, RebootWithEarlierClockNeverGoesBack) {
  struct Case {
    const char* name;
    std::string newBoot;
    std::chrono::hours wallShift;
  };
  const Case cases[] = {{"new boot id, clock set back", "boot-2", -48h},
                        {"same boot id but time since boot went back", "boot-1", -48h}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store, so what the previous case saved is removed first.
    prefs().deleteKey(TrustedClock::kLastKey);
    prefs().deleteKey(TrustedClock::kBootKey);
    FakeDevice dev;
    std::chrono::system_clock::time_point before;
    {
      TrustedClock clock(prefs(), dev.sources());
      clock.now();
      dev.run(1h);
      before = clock.now();
    }
    reopen();
    // Time since boot drops from 3610 s to 1 s, which is the only sign of a reboot in the case
    // that keeps its boot id. The wall clock lands 47 h before the start, so following it would go
    // back.
    dev.reboot(c.newBoot);
    dev.wall += c.wallShift;
    TrustedClock after(prefs(), dev.sources());
    EXPECT_GE(after.now(), before);
    dev.run(5s);
    // The clock must also keep running after the reboot, not stand still at the last stored time.
    EXPECT_GE(after.now(), before + 5s);
  }
}

TEST_F(TrustedClockTest, RebootWithLaterClockFollowsIt) {
  FakeDevice dev;
  { TrustedClock(prefs(), dev.sources()).now(); }
  dev.reboot("boot-2");
  dev.wall += 72h;
  EXPECT_EQ(TrustedClock(prefs(), dev.sources()).now(), dev.wall);
}

TEST_F(TrustedClockTest, ARebootWhileRunningAnchorsOnTheNewBoot) {
  // Time since boot going back under a running clock: it anchors again, never going back.
  const struct {
    const char* name;
    std::chrono::hours wallShift;
    bool followsDevice;
  } cases[] = {{"clock later after the reboot", 72h, true},
               {"clock earlier after the reboot", -48h, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prefs().deleteKey(TrustedClock::kLastKey);
    prefs().deleteKey(TrustedClock::kBootKey);
    FakeDevice dev;
    TrustedClock clock(prefs(), dev.sources());
    clock.now();
    dev.run(1h);
    const auto before = clock.now();
    // The same clock object lives through this reboot, so it must notice the change inside now(),
    // not only when built.
    dev.reboot("boot-2");
    dev.wall += c.wallShift;
    const auto after = clock.now();
    EXPECT_GE(after, before);
    if (c.followsDevice) {
      // With the wall clock 72 h later there is no risk of going back, so the device's time is
      // taken exactly. In the other case only the lower bound above is checked.
      EXPECT_EQ(after, dev.wall);
    }
    dev.run(30s);
    EXPECT_EQ(clock.now(), after + 30s);
  }
}

TEST_F(TrustedClockTest, DamagedStoredTimeIsIgnored) {
  prefs().setString(TrustedClock::kLastKey, "12abc");
  prefs().setString(TrustedClock::kAnchorWallKey, "");
  FakeDevice dev;
  TrustedClock clock(prefs(), dev.sources());
  // The damaged values leave the clock where an empty store would: at the device's own time.
  EXPECT_EQ(clock.now(), dev.wall);
}

using UsageEventsTest = PrefsFixture;

TEST_F(UsageEventsTest, AppendJsonLinesAndSurviveWriteFailure) {
  const fs::path file = dir_ / "usage_events.jsonl";
  // A fixed time text lets whole lines be compared.
  FileUsageEvents events(file, [] { return std::string("T"); });
  // A parameter named "event" must not overwrite the event's own name; the other parameters are
  // written beside it.
  events.report("battle_started", {{"world", 2}, {"level", 3}, {"event", "ignored"}});
  events.report("review");
  // Read while the writer is still alive, so each report must have reached the file by the time
  // report() returns.
  std::ifstream in(file);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (nlohmann::json{
                          {"time", "T"}, {"event", "battle_started"}, {"world", 2}, {"level", 3}}));
  EXPECT_EQ(lines[1], (nlohmann::json{{"time", "T"}, {"event", "review"}}));

  // A path that cannot be a file: reports are dropped, nothing throws.
  FileUsageEvents broken(dir_);
  EXPECT_NO_THROW(broken.report("x"));
  EXPECT_NO_THROW(broken.report("y", 5));
}

using ServicesTest = PrefsFixture;

TEST_F(ServicesTest, DesktopTickShowsDueNotifications) {
  auto services = makeDesktopServices(prefs(), dir_, true, "unit");
  ASSERT_TRUE(services->rewardedVideo && services->notifications && services->trustedClock &&
              services->usageEvents && services->reviewPrompt);
  // A delay of 0 is due at the very next tick, which must take it off the pending list.
  services->notifications->schedule(0, "Now", "due", 7);
  services->tick();
  EXPECT_TRUE(services->notifications->pending().empty());
  services->reviewPrompt->request();
  services->usageEvents->report("e");
  EXPECT_TRUE(fs::exists(dir_ / "usage_events.jsonl"));
}
