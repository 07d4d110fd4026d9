/*
 * Turns the service's callbacks into queued events and hands them to this object's own handlers
 * when deliver() runs. attach() points the callbacks at push(), which may run on any thread
 * because mutex_ guards the queue. loaded_ has no lock: deliver(), show() and replaceService()
 * change it, so they belong on one thread.
 */
#include "platform/QueuedRewardedVideo.h"

#include "platform/Log.h"

namespace tw {

QueuedRewardedVideo::QueuedRewardedVideo(std::unique_ptr<RewardedVideo> service)
    : service_(std::move(service)) {
  attach();
}

QueuedRewardedVideo::~QueuedRewardedVideo() {
  // Stop the service's thread while the queue it writes to still exists.
  service_.reset();
}

void QueuedRewardedVideo::attach() {
  if (!service_) return;
  service_->onLoaded = [this] { push({"loaded", {}, 0}); };
  service_->onFailedToLoad = [this](const std::string& why) { push({"failedToLoad", why, 0}); };
  service_->onOpened = [this] { push({"opened", {}, 0}); };
  service_->onStarted = [this] { push({"started", {}, 0}); };
  service_->onRewarded = [this](const std::string& type, double amount) {
    push({"rewarded", type, amount});
  };
  service_->onClosed = [this] { push({"closed", {}, 0}); };
  service_->onLeftApplication = [this] { push({"leftApplication", {}, 0}); };
}

void QueuedRewardedVideo::replaceService(std::unique_ptr<RewardedVideo> service) {
  // The old service is let go before the queue is emptied, so reports it left there never reach
  // the handlers.
  service_ = std::move(service);
  attach();
  std::lock_guard lock(mutex_);
  queue_.clear();
  loaded_ = false;
}

void QueuedRewardedVideo::load(const std::string& adUnitId) {
  if (service_) service_->load(adUnitId);
}

void QueuedRewardedVideo::show() {
  if (!loaded_) {
    tw::log::warn("Rewarded video: show() without a loaded video, ignored");
    return;
  }
  // A video is used up once shown.
  loaded_ = false;
  if (service_) service_->show();
}

void QueuedRewardedVideo::push(VideoEvent e) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(e));
}

std::size_t QueuedRewardedVideo::deliver() {
  // Polled before the queue is taken, so reports made during poll() go out in this same call.
  if (service_) service_->poll();
  std::vector<VideoEvent> now;
  {
    std::lock_guard lock(mutex_);
    // Taken in one swap so that the handlers run without the lock: one that calls push() would
    // otherwise deadlock. What it pushes waits for the next deliver().
    now.swap(queue_);
  }
  for (const VideoEvent& e : now) {
    if (observer) observer(e);
    if (e.kind == "loaded") {
      // Set before the handler runs, so onLoaded may call show() at once.
      loaded_ = true;
      if (onLoaded) onLoaded();
    } else if (e.kind == "failedToLoad") {
      loaded_ = false;
      if (onFailedToLoad) onFailedToLoad(e.text);
    } else if (e.kind == "opened") {
      if (onOpened) onOpened();
    } else if (e.kind == "started") {
      if (onStarted) onStarted();
    } else if (e.kind == "rewarded") {
      if (onRewarded) onRewarded(e.text, e.amount);
    } else if (e.kind == "closed") {
      if (onClosed) onClosed();
    } else if (e.kind == "leftApplication") {
      if (onLeftApplication) onLeftApplication();
    } else {
      tw::log::warn("Rewarded video: unknown report \"{}\", ignored", e.kind);
    }
  }
  return now.size();
}

}  // namespace tw
