// The rewarded-video service as the game sees it. The service reports from its own thread;
// this wrapper queues its reports and hands them to the handlers at the start of a frame, on
// the main loop, in the order they came. Whether a video is loaded is answered from the
// reports delivered so far, so a frame sees one consistent story and a replay can play the
// same reports back at the same frames.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/RewardedVideo.h"

namespace tw {

// One report of the service: "loaded", "failedToLoad" (text: the reason), "opened",
// "started", "rewarded" (text: the reward type, amount), "closed", "leftApplication".
struct VideoEvent {
  std::string kind;
  std::string text;
  double amount = 0;
};

class QueuedRewardedVideo : public RewardedVideo {
 public:
  // `service` may be null: nothing is ever loaded then, unless reports are pushed.
  explicit QueuedRewardedVideo(std::unique_ptr<RewardedVideo> service);
  ~QueuedRewardedVideo() override;

  void load(const std::string& adUnitId) override;
  bool isLoaded() const override { return loaded_; }
  void show() override;

  // Frame start: steps the service, then hands every queued report to the handlers; returns
  // how many it handed over.
  std::size_t deliver();
  // Queues a report as if the service had made it (any thread).
  void push(VideoEvent e);
  // Swaps the service (a replay drops it and pushes the recorded reports instead).
  void replaceService(std::unique_ptr<RewardedVideo> service);
  // Sees each report as it is delivered (a replay records them).
  std::function<void(const VideoEvent&)> observer;

 private:
  void attach();

  std::mutex mutex_;
  std::vector<VideoEvent> queue_;
  bool loaded_ = false;
  std::unique_ptr<RewardedVideo> service_;  // last: its thread stops before the queue goes
};

}  // namespace tw
