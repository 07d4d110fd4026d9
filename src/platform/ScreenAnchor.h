// Holds a HUD widget against an edge or a corner of what the main camera shows, whatever the
// screen's shape, and clear of rounded corners and notches. The object is placed when it
// starts and again whenever the output size changes; in between it may be moved freely.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class Camera;

// The part of the visible frame, in world units about the camera's rest position, that is
// safe for widgets: the frame less `cornerMargin` on every side, and on the left and right
// less `notchMargin` too, in full from 19.5:9 (the notched phones) and none up to 16:9.
// Taken at the rest zoom, so that zoom effects do not move the HUD.
struct SafeFrame {
  float left, right, bottom, top;
};
SafeFrame safeFrame(const Camera& camera, int outW, int outH, float cornerMargin,
                    float notchMargin);

class ScreenAnchor : public Component {
 public:
  ScreenAnchor() = default;
  ScreenAnchor(Vec2 at, Vec2 in) : anchor(at), inset(in) {}

  // The point of the safe frame the object hangs from, per axis: -1 left or bottom edge,
  // 0 centre, 1 right or top edge.
  Vec2 anchor{0, 0};
  // From that point inward to the object's position, world units; on a centred axis a plain
  // offset (positive right or up).
  Vec2 inset{0, 0};
  float cornerMargin = 0.06f;
  float notchMargin = 0.24f;
  // A widget in a row between two others: with `fitWidth` set, it stands midway between
  // `fitInsets.x` in from the left edge and `fitInsets.y` in from the right (the x inset is
  // then unused) and shrinks, never grows, until its `fitWidth` fits between them.
  float fitWidth = 0;
  Vec2 fitInsets{0, 0};
  // For a layer laid out about its own centre and shown centred on the view (the gem store,
  // the gamble), wherever it waits meanwhile: the point is set as the object's place in its
  // parent, in the parent's units (its local scale taken out).
  bool inParent = false;

  void start() override;
  void update(float dt) override;
  // Places the object now, for the current output size.
  void place();
  // Where place() puts the object for a w x h output.
  Vec2 placeFor(const Camera& camera, int outW, int outH) const;
  // The scale place() gives it for a w x h output: 1, or less where `fitWidth` does not fit.
  float scaleFor(const Camera& camera, int outW, int outH) const;

 private:
  int placedW_ = 0, placedH_ = 0;
};

}  // namespace tw
