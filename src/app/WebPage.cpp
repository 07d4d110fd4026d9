// The game in a browser page (emscripten): the window's loop on the browser's animation
// frames, the save folder written to IndexedDB after every save group that lands, and the
// driver's commands through one entry point for the page (web/page.js).
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/Driver.h"
#include "app/WindowLoop.h"
#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace tw {
namespace {

struct Page {
  std::unique_ptr<WindowLoop> loop;
  std::ostringstream out;  // what `dump -` answers
  std::unique_ptr<Driver> driver;
  std::uint64_t writesCopied = 0;  // the database's commits already sent to IndexedDB
};
Page* page = nullptr;

// A write outside a save group (a single preference) commits on its own, with no save group
// to follow: any commit since the last copy is copied within the frame.
void copyNewWrites() {
  const Database& db = page->loop->engine().database();
  if (db.inMemory() || db.durableWrites() == page->writesCopied) return;
  page->writesCopied = db.durableWrites();
  EM_ASM(Module.twSaveLanded && Module.twSaveLanded());
}

void frame(void*) {
  WindowLoop& loop = *page->loop;
  if (!loop.pass(false)) {
    emscripten_cancel_main_loop();
    page->driver.reset();
    page->loop.reset();
    EM_ASM(Module.twEnded && Module.twEnded());
    return;
  }
  copyNewWrites();
  if (!loop.drew()) return;
  const std::string& screen = loop.engine().currentScreen();
  EM_ASM(
      {
        if (Module.twFrame) Module.twFrame($0, UTF8ToString($1));
      },
      loop.lastPassMs(), screen.c_str());
}

}  // namespace

void runInPage(std::unique_ptr<WindowLoop> loop) {
  page = new Page;
  page->loop = std::move(loop);
  Engine& engine = page->loop->engine();
  Database& db = engine.database();
  // The page's files live in memory until copied to IndexedDB: each save that lands is copied
  // at once, so closing the tab loses nothing saved. A save group that wrote nothing (one
  // closes every frame) has nothing to copy.
  db.onCommit([](bool landed) {
    if (landed) copyNewWrites();
  });
  page->writesCopied = db.durableWrites();
  // The art beyond the first screens arrives while they play (web/page/page.js); a screen
  // asked for before its own art is here waits for it under a progress bar.
  engine.screenArtReady = [](const std::string& screen) {
    return EM_ASM_INT({ return Module.twArtReady ? Module.twArtReady(UTF8ToString($0)) : 1; },
                      screen.c_str()) != 0;
  };
  page->driver = std::make_unique<Driver>(engine, page->out, 1280, 720);
  EM_ASM(Module.twStarted && Module.twStarted());
  // 0: the browser's frame rate; true: does not return, so nothing here is unwound.
  emscripten_set_main_loop_arg(frame, nullptr, 0, true);
}

}  // namespace tw

extern "C" {

// Runs driver lines (one per line, as in a script) on the running game; answers
// {"ok": bool, "error": "line N: ...", "output": "what dump - wrote"}.
EMSCRIPTEN_KEEPALIVE const char* tw_drive(const char* lines) {
  using nlohmann::json;
  tw::Page* p = tw::page;
  json answer = {{"ok", false}, {"error", ""}, {"output", ""}};
  if (!p || !p->driver) {
    answer["error"] = "the game is not running";
  } else {
    std::istringstream in(lines ? lines : "");
    std::string line, error;
    int n = 0;
    bool ok = true;
    while (ok && std::getline(in, line)) {
      ++n;
      if (!p->driver->runLine(line, error)) {
        ok = false;
        answer["error"] = "line " + std::to_string(n) + ": " + error;
      }
    }
    answer["ok"] = ok;
    answer["output"] = p->out.str();
    p->out.str("");
    tw::copyNewWrites();
  }
  static std::string kept;
  kept = answer.dump();
  return kept.c_str();
}

// Where a finger touches object NAME now, in the canvas's pixels: {"x", "y"}, or null when
// no press reaches it (for tests that tap with real touches).
EMSCRIPTEN_KEEPALIVE const char* tw_touch_point(const char* name) {
  static std::string kept;
  kept = "null";
  tw::Page* p = tw::page;
  if (!p || !p->driver || !name) return kept.c_str();
  tw::Engine& e = p->driver->engine();
  for (auto& o : e.scene().objects()) {
    if (o->name != name) continue;
    tw::Vec2 at;
    if (!p->driver->tapPoint(*o, at)) continue;
    tw::Vec2 s = e.mainCamera()->worldToScreen(at, e.outputWidth, e.outputHeight);
    kept = nlohmann::json{{"x", s.x}, {"y", s.y}}.dump();
    break;
  }
  return kept.c_str();
}

}  // extern "C"
