// libFuzzer target: driver lines, as a bad or hostile script would send them, on a live
// headless engine running the real screens, made afresh for each input. A line may fail
// (that is the driver's answer); it must never crash, hang or corrupt the engine. Lines that
// would touch files (screenshot, dump to a file, include) or run for long stretches of virtual
// time are left out, and the target works inside its own folder, so that a line that slips
// through writes only there.
#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzScratch.h"
#include "app/App.h"
#include "app/Driver.h"
#include "platform/Engine.h"

namespace {

// A fresh headless engine on an empty data folder, on the first screen. Every input starts
// from this same state, so a finding never depends on the inputs run before it, and its
// saved input plays it again.
struct Live {
  std::filesystem::path dir = fuzzScratch("driver");
  std::unique_ptr<tw::Engine> engine;
  std::ostringstream out;
  std::unique_ptr<tw::Driver> driver;
  Live() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    tw::EngineConfig cfg;
    cfg.dataDir = dir;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::current_path(dir, ec);
    cfg.silentAudio = true;
    cfg.seeded = true;
    engine = std::make_unique<tw::Engine>(cfg);
    registerGame(*engine);
    driver = std::make_unique<tw::Driver>(*engine, out, 64, 36);
    engine->loadScreen("Start");
    driver->frames(1);
  }
  ~Live() {
    driver.reset();
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// Whether a line stays inside what one fuzz input may do.
bool allowed(const std::string& line) {
  std::istringstream in(line);
  std::string cmd, arg;
  in >> cmd >> arg;
  if (cmd == "screenshot" || cmd == "include") return false;
  if (cmd == "dump") {
    // The driver takes the whole rest of the line as the file name: "- NAME" is a file.
    std::string rest;
    std::getline(in, rest);
    return arg == "-" && rest.find_first_not_of(" \t\r\v\f") == std::string::npos;
  }
  if (cmd == "wait" || cmd == "waituntil") {
    if (cmd == "waituntil") in >> arg >> arg;
    char* end = nullptr;
    double s = std::strtod(arg.c_str(), &end);
    return !(s > 2.0);  // NaN and bad numbers are the driver's to refuse
  }
  if (cmd == "frames") return std::strtoll(arg.c_str(), nullptr, 10) <= 120;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    spdlog::set_level(spdlog::level::off);  // every damaged input logs; that is not news
    return true;
  }();
  (void)quiet;
  if (size > 2048) return 0;
  Live live;
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  std::string line, error;
  for (int n = 0; n < 16 && std::getline(lines, line); ++n)
    if (allowed(line)) live.driver->runLine(line, error);
  return 0;
}
