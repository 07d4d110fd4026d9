/*
 * Keeps pending reminders in memory and mirrors them as JSON text under one preference key. The
 * public calls load the stored list on first use, so initialise() only brings that forward.
 * Scheduling, cancelling and delivering write the whole list back when it changes. Nothing falls
 * due by itself: the caller has to call tick with the current time.
 */
#include "platform/Notifications.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Preferences.h"

namespace tw {

DesktopNotifications::DesktopNotifications(Preferences& prefs, Clock now)
    : prefs_(prefs), now_(std::move(now)) {
  // Used only when the caller supplied no clock; counts whole seconds since the epoch, the unit of
  // dueEpochSeconds.
  if (!now_) {
    now_ = [] {
      using namespace std::chrono;
      return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    };
  }
}

void DesktopNotifications::initialise() {
  ensureLoaded();
}

void DesktopNotifications::ensureLoaded() const {
  if (loaded_) return;
  // Set before parsing, so a damaged list is read and warned about once, not on every call.
  loaded_ = true;
  pending_.clear();
  const std::string text = prefs_.getString(kKey);
  if (text.empty()) return;
  try {
    const auto doc = nlohmann::json::parse(text);
    for (const auto& entry : doc) {
      pending_.push_back({entry.at("id").get<int>(), entry.at("title").get<std::string>(),
                          entry.at("text").get<std::string>(),
                          entry.at("dueEpochSeconds").get<std::int64_t>()});
    }
  } catch (const std::exception& e) {
    // A damaged list only loses the reminders, never the game.
    tw::log::warn("Notifications: stored list '{}' is damaged ({}), dropping it", kKey, e.what());
    // Entries ahead of the damaged one were already added, so they are dropped too.
    pending_.clear();
  }
}

void DesktopNotifications::store() {
  auto doc = nlohmann::json::array();
  for (const auto& n : pending_) {
    doc.push_back({{"id", n.id},
                   {"title", n.title},
                   {"text", n.text},
                   {"dueEpochSeconds", n.dueEpochSeconds}});
  }
  prefs_.setString(kKey, doc.dump());
}

void DesktopNotifications::schedule(double delaySeconds, const std::string& title,
                                    const std::string& text, int id) {
  ensureLoaded();
  // NaN, infinite and negative delays all become 0, due at the next tick that has reached the
  // current time.
  if (!std::isfinite(delaySeconds) || delaySeconds < 0) delaySeconds = 0;
  // An id has at most one pending reminder; scheduling it again replaces the earlier one.
  std::erase_if(pending_, [id](const PendingNotification& n) { return n.id == id; });
  // Rounded up so a reminder is not early: 0.2 seconds becomes 1. The cap keeps the conversion to
  // 64 bits in range for huge delays.
  const auto delay = std::int64_t(std::min(std::ceil(delaySeconds), 1e12));
  pending_.push_back({id, title, text, now_() + delay});
  store();
}

void DesktopNotifications::cancel(int id) {
  ensureLoaded();
  if (std::erase_if(pending_, [id](const PendingNotification& n) { return n.id == id; }) > 0) {
    store();
  }
}

std::vector<PendingNotification> DesktopNotifications::tick(std::int64_t nowEpochSeconds) {
  ensureLoaded();
  std::vector<PendingNotification> due;
  for (const auto& n : pending_) {
    if (n.dueEpochSeconds <= nowEpochSeconds) due.push_back(n);
  }
  if (due.empty()) return due;
  // Removed and stored before returning, so a later tick does not report the same reminders again.
  std::erase_if(pending_, [nowEpochSeconds](const PendingNotification& n) {
    return n.dueEpochSeconds <= nowEpochSeconds;
  });
  store();
  for (const auto& n : due) tw::log::info("Notification: {} - {}", n.title, n.text);
  return due;
}

std::vector<PendingNotification> DesktopNotifications::pending() const {
  ensureLoaded();
  return pending_;
}

}  // namespace tw
