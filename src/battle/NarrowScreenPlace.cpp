/*
 * The size used for the last placing is remembered, and update places again only when the output
 * differs from it.
 */
#include "battle/NarrowScreenPlace.h"

#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/ScreenAnchor.h"

TW_STATE_DEFINE(NarrowScreenPlace)

void NarrowScreenPlace::start() {
  place();
}

void NarrowScreenPlace::update(float) {
  const tw::Engine& e = engine();
  if (e.outputWidth != placedW_ || e.outputHeight != placedH_) place();
}

void NarrowScreenPlace::place() {
  tw::Engine& e = engine();
  const tw::Camera* cam = e.mainCamera();
  // Returns before the size is stored, so update tries again until there is a camera.
  if (!cam) return;
  placedW_ = e.outputWidth;
  placedH_ = e.outputHeight;
  // An aspect equal to narrowerThan counts as wide.
  narrow = cam->aspect(placedW_, placedH_) < narrowerThan;
  e.activity().motion("layout");
  if (auto* anchor = gameObject().getComponent<tw::ScreenAnchor>()) {
    anchor->inset = narrow ? narrowInset : wideInset;
    anchor->place();
  } else {
    transform().localPosition = narrow ? narrowPosition : widePosition;
  }
}
