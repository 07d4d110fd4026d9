/*
 * Turns each event into one line of JSON and appends it to a file opened anew for that event. Both
 * report() forms end in the same writer, which stamps the time and name over the caller's
 * parameters. Standard exceptions stop there and become a single warning.
 */
#include "platform/UsageEvents.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace tw {

namespace {

std::string isoNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  // The seconds text has no fraction, so the rest is added by hand: 7 ms past the second prints as
  // ".007Z".
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&secs, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &utc);
  char out[48];
  std::snprintf(out, sizeof out, "%s.%03dZ", buf, int(millis));
  return out;
}

}  // namespace

FileUsageEvents::FileUsageEvents(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(std::move(clock)) {
  if (!clock_) clock_ = isoNow;
}

void FileUsageEvents::report(const std::string& name) {
  report(name, nlohmann::json::object());
}

void FileUsageEvents::report(const std::string& name, const nlohmann::json& params) {
  try {
    nlohmann::json line = nlohmann::json::object();
    if (params.is_object()) {
      line = params;
    } else if (!params.is_null()) {
      // A bare number, string or array has no member names, so it goes under "value"; null adds
      // nothing.
      line["value"] = params;
    }
    // The event's own fields win over a parameter of the same name.
    line["time"] = clock_();
    line["event"] = name;
    // Invalid UTF-8 in a name or parameter is replaced rather than thrown on.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    std::error_code ec;
    // An error here is not checked, since a missing folder shows up as a failed stream below.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << text << '\n';
    // Flushing first brings buffered write errors out before the stream is tested.
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + file_.string());
  } catch (const std::exception& e) {
    if (!failed_) tw::log::warn("Usage events: {} (further failures not logged)", e.what());
    failed_ = true;
  }
}

}  // namespace tw
