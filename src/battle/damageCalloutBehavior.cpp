#include "battle/damageCalloutBehavior.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"

TW_STATE_DEFINE(damageCalloutBehavior)

void damageCalloutBehavior::setup(int value, tw::Vec3 startPosition, tw::Color textColor,
                                  bool isCritting) {
  shownText = std::to_string(value);
  if (tw::TextLabel* t = myText.get()) {
    t->text = shownText;
    t->color = textColor;
  }
  transform().setPosition(startPosition);
  // A crit reads bigger; the number itself is the same.
  if (isCritting) transform().localScale = {critScale, critScale, 1};
  scene().destroy(&gameObject(), kLifetime);
}

void damageCalloutBehavior::start() {
  horizSpeed = engine().random().range(-1.25f, 1.25f);
  vertSpeed = 5.5f;
  vertSpeedMax = -6;
  accel = 10;
}

void damageCalloutBehavior::update(float dt) {
  vertSpeed = std::max(vertSpeed - dt * accel, vertSpeedMax);
  tw::Vec3 p = transform().localPosition;
  transform().localPosition = {p.x - horizSpeed * dt, p.y + vertSpeed * dt, p.z};
}
