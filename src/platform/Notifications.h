// Local notifications behind a narrow interface. Pending ones live in the preference store
// so they survive restarts; the desktop stand-in "shows" a due one as a log line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tw {

class Preferences;

struct PendingNotification {
  int id = 0;
  std::string title;
  std::string text;
  std::int64_t dueEpochSeconds = 0;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void initialise() = 0;
  // Scheduling an id that is already pending replaces it.
  virtual void schedule(double delaySeconds, const std::string& title, const std::string& text,
                        int id) = 0;
  virtual void cancel(int id) = 0;
  // Called every frame: shows and removes the due ones, returning what was shown.
  virtual std::vector<PendingNotification> tick(std::int64_t nowEpochSeconds) = 0;
  virtual std::vector<PendingNotification> pending() const = 0;
};

class DesktopNotifications : public Notifications {
 public:
  static constexpr const char* kKey = "notifications.pending";
  using Clock = std::function<std::int64_t()>;  // epoch seconds

  // `now` defaults to the device clock.
  explicit DesktopNotifications(Preferences& prefs, Clock now = {});

  void initialise() override;
  void schedule(double delaySeconds, const std::string& title, const std::string& text,
                int id) override;
  void cancel(int id) override;
  std::vector<PendingNotification> tick(std::int64_t nowEpochSeconds) override;
  std::vector<PendingNotification> pending() const override;

 private:
  void ensureLoaded() const;  // reads the stored list on first use
  void store();

  Preferences& prefs_;
  Clock now_;
  mutable bool loaded_ = false;
  mutable std::vector<PendingNotification> pending_;
};

}  // namespace tw
