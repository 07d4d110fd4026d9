// A die thrown on a side game's screen: it tumbles for a while (spins, hops and flicks through
// random faces) and lands upright where it stood. Only its look moves: the numbers it lands
// on are the game's, shown by whoever threw it once it has landed. A tap on a resting die
// rattles it briefly.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/StateSource.h"

class DiceTumble : public tw::Component, public tw::StateSource {
 public:
  int faces = 6;      // the faces it flicks through
  float spins = 2;    // whole turns over a tumble
  float hop = 0.22f;  // height of its first hop, world units
  float faceEvery = 0.07f;
  // Shows a face (1 .. faces) while it tumbles.
  std::function<void(int)> showFace;
  bool tumbling = false;

  // Throws it for `seconds`; `landed` runs once, on the frame it lands.
  void tumble(float seconds, std::function<void()> landed);
  // A short shake in place, with no change of face.
  void rattle();
  void update(float dt) override;

  TW_STATE(DiceTumble, tumbling)

 private:
  void land();
  float time_ = 0, length_ = 0, nextFace_ = 0;
  bool rattling_ = false, restKept_ = false;
  tw::Vec3 rest_{};
  std::uint32_t seed_ = 12345;
  std::function<void()> landed_;
};
