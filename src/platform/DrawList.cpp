/*
 * Turns a scene's enabled sprites, labels and particle emitters into draw commands in two passes:
 * components are gathered and sorted, then walked to work out placement, tint and culling. Sprites
 * and particles leave with final quads, while text leaves with an anchor that textQuad completes
 * from the measured size. Commands point into the components, so the list is valid only while
 * those stay alive.
 */
#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/Assets.h"
#include "platform/Scene.h"

namespace tw {

namespace {

// One component to draw; sub is its rank among its object's enabled drawables, and kind tells the
// second pass which static_cast is valid.
struct Entry {
  int layer, order;
  std::uint64_t id;
  int sub;
  Component* c;
  int kind;  // 0 sprite, 1 text, 2 particles
};

}  // namespace

void DrawList::build(Scene& scene, const Camera& cam, Assets& assets, int ow, int oh) {
  outW = ow;
  outH = oh;
  viewport = cam.viewport(ow, oh);
  ppu = cam.pixelsPerUnit(ow, oh);
  textPpu = ppu * assets.textZoom;
  background = cam.background;
  commands.clear();
  const float camRot = cam.transform().rotation();

  std::vector<Entry> items;
  items.reserve(scene.objects().size());
  for (auto& o : scene.objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    int sub = 0;
    for (auto& c : o->components()) {
      if (!c->enabled) continue;
      if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()))
        items.push_back(
            {sortingLayerIndex(s->sortingLayer), s->sortingOrder, o->id(), sub++, s, 0});
      else if (auto* t = dynamic_cast<TextLabel*>(c.get()))
        items.push_back(
            {sortingLayerIndex(t->sortingLayer), t->sortingOrder, o->id(), sub++, t, 1});
      else if (auto* p = dynamic_cast<ParticleEmitter*>(c.get()))
        items.push_back(
            {sortingLayerIndex(p->sortingLayer), p->sortingOrder, o->id(), sub++, p, 2});
    }
  }
  // std::sort is not stable, so object id and then sub settle ties; without them, overlapping
  // items of equal layer and order could swap places.
  std::sort(items.begin(), items.end(), [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.id != b.id) return a.id < b.id;
    return a.sub < b.sub;
  });

  // Pivot y counts up from the bottom edge while screen y grows downward, hence 1 - pivot.y: at 1
  // the top edge sits on the anchor, at 0 it sits hpx above it. The angle is relative to the
  // camera's rotation.
  auto place = [&](Vec2 worldPos, float wpx, float hpx, Vec2 pivot, float deg, bool fx, bool fy,
                   Color tint, bool add) {
    Vec2 sp = cam.worldToScreen(worldPos, ow, oh);
    return Quad{sp.x - pivot.x * wpx,
                sp.y - (1 - pivot.y) * hpx,
                wpx,
                hpx,
                sp.x,
                sp.y,
                -(deg - camRot),
                fx,
                fy,
                add,
                tint};
  };
  // Quads wholly outside the frame are dropped here.
  auto visible = [&](const Quad& q) { return onScreen(q, ow, oh); };

  for (auto& it : items) {
    Transform& tr = it.c->transform();
    if (it.kind == 0) {
      auto* s = static_cast<SpriteRenderer*>(it.c);
      if (s->color.a == 0 || s->sprite.empty()) continue;
      // Only size.x decides: at zero or less, both axes come from the art.
      Vec2 size = s->size.x > 0 ? s->size : assets.spriteSize(s->sprite);
      Vec2 sc = tr.lossyScale();
      float wpx = size.x * std::fabs(sc.x) * ppu, hpx = size.y * std::fabs(sc.y) * ppu;
      if (wpx < 0.5f || hpx < 0.5f) continue;
      // Sizes use the absolute scale, so mirroring survives only as a flip; a negative scale on an
      // already flipped sprite cancels out.
      Quad q = place(tr.position().xy(), wpx, hpx, s->pivot, tr.rotation(), s->flipX != (sc.x < 0),
                     s->flipY != (sc.y < 0), s->color, s->additive);
      if (visible(q))
        commands.push_back({DrawCommand::Kind::Sprite,
                            it.layer,
                            &s->sprite,
                            nullptr,
                            {},
                            {},
                            {},
                            q,
                            false,
                            &s->gameObject()});
    } else if (it.kind == 1) {
      auto* l = static_cast<TextLabel*>(it.c);
      if (l->text.empty() || l->color.a == 0) continue;
      Vec2 sc = tr.lossyScale();
      Vec2 pivot{l->align == TextAlign::Left    ? 0.0f
                 : l->align == TextAlign::Right ? 1.0f
                                                : 0.5f,
                 0.5f};
      // No visibility test follows, because the text's extent is not known yet.
      Quad q = place(tr.position().xy(), 0, 0, pivot, tr.rotation(), false, false,
                     {255, 255, 255, 255}, false);
      const Vec2 fit{l->fitSize.x * std::fabs(sc.x) * ppu, l->fitSize.y * std::fabs(sc.y) * ppu};
      commands.push_back({DrawCommand::Kind::Text, it.layer, nullptr, l, sc, pivot, fit, q, false,
                          &l->gameObject()});
    } else {
      auto* p = static_cast<ParticleEmitter*>(it.c);
      if (p->particles.empty() || p->sprite.empty()) continue;
      for (auto& pt : p->particles) {
        // Drives size and colour alike: at age 1 of life 4, k is 0.25, so a size going from 2 to 0
        // is now 1.5.
        float k = pt.age / pt.life;
        float size = p->startSize + (p->endSize - p->startSize) * k;
        float px = size * ppu;
        if (px < 0.5f) continue;
        auto mixc = [&](std::uint8_t a, std::uint8_t b) {
          return std::uint8_t(std::lround(a + (b - a) * k));
        };
        Color c{mixc(p->startColor.r, p->endColor.r), mixc(p->startColor.g, p->endColor.g),
                mixc(p->startColor.b, p->endColor.b), mixc(p->startColor.a, p->endColor.a)};
        if (c.a == 0) continue;
        Quad q = place(pt.pos, px, px, {0.5f, 0.5f}, pt.rot, false, false, c, p->additive);
        if (visible(q))
          commands.push_back({DrawCommand::Kind::Sprite,
                              it.layer,
                              &p->sprite,
                              nullptr,
                              {},
                              {},
                              {},
                              q,
                              true,
                              &p->gameObject()});
      }
    }
  }
}

bool onScreen(const Quad& q, int outW, int outH) {
  // A turned quad can reach past its upright box, so each side is widened by width plus height,
  // which is never less than the diagonal: 100 x 20 gets 120 pixels.
  const float r = q.angle == 0 ? 0 : q.wpx + q.hpx;
  return q.x - r < float(outW) && q.y - r < float(outH) && q.x + q.wpx + r > 0 &&
         q.y + q.hpx + r > 0;
}

Quad textQuad(const DrawCommand& c, int textW, int textH) {
  Quad q = c.quad;
  float wpx = float(textW) * std::fabs(c.textScale.x),
        hpx = float(textH) * std::fabs(c.textScale.y);
  float k = 1;
  if (c.textFit.x > 0 && wpx > c.textFit.x) k = c.textFit.x / wpx;
  // Recomputed from the full height, so the tighter limit wins: 400 x 50 in a room of 200 x 20
  // gets 0.5, then 0.4 because 25 exceeds 20, ending at 160 x 20.
  if (c.textFit.y > 0 && hpx * k > c.textFit.y) k = c.textFit.y / hpx;
  wpx *= k;
  hpx *= k;
  // Uses the shrunk size, so the anchor stays put.
  q.x = q.cx - c.textPivot.x * wpx;
  q.y = q.cy - (1 - c.textPivot.y) * hpx;
  q.wpx = wpx;
  q.hpx = hpx;
  return q;
}

}  // namespace tw
