// Moves a fight widget to another place on a narrow screen (4:3 tablets up to 16:10), where
// the widgets along the sides stand closer to the middle and would meet it. Below
// `narrowerThan` (width over height) the object stands at its narrow place, else at its wide
// one, chosen again whenever the output size changes. An object held by a ScreenAnchor gets
// the anchor's inset instead of a position.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/StateSource.h"

class NarrowScreenPlace : public tw::Component, public tw::StateSource {
 public:
  float narrowerThan = 1.6f;
  tw::Vec3 widePosition{}, narrowPosition{};  // local positions, without an anchor
  tw::Vec2 wideInset{}, narrowInset{};        // the anchor's insets, with one
  bool narrow = false;                        // where it stands now

  void start() override;
  void update(float dt) override;
  // Places the object for the current output size.
  void place();

  TW_STATE(NarrowScreenPlace, narrow)

 private:
  int placedW_ = 0, placedH_ = 0;
};
