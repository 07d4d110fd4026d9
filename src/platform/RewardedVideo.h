// Rewarded-video ads behind a narrow interface. The phone service reports its events from
// its own thread, so handlers must only set flags that a per-frame step acts on. Handlers
// are set once before the first load() and not changed while a video is loading or playing.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace tw {

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual void load(const std::string& adUnitId) = 0;
  virtual bool isLoaded() const = 0;
  // Shows the loaded video; without one nothing is shown.
  virtual void show() = 0;
  // Called once a frame on the main loop; a service that runs on frames steps here.
  virtual void poll() {}

  std::function<void()> onLoaded;
  std::function<void(const std::string& reason)> onFailedToLoad;
  std::function<void()> onOpened;
  std::function<void()> onStarted;
  std::function<void(const std::string& type, double amount)> onRewarded;
  std::function<void()> onClosed;
  std::function<void()> onLeftApplication;
};

struct DesktopVideoOptions {
  std::chrono::milliseconds loadDelay{1500};
  std::chrono::milliseconds playTime{3000};
  bool failToLoad = false;  // every load reports failed-to-load
  std::string rewardType = "reward";
  double rewardAmount = 1;
};

// Desktop stand-in: "loads" after a delay and "plays" for a while when shown, reporting
// from a worker thread like the phone service does.
class DesktopRewardedVideo : public RewardedVideo {
 public:
  explicit DesktopRewardedVideo(DesktopVideoOptions options = {});
  ~DesktopRewardedVideo() override;
  DesktopRewardedVideo(const DesktopRewardedVideo&) = delete;
  DesktopRewardedVideo& operator=(const DesktopRewardedVideo&) = delete;

  void load(const std::string& adUnitId) override;
  bool isLoaded() const override;
  void show() override;
  // Later loads report failed-to-load (or succeed again).
  void setFailToLoad(bool fail);

 private:
  enum class Job { Load, Show };
  void run();
  // Sleeps up to `d`; false when the service is shutting down.
  bool wait(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds d);

  DesktopVideoOptions options_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  bool loading_ = false;
  bool loaded_ = false;
  bool showing_ = false;
  std::thread worker_;  // last member: starts after everything it uses exists
};

}  // namespace tw
