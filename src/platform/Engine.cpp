#include "platform/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Database.h"
#include "platform/GameSpeed.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/TextSize.h"
#include "platform/UsageEvents.h"

namespace tw {

namespace {
Engine* gCurrent = nullptr;
}

Engine* Engine::current() {
  return gCurrent;
}

Engine::Engine(EngineConfig cfg) : Engine(std::move(cfg), nullptr) {}

Engine::Engine(EngineConfig cfg, std::unique_ptr<AudioDevice> audio)
    : cfg_(std::move(cfg)), audio_(std::move(audio)) {
  if (cfg_.seeded) random_.seed(cfg_.seed);
  if (cfg_.scratchStore) {
    db_ = std::make_unique<Database>(Database::Scratch{});
  } else {
    std::error_code ec;
    std::filesystem::create_directories(cfg_.dataDir, ec);
    db_ = std::make_unique<Database>(cfg_.dataDir / "tumblewick.db");
  }
  prefs_ = std::make_unique<Preferences>(*db_);
  save_ = std::make_unique<SaveFile>(*db_);
  if (!audio_) audio_ = cfg_.silentAudio ? makeSilentAudioDevice() : makeMixerAudioDevice();
  assets_ = std::make_unique<Assets>(cfg_.assetDir);
  if (cfg_.artCacheBytes > 0) assets_->artCacheBytes = cfg_.artCacheBytes;
  services_ = makeDesktopServices(*prefs_, cfg_.dataDir, cfg_.silentAudio, TW_AD_UNIT_ID);
  if (cfg_.scratchStore) services_->usageEvents = std::make_unique<DroppedUsageEvents>();
  screens_ = std::make_unique<Screens>();
  templates_ = std::make_unique<Templates>();
  input_ = std::make_unique<Input>();
  scene_ = std::make_unique<Scene>(*this);
  gCurrent = this;
  readGameSpeed();
  assets_->textZoom = textSize::zoomFor(prefs_->getInt(textSize::kKey, 0));
}

void Engine::readGameSpeed() {
  // A stored value that is not a number reads as this, so it is reported like any other.
  constexpr int kNotANumber = std::numeric_limits<int>::min();
  const int fallback = prefs_->hasKey(gameSpeed::kKey) ? kNotANumber : gameSpeed::kNormal;
  const int stored = prefs_->getInt(gameSpeed::kKey, fallback);
  if (stored == speedStored_) return;
  speedStored_ = stored;
  if (gameSpeed::offered(stored)) {
    speedPercent_ = stored;
  } else if (stored == kNotANumber) {
    tw::log::warn("Game speed is not a number of percent; running at {}%", gameSpeed::kNormal);
    speedPercent_ = gameSpeed::kNormal;
  } else {
    tw::log::warn("Game speed {}% is not offered; running at {}%", stored, gameSpeed::kNormal);
    speedPercent_ = gameSpeed::kNormal;
  }
}

void Engine::setGameSpeed(int percent) {
  if (!gameSpeed::offered(percent)) {
    tw::log::error("Game speed {}% is not offered; left at {}%", percent, speedPercent_);
    return;
  }
  prefs_->setInt(gameSpeed::kKey, percent);
  readGameSpeed();
}

// A screen is built in one frame and its objects' own starts run in the next (the map stores
// its layout there): both frames' saves are one commit, one action.
struct Engine::HeldSave {
  explicit HeldSave(Database& db) : batch(db) {}
  Database::Batch batch;
};

Engine::~Engine() {
  if (scene_) scene_->clearAll();
  scene_.reset();
  screenStart_.reset();
  if (gCurrent == this) gCurrent = nullptr;
}

Camera* Engine::mainCamera() {
  if (auto* c = scene_->findComponent<Camera>()) return c;
  if (!fallbackCameraObject_) {
    // Not part of the scene: it only stands in so there is always something to draw with.
    fallbackCameraObject_ = std::make_unique<GameObject>(*scene_, "Default Camera", 0);
    fallbackCameraObject_->transform().localPosition = {0, 0, -10};
    fallbackCameraObject_->addComponent<Camera>();
  }
  return fallbackCameraObject_->getComponent<Camera>();
}

void Engine::loadScreen(const std::string& name) {
  if (!screens_->get(name)) {
    tw::log::error("Unknown screen \"{}\"; staying on \"{}\"", name, screen_);
    return;
  }
  pendingScreen_ = name;
}

bool Engine::applyScreenChange() {
  if (pendingScreen_.empty() || (screenArtReady && !screenArtReady(pendingScreen_))) return false;
  std::string name = std::move(pendingScreen_);
  pendingScreen_.clear();
  activity_.motion("screen change");
  scene_->clearForScreenChange();
  pressGate = nullptr;  // it belonged to the screen that is gone
  screen_ = name;
  tw::log::info("Screen \"{}\"", name);
  (*screens_->get(name))(*this);
  // Its components start before the frame ends: what reads the game between frames (the
  // driver's state, a replay's digest) never sees a screen that is built but not started.
  scene_->runStarts();
  return true;
}

GameObject* Engine::instantiate(const std::string& path, Vec3 position, GameObject* parent) {
  const Templates::Build* b = templates_->get(path);
  if (!b) {
    tw::log::error("Unknown template \"{}\"", path);
    return nullptr;
  }
  GameObject* o = (*b)(*this, parent);
  if (!o) return nullptr;
  if (parent && o->transform().parent() != parent) o->transform().setParent(parent);
  o->transform().setPosition(position);
  return o;
}

Vec2 Engine::pointerWorld() {
  return mainCamera()->screenToWorld(input_->pointerScreen(), outputWidth, outputHeight);
}

void Engine::setFocus(bool has) {
  if (has == focus_) return;
  focus_ = has;
  input_->focusChanged(has);
  for (std::size_t i = 0; i < scene_->objects().size(); ++i) {
    GameObject* o = scene_->objects()[i].get();
    if (o->destroyed()) continue;
    for (std::size_t j = 0; j < o->components().size(); ++j)
      if (!o->components()[j]->lifeHandle()->dead) o->components()[j]->onFocus(has);
  }
}

namespace {

bool isAncestor(const GameObject& a, const GameObject& of) {
  for (const GameObject* p = of.transform().parent(); p; p = p->transform().parent())
    if (p == &a) return true;
  return false;
}

// The sort key that decides which of two overlapping colliders is on top.
std::tuple<int, int, std::uint64_t> topKey(GameObject& o) {
  std::tuple<int, int, std::uint64_t> best{-1000, -1000000, o.id()};
  std::vector<SpriteRenderer*> sprites;
  o.getComponentsInChildren(sprites);
  for (auto* s : sprites)
    if (s->enabled && s->gameObject().activeInHierarchy())
      best = std::max(best, {sortingLayerIndex(s->sortingLayer), s->sortingOrder, o.id()});
  std::vector<TextLabel*> labels;
  o.getComponentsInChildren(labels);
  for (auto* l : labels)
    if (l->enabled && l->gameObject().activeInHierarchy())
      best = std::max(best, {sortingLayerIndex(l->sortingLayer), l->sortingOrder, o.id()});
  return best;
}

}  // namespace

GameObject* Engine::pressTarget(Vec2 world) {
  return pressTarget(world, scene_->findComponents<BoxCollider>());
}

GameObject* Engine::pressTarget(Vec2 world, const std::vector<BoxCollider*>& colliders) {
  GameObject* top = nullptr;
  std::tuple<int, int, std::uint64_t> topK{};
  for (auto* c : colliders) {
    if (!c->enabled || !c->contains(world)) continue;
    // A tap target inside another (a badge on a button) wins over it, whatever the parent
    // draws on top.
    GameObject& o = c->gameObject();
    if (top && isAncestor(o, *top)) continue;
    auto k = topKey(o);
    if (!top || isAncestor(*top, o) || k > topK) {
      top = &c->gameObject();
      topK = k;
    }
  }
  if (top && pressGate && !pressGate(*top)) top = nullptr;
  return top;
}

bool Engine::tapPoint(const GameObject& o, Vec2& at, const std::vector<BoxCollider*>* colliders) {
  if (o.destroyed() || !o.activeInHierarchy()) return false;
  const auto* col = o.getComponent<BoxCollider>();
  if (!col || !col->enabled) return false;
  // The cheap answers first: the driver's state asks this of every object, on every frame.
  const Affine m = o.transform().worldMatrix();
  if (m.a * m.d - m.b * m.c == 0) return false;  // shrunk to nothing
  if (pressGate && !pressGate(o)) return false;
  Camera* cam = mainCamera();
  const int w = outputWidth, h = outputHeight;
  std::vector<BoxCollider*> found;
  if (!colliders) found = scene_->findComponents<BoxCollider>();
  const auto& all = colliders ? *colliders : found;
  auto reaches = [&](Vec2 local) {
    Vec2 p = m.apply(local);
    Vec2 s = cam->worldToScreen(p, w, h);
    if (s.x < 0 || s.y < 0 || s.x >= float(w) || s.y >= float(h)) return false;
    if (pressTarget(p, all) != &o) return false;
    at = p;
    return true;
  };
  if (reaches(col->offset)) return true;
  // Another target over its middle (a badge on a card): a point of a 5 x 5 grid over it.
  for (int i = 0; i < 25; ++i) {
    const Vec2 local{col->offset.x + col->size.x * (float(i % 5) - 2) / 5,
                     col->offset.y + col->size.y * (float(i / 5) - 2) / 5};
    if (reaches(local)) return true;
  }
  return false;
}

void Engine::runFrame(float dt) {
  // Every save the frame makes, whatever set it off, is one commit and one last-good copy.
  Database::Batch oneWrite(*db_);
  // A new screen's first frame ends the save its building began (with this frame's).
  std::unique_ptr<HeldSave> screenStart = std::move(screenStart_);
  if (beforeFrame) beforeFrame(dt);
  ++frame_;
  activity_.begin();
  // Input read by this frame, or a finger still down (a drag in progress).
  if (input_->anyEvent() || input_->pointerHeld()) activity_.motion("input");
  if (!pendingScreen_.empty()) activity_.motion("screen change");
  // The one place game time is made: everything timed below runs on dt_, while sound and the
  // services keep real time (music keeps its pitch).
  readGameSpeed();
  assets_->textZoom = textSize::zoomFor(prefs_->getInt(textSize::kKey, 0));
  dt_ = dt * static_cast<float>(speedPercent_) / 100.0f;
  time_ += dt;
  audio_->advance(dt);
  if (services_->tick()) activity_.motion("service report");

  scene_->runStarts();

  // Taps: a press goes to the topmost collider under the pointer; its release goes to the
  // object that took the press.
  if (input_->pointerPressed() || input_->pointerReleased()) {
    Vec2 world = pointerWorld();
    if (input_->pointerPressed()) {
      GameObject* top = pressTarget(world);
      pressed_ = top;
      if (top)
        for (std::size_t j = 0; j < top->components().size(); ++j) {
          Component* c = top->components()[j].get();
          if (c->isActiveAndEnabled()) c->onPress();
        }
    }
    if (input_->pointerReleased()) {
      if (GameObject* o = pressed_.get())
        for (std::size_t j = 0; j < o->components().size(); ++j) {
          Component* c = o->components()[j].get();
          if (c->isActiveAndEnabled()) c->onRelease();
        }
      pressed_.reset();
    }
  }

  scene_->runUpdates(dt_);
  scene_->runTimers(dt_);
  scene_->sweep(dt_);
  input_->endFrame();
  if (applyScreenChange()) screenStart_ = std::make_unique<HeldSave>(*db_);
  if (afterFrame) afterFrame();
}

}  // namespace tw
