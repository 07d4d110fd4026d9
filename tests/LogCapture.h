// Collects the log lines written while it lives.
#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>

// Adds a ring-buffer sink to spdlog's default logger for as long as the object lives and takes it
// off again at the end, so a test can search what was logged in between.
struct LogCapture {
  // Holds the latest 512 lines; older ones drop out of count() and all().
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink =
      std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
  // Read before the constructor body lowers or raises the level, so the destructor can restore it.
  spdlog::level::level_enum was = spdlog::default_logger()->level();
  LogCapture() {
    spdlog::default_logger()->sinks().push_back(sink);
    spdlog::default_logger()->set_level(spdlog::level::info);
  }
  ~LogCapture() {
    auto& s = spdlog::default_logger()->sinks();
    s.erase(std::remove(s.begin(), s.end(), sink), s.end());
    spdlog::default_logger()->set_level(was);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  // Lines that contain `text`.
  int count(const std::string& text) const {
    int n = 0;
    for (auto& l : sink->last_formatted())
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }
  std::string all() const {
    std::string out;
    for (auto& l : sink->last_formatted()) out += l;
    return out;
  }
};
