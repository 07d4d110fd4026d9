// What one frame draws, in order: every visible sprite, label and particle of the scene as a
// quad in output pixels. The GPU renderer and the software canvas both draw this list, so they
// agree on order, placement and tint.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Math.h"

namespace tw {

class Assets;
class GameObject;
class Scene;

// One textured quad: wpx x hpx output pixels with its top-left at (x, y) before rotation by
// `angle` degrees clockwise about (cx, cy).
struct Quad {
  float x, y, wpx, hpx, cx, cy, angle;
  bool flipX, flipY, additive;
  Color tint;
};

struct DrawCommand {
  enum class Kind : std::uint8_t { Sprite, Text };
  Kind kind;
  int layer;                          // sorting layer index
  const std::string* sprite;          // Sprite: the art name
  const TextLabel* label;             // Text: placed by the backend once it knows the text's size
  Vec2 textScale, textPivot;          // Text: the label's world scale and its anchor
  Vec2 textFit;                       // Text: the room it has in output pixels (0: any)
  Quad quad;                          // Sprite: final; Text: anchor (cx, cy) and angle only
  bool transientTint = false;         // a particle: its tint changes every frame
  const GameObject* owner = nullptr;  // the object whose component this is
};

struct DrawList {
  int outW = 0, outH = 0;
  Camera::Viewport viewport{0, 0, 1, 1};
  float ppu = 1;      // output pixels per world unit
  float textPpu = 1;  // the same for text: ppu times the player's text size (Assets::textZoom)
  Color background{};
  std::vector<DrawCommand> commands;

  // Rebuilds the list for a frame of outW x outH pixels seen through `camera`.
  void build(Scene& scene, const Camera& camera, Assets& assets, int outW, int outH);
};

// A text command's quad once its rendered size is known, shrunk into its room when it has one.
Quad textQuad(const DrawCommand& c, int textW, int textH);

// Whether any of the quad can fall inside a frame of outW x outH pixels (a turned one keeps a
// generous margin).
bool onScreen(const Quad& q, int outW, int outH);

}  // namespace tw
