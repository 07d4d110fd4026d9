/*
 * Runs camera and full-screen sprite effects as sequences that advance over several frames. Each
 * public effect first calls findMissing, then logs a warning and returns if its target is still
 * absent, so a scene without the camera or sprites loses only the effect. The shake advances by
 * frame time, while the flash, fades and zooms count fixed waits of kStep. The sequences ask their
 * references again at each step, because a target may disappear while they wait.
 */
#include "presentation/ScreenEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

// The fill and flash sprites stay hidden between effects, and Scene::find skips hidden
// objects, so the lookup walks every live object.
tw::GameObject* findAny(tw::Scene& scene, const std::string& name) {
  // Names need not be unique: the first live match in the scene's order wins.
  for (auto& o : scene.objects())
    if (!o->destroyed() && o->name == name) return o.get();
  return nullptr;
}

// The time waited once `steps` steps of ScreenEffect::kStep have run, counted rather than summed
// so that 50 steps are 1 s exactly; a rounding error short of a length is not one more step.
float steppedTime(int steps) {
  return float(steps) * ScreenEffect::kStep;
}
// A flash of 0.2 s takes ten steps: at the tenth, t is 0.2 give or take rounding, and the 1e-4
// margin stops an eleventh.
bool before(float t, float length) {
  return t < length - 1e-4f;
}

std::uint8_t toByte(float v) {
  return std::uint8_t(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

}  // namespace

tw::Color ScreenEffect::lerpColor(tw::Color a, tw::Color b, float l) {
  l = std::clamp(l, 0.0f, 1.0f);
  // The bytes are promoted to int before the subtraction, so q below p gives a negative difference
  // and does not wrap: 200 to 100 at l = 0.5 gives 150.
  auto mix = [l](std::uint8_t p, std::uint8_t q) { return toByte(p + (q - p) * l); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

tw::Color ScreenEffect::withOpacity(tw::Color c, float x) {
  // Replaces the alpha and does not scale the old one: x = 0.5 gives 127.5, rounded to 128.
  c.a = toByte(std::clamp(x, 0.0f, 1.0f) * 255.0f);
  return c;
}

float ScreenEffect::smoothStep(float a, float b, float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  // Starts and ends with zero slope. For the zoom from 1.6 to 0.1, x = 0.25 gives h = 0.156 and a
  // result of about 1.37, where a straight blend would give 1.225.
  float h = x * x * (3 - 2 * x);
  return b * h + a * (1 - h);
}

void ScreenEffect::awake() {
  findMissing();
}

void ScreenEffect::findMissing() {
  if (!camera) camera = findAny(scene(), "Main Camera");
  if (!fill)
    if (auto* o = findAny(scene(), "Screen Fill")) fill = o->getComponent<tw::SpriteRenderer>();
  if (!flash)
    if (auto* o = findAny(scene(), "Screen Flash")) flash = o->getComponent<tw::SpriteRenderer>();
}

tw::Camera* ScreenEffect::cameraComponent() {
  tw::GameObject* o = camera.get();
  return o ? o->getComponent<tw::Camera>() : nullptr;
}

void ScreenEffect::ShakeScreen(float strength) {
  findMissing();
  if (!camera) {
    tw::log::warn("ScreenEffect: no \"Main Camera\" to shake");
    return;
  }
  startSequence(shake(strength));
}

tw::Sequence ScreenEffect::shake(float strength) {
  // Strength sets both the reach and the length: 5 gives offsets up to 0.5 each way for 1 s. Zero
  // gives a zero duration, so the loop is skipped before anything divides by it.
  const float s = strength * 0.1f;
  duration = 2 * s;
  float t = 0;
  // Reads `duration` each frame: a newer shake sets the length of the current one.
  while (t < duration) {
    t += engine().deltaTime();
    float p = t / duration;
    // Full strength for the first three quarters, then a straight fall to zero: p = 0.75 gives 1,
    // p = 0.875 gives 0.5 and p = 1 gives 0.
    float damper = 1 - std::clamp(4 * p - 3, 0.0f, 1.0f);
    auto& rng = engine().random();
    float x = (2 * rng.value() - 1) * s * damper;
    float y = (2 * rng.value() - 1) * s * damper;
    if (auto* c = camera.get()) c->transform().setPosition({x, y, kRestZ});
    co_await tw::nextFrame();
  }
  // The camera goes to the fixed rest position; where it stood before the shake is not remembered.
  if (auto* c = camera.get()) c->transform().setPosition({0, 0, kRestZ});
}

void ScreenEffect::FlashScreen(float intensity) {
  findMissing();
  if (!flash) {
    tw::log::warn("ScreenEffect: no \"Screen Flash\" sprite to flash");
    return;
  }
  startSequence(flashSeq(intensity));
}

tw::Sequence ScreenEffect::flashSeq(float intensity) {
  if (auto* f = flash.get()) {
    // Black comes first for 0.04 s, then white at the same opacity fades out over 0.2 s.
    f->color = withOpacity({0, 0, 0, 255}, intensity);
    f->gameObject().setActive(true);
  }
  co_await tw::wait(0.04f);
  const tw::Color from = withOpacity({255, 255, 255, 255}, intensity);
  const tw::Color to = withOpacity({255, 255, 255, 255}, 0);
  const float length = 0.2f;
  float t = 0;
  int steps = 0;
  do {
    t = steppedTime(++steps);
    if (auto* f = flash.get()) f->color = lerpColor(from, to, t / length);
    co_await tw::wait(kStep);
  } while (before(t, length));
  if (auto* f = flash.get()) f->gameObject().setActive(false);
}

tw::Sequence ScreenEffect::fadeFill(tw::Color from, tw::Color to, float length, bool hideAtEnd) {
  // t counts the time the steps wait, not frames: each wait ends on time whatever the frame
  // rate, so the fade lasts its length. At least one step, so a zero length still lands on
  // the end colour.
  float t = 0;
  int steps = 0;
  do {
    t = steppedTime(++steps);
    // Step one already shows t = kStep, not the start colour. The test on length avoids a division
    // by zero and jumps to the end colour.
    if (auto* f = fill.get()) f->color = lerpColor(from, to, length > 0 ? t / length : 1);
    co_await tw::wait(kStep);
  } while (before(t, length));
  if (hideAtEnd)
    if (auto* f = fill.get()) f->gameObject().setActive(false);
}

void ScreenEffect::DarkenScreen(float length) {
  findMissing();
  auto* f = fill.get();
  if (!f) {
    tw::log::warn("ScreenEffect: no \"Screen Fill\" sprite to darken");
    return;
  }
  // Made transparent before it is shown, so the colour left by an earlier fade does not flash up.
  f->color = {0, 0, 0, 0};
  f->gameObject().setActive(true);
  startSequence(fadeFill({0, 0, 0, 0}, withOpacity({0, 0, 0, 255}, 0.5f), length, false));
}

void ScreenEffect::WhitenScreen(float durationDotStrength) {
  findMissing();
  auto* f = fill.get();
  if (!f) {
    tw::log::warn("ScreenEffect: no \"Screen Fill\" sprite to whiten");
    return;
  }
  // Splits the single number: 120.35 fades for 1.2 s to an opacity of 0.35. A whole number such as
  // 50 ends fully transparent, since its fraction is 0, and a negative one counts as 0.
  const float whole = std::floor(std::max(durationDotStrength, 0.0f));
  const float length = whole / 100.0f;
  const float opacity = std::max(durationDotStrength, 0.0f) - whole;
  f->color = {255, 255, 255, 0};
  f->gameObject().setActive(true);
  startSequence(
      fadeFill({255, 255, 255, 0}, withOpacity({255, 255, 255, 255}, opacity), length, false));
}

void ScreenEffect::UndarkenScreen(float length) {
  findMissing();
  auto* f = fill.get();
  if (!f) {
    tw::log::warn("ScreenEffect: no \"Screen Fill\" sprite to clear");
    return;
  }
  // Starting from the present colour lets this undo a dark or a white fill, even a half-finished
  // one; only the alpha changes.
  const tw::Color c = f->color;
  startSequence(fadeFill(c, withOpacity(c, 0), length, true));
}

void ScreenEffect::CamZoomIn(float length) {
  findMissing();
  if (!cameraComponent()) {
    tw::log::warn("ScreenEffect: no \"Main Camera\" to zoom");
    return;
  }
  startSequence(zoom(1.6f, 0.1f, length));
}

void ScreenEffect::CamZoomOut(float length) {
  findMissing();
  if (!cameraComponent()) {
    tw::log::warn("ScreenEffect: no \"Main Camera\" to zoom");
    return;
  }
  startSequence(zoom(0.1f, 1.6f, length));
}

tw::Sequence ScreenEffect::zoom(float from, float to, float length) {
  float t = 0;  // the time the steps wait, as for the fades
  int steps = 0;
  do {
    t = steppedTime(++steps);
    if (auto* c = cameraComponent()) c->zoom = smoothStep(from, to, length > 0 ? t / length : 1);
    co_await tw::wait(kStep);
  } while (before(t, length));
}

void ScreenEffect::GoDutch(float angle) {
  findMissing();
  auto* o = camera.get();
  if (!o) {
    tw::log::warn("ScreenEffect: no \"Main Camera\" to tilt");
    return;
  }
  // Tilts add up over repeated calls, while GoStraight sets the rotation to 0 whatever the sum.
  o->transform().localRotation += angle;
  if (auto* c = cameraComponent()) c->zoom = 1.4f;
}

void ScreenEffect::GoStraight() {
  findMissing();
  auto* o = camera.get();
  if (!o) {
    tw::log::warn("ScreenEffect: no \"Main Camera\" to straighten");
    return;
  }
  o->transform().localRotation = 0;
  // The same zoom that CamZoomIn starts from and CamZoomOut ends at.
  if (auto* c = cameraComponent()) c->zoom = 1.6f;
}
