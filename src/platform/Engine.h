// The runtime as one object: the current screen's scene, time, input, random, stores, assets,
// services, screen and template registries. Game code reaches it through Component::engine()
// or Engine::current(); it never sees which backend (window or headless) drives the frames.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/FrameActivity.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Ref.h"

namespace tw {

class Scene;
class Input;
class Database;
class Preferences;
class SaveFile;
class AudioDevice;
class Assets;
class BoxCollider;
class Camera;
class GameObject;
class Screens;
class Templates;
class Services;

struct EngineConfig {
  std::filesystem::path dataDir;  // where the database and event log live
  std::uint64_t seed = 0;
  bool seeded = false;
  bool silentAudio = false;  // headless: never opens a sound device
  // The developer keys ("p" restocks an open shop, "r" a new battlefield, "u" a better hood,
  // space clears the crafting hints) act only when set: a player's build ignores them.
  bool devKeys = false;
  // The stores live in memory only and nothing is written to dataDir (no database, no usage
  // events): the balance simulator's runs.
  bool scratchStore = false;
  std::filesystem::path assetDir = TW_ASSET_DIR;
  // Bytes of converted art, text and textures a renderer keeps (Assets::artCacheBytes); 0
  // keeps the default.
  std::size_t artCacheBytes = 0;
};

class Engine {
 public:
  // `audio`, when given, is the sound device already opened (a window opens it before its
  // window, so that the engine can be built on another thread meanwhile); otherwise the
  // engine opens it, or the silent one.
  explicit Engine(EngineConfig cfg);
  Engine(EngineConfig cfg, std::unique_ptr<AudioDevice> audio);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine running now (one at a time), or null.
  static Engine* current();

  Scene& scene() { return *scene_; }
  Input& input() { return *input_; }
  Random& random() { return random_; }
  Preferences& prefs() { return *prefs_; }
  SaveFile& save() { return *save_; }
  Database& database() { return *db_; }
  AudioDevice& audio() { return *audio_; }
  Assets& assets() { return *assets_; }
  Services& services() { return *services_; }
  Screens& screens() { return *screens_; }
  Templates& templates() { return *templates_; }
  const EngineConfig& config() const { return cfg_; }

  // The camera that draws the scene: the first active Camera component, else a default one.
  Camera* mainCamera();

  // Real (or virtual) seconds run, and this frame's step of game time: the real step scaled by
  // the game speed.
  double time() const { return time_; }
  float deltaTime() const { return dt_; }
  // The game speed in percent of real time (100, 150 or 200), from the preference
  // gameSpeed::kKey; a stored value that is not offered logs once and runs at 100.
  int gameSpeedPercent() const { return speedPercent_; }
  // Stores a new speed (one of those offered); it applies from the next frame on.
  void setGameSpeed(int percent);
  std::uint64_t frameCount() const { return frame_; }
  int targetFrameRate = 60;
  // The engine's own start-up splash; ours has none, so it is always finished.
  bool splashFinished() const { return true; }

  // What the last frame may have changed on screen (see FrameActivity.h): a window presents
  // from it; systems and game code report into it while the frame runs.
  FrameActivity& activity() { return activity_; }
  const FrameActivity& activity() const { return activity_; }

  // Runs one frame of dt real seconds (dt times the game speed of game time): screen change,
  // lifecycle, input dispatch, updates, scheduled calls, sequences, tweens, deferred destruction.
  void runFrame(float dt);

  // Replaces the screen at the end of the frame; an unknown name is logged and ignored.
  void loadScreen(const std::string& name);
  const std::string& currentScreen() const { return screen_; }
  std::string pendingScreen() const { return pendingScreen_; }
  // Whether screen NAME's art is at hand (a browser page fetches it while the game plays): a
  // screen asked for before then waits, and the current one plays on. Unset: always at hand.
  std::function<bool(const std::string& screen)> screenArtReady;

  // Creates an object from a registered template path; unknown paths log and return null.
  GameObject* instantiate(const std::string& path, Vec3 position = {},
                          GameObject* parent = nullptr);

  // Size in pixels of what the frame is drawn on (the window, or the headless frame), used to
  // turn pointer positions into world points.
  int outputWidth = 1280, outputHeight = 720;
  // The pointer in world units through the main camera.
  Vec2 pointerWorld();
  // Decides whether the topmost collider under a press takes it (a screen's mode stack lets
  // only its top mode's objects be tapped); unset, every press is taken.
  std::function<bool(const GameObject&)> pressGate;
  // The object a press at a world point goes to: the topmost enabled collider under it (a tap
  // target inside another wins over it), or null when none is there or the gate refuses it.
  GameObject* pressTarget(Vec2 world);
  // The same among `colliders`, the scene's enabled ones found once for many questions.
  GameObject* pressTarget(Vec2 world, const std::vector<BoxCollider*>& colliders);
  // A world point where a press goes to `object` itself: the middle of its collider, else
  // another point of it that nothing else covers. False when there is none (no enabled
  // collider, off the screen, covered, shrunk to nothing, or refused by the press gate).
  // `colliders`, when given, are the scene's as findComponents lists them now.
  bool tapPoint(const GameObject& object, Vec2& at,
                const std::vector<BoxCollider*>* colliders = nullptr);

  // Watch every frame (the replay recorder): before it runs, with its time step, and after.
  std::function<void(float dt)> beforeFrame;
  std::function<void()> afterFrame;

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // App focus: delivered to every component's onFocus.
  void setFocus(bool hasFocus);
  bool hasFocus() const { return focus_; }

 private:
  // True when it built a new screen.
  bool applyScreenChange();
  void readGameSpeed();
  // The save a screen change opened, held into the new screen's first frame.
  struct HeldSave;

  EngineConfig cfg_;
  Random random_;
  std::unique_ptr<Database> db_;
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<SaveFile> save_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Screens> screens_;
  std::unique_ptr<Templates> templates_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<GameObject> fallbackCameraObject_;
  std::unique_ptr<HeldSave> screenStart_;
  double time_ = 0;
  float dt_ = 0;
  int speedPercent_ = 100;
  int speedStored_ = -1;  // the preference as last read, so a bad value logs once
  std::uint64_t frame_ = 0;
  std::string screen_;
  std::string pendingScreen_;
  bool quitRequested_ = false;
  Ref<GameObject> pressed_;
  bool focus_ = true;
  FrameActivity activity_;
};

}  // namespace tw
