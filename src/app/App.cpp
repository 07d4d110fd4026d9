#include "app/App.h"

#include <SDL.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <thread>

#include "app/Driver.h"
#include "app/ReplayRecorder.h"
#include "app/WindowLoop.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/FramePrefetch.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/MemoryPolicy.h"
#include "platform/ProcessClock.h"
#include "platform/Registry.h"
#include "platform/Renderer.h"

namespace tw {

void setUpLogging(bool errorsOnly) {
  auto logger = spdlog::stderr_color_mt("tumblewick");
  spdlog::set_default_logger(logger);
  spdlog::set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
  if (errorsOnly) spdlog::set_level(spdlog::level::err);
}

std::filesystem::path dataFolder(const AppOptions& opt) {
  if (!opt.dataDir.empty()) return opt.dataDir;
  // These two names locate every player's saves; never change them.
  char* p = SDL_GetPrefPath("Tumblewick", "Tumblewick");
  std::filesystem::path dir = p ? p : "./tumblewick-data";
  SDL_free(p);
  return dir;
}

namespace {

constexpr std::size_t kScreenshotArtCacheBytes = std::size_t(16) << 20;

EngineConfig configFor(const AppOptions& opt, bool silent) {
  EngineConfig cfg;
  cfg.dataDir = dataFolder(opt);
  cfg.silentAudio = silent;
  cfg.devKeys = opt.devKeys;
  cfg.artCacheBytes = opt.artCacheMiB << 20;
  // Always seeded, so the run's replay can name its seed.
  cfg.seed = opt.seed ? *opt.seed : std::random_device{}();
  cfg.seeded = true;
  return cfg;
}

std::string keyName(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return "escape";  // the phone's back key
    case SDLK_SPACE:
      return "space";
    default:
      break;
  }
  std::string n = SDL_GetKeyName(k);
  for (auto& c : n) c = char(std::tolower(static_cast<unsigned char>(c)));
  return n;
}

// A first screen the game does not have stops the start: one line naming the ones it has.
bool screenKnown(Engine& engine, const std::string& name) {
  if (engine.screens().get(name)) return true;
  std::string list;
  for (const std::string& n : engine.screens().names()) list += (list.empty() ? "" : ", ") + n;
  std::cerr << "--screen '" << name << "' is not a screen of the game (" << list << ")"
            << std::endl;
  return false;
}

RecordingInfo recordingOf(const AppOptions& opt, const Engine& engine, bool headless) {
  RecordingInfo info;
  info.seed = engine.config().seed;
  info.width = engine.outputWidth;
  info.height = engine.outputHeight;
  info.firstScreen = opt.firstScreen;
  info.headless = headless;
  info.digestEvery = headless ? 1 : 6;
  return info;
}

}  // namespace

WindowedGame::WindowedGame(const AppOptions& opt, std::unique_ptr<AudioDevice> audio)
    : engine(configFor(opt, false), std::move(audio)), stateOf(engine, nowhere) {
  spdlog::info("Start-up: engine at {:.1f} ms", msSinceProcessStart());
  registerGame(engine);
  unknownScreen = !screenKnown(engine, opt.firstScreen);
  if (unknownScreen) return;
  // The size asked for; the window's real one reaches the engine before the next frame.
  engine.outputWidth = opt.width;
  engine.outputHeight = opt.height;
  if (opt.record)
    recorder.emplace(engine, recordingOf(opt, engine, false), [this] { return stateOf.state(); });
  engine.loadScreen(opt.firstScreen);
  engine.runFrame(0);
  // A browser page draws its first frame as it goes: its worker threads load while the game
  // starts (nothing waits for them), so none may be joined before the page has had its turn.
  if constexpr (!kWebPage)
    firstFrame = PreparedFrame::prepare(engine.scene(), *engine.mainCamera(), engine.assets(),
                                        opt.width, opt.height);
}

WindowLoop::WindowLoop(const AppOptions& opt, std::unique_ptr<WindowedGame> game, SDL_Window* win,
                       SDL_Renderer* sdlr, std::chrono::steady_clock::time_point t0)
    : opt_(opt),
      game_(std::move(game)),
      win_(win),
      sdlr_(sdlr),
      t0_(t0),
      last_(std::chrono::steady_clock::now()),
      reportFrom_(last_) {
  renderer_.emplace(sdlr, game_->engine.assets());
  renderer_->adopt(std::move(game_->firstFrame));
}

WindowLoop::~WindowLoop() {
  if (opt_.fpsReport) report(true);
  renderer_.reset();
  game_.reset();
  SDL_DestroyRenderer(sdlr_);
  SDL_DestroyWindow(win_);
  SDL_Quit();
}

bool WindowLoop::going() const {
  return running_ && !game_->engine.quitRequested();
}

void WindowLoop::handle(const SDL_Event& ev) {
  Engine& engine = game_->engine;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlr_, &w, &h);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(win_, &ww, &wh);
  float sx = ww ? float(w) / float(ww) : 1, sy = wh ? float(h) / float(wh) : 1;
  switch (ev.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      background_ = true;
      engine.setFocus(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      engine.setFocus(true);
      break;
    case SDL_WINDOWEVENT:
      // The window shows something else until it gets a frame again.
      if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
          ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          ev.window.event == SDL_WINDOWEVENT_RESTORED)
        redraw_ = true;
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.setFocus(false);
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.setFocus(true);
      if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        background_ = true;
        engine.setFocus(false);
      }
      if (ev.window.event == SDL_WINDOWEVENT_RESTORED) {
        background_ = false;
        engine.setFocus(true);
      }
      break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
      renderer_->dropTextures();
      redraw_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (ev.button.button == SDL_BUTTON_LEFT)
        engine.input().pointerDown({ev.button.x * sx, ev.button.y * sy});
      break;
    case SDL_MOUSEBUTTONUP:
      if (ev.button.button == SDL_BUTTON_LEFT)
        engine.input().pointerUp({ev.button.x * sx, ev.button.y * sy});
      break;
    case SDL_MOUSEMOTION:
      engine.input().pointerMove({ev.motion.x * sx, ev.motion.y * sy});
      break;
    case SDL_FINGERDOWN:
      engine.input().pointerDown({ev.tfinger.x * w, ev.tfinger.y * h});
      break;
    case SDL_FINGERMOTION:
      engine.input().pointerMove({ev.tfinger.x * w, ev.tfinger.y * h});
      break;
    case SDL_FINGERUP:
      engine.input().pointerUp({ev.tfinger.x * w, ev.tfinger.y * h});
      break;
    case SDL_KEYDOWN:
      if (!ev.key.repeat) engine.input().keyDown(keyName(ev.key.keysym.sym));
      break;
    default:
      break;
  }
}

bool WindowLoop::pass(bool mayWait) {
  const auto begin = std::chrono::steady_clock::now();
  drew_ = false;
  Engine& engine = game_->engine;
  SDL_Event ev;
  // Asleep while in the background: the phone must not draw then.
  bool got = background_ && mayWait ? SDL_WaitEventTimeout(&ev, 100) : SDL_PollEvent(&ev);
  while (got) {
    handle(ev);
    got = SDL_PollEvent(&ev);
  }
  auto now = std::chrono::steady_clock::now();
  // A slow start (a loaded machine, a sanitised build) still shows one frame before quitting.
  if (opt_.quitAfter >= 0 && !firstFrame_ &&
      std::chrono::duration<double>(now - t0_).count() >= opt_.quitAfter)
    return false;
  if (background_) {
    redraw_ = true;  // what was shown before may be gone
    return going();
  }
  float dt = std::min(0.1f, std::chrono::duration<float>(now - last_).count());
  last_ = now;
  const int oldW = engine.outputWidth, oldH = engine.outputHeight;
  SDL_GetRendererOutputSize(sdlr_, &engine.outputWidth, &engine.outputHeight);
  if (engine.outputWidth != oldW || engine.outputHeight != oldH) redraw_ = true;
  if (!firstFrame_) {
    engine.runFrame(dt);
    ++counts_.run;
  }
  // The game's frame has run either way; only drawing rests.
  const double seconds = std::chrono::duration<double>(now - t0_).count();
  const auto choice = present_.decide(engine.activity(), redraw_ || firstFrame_, seconds);
  redraw_ = false;
  if (choice == PresentPolicy::Choice::Skip) {
    ++counts_.skipped;
  } else {
    ++(choice == PresentPolicy::Choice::Full ? counts_.full : counts_.paced);
    const std::clock_t cpu = std::clock();
    renderer_->draw(engine.scene(), *engine.mainCamera());
    SDL_RenderPresent(sdlr_);
    present_.presented(seconds, double(std::clock() - cpu) / CLOCKS_PER_SEC);
    drew_ = true;
  }
  if (opt_.fpsReport && now - reportFrom_ >= std::chrono::minutes(1)) report(false);
  passMs_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  if (firstFrame_) {
    firstFrame_ = false;
    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0_);
    spdlog::info("First frame presented after {:.0f} ms", ms.count());
    spdlog::info("Start-up: first frame at {:.1f} ms", msSinceProcessStart());
  }
  if (firstGameplay_ && engine.currentScreen() == "Gameplay") {
    firstGameplay_ = false;
    spdlog::info("Start-up: first \"Gameplay\" frame at {:.1f} ms", msSinceProcessStart());
  }
  return going();
}

void WindowLoop::pace() {
  Engine& engine = game_->engine;
  if (background_) return;  // the next pass sleeps until an event
  const int rate = engine.targetFrameRate > 0 ? engine.targetFrameRate : 60;
  auto frameEnd = last_ + std::chrono::microseconds(1000000 / rate);
  auto left = frameEnd - std::chrono::steady_clock::now();
  if (left <= std::chrono::milliseconds(1)) return;
  const auto ms = Uint32(std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
  // At rest the thread sleeps, and a touch wakes it for the next frame at once.
  if (!drew_)
    SDL_WaitEventTimeout(nullptr, int(ms));
  else if (engine.targetFrameRate > 0)
    SDL_Delay(ms);
}

void WindowLoop::report(bool last) {
  const auto now = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(now - reportFrom_).count();
  spdlog::info(
      "Frames in the last {:.0f} s: {} run, {} presented ({} at the idle rate), {} skipped; "
      "idle frames every {:.2f} s",
      seconds, counts_.run, counts_.full + counts_.paced, counts_.paced, counts_.skipped,
      present_.idleInterval());
  if (last) return;
  counts_ = {};
  reportFrom_ = now;
}

int runWindowed(const AppOptions& opt) {
  auto t0 = std::chrono::steady_clock::now();
  returnLargeBlocksAtOnce();  // a resized window gives back what its old size held
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    spdlog::error("Cannot start video: {}", SDL_GetError());
    return 1;
  }
  // Start-up phases, in milliseconds from process start (bench/bench_startup.cpp reads them).
  spdlog::info("Start-up: video at {:.1f} ms", msSinceProcessStart());
  // The sound device opens here, as in any SDL program: opened beside the window it waits
  // on the GL driver's loading for several times as long.
  // A browser page makes its sound output slowly (0.1 to 0.2 s of its one thread in
  // Chromium) and plays nothing before the first touch: there it opens during the splash.
  std::unique_ptr<AudioDevice> audio = makeMixerAudioDevice(kWebPage ? 1.0f : 0.0f);
  spdlog::info("Start-up: audio at {:.1f} ms", msSinceProcessStart());
  std::unique_ptr<WindowedGame> game;
  auto make = [&] { game = std::make_unique<WindowedGame>(opt, std::move(audio)); };
  // A browser's window is its page's canvas, made at once; the page's thread must not wait
  // on a worker, so the game is made on it.
  std::optional<std::thread> making;
  if constexpr (!kWebPage) making.emplace(make);
  SDL_Window* win =
      SDL_CreateWindow("Tumblewick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width,
                       opt.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* sdlr = nullptr;
  if (win) {
    sdlr = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlr) {
      spdlog::warn("No accelerated renderer ({}); drawing in software", SDL_GetError());
      sdlr = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  const std::string failure = SDL_GetError();
  if (sdlr) spdlog::info("Start-up: window at {:.1f} ms", msSinceProcessStart());
  if (making)
    making->join();
  else
    make();
  if (game->unknownScreen || !win || !sdlr) {
    const bool badScreen = game->unknownScreen;
    if (!badScreen && win)
      spdlog::error("Cannot draw to the window: {}", failure);
    else if (!badScreen)
      spdlog::error("Cannot open a window: {}", failure);
    game.reset();
    if (sdlr) SDL_DestroyRenderer(sdlr);
    if (win) SDL_DestroyWindow(win);
    SDL_Quit();
    return badScreen ? 2 : 1;
  }
  auto loop = std::make_unique<WindowLoop>(opt, std::move(game), win, sdlr, t0);
  if constexpr (kWebPage) {
    runInPage(std::move(loop));  // app/WebPage.cpp
    return 0;
  }
  while (loop->going()) {
    if (!loop->pass(true)) break;
    loop->pace();
  }
  return 0;
}

int runHeadless(const AppOptions& opt) {
  returnLargeBlocksAtOnce();  // art the screenshots' canvas drops goes back at once
  Engine engine(configFor(opt, true));
  // The driver draws only for a screenshot, often hundreds of frames apart, where art kept
  // from the last one saves little: its canvas keeps less than a window's renderer.
  if (opt.artCacheMiB == 0) engine.assets().artCacheBytes = kScreenshotArtCacheBytes;
  engine.outputWidth = opt.width;
  engine.outputHeight = opt.height;
  registerGame(engine);
  if (!screenKnown(engine, opt.firstScreen)) return 2;
  Driver driver(engine, std::cout, opt.width, opt.height);
  std::optional<ReplayRecorder> recorder;
  if (opt.record) {
    recorder.emplace(engine, recordingOf(opt, engine, true), [&driver] { return driver.state(); });
    driver.onDirectCommand = [&recorder](const std::string& line) { recorder->driverLine(line); };
  }
  engine.loadScreen(opt.firstScreen);
  driver.frames(1);
  int code = 0;
  if (opt.script == "-") {
    code = driver.run(std::cin);
  } else {
    std::ifstream in(opt.script);
    if (!in) {
      std::cerr << "cannot read script " << opt.script << std::endl;
      return 2;
    }
    code = driver.run(in, opt.script);
  }
  if (code != 0 && recorder && !recorder->path().empty())
    spdlog::error("The replay of this run is {}", recorder->path().string());
  return code;
}

}  // namespace tw
