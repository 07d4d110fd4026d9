/*
 * Counts polls down to the moment a load or a video ends and reports through the callbacks; show
 * needs a finished load and uses it up.
 */
#include "platform/headless/FrameRewardedVideo.h"

#include "platform/Log.h"

namespace tw {

void FrameRewardedVideo::load(const std::string& adUnitId) {
  if (loaded_ || loadLeft_ >= 0 || playLeft_ >= 0) return;
  tw::log::info("Rewarded video: loading ad unit '{}' (headless stand-in)", adUnitId);
  loadLeft_ = options_.loadFrames;
}

void FrameRewardedVideo::show() {
  if (!loaded_ || playLeft_ >= 0) {
    tw::log::warn("Rewarded video: show() without a loaded video, ignored");
    return;
  }
  loaded_ = false;
  playLeft_ = options_.playFrames;
  if (onOpened) onOpened();
  if (onStarted) onStarted();
}

void FrameRewardedVideo::poll() {
  // A count of 30 reports on the 31st poll, the one that finds 0.
  if (loadLeft_ >= 0 && loadLeft_-- == 0) {
    loadLeft_ = -1;
    if (options_.failToLoad) {
      if (onFailedToLoad) onFailedToLoad("no fill (headless stand-in)");
    } else {
      loaded_ = true;
      if (onLoaded) onLoaded();
    }
  }
  if (playLeft_ >= 0 && playLeft_-- == 0) {
    // Cleared before the callbacks, so a handler may call load() for the next video at once.
    playLeft_ = -1;
    if (onRewarded) onRewarded(options_.rewardType, options_.rewardAmount);
    if (onClosed) onClosed();
  }
}

}  // namespace tw
