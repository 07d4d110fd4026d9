/*
 * Shows one end of a goal range as a number and makes it pop in. setUp stores the number, writes
 * the label and hides the marker until a timer calls finishReveal. The caller must place the
 * marker before calling setUp.
 */
#include "loot/GambleMarkerScript.h"

#include <algorithm>
#include <string>

#include "platform/Scene.h"
#include "platform/Tween.h"

TW_STATE_DEFINE(GambleMarkerScript)

void GambleMarkerScript::setUp(int thresholdValue) {
  rollValue = thresholdValue;
  setVisuals();
  delayReveal();
}

void GambleMarkerScript::setVisuals() {
  if (tw::TextLabel* v = myValue.get()) v->text.clear();
  if (tw::TextLabel* t = myText.get()) t->text = std::to_string(rollValue);
}

void GambleMarkerScript::delayReveal() {
  transform().localScale = {0, 0, 0};
  // Far left of the screen is about -2.5; nothing waits less than no time.
  float wait = std::max(0.0f, (transform().position().x + 2.5f) * 0.1f);
  // The wait is a tenth of a second per unit from the left: x = -2.5 starts at once, x = 0.5 after
  // 0.3 seconds.
  invoke("finishReveal", wait, [this] { finishReveal(); });
}

void GambleMarkerScript::finishReveal() {
  scene().tweens().scale(gameObject(), {scale, scale, scale}, 0.5f, tw::eased(tw::Ease::OutBack));
}
