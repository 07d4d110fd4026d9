/*
 * One worker thread acts out the ad service. The public calls check and set flags under the mutex
 * and queue a job; run() takes the jobs in order, waits out the configured delay and calls the
 * handlers from the worker. Destruction sets stopping_, which ends any wait early, and then joins
 * the thread.
 */
#include "platform/RewardedVideo.h"

#include "platform/Log.h"

namespace tw {

DesktopRewardedVideo::DesktopRewardedVideo(DesktopVideoOptions options)
    : options_(std::move(options)), worker_([this] { run(); }) {}

DesktopRewardedVideo::~DesktopRewardedVideo() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void DesktopRewardedVideo::load(const std::string& adUnitId) {
  std::lock_guard lock(mutex_);
  // A load is accepted while a video is showing, but its job waits behind the show on the single
  // worker.
  if (loading_ || loaded_ || stopping_) return;
  tw::log::info("Rewarded video: loading ad unit '{}' (desktop stand-in)", adUnitId);
  loading_ = true;
  jobs_.push_back(Job::Load);
  wake_.notify_all();
}

bool DesktopRewardedVideo::isLoaded() const {
  std::lock_guard lock(mutex_);
  return loaded_;
}

void DesktopRewardedVideo::show() {
  std::lock_guard lock(mutex_);
  if (!loaded_ || showing_ || stopping_) {
    tw::log::warn("Rewarded video: show() without a loaded video, ignored");
    return;
  }
  // The video is used up once shown.
  loaded_ = false;
  showing_ = true;
  jobs_.push_back(Job::Show);
  wake_.notify_all();
}

void DesktopRewardedVideo::setFailToLoad(bool fail) {
  std::lock_guard lock(mutex_);
  options_.failToLoad = fail;
}

bool DesktopRewardedVideo::wait(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds d) {
  // Only stopping_ ends the wait early; a notify for a newly queued job leaves the full delay
  // running.
  return !wake_.wait_for(lock, d, [this] { return stopping_; });
}

void DesktopRewardedVideo::run() {
  std::unique_lock lock(mutex_);
  // Handlers run without the lock so they may call isLoaded()/load() themselves.
  auto emit = [&lock](const auto& handler, auto&&... args) {
    if (!handler) return;
    lock.unlock();
    handler(args...);
    lock.lock();
  };
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = jobs_.front();
    jobs_.pop_front();
    if (job == Job::Load) {
      if (!wait(lock, options_.loadDelay)) return;
      // Cleared before the handlers run, so a load() called from onFailedToLoad is accepted.
      loading_ = false;
      if (options_.failToLoad) {
        emit(onFailedToLoad, std::string("no fill (desktop stand-in)"));
      } else {
        loaded_ = true;
        emit(onLoaded);
      }
    } else {
      emit(onOpened);
      emit(onStarted);
      if (!wait(lock, options_.playTime)) return;
      emit(onRewarded, options_.rewardType, options_.rewardAmount);
      showing_ = false;
      emit(onClosed);
    }
  }
}

}  // namespace tw
