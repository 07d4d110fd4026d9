/*
 * Works out where a widget stands and how large it is from the camera's aspect and the output
 * size. safeFrame() gives the usable rectangle, placeFor() and scaleFor() derive position and
 * scale from it, and place() writes them to the transform. The output size is stored only once a
 * position is set, so a resize that place() had to give up on is tried again at the next update().
 */
#include "platform/ScreenAnchor.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Graphics.h"

namespace tw {

SafeFrame safeFrame(const Camera& camera, int w, int h, float cornerMargin, float notchMargin) {
  const float aspect = camera.aspect(w, h);
  const float halfH = Camera::kRestZoom, halfW = halfH * aspect;
  constexpr float plain = 16.0f / 9.0f, notched = 19.5f / 9.0f;
  // An aspect of 2 (18:9) is 2 / 3.5, or 0.57, of the way from 16:9 to 19.5:9, so a notchMargin of
  // 0.24 adds about 0.14 to each side.
  const float notch = notchMargin * std::clamp((aspect - plain) / (notched - plain), 0.0f, 1.0f);
  const float side = cornerMargin + notch;
  return {-halfW + side, halfW - side, -halfH + cornerMargin, halfH - cornerMargin};
}

namespace {

float along(float anchor, float inset, float low, float high) {
  if (anchor < 0) return low + inset;
  if (anchor > 0) return high - inset;
  return (low + high) / 2 + inset;
}

}  // namespace

Vec2 ScreenAnchor::placeFor(const Camera& camera, int w, int h) const {
  SafeFrame f = safeFrame(camera, w, h, cornerMargin, notchMargin);
  const float x = fitWidth > 0 ? (f.left + fitInsets.x + f.right - fitInsets.y) / 2
                               : along(anchor.x, inset.x, f.left, f.right);
  return {x, along(anchor.y, inset.y, f.bottom, f.top)};
}

float ScreenAnchor::scaleFor(const Camera& camera, int w, int h) const {
  if (fitWidth <= 0) return 1;
  SafeFrame f = safeFrame(camera, w, h, cornerMargin, notchMargin);
  const float room = f.right - fitInsets.y - (f.left + fitInsets.x);
  // With 4.5 units of room, a fitWidth of 6 gives 0.75; insets that cross make the room negative,
  // which clamps to 0 instead of mirroring the widget.
  return std::clamp(room / fitWidth, 0.0f, 1.0f);
}

void ScreenAnchor::place() {
  Engine& e = engine();
  e.activity().motion("layout");
  Camera* cam = e.mainCamera();
  if (!cam) return;
  const int w = e.outputWidth, h = e.outputHeight;
  Vec2 p = placeFor(*cam, w, h);
  const GameObject* parent = transform().parent();
  if (inParent && parent) {
    const Vec3 s = parent->transform().localScale;
    if (s.x == 0 || s.y == 0) return;  // shrunk away: tried again next frame
    Vec3& local = transform().localPosition;
    local = {p.x / s.x, p.y / s.y, local.z};
  } else {
    transform().setPosition({p.x, p.y, transform().position().z});
  }
  placedW_ = w;
  placedH_ = h;
  if (fitWidth > 0) {
    const float k = scaleFor(*cam, w, h);
    transform().localScale = {k, k, transform().localScale.z};
  }
}

void ScreenAnchor::start() {
  place();
}

void ScreenAnchor::update(float) {
  const Engine& e = engine();
  if (e.outputWidth != placedW_ || e.outputHeight != placedH_) place();
}

}  // namespace tw
