/*
 * Turns a frame's draw list into screen boxes and answers queries from what that pass left behind.
 * measure comes first: it rebuilds the list, empties the boxes and fit ratios, then files visible
 * quads under their owner and its ancestors. boxOf and textHeight read those results, while label
 * sizes and capital heights outlast the pass to spare measuring again.
 */
#include "platform/DrawnBounds.h"

#include <algorithm>
#include <cmath>

#include "platform/Graphics.h"
#include "platform/Scene.h"

namespace tw {

LabelSize DrawnBounds::labelSize(Assets& assets, const TextLabel& l) {
  Sized& s = sizes_[&l];
  const float ppu = list_.textPpu;
  // lastUsed is 0 only in an entry just made, since measure raises pass_ before asking. Comparing
  // the fields also catches a new label at an old one's address.
  if (s.lastUsed == 0 || s.text != l.text || s.fontSize != l.fontSize || s.maxWidth != l.maxWidth ||
      s.outline != l.outline || s.lineSpacing != l.lineSpacing || s.ppu != ppu)
    s = {l.text,
         l.fontSize,
         l.maxWidth,
         l.outline,
         l.lineSpacing,
         ppu,
         measureLabel(assets, l, ppu)};
  s.lastUsed = pass_;
  return s.size;
}

void DrawnBounds::measure(Scene& scene, const Camera& camera, Assets& assets, int w, int h) {
  ++pass_;
  list_.build(scene, camera, assets, w, h);
  boxes_.clear();
  fitted_.clear();
  for (const DrawCommand& c : list_.commands) {
    if (c.transientTint || !c.owner) continue;
    Quad q = c.quad;
    if (c.kind == DrawCommand::Kind::Text) {
      const LabelSize s = labelSize(assets, *c.label);
      if (s.w == 0) continue;
      q = textQuad(c, s.w, s.h);
      if (q.wpx < 0.5f || q.hpx < 0.5f) continue;
      // What fitting it into its room took off its size.
      const float full = float(s.h) * std::fabs(c.textScale.y);
      // A label 40 high at scale 0.5 would show 20 high; drawn at 15, it is filed as 0.75. A zero
      // full height gives 1 rather than a division by zero.
      fitted_[c.label] = full > 0 ? q.hpx / full : 1;
    }
    Box b{q.x, q.y, q.x + q.wpx, q.y + q.hpx};
    if (q.angle != 0) {
      // The bounds of the quad turned about its pivot (clockwise, y down).
      const float rad = q.angle * 3.14159265f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
      // Starts inside out so the first corner sets all four sides. A 100 x 20 quad turned 90
      // degrees about its centre ends as 20 x 100.
      b = {1e30f, 1e30f, -1e30f, -1e30f};
      for (float dx : {q.x - q.cx, q.x + q.wpx - q.cx})
        for (float dy : {q.y - q.cy, q.y + q.hpx - q.cy}) {
          const float x = q.cx + dx * cs - dy * sn, y = q.cy + dx * sn + dy * cs;
          b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
        }
    }
    // The draw list keeps text wherever it is; what lies wholly off the screen is not seen.
    if (b.x1 <= 0 || b.y1 <= 0 || b.x0 >= float(w) || b.y0 >= float(h)) continue;
    for (const GameObject* o = c.owner; o; o = o->transform().parent()) {
      auto [it, fresh] = boxes_.try_emplace(o, b);
      if (!fresh) {
        Box& u = it->second;
        u = {std::min(u.x0, b.x0), std::min(u.y0, b.y0), std::max(u.x1, b.x1),
             std::max(u.y1, b.y1)};
      }
    }
  }
  // Forget the labels not drawn for a while (gone, or hidden).
  if (pass_ % 120 == 0)
    std::erase_if(sizes_, [&](const auto& e) { return pass_ - e.second.lastUsed > 120; });
}

const DrawnBounds::Box* DrawnBounds::boxOf(const GameObject& o) const {
  auto it = boxes_.find(&o);
  return it == boxes_.end() ? nullptr : &it->second;
}

float DrawnBounds::textHeight(Assets& assets, const TextLabel& label) {
  // Rounded to hundredths, so font size 36 at textPpu 1.5 gives key 5400.
  const int key = int(std::lround(label.fontSize * list_.textPpu * 100));
  auto it = capHeights_.find(key);
  if (it == capHeights_.end())
    it = capHeights_.emplace(key, capHeightPx(assets, label, list_.textPpu)).first;
  auto fit = fitted_.find(&label);
  return it->second * std::fabs(label.transform().lossyScale().y) *
         (fit == fitted_.end() ? 1.0f : fit->second);
}

}  // namespace tw
