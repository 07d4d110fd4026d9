// A headless engine on a fresh temporary data folder, for tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/Engine.h"

inline std::filesystem::path freshTempDir(const std::string& tag) {
  static std::mt19937_64 gen{std::random_device{}()};
  auto dir = std::filesystem::temp_directory_path() /
             ("tw-" + tag + "-" + std::to_string(gen() % 1000000000ull));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The seed of a randomised test: TW_TEST_SEED when it is set, else `otherwise`. The test names
// the seed it used on failure, so that the run can be played again.
inline std::uint64_t testSeed(std::uint64_t otherwise) {
  const char* given = std::getenv("TW_TEST_SEED");
  return given && *given ? std::strtoull(given, nullptr, 10) : otherwise;
}

struct TestEngine {
  std::filesystem::path dir;
  std::unique_ptr<tw::Engine> engine;
  explicit TestEngine(std::uint64_t seed = 1, std::filesystem::path d = {}, bool devKeys = false) {
    dir = d.empty() ? freshTempDir("engine") : d;
    tw::EngineConfig cfg;
    cfg.dataDir = dir;
    cfg.seed = seed;
    cfg.seeded = true;
    cfg.silentAudio = true;
    cfg.devKeys = devKeys;
    engine = std::make_unique<tw::Engine>(cfg);
  }
  ~TestEngine() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  tw::Engine& operator*() { return *engine; }
  tw::Engine* operator->() { return engine.get(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->runFrame(1.0f / 60.0f);
  }
};
