// The phone services the game uses, each behind its own interface. On the desktop (and
// headless) every one is a stand-in; see makeDesktopServices.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/DeviceClock.h"
#include "platform/Notifications.h"
#include "platform/QueuedRewardedVideo.h"
#include "platform/ReviewPrompt.h"
#include "platform/TrustedClock.h"
#include "platform/UsageEvents.h"

namespace tw {

class Preferences;

class Services {
 public:
  // The device's clocks (declared first: the clock services below read it to the end).
  DeviceClock deviceClock;
  // Its reports reach the game at the start of a frame (see tick), never from another thread.
  std::unique_ptr<QueuedRewardedVideo> rewardedVideo;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<TrustedClock> trustedClock;
  std::unique_ptr<UsageEvents> usageEvents;
  std::unique_ptr<ReviewPrompt> reviewPrompt;
  // The ad unit the game loads rewarded videos for (a build setting).
  std::string adUnitId;

  // The device clock in seconds that tick() reads; empty is deviceClock. A replay records
  // and plays back its readings.
  std::function<std::int64_t()> epochSeconds;

  // Per frame, at its start: hands over the rewarded video's reports and shows the
  // notifications that are due. True when a report was handed over.
  bool tick();
};

// Stand-ins for a desktop or headless run. Usage events go to <dataDir>/usage_events.jsonl;
// headless runs get a video that loads and plays on frames (0.5 s and 2 s), so scripted runs
// see its reports at the same frames every time.
std::unique_ptr<Services> makeDesktopServices(Preferences& prefs,
                                              const std::filesystem::path& dataDir, bool headless,
                                              const std::string& adUnitId = "");

}  // namespace tw
