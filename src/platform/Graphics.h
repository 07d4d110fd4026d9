// Drawable and tappable parts of objects: sprites, rich-text labels, particle emitters, box
// colliders and the orthographic camera.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Random.h"

namespace tw {

// Draw order: sorting layer (by name, in this order), then order in layer, then creation.
const std::vector<std::string>& sortingLayers();
int sortingLayerIndex(const std::string& name);  // unknown names draw with "Default"

struct DrawOrder {
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
};

class GameObject;
// Moves every sprite, label and particle emitter of o and its children to the sorting layer,
// keeping their orders: lifts a whole view (a compare view, a boss card) above a screen.
void moveToSortingLayer(GameObject& o, const std::string& layer);

class SpriteRenderer : public Component, public DrawOrder {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string s) : sprite(std::move(s)) {}
  std::string sprite;  // art name, e.g. "ui/gem"; "" draws nothing
  Color color{};       // tint, multiplied
  bool flipX = false, flipY = false;
  bool additive = false;
  Vec2 size{0, 0};  // world size; 0 means the art's own size
  Vec2 pivot{0.5f, 0.5f};
};

enum class TextAlign { Left, Center, Right };

// Text with colour tags: <color=green>, <color=#RRGGBBAA>, <#RRGGBBAA>, </color>.
class TextLabel : public Component, public DrawOrder {
 public:
  TextLabel() = default;
  explicit TextLabel(std::string t, float size = 0.2f) : text(std::move(t)), fontSize(size) {}
  std::string text;
  float fontSize = 0.2f;  // world units, cap height-ish
  Color color{};
  TextAlign align = TextAlign::Center;
  float maxWidth = 0;  // world units; 0 means no wrapping
  Color outlineColor{27, 35, 64, 255};
  float outline = 0;  // outline thickness as a fraction of fontSize (0 = none)
  float lineSpacing = 1.0f;
  // The room the label has, world units at its scale (0: any): text that would be larger,
  // long or drawn large by the player's text size, is drawn smaller until it fits.
  Vec2 fitSize{0, 0};
};

// One run of text in one colour, as parsed from the tags.
struct TextRun {
  std::string text;
  Color color;
};
// Splits tagged text into runs; unknown tags stay literal text.
std::vector<TextRun> parseRichText(const std::string& text, Color base);
// The text without its colour tags.
std::string stripRichText(const std::string& text);

class ParticleEmitter : public Component, public DrawOrder {
 public:
  std::string sprite = "ui/soft_particle";
  bool emitting = false;  // continuous emission on/off
  float rate = 10;        // particles per second while emitting
  float lifetime = 1.0f, lifetimeJitter = 0.2f;
  float speedMin = 0.2f, speedMax = 0.6f;
  float angle = 90, spread = 360;  // direction in degrees and the cone around it
  Vec2 gravity{0, 0};
  Vec2 area{0, 0};  // spawn box around the emitter
  float startSize = 0.1f, endSize = 0.0f;
  Color startColor{}, endColor{255, 255, 255, 0};
  float spin = 0;  // degrees per second, random sign
  bool additive = false;
  int maxParticles = 300;

  void emit(int n);
  void clear() { particles.clear(); }
  void update(float dt) override;

  struct Particle {
    Vec2 pos, vel;
    float age, life, rot, spin;
  };
  std::vector<Particle> particles;

 private:
  float carry_ = 0;
};

class BoxCollider : public Component {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec2 s, Vec2 off = {}) : size(s), offset(off) {}
  Vec2 size{1, 1};
  Vec2 offset{0, 0};
  bool contains(Vec2 world) const;
};

// Orthographic camera of fixed height: the width follows the output's shape, so every screen
// from 4:3 to 21:9 is filled edge to edge (4.27 world units wide at 4:3, 5.69 at 16:9, 7.47 at
// 21:9). Only outputs narrower or wider than that get bars.
class Camera : public Component {
 public:
  static constexpr float kRestZoom = 1.6f;
  static constexpr float kMinAspect = 4.0f / 3.0f;
  // 2560x1080, the widest screens sold as 21:9.
  static constexpr float kMaxAspect = 64.0f / 27.0f;

  float zoom = kRestZoom;  // half of the visible height in world units
  Color background{18, 22, 40, 255};

  struct Viewport {
    int x, y, w, h;
  };
  // The drawn part of a w x h output: all of it between 4:3 and 21:9, else centred with bars.
  Viewport viewport(int outW, int outH) const;
  // Width over height of the drawn part.
  float aspect(int outW, int outH) const;
  // World size of the drawn part at the current zoom.
  Vec2 visibleSize(int outW, int outH) const;
  float pixelsPerUnit(int outW, int outH) const;
  Vec2 screenToWorld(Vec2 screen, int outW, int outH) const;
  Vec2 worldToScreen(Vec2 world, int outW, int outH) const;
};

}  // namespace tw
