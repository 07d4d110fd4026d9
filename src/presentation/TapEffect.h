// A ring and a few sparks where the player touched; grows, fades and removes itself.
#pragma once

#include "platform/Component.h"

class TapEffect : public tw::Component {
 public:
  float lifetime = 0.35f;
  float growTo = 1.6f;
  void update(float dt) override;

 private:
  float age_ = 0;
};
