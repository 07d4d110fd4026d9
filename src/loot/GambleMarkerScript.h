// A goal marker on a roll bar: a tab showing one end of the goal range. Markers pop in one
// after another from left to right.
#pragma once

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class GambleMarkerScript : public tw::Component, public tw::StateSource {
 public:
  int rollValue = 0;
  tw::Ref<tw::TextLabel> myText, myValue;
  float scale = 1;  // the marker's shown size

  TW_STATE(GambleMarkerScript, rollValue, scale)

  void setUp(int thresholdValue);
  void setVisuals();
  // Shrinks the marker to nothing and grows it back after a delay that rises with its x.
  void delayReveal();
  void finishReveal();
};
