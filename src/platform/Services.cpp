/*
 * Assembles the desktop services and runs their per-frame step. Headless and windowed runs differ
 * only in the video placed behind the queue. tick() delivers the video's reports before it ticks
 * the notifications, and its result reflects the reports alone.
 */
#include "platform/Services.h"

#include "platform/headless/FrameRewardedVideo.h"

namespace tw {

bool Services::tick() {
  const bool reported = rewardedVideo && rewardedVideo->deliver() > 0;
  if (notifications)
    notifications->tick(epochSeconds ? epochSeconds() : deviceClock.epochSeconds());
  return reported;
}

std::unique_ptr<Services> makeDesktopServices(Preferences& prefs,
                                              const std::filesystem::path& dataDir, bool headless,
                                              const std::string& adUnitId) {
  auto services = std::make_unique<Services>();
  std::unique_ptr<RewardedVideo> video;
  if (headless)
    video = std::make_unique<FrameRewardedVideo>();
  else
    video = std::make_unique<DesktopRewardedVideo>();
  services->rewardedVideo = std::make_unique<QueuedRewardedVideo>(std::move(video));
  // Points into the heap-allocated Services, so the lambda below stays valid when the unique_ptr
  // is returned; moving the DeviceClock out of that object would leave it dangling.
  DeviceClock* device = &services->deviceClock;
  services->notifications =
      std::make_unique<DesktopNotifications>(prefs, [device] { return device->epochSeconds(); });
  services->notifications->initialise();
  services->trustedClock = std::make_unique<TrustedClock>(prefs, device->sources());
  services->usageEvents = std::make_unique<FileUsageEvents>(dataDir / "usage_events.jsonl");
  services->reviewPrompt = std::make_unique<DesktopReviewPrompt>();
  services->adUnitId = adUnitId;
  return services;
}

}  // namespace tw
