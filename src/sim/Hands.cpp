/*
 * Turns a simulated player's taps into pointer input and runs the frames that input needs. A tap
 * presses, steps a frame, releases, steps another, and then notes the time through acted(), which
 * holds back the next choice. Game time moves on only through step(), so the bookkeeping after a
 * frame is not skipped.
 */
#include "sim/Hands.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Scene.h"

namespace tw::sim {

// Only the variable's presence counts, so setting it to 0 still turns tracing on.
Hands::Hands(Engine& engine) : engine_(engine), trace_(std::getenv("TW_SIM_TRACE") != nullptr) {}

std::uint64_t Hands::frameNow() const {
  return engine_.frameCount();
}

void Hands::step() {
  engine_.runFrame(kFrame);
  if (afterFrame) afterFrame();
}

void Hands::acted(int frames) {
  lastAction_ = frameNow();
  // Acting at frame 100 with the default of 2 lets mayChoose() hold from frame 102.
  nextChoice_ = frameNow() + std::uint64_t(frames);
}

bool Hands::mayChoose() const {
  return frameNow() >= nextChoice_;
}

void Hands::trace(const std::string& what) {
  if (!trace_) return;
  std::fprintf(stderr, "sim %llu %s: %s\n", static_cast<unsigned long long>(frameNow()),
               describe ? describe().c_str() : "", what.c_str());
}

bool Hands::tap(GameObject* o, bool offScreenOk) {
  if (!o || o->destroyed() || !o->activeInHierarchy()) return false;
  Vec2 at;
  if (engine_.tapPoint(*o, at)) {
    trace(o->name);
    Camera* cam = engine_.mainCamera();
    const Vec2 s = cam->worldToScreen(at, engine_.outputWidth, engine_.outputHeight);
    engine_.input().pointerDown(s);
    step();
    engine_.input().pointerUp(s);
    step();
    acted();
    return true;
  }
  if (!offScreenOk) return false;
  auto* col = o->getComponent<BoxCollider>();
  const Affine m = o->transform().worldMatrix();
  // A zero determinant means the object is scaled flat and has no area to tap.
  if (!col || !col->enabled || m.a * m.d - m.b * m.c == 0) return false;
  if (engine_.pressGate && !engine_.pressGate(*o)) return false;
  trace(o->name + " (off the screen)");
  for (auto& c : o->components())
    if (c->isActiveAndEnabled()) c->onPress();
  step();
  for (auto& c : o->components())
    if (c->isActiveAndEnabled()) c->onRelease();
  step();
  acted();
  return true;
}

GameObject* Hands::named(const std::string& name) {
  for (auto& o : engine_.scene().objects())
    if (o->name == name && !o->destroyed() && o->activeInHierarchy()) {
      auto* col = o->getComponent<BoxCollider>();
      // A namesake without an enabled collider is passed over and the search goes on.
      if (col && col->enabled) return o.get();
    }
  return nullptr;
}

void Hands::touchScreen() {
  trace("a touch");
  const Vec2 mid{float(engine_.outputWidth) / 2, float(engine_.outputHeight) / 2};
  engine_.input().pointerDown(mid);
  step();
  engine_.input().pointerUp(mid);
  step();
  acted();
}

}  // namespace tw::sim
