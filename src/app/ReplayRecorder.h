// Records the run of an engine into a replay file under <dataDir>/replays (see ReplayFile.h):
// the stores as they were at start, the seed, every input event and direct driver line by
// frame, every clock reading, every report of the rewarded-video service by the frame that
// delivered it, each frame's time step and state digest, and the final state.
// The newest kKeep replays are kept. Past kMaxBytes the rest of the run is not recorded (one
// log line); the replay then plays up to that frame.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tw {

class Engine;

struct RecordingInfo {
  std::uint64_t seed = 0;
  int width = 1280, height = 720;
  std::string firstScreen;
  bool headless = false;
  // Frames between state digests: the state JSON of every frame costs a phone too much, so a
  // window run digests every few frames and a difference is found to within that many.
  int digestEvery = 1;
};

class ReplayRecorder {
 public:
  static constexpr int kKeep = 10;
  static constexpr std::size_t kMaxBytes = 4u << 20;
  // How often the record reaches the file, so a crash loses at most this many frames (the
  // file is in WAL mode without syncs, so a commit is one small write).
  static constexpr int kCommitFrames = 1;

  // Starts recording `engine`, built and with no frame run yet. `state` gives the state JSON
  // whose digest each frame records. When the file cannot be made, logs one line and records
  // nothing.
  ReplayRecorder(Engine& engine, const RecordingInfo& info, std::function<nlohmann::json()> state);
  // Writes the final state and closes the file.
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // The file being written, empty when none.
  const std::filesystem::path& path() const { return path_; }
  // A driver line that wrote the stores or changed the screen directly.
  void driverLine(const std::string& line);

  // Deletes the oldest replay-*.twr in `folder` beyond the newest `keep`.
  static void rotate(const std::filesystem::path& folder, int keep);
  // The replay being recorded now, for crash messages; "" when none.
  static const char* currentPath();

 private:
  // Input is read by the frame that runs next; a video report by the frame delivering it.
  void event(const char* kind, float x, float y, const std::string& text, int frameAhead = 1);
  bool room(std::size_t bytes);
  void commit();

  Engine& engine_;
  std::function<nlohmann::json()> state_;
  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* frameRow_ = nullptr;
  sqlite3_stmt* eventRow_ = nullptr;
  sqlite3_stmt* clockRow_ = nullptr;
  std::size_t bytes_ = 0;
  bool capped_ = false;
  float dt_ = 0;
  int width_ = 0, height_ = 0;  // the output size last recorded
  int digestEvery_ = 1;
};

}  // namespace tw
