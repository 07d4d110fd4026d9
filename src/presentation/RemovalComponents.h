// Components that remove a one-shot effect object: after a fixed time, or when its animation
// calls them at its end.
#pragma once

#include "platform/Component.h"

// Removes its object 1.4 s after it first becomes active, whatever its animation does.
class KillAfterTime : public tw::Component {
 public:
  static constexpr float kLifetime = 1.4f;
  void start() override;
  void killMe();
};

class DestroyAfterPlayed : public tw::Component {
 public:
  void killMe();
};

class EffectDestroyer : public tw::Component {
 public:
  void DestroyObject();
};
