// Where each object shows on the screen: the frame's draw list as it stands, each sprite's and
// label's quad turned into screen bounds and added to its object and to every parent of it, so
// a button's box holds its label too. Particles are effects, not the object: they count for
// neither. Text is measured, not rendered, and its sizes are kept between frames, so the
// driver can ask this after every frame.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/DrawList.h"
#include "platform/TextLayout.h"

namespace tw {

class Assets;
class Camera;
class GameObject;
class Scene;
class TextLabel;

class DrawnBounds {
 public:
  // Screen pixels of the output, y down from the top.
  struct Box {
    float x0, y0, x1, y1;
  };

  // Measures the frame the scene would draw now on an output of w x h pixels.
  void measure(Scene& scene, const Camera& camera, Assets& assets, int w, int h);
  // Null when nothing of `object` (or its children) is drawn.
  const Box* boxOf(const GameObject& object) const;
  // The height of a capital letter of `label` on the screen, in pixels (its scale included, and
  // what fitting it into its room took off, as measured).
  float textHeight(Assets& assets, const TextLabel& label);

 private:
  // A label's last measured size and what it depends on: compared, not hashed, each frame.
  struct Sized {
    std::string text;
    float fontSize = 0, maxWidth = 0, outline = 0, lineSpacing = 0, ppu = 0;
    LabelSize size;
    std::uint64_t lastUsed = 0;
  };
  LabelSize labelSize(Assets& assets, const TextLabel& label);

  DrawList list_;
  std::unordered_map<const GameObject*, Box> boxes_;
  std::unordered_map<const TextLabel*, Sized> sizes_;
  std::unordered_map<const TextLabel*, float> fitted_;  // drawn labels shrunk into their room
  std::unordered_map<int, float> capHeights_;           // by the label's font size in pixels x 100
  std::uint64_t pass_ = 0;
};

}  // namespace tw
