/*
 * Plays out one tap mark: its scale eases from 0.6 to growTo while alpha falls from 220 to 0, then
 * its object is handed to the scene for destruction.
 */
#include "presentation/TapEffect.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

void TapEffect::update(float dt) {
  engine().activity().motion("tap effect");
  age_ += dt;
  // Capped at 1 so an overlong last frame cannot make the alpha negative before the unsigned cast.
  float k = std::min(1.0f, age_ / lifetime);
  float s = 0.6f + (growTo - 0.6f) * tw::ease(tw::Ease::OutQuad, k);
  transform().localScale = {s, s, 1};
  if (auto* r = getComponent<tw::SpriteRenderer>()) r->color.a = std::uint8_t(220 * (1 - k));
  if (age_ >= lifetime) scene().destroy(&gameObject());
}
