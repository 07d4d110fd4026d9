#include "app/ReplayPlayer.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/ReplayClocks.h"
#include "app/ReplayFile.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "screens/Screens.h"

namespace tw {

namespace {

std::uint64_t metaNumber(const ReplayRecord& r, const char* key, std::uint64_t otherwise) {
  auto it = r.meta.find(key);
  return it == r.meta.end() ? otherwise : std::strtoull(it->second.c_str(), nullptr, 10);
}

// A scratch folder that is gone when the replay ends.
struct Scratch {
  std::filesystem::path dir;
  Scratch() {
    std::error_code ec;
    dir = std::filesystem::temp_directory_path(ec) /
          ("tumblewick-replay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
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
    std::string why;
    if (!driver.runLine(e.text, why)) tw::log::warn("Replay: driver line \"{}\": {}", e.text, why);
  } else {
    tw::log::warn("Replay: unknown event \"{}\" at frame {}, skipped", e.kind, e.frame);
  }
}

}  // namespace

int playReplay(const ReplayOptions& opt) {
  ReplayRecord rec;
  std::string error;
  if (!replayfile::read(opt.file, rec, error)) {
    std::cerr << error << std::endl;
    return 2;
  }
  if (rec.meta["version"] != kGameVersion)
    tw::log::warn("Replay {} was recorded by version {}, this is {}", opt.file.string(),
                  rec.meta["version"], kGameVersion);
  Scratch scratch;
  if (!replayfile::extractStores(opt.file, scratch.dir / "tumblewick.db", error)) {
    std::cerr << "cannot copy the stores of " << opt.file.string() << ": " << error << std::endl;
    return 2;
  }
  EngineConfig cfg;
  cfg.dataDir = scratch.dir;
  cfg.seed = metaNumber(rec, "seed", 0);
  cfg.seeded = true;
  cfg.silentAudio = true;
  const int w = int(metaNumber(rec, "width", 1280)), h = int(metaNumber(rec, "height", 720));
  Engine engine(cfg);
  engine.outputWidth = w;
  engine.outputHeight = h;
  registerGame(engine);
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
