/*
 * Turns a running engine into a SQLite replay file. The constructor backs up the engine's database
 * into a freshly named file, adds the replay tables and hangs callbacks on the engine, which then
 * drives the recording by calling them. Events, clock readings and frames each ask room() for
 * budget before they write a row. Rows gather in an open transaction that commit() closes and
 * reopens after a frame. A null db_ means nothing is recorded. The path also sits in a static
 * buffer for the fatal-signal handler.
 */
#include "app/ReplayRecorder.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/ReplayClocks.h"
#include "app/ReplayFile.h"
#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace tw {

namespace {

// Read by the fatal-signal handler, so a plain buffer.
char gCurrent[4096] = "";

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
struct sigaction gPrevious[std::size(kFatalSignals)];

// Runs inside a signal handler, where the heap or a lock may be in a broken state, so it keeps to
// write, strlen, sigaction and raise and allocates nothing.
void onFatalSignal(int sig) {
  static const char head[] = "Fatal signal; the replay of this run is ";
  if (gCurrent[0]) {
    ssize_t r = write(STDERR_FILENO, head, sizeof head - 1);
    r = write(STDERR_FILENO, gCurrent, std::strlen(gCurrent));
    r = write(STDERR_FILENO, "\n", 1);
    (void)r;
  }
  // Hand over to whoever handled it before (a sanitiser's report, or the default crash).
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
    if (kFatalSignals[i] == sig) sigaction(sig, &gPrevious[i], nullptr);
  // The signal is blocked while its own handler runs, so this one stays pending until the return
  // and then meets the action just restored.
  raise(sig);
}

// Installs once per process. A second pass would store onFatalSignal itself in gPrevious, and the
// handler would then hand a signal back to itself without end.
void installFatalHandler() {
  static bool done = false;
  if (done) return;
  done = true;
  struct sigaction sa {};
  sa.sa_handler = onFatalSignal;
  sigemptyset(&sa.sa_mask);
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
    sigaction(kFatalSignals[i], &sa, &gPrevious[i]);
}

// replay-YYYYMMDD-HHMMSS-mmm.twr in UTC: names sort by time.
std::filesystem::path freshName(const std::filesystem::path& folder) {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t secs = system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&secs, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  int ms = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  char base[64];
  std::snprintf(base, sizeof base, "replay-%s-%03d", stamp, ms);
  std::error_code ec;
  std::filesystem::path p = folder / (std::string(base) + ".twr");
  for (int n = 1; std::filesystem::exists(p, ec); ++n)
    p = folder / (std::string(base) + "-" + std::to_string(n) + ".twr");
  return p;
}

bool run(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void putMeta(sqlite3* db, const std::string& key, const std::string& value) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO replay_meta VALUES(?, ?)", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(s, 2, value.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_step(s);
  sqlite3_finalize(s);
}

}  // namespace

const char* ReplayRecorder::currentPath() {
  return gCurrent;
}

void ReplayRecorder::rotate(const std::filesystem::path& folder, int keep) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // rfind from position 0 tests the prefix only. The -wal and -shm files have other extensions,
    // so they are not counted as replays.
    if (name.rfind("replay-", 0) == 0 && it->path().extension() == ".twr")
      files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  // With 12 files and keep 10, i = 0 and 1 go, and 2 + 10 < 12 fails and stops the loop. Adding
  // keep to i, not taking it from size(), avoids unsigned wrap-around when there are fewer files
  // than keep.
  for (std::size_t i = 0; i + std::size_t(keep) < files.size(); ++i) {
    fs::remove(files[i], ec);
    // What a run that died left beside its replay.
    fs::remove(fs::path(files[i]) += "-wal", ec);
    fs::remove(fs::path(files[i]) += "-shm", ec);
  }
}

ReplayRecorder::ReplayRecorder(Engine& engine, const RecordingInfo& info,
                               std::function<nlohmann::json()> state)
    : engine_(engine), state_(std::move(state)), digestEvery_(std::max(1, info.digestEvery)) {
  namespace fs = std::filesystem;
  const fs::path folder = engine.config().dataDir / "replays";
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = freshName(folder);
  std::string error;
  // Each step runs only if the one before succeeded. sqlite3_open can leave a handle even when it
  // fails, so the branch closes it; the null db_ is what room(), event() and the destructor test.
  if (!replayfile::backup(engine.database().handle(), file, error) ||
      sqlite3_open(file.c_str(), &db_) != SQLITE_OK || !replayfile::createTables(db_, error)) {
    tw::log::warn("Not recording a replay: {} ({})", file.string(), error);
    sqlite3_close(db_);
    db_ = nullptr;
    fs::remove(file, ec);
    return;
  }
  path_ = file;
  // Speed over safety: a replay is a diagnostic, and a crash of the game itself still leaves
  // the last committed frames on disk.
  run(db_, "PRAGMA synchronous=OFF");
  // It only appends: a small page cache does (the default would hold 2 MiB of written pages).
  run(db_, "PRAGMA cache_size=-64");
  putMeta(db_, "version", kGameVersion);
  putMeta(db_, "seed", std::to_string(info.seed));
  putMeta(db_, "width", std::to_string(info.width));
  putMeta(db_, "height", std::to_string(info.height));
  putMeta(db_, "screen", info.firstScreen);
  putMeta(db_, "headless", info.headless ? "1" : "0");
  putMeta(db_, "digestEvery", std::to_string(digestEvery_));
  // The developer keys change what a key press does, so a replay plays with them as recorded.
  putMeta(db_, "devKeys", engine.config().devKeys ? "1" : "0");
  sqlite3_prepare_v2(db_, "INSERT INTO replay_frames VALUES(?, ?, ?)", -1, &frameRow_, nullptr);
  sqlite3_prepare_v2(db_,
                     "INSERT INTO replay_events(frame, kind, x, y, wx, wy, text)"
                     " VALUES(?, ?, ?, ?, ?, ?, ?)",
                     -1, &eventRow_, nullptr);
  sqlite3_prepare_v2(db_, "INSERT INTO replay_clock(frame, source, value) VALUES(?, ?, ?)", -1,
                     &clockRow_, nullptr);
  run(db_, "BEGIN");
  rotate(folder, kKeep);
  std::snprintf(gCurrent, sizeof gCurrent, "%s", path_.c_str());
  installFatalHandler();
  tw::log::info("Recording this run to {}", path_.string());

  engine.input().observer = [this](const char* kind, Vec2 s, const std::string& text) {
    event(kind, s.x, s.y, text);
  };
  // The video's reports come at frame start from another thread's timing; the replay hands
  // them over at the same frames. Text is the kind, a tab, then the report's own text.
  if (auto& video = engine.services().rewardedVideo)
    video->observer = [this](const VideoEvent& e) {
      event("video", float(e.amount), 0, e.kind + "\t" + e.text, 0);
    };
  width_ = engine.outputWidth;
  height_ = engine.outputHeight;
  engine.beforeFrame = [this](float dt) {
    dt_ = dt;
    // A resized window changes where pointer pixels land in the world.
    if (engine_.outputWidth != width_ || engine_.outputHeight != height_) {
      width_ = engine_.outputWidth;
      height_ = engine_.outputHeight;
      event("size", float(width_), float(height_), {});
    }
  };
  engine.afterFrame = [this] {
    if (!room(40)) return;
    // With digestEvery_ 4, frames 4, 8 and 12 get a digest and those between an empty text,
    // without state_() being called for them.
    const std::string d = engine_.frameCount() % std::uint64_t(digestEvery_) == 0
                              ? replayfile::frameDigest(state_().dump(), engine_.input())
                              : std::string();
    sqlite3_reset(frameRow_);
    sqlite3_bind_int64(frameRow_, 1, sqlite3_int64(engine_.frameCount()));
    sqlite3_bind_double(frameRow_, 2, dt_);
    sqlite3_bind_text(frameRow_, 3, d.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(frameRow_);
    // Committing after the frame's row puts it in the file together with the events and clock
    // readings that led up to it.
    if (engine_.frameCount() % kCommitFrames == 0) commit();
  };
  routeClocks(engine, [this](const char* source, const std::string& real) {
    if (room(32 + real.size())) {
      sqlite3_reset(clockRow_);
      sqlite3_bind_int64(clockRow_, 1, sqlite3_int64(engine_.frameCount()));
      sqlite3_bind_text(clockRow_, 2, source, -1, SQLITE_STATIC);
      sqlite3_bind_text(clockRow_, 3, real.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(clockRow_);
    }
    // The game gets the real reading whether or not it was recorded, so a full file does not
    // change the run.
    return real;
  });
}

ReplayRecorder::~ReplayRecorder() {
  if (!db_) return;
  // These callbacks hold this, so they are taken off before the statements and the database they
  // write to go away.
  engine_.input().observer = nullptr;
  if (auto& video = engine_.services().rewardedVideo) video->observer = nullptr;
  engine_.beforeFrame = nullptr;
  engine_.afterFrame = nullptr;
  // A capped file ends before the run does, so a final state would not belong to its last recorded
  // frame.
  if (capped_) {
    putMeta(db_, "cappedAt", std::to_string(engine_.frameCount()));
  } else {
    putMeta(db_, "finalFrame", std::to_string(engine_.frameCount()));
    putMeta(db_, "finalState", state_().dump());
  }
  commit();
  // commit() has just written the rows above and opened a new transaction; this closes that empty
  // one.
  run(db_, "COMMIT");
  // sqlite3_close refuses while a statement is not finalized.
  sqlite3_finalize(frameRow_);
  sqlite3_finalize(eventRow_);
  sqlite3_finalize(clockRow_);
  sqlite3_close(db_);
  gCurrent[0] = '\0';
}

void ReplayRecorder::driverLine(const std::string& line) {
  event("driver", 0, 0, line);
}

void ReplayRecorder::event(const char* kind, float x, float y, const std::string& text,
                           int frameAhead) {
  if (!db_ || !room(64 + text.size())) return;
  const bool pointer =
      !std::strcmp(kind, "down") || !std::strcmp(kind, "move") || !std::strcmp(kind, "up");
  Vec2 world = pointer ? engine_.mainCamera()->screenToWorld({x, y}, engine_.outputWidth,
                                                             engine_.outputHeight)
                       : Vec2{};
  sqlite3_reset(eventRow_);
  // After 41 frames an input event gets frame 42, the one about to read it; a video report passes
  // 0 and gets 41.
  sqlite3_bind_int64(eventRow_, 1, sqlite3_int64(engine_.frameCount()) + frameAhead);
  sqlite3_bind_text(eventRow_, 2, kind, -1, SQLITE_STATIC);
  sqlite3_bind_double(eventRow_, 3, x);
  sqlite3_bind_double(eventRow_, 4, y);
  sqlite3_bind_double(eventRow_, 5, world.x);
  sqlite3_bind_double(eventRow_, 6, world.y);
  sqlite3_bind_text(eventRow_, 7, text.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_step(eventRow_);
}

// Charges an estimated row size against kMaxBytes; the copied stores are not counted. At 4194280
// bytes a frame's 40 makes 4194320, over 4194304, so that row is dropped. capped_ then stays set,
// so a smaller row cannot slip in later and leave a gap, and the warning is logged once.
bool ReplayRecorder::room(std::size_t bytes) {
  if (capped_ || !db_) return false;
  bytes_ += bytes;
  if (bytes_ <= kMaxBytes) return true;
  capped_ = true;
  tw::log::warn("Replay {} is full ({} MB) at frame {}; the rest of this run is not recorded",
                path_.string(), kMaxBytes >> 20, engine_.frameCount());
  return false;
}

void ReplayRecorder::commit() {
  run(db_, "COMMIT");
  run(db_, "BEGIN");
}

}  // namespace tw
