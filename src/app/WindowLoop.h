// The game in a window: what is made before the first frame, and the loop that handles the
// window's events and draws. On the desktop the loop runs its passes itself; in a browser
// page each pass is one animation frame and the browser has its thread back in between
// (app/WebPage.cpp).
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>

#include "app/App.h"
#include "app/Driver.h"
#include "app/ReplayRecorder.h"
#include "platform/Engine.h"
#include "platform/FramePrefetch.h"
#include "platform/PresentPolicy.h"
#include "platform/Renderer.h"

namespace tw {

#ifdef __EMSCRIPTEN__
inline constexpr bool kWebPage = true;
#else
inline constexpr bool kWebPage = false;
#endif

// Everything a windowed game needs besides its window, up to its first frame run and that
// frame's art decoded. SDL takes most of start-up to open the window and its renderer, so on
// the desktop this is made meanwhile on a worker thread; the window's thread then only
// uploads and presents.
struct WindowedGame {
  WindowedGame(const AppOptions& opt, std::unique_ptr<AudioDevice> audio);

  Engine engine;
  std::ostream nowhere{nullptr};
  Driver stateOf;
  std::optional<ReplayRecorder> recorder;
  PreparedFrame firstFrame;
  bool unknownScreen = false;  // the first screen asked for is not one of the game's
};

class WindowLoop {
 public:
  WindowLoop(const AppOptions& opt, std::unique_ptr<WindowedGame> game, SDL_Window* win,
             SDL_Renderer* sdlr, std::chrono::steady_clock::time_point t0);
  // Closes the game, then the renderer, the window and SDL.
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  Engine& engine() { return game_->engine; }
  bool going() const;
  // Handles the events waiting and runs a frame unless in the background, and draws and
  // presents it when something on screen changed (PresentPolicy); false when the game is to
  // end. `mayWait`: asleep in the background until an event (the desktop); a browser stops
  // calling instead.
  bool pass(bool mayWait);
  // Keeps to the target frame rate: after a presented frame without vsync (software, some
  // drivers) by sleeping; after a frame not presented, asleep until the next frame is due or
  // an event arrives, whichever comes first.
  void pace();
  // Whether the last pass drew a frame, and how long it took (events and frame), in ms.
  bool drew() const { return drew_; }
  double lastPassMs() const { return passMs_; }

 private:
  void handle(const SDL_Event& ev);
  // --fps-report: the frames run, presented and skipped since the last line.
  void report(bool last);

  const AppOptions opt_;
  std::unique_ptr<WindowedGame> game_;
  SDL_Window* win_;
  SDL_Renderer* sdlr_;
  std::optional<Renderer> renderer_;  // goes before the game, and both before the window
  std::chrono::steady_clock::time_point t0_, last_;
  // The first frame has run while the window opened; it is drawn in the first pass.
  bool background_ = false, running_ = true, firstFrame_ = true, firstGameplay_ = true;
  bool drew_ = false;
  bool redraw_ = false;  // the window needs a frame whatever the game did
  double passMs_ = 0;
  PresentPolicy present_;
  struct Counts {
    std::uint64_t run = 0, full = 0, paced = 0, skipped = 0;
  } counts_;
  std::chrono::steady_clock::time_point reportFrom_;
};

// The browser page's loop: hands the loop to the browser's animation frames and returns.
void runInPage(std::unique_ptr<WindowLoop> loop);

}  // namespace tw
