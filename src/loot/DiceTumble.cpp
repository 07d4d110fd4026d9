/*
 * Animates one die frame by frame: a throw or a rattle sets a length and restarts the clock, and
 * each update turns the elapsed time into a progress from 0 to 1 that drives the motion. Hops are
 * measured from the resting position saved beforehand, and landing restores it before the
 * thrower's callback runs.
 */
#include "loot/DiceTumble.h"

#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/GameObject.h"

TW_STATE_DEFINE(DiceTumble)

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kRattleSeconds = 0.3f;
}  // namespace

void DiceTumble::tumble(float seconds, std::function<void()> landed) {
  // A throw that interrupts another motion keeps the saved rest, since the current position may be
  // in mid-hop.
  if (!restKept_ || (!tumbling && !rattling_)) {
    rest_ = transform().localPosition;
    restKept_ = true;
  }
  tumbling = true;
  rattling_ = false;
  time_ = 0;
  length_ = seconds > 0 ? seconds : 0.01f;
  nextFace_ = 0;
  // Its own sequence of faces: the game's random numbers are not drawn for a look.
  seed_ = seed_ * 1664525u + 1013904223u + std::uint32_t(gameObject().id());
  landed_ = std::move(landed);
}

void DiceTumble::rattle() {
  if (tumbling || rattling_) return;
  rest_ = transform().localPosition;
  restKept_ = true;
  rattling_ = true;
  time_ = 0;
  length_ = kRattleSeconds;
}

void DiceTumble::update(float dt) {
  if (!tumbling && !rattling_) return;
  engine().activity().motion("dice tumble");
  time_ += dt;
  const float k = std::fmin(time_ / length_, 1.0f);
  tw::Transform& t = transform();
  if (rattling_) {
    t.localRotation = 14 * std::sin(k * kPi * 4) * (1 - k);
    if (k >= 1) {
      t.localRotation = 0;
      rattling_ = false;
    }
    return;
  }
  // Fast at the throw, slowing to rest: whole turns, so it lands upright.
  const float eased = 1 - (1 - k) * (1 - k);
  // Halfway through, eased is 0.75, so 2 spins give 540 degrees, shown as 180.
  t.localRotation = std::fmod(spins * 360 * eased, 360.0f);
  t.localPosition = {rest_.x, rest_.y + hop * std::fabs(std::sin(k * kPi * 3)) * (1 - k), rest_.z};
  if (k < 0.85f && time_ >= nextFace_ && showFace && faces > 0) {
    seed_ = seed_ * 1664525u + 1013904223u;
    showFace(int((seed_ >> 16) % std::uint32_t(faces)) + 1);
    nextFace_ = time_ + faceEvery;
  }
  if (k >= 1) land();
}

void DiceTumble::land() {
  tw::Transform& t = transform();
  t.localRotation = 0;
  t.localPosition = rest_;
  tumbling = false;
  // The callback is moved out and tumbling cleared first, so it may throw the die again.
  if (auto done = std::move(landed_)) done();
}
