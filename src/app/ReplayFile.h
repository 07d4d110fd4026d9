// A replay file (.twr) is one SQLite file: a copy of the stores as they were when the run
// started (made with SQLite's backup interface, so it opens as a save), and beside them the
// run's record in tables of its own:
//   replay_meta    version, seed, frame size, first screen, whether the developer keys act,
//                  and at the end the final state
//   replay_frames  each frame's time step and a digest of the state JSON after it
//   replay_events  input (pointer down/move/up, keys, focus), output size changes, direct
//                  driver lines and the rewarded video's reports, by frame
//   replay_clock   every reading of the device clocks, by source, in order
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tw {

class Input;

// Written into every replay; a replay of another version still plays, with a warning.
inline constexpr const char* kGameVersion = "1.0";

struct ReplayEvent {
  std::uint64_t frame = 0;  // the frame that reads it (events come before their frame runs)
  std::string kind;         // "down", "move", "up", "key", "focus", "driver", "size", "video"
  float x = 0, y = 0;       // screen pixels (pointer), the new output size, a reward amount
  float worldX = 0, worldY = 0;
  // Key name, "gained"/"lost", the driver line, or a video report: its kind, a tab, its text.
  std::string text;
};

struct ReplayFrame {
  std::uint64_t frame = 0;
  float dt = 0;
  std::string digest;
};

struct ReplayRecord {
  std::map<std::string, std::string> meta;
  std::vector<ReplayFrame> frames;
  std::vector<ReplayEvent> events;
  std::map<std::string, std::vector<std::string>> clock;  // source -> readings in order
};

namespace replayfile {

// The tables of the record; `db` already holds the stores' copy.
bool createTables(sqlite3* db, std::string& error);
// Reads the whole record; false with `error` when the file is not a replay.
bool read(const std::filesystem::path& file, ReplayRecord& out, std::string& error);
// Copies the stores of a replay to `target` (a fresh database file) without the record.
bool extractStores(const std::filesystem::path& replay, const std::filesystem::path& target,
                   std::string& error);
// Copies the database `from` (its "main") into the file `to` with the backup interface.
bool backup(sqlite3* from, const std::filesystem::path& to, std::string& error);
// A short stable digest of a text (64-bit FNV-1a, as hex).
std::string digest(const std::string& text);
// What a frame's digest covers: the state JSON and where the pointer is, so a lost pointer
// event shows at its own frame even when nothing reacts to it.
std::string frameDigest(const std::string& stateJson, const Input& input);

}  // namespace replayfile
}  // namespace tw
