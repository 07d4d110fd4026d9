// A proc's floating name over the hero: pops in, drifts up, shrinks away and is gone.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class TextLabel;
}

class ProcCalloutBehavior : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<tw::TextLabel> theText;
  float lifeTime = 1.5f;
  std::string shownText;

  TW_STATE(ProcCalloutBehavior, shownText, lifeTime)

  void setUp(const std::string& theProc);
};
