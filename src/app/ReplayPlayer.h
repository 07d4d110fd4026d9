// Plays a replay file headless: the recorded stores (copied to a scratch folder of a fresh
// name, the player's own saves are never touched), the recorded seed, clock readings, time steps
// and input, frame by frame, comparing each frame's state digest with the recorded one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tw {

struct ReplayOptions {
  std::filesystem::path file;
  std::optional<std::uint64_t> untilFrame;  // stop after this frame
  std::optional<std::uint64_t> screenshotAt;
  std::string screenshotFile;
  std::optional<std::uint64_t> dumpAt;
  std::string dumpFile;
  // Exit 1 when any frame or the final state differs from the recording, naming the first
  // frame that differs.
  bool check = false;
};

// Returns the exit code: 0, 1 for a difference found by check or a --dump-at/--screenshot-at
// frame the replay never reaches, 2 for a file that is not a replay, a replay refused as
// unsafe (see ReplayCheck.h) or an output that cannot be written.
int playReplay(const ReplayOptions& opt);

}  // namespace tw
