/*
 * Flies a number along a simple arc and removes it after its lifetime. setup fills in the text,
 * place and scale and schedules the removal, start picks the speeds, and update moves the object.
 * The label is then shifted inside its parent, so keeping it in frame never changes the flight
 * itself.
 */
#include "battle/damageCalloutBehavior.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/ScreenAnchor.h"

TW_STATE_DEFINE(damageCalloutBehavior)

void damageCalloutBehavior::setup(int value, tw::Vec3 startPosition, tw::Color textColor,
                                  bool isCritting) {
  shownText = std::to_string(value);
  if (tw::TextLabel* t = myText.get()) {
    t->text = shownText;
    t->color = textColor;
  }
  // Position and scale must be set before keepInFrame, which reads both.
  transform().setPosition(startPosition);
  // A crit reads bigger; the number itself is the same.
  if (isCritting) transform().localScale = {critScale, critScale, 1};
  scene().destroy(&gameObject(), kLifetime);
  keepInFrame();
}

void damageCalloutBehavior::start() {
  // update subtracts this speed, so a positive value drifts left.
  horizSpeed = engine().random().range(-1.25f, 1.25f);
  vertSpeed = 5.5f;
  vertSpeedMax = -6;
  accel = 10;
}

void damageCalloutBehavior::update(float dt) {
  engine().activity().motion("damage callout");
  // vertSpeedMax is the lowest speed allowed. From 5.5 with accel 10 the rise ends after about
  // 0.55 s, and the limit of -6 is reached after about 1.15 s.
  vertSpeed = std::max(vertSpeed - dt * accel, vertSpeedMax);
  tw::Vec3 p = transform().localPosition;
  transform().localPosition = {p.x - horizSpeed * dt, p.y + vertSpeed * dt, p.z};
  keepInFrame();
}

void damageCalloutBehavior::keepInFrame() {
  tw::TextLabel* t = myText.get();
  tw::Camera* cam = engine().mainCamera();
  if (!t || !cam) return;
  tw::Transform& label = t->transform();
  // The offsets below are relative to this object, so they only hold for a label that is its
  // direct child.
  if (label.parent() != &gameObject()) return;
  // Kept once, because the label's local position is overwritten below; reading it again would add
  // up earlier shifts.
  if (!restOffsetKept) {
    restOffset = label.localPosition;
    restOffsetKept = true;
  }
  const tw::SafeFrame f =
      tw::safeFrame(*cam, engine().outputWidth, engine().outputHeight, kFrameMargin, 0.24f);
  const tw::Vec3 root = transform().position();
  const tw::Vec2 scale = transform().lossyScale();
  // A scale of 0 counts as 1, since the last step divides by it.
  const float sx = scale.x != 0 ? std::fabs(scale.x) : 1,
              sy = scale.y != 0 ? std::fabs(scale.y) : 1;
  const float halfW = kHalfWidth * sx, halfH = kHalfHeight * sy;
  const float wantX = root.x + restOffset.x * sx, wantY = root.y + restOffset.y * sy;
  // std::clamp needs its low bound at or below its high one, so a frame narrower than the number
  // leaves x unclamped. With the right edge at 2 and half width 0.36, a wanted 1.9 becomes 1.64.
  const float x =
      f.left + halfW < f.right - halfW ? std::clamp(wantX, f.left + halfW, f.right - halfW) : wantX;
  // Past the top or the sides it would be lost; falling out at the bottom ends its arc.
  const float y = std::min(wantY, f.top - halfH);
  label.localPosition = {(x - root.x) / sx, (y - root.y) / sy, restOffset.z};
}
