/*
 * Holds the working logic of the drawable and tappable components. Tagged text goes through a tag
 * reader and a colour stack to become runs, and stripping reuses that parse, so both agree on what
 * counts as a tag. A particle update moves and ages what exists, drops the expired, then tops up
 * through the same emit that one-off bursts can use. The camera conversions all start from one
 * viewport calculation, so bars, scale and pointer mapping agree as long as callers pass the same
 * output size.
 */
#include "platform/Graphics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace tw {

const std::vector<std::string>& sortingLayers() {
  static const std::vector<std::string> layers = {"Background", "World",      "Default", "Map",
                                                  "Battle",     "Characters", "Effects", "UI",
                                                  "Cards",      "Popup",      "Overlay", "Top"};
  return layers;
}

int sortingLayerIndex(const std::string& name) {
  const auto& l = sortingLayers();
  auto it = std::find(l.begin(), l.end(), name);
  if (it != l.end()) return int(it - l.begin());
  // The set lives as long as the process, so an unknown name is logged once however often it is
  // looked up.
  static std::set<std::string> warned;
  if (warned.insert(name).second)
    tw::log::warn("Unknown sorting layer \"{}\", drawn as Default", name);
  return int(std::find(l.begin(), l.end(), "Default") - l.begin());
}

void moveToSortingLayer(GameObject& o, const std::string& layer) {
  if (auto* s = o.getComponent<SpriteRenderer>()) s->sortingLayer = layer;
  if (auto* t = o.getComponent<TextLabel>()) t->sortingLayer = layer;
  if (auto* p = o.getComponent<ParticleEmitter>()) p->sortingLayer = layer;
  // Recurses even below objects that have none of these components, so drawables under a plain
  // grouping object move too.
  for (GameObject* c : o.transform().children()) moveToSortingLayer(*c, layer);
}

namespace {

bool parseHexColor(const std::string& hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  // Checked digit by digit because stoul alone would accept a sign, leading spaces or a 0x prefix,
  // and throws when it finds no digits.
  for (char c : hex)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  unsigned v = std::stoul(hex, nullptr, 16);
  // Six digits carry no alpha, so FFA500 becomes 255, 165, 0 with alpha 255. Eight digits hold
  // alpha in the lowest byte, the layout Color::rgba unpacks.
  out = hex.size() == 6 ? Color{std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v), 255}
                        : Color::rgba(v);
  return true;
}

bool namedColor(const std::string& n, Color& out) {
  static const std::map<std::string, Color> names = {
      {"white", {255, 255, 255, 255}},    {"black", {0, 0, 0, 255}},
      {"red", {255, 0, 0, 255}},          {"green", {0, 255, 0, 255}},
      {"blue", {0, 0, 255, 255}},         {"yellow", {255, 235, 4, 255}},
      {"orange", {255, 165, 0, 255}},     {"purple", {160, 32, 240, 255}},
      {"cyan", {0, 255, 255, 255}},       {"magenta", {255, 0, 255, 255}},
      {"grey", {128, 128, 128, 255}},     {"gray", {128, 128, 128, 255}},
      {"lightblue", {173, 216, 230, 255}}};
  auto it = names.find(n);
  if (it == names.end()) return false;
  out = it->second;
  return true;
}

// Reads a tag at text[i] == '<'; returns its length, 0 when it is not a colour tag.
std::size_t readTag(const std::string& t, std::size_t i, bool& closing, Color& c) {
  std::size_t end = t.find('>', i);
  if (end == std::string::npos) return 0;
  std::string body = t.substr(i + 1, end - i - 1);
  closing = false;
  if (body == "/color") {
    closing = true;
    return end - i + 1;
  }
  std::string value;
  if (body.rfind("color=", 0) == 0)
    value = body.substr(6);
  else if (!body.empty() && body[0] == '#')
    value = body;
  else
    return 0;
  // Quotes around the value are optional: color="red" and color=red give the same result.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  if (!value.empty() && value[0] == '#') {
    // A bad colour also returns 0, so the caller keeps the whole tag as visible text.
    if (!parseHexColor(value.substr(1), c)) return 0;
  } else if (!namedColor(value, c)) {
    return 0;
  }
  return end - i + 1;
}

}  // namespace

std::vector<TextRun> parseRichText(const std::string& text, Color base) {
  std::vector<TextRun> runs;
  // The bottom entry is the base colour and is never popped, so stack.back() stays valid even with
  // more closing tags than opening ones.
  std::vector<Color> stack{base};
  std::string cur;
  auto flush = [&] {
    if (!cur.empty()) runs.push_back({cur, stack.back()});
    cur.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      bool closing;
      Color c;
      if (std::size_t n = readTag(text, i, closing, c)) {
        // Pending text belongs to the colour in force before the tag, so it is flushed before the
        // stack changes. With "a<#FF0000>b</color>c" the runs are a in base, b in red, c in base.
        flush();
        if (closing) {
          if (stack.size() > 1) stack.pop_back();
        } else {
          stack.push_back(c);
        }
        i += n;
        continue;
      }
    }
    cur += text[i++];
  }
  flush();
  return runs;
}

std::string stripRichText(const std::string& text) {
  std::string out;
  for (auto& r : parseRichText(text, {})) out += r.text;
  return out;
}

// Spawns up to n particles at the emitter's current position. Once maxParticles is reached the
// rest of the burst is dropped, not queued for later.
void ParticleEmitter::emit(int n) {
  if (n > 0) engine().activity().motion("particles");
  Random& rng = engine().random();
  Vec3 origin = transform().position();
  for (int i = 0; i < n && int(particles.size()) < maxParticles; ++i) {
    // Half of the spread lies on each side of angle: angle 90 with spread 60 gives directions from
    // 60 to 120 degrees.
    float a = (angle + rng.range(-spread / 2, spread / 2)) * 3.14159265f / 180.0f;
    float sp = rng.range(speedMin, speedMax);
    Particle p;
    p.pos = {origin.x + rng.range(-area.x / 2, area.x / 2),
             origin.y + rng.range(-area.y / 2, area.y / 2)};
    p.vel = {std::cos(a) * sp, std::sin(a) * sp};
    p.age = 0;
    // The floor keeps life positive when the jitter is as large as the lifetime or larger.
    p.life = std::max(0.05f, lifetime + rng.range(-lifetimeJitter, lifetimeJitter));
    p.rot = rng.range(0.0f, 360.0f);
    p.spin = spin * (rng.value() < 0.5f ? -1.0f : 1.0f);
    particles.push_back(p);
  }
}

void ParticleEmitter::update(float dt) {
  if (!particles.empty() || (emitting && rate > 0)) engine().activity().motion("particles");
  for (auto& p : particles) {
    p.age += dt;
    // Velocity changes before position, so this step's move already includes this step's gravity.
    p.vel = p.vel + gravity * dt;
    p.pos = p.pos + p.vel * dt;
    p.rot += p.spin * dt;
  }
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
  // Emission comes after ageing and removal, so new particles start at age 0 unmoved, and slots
  // freed in this update can be reused.
  if (emitting && rate > 0) {
    // The fraction of a particle is carried to later updates. At rate 10 and dt 0.016 each update
    // adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12; without the carry,
    // truncation would emit none.
    carry_ += rate * dt;
    int n = int(carry_);
    carry_ -= float(n);
    emit(n);
  }
}

bool BoxCollider::contains(Vec2 world) const {
  // An object shrunk to nothing (a hidden panel scaled to 0) covers no point at all.
  const Affine m = transform().worldMatrix();
  // Affine::inverse returns the identity for a zero determinant, so without this test a collapsed
  // object would be checked as if it were unscaled at the world origin.
  if (m.a * m.d - m.b * m.c == 0) return false;
  Vec2 local = m.inverse().apply(world);
  // Comparing in local space lets the object's rotation and scale apply to the box. Points exactly
  // on an edge count as inside.
  return std::fabs(local.x - offset.x) <= size.x / 2 && std::fabs(local.y - offset.y) <= size.y / 2;
}

Camera::Viewport Camera::viewport(int w, int h) const {
  // An output without area gets a 1 x 1 viewport, which keeps aspect() from dividing by zero.
  if (w <= 0 || h <= 0) return {0, 0, 1, 1};
  float a = float(w) / float(h);
  if (a > kMaxAspect) {
    // Too wide: the full height is kept with bars at the sides. For 3440 x 1080 the width is 1080
    // * 64 / 27 = 2560 and x is 440.
    int vw = int(std::lround(float(h) * kMaxAspect));
    return {(w - vw) / 2, 0, vw, h};
  }
  if (a < kMinAspect) {
    // Too narrow: the full width is kept with bars above and below. For 1080 x 1920 the height is
    // 1080 / (4 / 3) = 810 and y is 555.
    int vh = int(std::lround(float(w) / kMinAspect));
    return {0, (h - vh) / 2, w, vh};
  }
  return {0, 0, w, h};
}

float Camera::aspect(int w, int h) const {
  Viewport v = viewport(w, h);
  return float(v.w) / float(v.h);
}

Vec2 Camera::visibleSize(int w, int h) const {
  return {2 * zoom * aspect(w, h), 2 * zoom};
}

float Camera::pixelsPerUnit(int w, int h) const {
  // Uses the viewport's height, not the output's, so bars do not change the scale. A 1080 pixel
  // high viewport at zoom 1.6 gives 337.5; zoom must not be 0.
  return float(viewport(w, h).h) / (2 * zoom);
}

Vec2 Camera::screenToWorld(Vec2 s, int w, int h) const {
  Viewport v = viewport(w, h);
  float ppu = pixelsPerUnit(w, h);
  // Measured from the viewport's centre, with y negated because screen y grows downwards and world
  // y upwards.
  Vec2 rel{(s.x - (v.x + v.w / 2.0f)) / ppu, -(s.y - (v.y + v.h / 2.0f)) / ppu};
  Vec3 cp = transform().position();
  float r = transform().rotation() * 3.14159265f / 180.0f;
  Vec2 rot{rel.x * std::cos(r) - rel.y * std::sin(r), rel.x * std::sin(r) + rel.y * std::cos(r)};
  return {cp.x + rot.x, cp.y + rot.y};
}

Vec2 Camera::worldToScreen(Vec2 wp, int w, int h) const {
  Viewport v = viewport(w, h);
  float ppu = pixelsPerUnit(w, h);
  Vec3 cp = transform().position();
  Vec2 d{wp.x - cp.x, wp.y - cp.y};
  // Undoes screenToWorld in reverse order: subtract the camera position, rotate by the negated
  // angle, then scale and flip y. A change to one of the two needs the matching change in the
  // other.
  float r = -transform().rotation() * 3.14159265f / 180.0f;
  Vec2 rot{d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
  return {v.x + v.w / 2.0f + rot.x * ppu, v.y + v.h / 2.0f - rot.y * ppu};
}

}  // namespace tw
