/*
 * Counts down to the next login chest and keeps the end time in a preference, so the wait carries
 * on between sessions. While no chest is available, each update reloads the stored end, repairs it
 * if needed, and either opens the chest or refreshes the hours, minutes and seconds left.
 * resetTimer starts the next countdown and schedules a reminder.
 */
#include "login/TimeStampLogic.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "items/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Notifications.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"

namespace {

// 100 ns ticks between 0001-01-01 and 1970-01-01.
constexpr std::int64_t kEpochTicks = 621355968000000000LL;
constexpr std::uint64_t kUtcKind = 1ULL << 62;
// The top two bits hold the kind and the low 62 the ticks; kMaxTicks fits below them, so the two
// never overlap.
constexpr std::uint64_t kKindMask = 3ULL << 62;
constexpr std::int64_t kMaxTicks = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999

}  // namespace

// One second after the 1970 epoch becomes kEpochTicks + 10,000,000 with the UTC bit set; anything
// finer than 100 ns is dropped.
std::string TimeStampLogic::toBinaryText(Time t) {
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
  std::int64_t ticks = kEpochTicks + ns / 100;
  return std::to_string(static_cast<std::int64_t>(std::uint64_t(ticks) | kUtcKind));
}

bool TimeStampLogic::fromBinaryText(const std::string& text, Time& out) {
  std::int64_t v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be one number. On any failure out stays untouched.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
  // The kind is dropped without being checked, so the ticks are read as UTC whatever kind was
  // stored.
  std::int64_t ticks = std::int64_t(std::uint64_t(v) & ~kKindMask);
  if (ticks < kEpochTicks || ticks > kMaxTicks) return false;
  // Range-checked in ticks first: a valid calendar time after 2262 overflows the clock's
  // nanoseconds, and any end that far away is treated as far future anyway.
  // Compared in whole seconds, which any clock's maximum converts to without overflow (a
  // clock counting microseconds would overflow in ticks).
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  constexpr auto kLast = std::chrono::duration_cast<std::chrono::seconds>(Time::duration::max());
  const Ticks since(ticks - kEpochTicks);
  out = std::chrono::floor<std::chrono::seconds>(since) >= kLast
            ? Time::max()
            : Time(std::chrono::duration_cast<Time::duration>(since));
  return true;
}

TimeStampLogic::Time TimeStampLogic::now() {
  auto& clock = engine().services().trustedClock;
  return clock ? clock->now() : std::chrono::system_clock::now();
}

void TimeStampLogic::start() {
  numberOfHoursForLogin = kCountdownHours;
}

// Once the chest is available the checks stop, until resetTimer clears the flag.
void TimeStampLogic::update(float) {
  if (!itemAvailable) checkTimer();
}

void TimeStampLogic::checkTimer() {
  auto& prefs = engine().prefs();
  Time t = now();
  std::string stored = prefs.getString(keys::unbiasedTimer, "0");
  // With nothing stored, or "0", the end stays at the present moment, so the chest is available at
  // once.
  Time end = t;
  if (!stored.empty() && stored != "0" && !fromBinaryText(stored, end)) {
    tw::log::warn("Login timer: stored end \"{}\" is not a time; the chest opens now", stored);
    end = t;
  }
  // A countdown never runs longer than one period; an end further away is damage, not a
  // countdown, and would lock the chest for good.
  const double hours = std::max(double(numberOfHoursForLogin), double(kCountdownHours));
  auto period =
      std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>(hours * 3600.0));
  if (end - t > period) {
    tw::log::warn("Login timer: stored end lies beyond one countdown; starting a fresh one");
    end = t + period;
  }
  unbiasedTimerEndTimestamp = end;
  auto remaining = unbiasedTimerEndTimestamp - t;
  if (remaining <= Time::duration::zero()) {
    itemAvailable = true;
    // Moving a past end up to now makes the remaining time exactly zero, so the displayed parts
    // never go negative.
    unbiasedTimerEndTimestamp = t;
    remaining = unbiasedTimerEndTimestamp - t;
  }
  // Saved on each check, which also replaces a damaged or too distant end with the corrected one.
  prefs.setString(keys::unbiasedTimer, toBinaryText(unbiasedTimerEndTimestamp));
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
  // 3725 seconds left split into 1 hour, 2 minutes and 5 seconds.
  secondsRemaining = int(secs % 60);
  minutesRemaining = int((secs / 60) % 60);
  hoursRemaining = int((secs / 3600) % 24);
}

void TimeStampLogic::resetTimer() {
  double seconds = double(numberOfHoursForLogin) * 3600.0;
  unbiasedTimerEndTimestamp =
      now() + std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>(seconds));
  engine().prefs().setString(keys::unbiasedTimer, toBinaryText(unbiasedTimerEndTimestamp));
  itemAvailable = false;
  if (auto& n = engine().services().notifications) {
    n->initialise();
    // The reminder is scheduled under the same id, 1, so cancelling first keeps an earlier one
    // from remaining beside it.
    n->cancel(1);
    n->schedule(double(tw::roundHalfEven(seconds)), "Rudur Uzav!",
                "A magic chest is ready to be opened!", 1);
  }
}

void TimeStampLogic::describe(tw::StateWriter& w) const {
  describeFields(*this, w);
  // Added by hand in the same text form as the preference, so the two can be compared directly.
  w.field("unbiasedTimerEndTimestamp", toBinaryText(unbiasedTimerEndTimestamp));
}
