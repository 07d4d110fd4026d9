// Headless stand-in of the rewarded-video service: it loads and plays on frames instead of a
// thread and wall time, so a scripted run sees the same reports at the same frames every time.
#pragma once

#include <string>

#include "platform/RewardedVideo.h"

namespace tw {

struct FrameVideoOptions {
  int loadFrames = 30;   // 0.5 s at 60 frames a second
  int playFrames = 120;  // 2 s
  bool failToLoad = false;
  std::string rewardType = "reward";
  double rewardAmount = 1;
};

class FrameRewardedVideo : public RewardedVideo {
 public:
  explicit FrameRewardedVideo(FrameVideoOptions options = {}) : options_(std::move(options)) {}

  void load(const std::string& adUnitId) override;
  bool isLoaded() const override { return loaded_; }
  void show() override;
  void poll() override;

 private:
  FrameVideoOptions options_;
  int loadLeft_ = -1;  // frames until the load reports; -1 when none is under way
  int playLeft_ = -1;  // frames until the video shown ends
  bool loaded_ = false;
};

}  // namespace tw
