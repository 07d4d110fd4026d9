#include "app/ReplayPlayer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

#include "app/Driver.h"
#include "app/ReplayCheck.h"
#include "app/ReplayClocks.h"
#include "app/ReplayFile.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "screens/Screens.h"

namespace tw {

namespace {

std::uint64_t metaNumber(const ReplayRecord& r, const char* key, std::uint64_t otherwise) {
  auto it = r.meta.find(key);
  return it == r.meta.end() ? otherwise : std::strtoull(it->second.c_str(), nullptr, 10);
}

// A scratch folder of its own (a fresh name no one else could have made first) that is gone
// when the replay ends. `error` says why there is none.
struct Scratch {
  std::filesystem::path dir;
  std::string error;
  Scratch() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string name = (base / "tumblewick-replay-XXXXXX").string();
    if (::mkdtemp(name.data()))
      dir = name;
    else
      error = "cannot make a scratch folder in " + base.string() + ": " + std::strerror(errno);
  }
  ~Scratch() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    if (ec)
      tw::log::warn("Replay: could not remove the scratch folder {} ({})", dir.string(),
                    ec.message());
  }
};

void apply(const ReplayEvent& e, Engine& engine, Driver& driver) {
  Input& in = engine.input();
  if (e.kind == "down")
    in.pointerDown({e.x, e.y});
  else if (e.kind == "move")
    in.pointerMove({e.x, e.y});
  else if (e.kind == "up")
    in.pointerUp({e.x, e.y});
  else if (e.kind == "key")
    in.keyDown(e.text);
  else if (e.kind == "size") {
    engine.outputWidth = int(e.x);
    engine.outputHeight = int(e.y);
  } else if (e.kind == "focus")
    engine.setFocus(e.text == "gained");
  else if (e.kind == "video") {
    const auto tab = e.text.find('\t');
    if (auto& video = engine.services().rewardedVideo)
      video->push({e.text.substr(0, tab), tab == std::string::npos ? "" : e.text.substr(tab + 1),
                   double(e.x)});
  } else if (e.kind == "driver" && e.text.rfind("load ", 0) == 0) {
    // Only the screen change: the frames the driver ran after it are recorded frames.
    engine.loadScreen(e.text.substr(5));
  } else if (e.kind == "driver") {
    // Only "pref" and "save" reach here: refusedReplay let nothing else through.
    std::string why;
    if (!driver.runLine(e.text, why)) tw::log::warn("Replay: driver line \"{}\": {}", e.text, why);
  } else {
    tw::log::warn("Replay: unknown event \"{}\" at frame {}, skipped", e.kind, e.frame);
  }
}

// The replay is read from a copy in the scratch folder: SQLite would make its -wal and -shm
// files beside the original, in a folder that is not ours to write.
bool copyIn(const std::filesystem::path& from, const std::filesystem::path& to,
            std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::copy_file(from, to, ec);
  // What a run that died left beside its replay: the frames since its last checkpoint.
  const fs::path wal = from.string() + "-wal";
  if (!ec && fs::exists(wal, ec)) fs::copy_file(wal, to.string() + "-wal", ec);
  if (ec) error = "cannot copy " + from.string() + " to " + to.string() + ": " + ec.message();
  return !ec;
}

}  // namespace

int playReplay(const ReplayOptions& opt) {
  Scratch scratch;
  if (scratch.dir.empty()) {
    std::cerr << scratch.error << std::endl;
    return 2;
  }
  ReplayRecord rec;
  std::string error;
  const std::filesystem::path copy = scratch.dir / "replay.twr";
  if (!copyIn(opt.file, copy, error)) {
    std::cerr << error << std::endl;
    return 2;
  }
  if (!replayfile::read(copy, rec, error)) {
    // Named as the player knows it, not as its scratch copy.
    if (auto at = error.find(copy.string()); at != std::string::npos)
      error.replace(at, copy.string().size(), opt.file.string());
    std::cerr << error << std::endl;
    return 2;
  }
  if (rec.meta["version"] != kGameVersion)
    tw::log::warn("Replay {} was recorded by version {}, this is {}", opt.file.string(),
                  rec.meta["version"], kGameVersion);
  if (!replayfile::extractStores(copy, scratch.dir / "tumblewick.db", error)) {
    std::cerr << "cannot copy the stores of " << opt.file.string() << ": " << error << std::endl;
    return 2;
  }
  EngineConfig cfg;
  cfg.dataDir = scratch.dir;
  cfg.seed = metaNumber(rec, "seed", 0);
  cfg.seeded = true;
  cfg.silentAudio = true;
  // A replay recorded before the header named them was recorded without them.
  if (auto keys = rec.meta.find("devKeys"); keys != rec.meta.end())
    cfg.devKeys = keys->second == "1";
  const int w = int(metaNumber(rec, "width", 1280)), h = int(metaNumber(rec, "height", 720));
  Engine engine(cfg);
  engine.outputWidth = w;
  engine.outputHeight = h;
  registerGame(engine);
  const std::string refused = refusedReplay(rec, [&engine](const std::string& screen) {
    return engine.screens().get(screen) != nullptr;
  });
  if (!refused.empty()) {
    std::cerr << "Replay " << opt.file.string() << " refused: " << refused << std::endl;
    return 2;
  }
  std::ostream nowhere(nullptr);
  Driver driver(engine, nowhere, w, h);
  // The clocks read back what was recorded, source by source; past the end, the last reading.
  std::map<std::string, std::size_t> next;
  routeClocks(engine, [&](const char* source, const std::string& real) {
    auto it = rec.clock.find(source);
    if (it == rec.clock.end() || it->second.empty()) return real;
    std::size_t& i = next[source];
    const std::string& v = it->second[std::min(i, it->second.size() - 1)];
    ++i;
    return v;
  });
  // The video's reports come from the recording, not from a service of our own.
  if (auto& video = engine.services().rewardedVideo) video->replaceService(nullptr);
  engine.loadScreen(rec.meta["screen"].empty() ? "Start" : rec.meta["screen"]);

  std::size_t ev = 0;
  std::optional<std::uint64_t> firstDiff;
  bool dumped = false, shot = false;
  for (const ReplayFrame& f : rec.frames) {
    while (ev < rec.events.size() && rec.events[ev].frame <= f.frame)
      apply(rec.events[ev++], engine, driver);
    engine.runFrame(f.dt);
    // Frames without a digest (a window run digests every few) are not compared.
    if (!firstDiff && !f.digest.empty() &&
        replayfile::frameDigest(driver.state().dump(), engine.input()) != f.digest)
      firstDiff = f.frame;
    if (opt.screenshotAt == f.frame && !driver.screenshot(opt.screenshotFile)) {
      std::cerr << "cannot write screenshot " << opt.screenshotFile << std::endl;
      return 2;
    }
    shot = shot || opt.screenshotAt == f.frame;
    dumped = dumped || opt.dumpAt == f.frame;
    if (opt.dumpAt == f.frame) {
      std::ofstream out(opt.dumpFile);
      out << driver.state().dump(2) << '\n';
      if (!out) {
        std::cerr << "cannot write dump " << opt.dumpFile << std::endl;
        return 2;
      }
    }
    if (opt.untilFrame && f.frame >= *opt.untilFrame) break;
    if (engine.quitRequested()) break;
  }
  const bool toEnd =
      !opt.untilFrame || rec.frames.empty() || *opt.untilFrame >= rec.frames.back().frame;
  if (toEnd) {
    // Lines after the last frame (a "pref" at the end of a script) still reached the stores.
    while (ev < rec.events.size()) apply(rec.events[ev++], engine, driver);
    auto fin = rec.meta.find("finalState");
    if (!firstDiff && fin != rec.meta.end() && driver.state().dump() != fin->second)
      firstDiff = engine.frameCount();
  }
  // An output asked for after a frame the replay never reached is an error, not silence.
  const std::uint64_t last = rec.frames.empty() ? 0 : rec.frames.back().frame;
  for (auto [frame, done, what] : {std::tuple{opt.dumpAt, dumped, "--dump-at"},
                                   std::tuple{opt.screenshotAt, shot, "--screenshot-at"}})
    if (frame && !done) {
      std::cerr << what << " " << *frame << ": no such frame was played (the replay "
                << (opt.untilFrame ? "stopped" : "ends") << " at frame "
                << (opt.untilFrame ? std::min(*opt.untilFrame, last) : last)
                << "); nothing was written" << std::endl;
      return 1;
    }
  if (!opt.check) return 0;
  if (firstDiff) {
    std::cout << "Replay differs from the recording, first at frame " << *firstDiff << std::endl;
    return 1;
  }
  std::cout << "Replay matches the recording (" << engine.frameCount() << " frames"
            << (rec.meta.count("finalState") ? "" : "; the recording has no final state") << ")"
            << std::endl;
  return 0;
}

}  // namespace tw
