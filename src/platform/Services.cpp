#include "platform/Services.h"

#include <chrono>

namespace tw {

void Services::tick() {
  if (!notifications) return;
  using namespace std::chrono;
  notifications->tick(epochSeconds
                          ? epochSeconds()
                          : duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

std::unique_ptr<Services> makeDesktopServices(Preferences& prefs,
                                              const std::filesystem::path& dataDir, bool headless,
                                              const std::string& adUnitId) {
  auto services = std::make_unique<Services>();
  DesktopVideoOptions video;
  if (headless) {
    video.loadDelay = std::chrono::milliseconds(50);
    video.playTime = std::chrono::milliseconds(200);
  }
  services->rewardedVideo = std::make_unique<DesktopRewardedVideo>(video);
  services->notifications = std::make_unique<DesktopNotifications>(prefs);
  services->notifications->initialise();
  services->trustedClock = std::make_unique<TrustedClock>(prefs);
  services->usageEvents = std::make_unique<FileUsageEvents>(dataDir / "usage_events.jsonl");
  services->reviewPrompt = std::make_unique<DesktopReviewPrompt>();
  services->adUnitId = adUnitId;
  return services;
}

}  // namespace tw
