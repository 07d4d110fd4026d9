#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Assets.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace tw {

namespace {

struct DrawItem {
  int layer, order;
  std::uint64_t id;
  int sub;
  Component* c;
  int kind;  // 0 sprite, 1 text, 2 particles
};

SDL_Color sdlColor(Color c) {
  return {c.r, c.g, c.b, c.a};
}

// Splits a run list into lines at '\n' and at word boundaries wider than maxPx.
std::vector<std::vector<TextRun>> layoutLines(TTF_Font* font, const std::vector<TextRun>& runs,
                                              int maxPx) {
  std::vector<std::vector<TextRun>> lines(1);
  int lineW = 0;
  auto width = [&](const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return w;
  };
  for (const auto& run : runs) {
    std::size_t i = 0;
    while (i <= run.text.size()) {
      std::size_t nl = run.text.find('\n', i);
      std::string piece = run.text.substr(i, nl == std::string::npos ? std::string::npos : nl - i);
      if (maxPx <= 0) {
        if (!piece.empty()) lines.back().push_back({piece, run.color});
      } else {
        // Word wrap: add words while they fit.
        std::size_t p = 0;
        while (p < piece.size()) {
          std::size_t sp = piece.find(' ', p);
          std::string word =
              piece.substr(p, sp == std::string::npos ? std::string::npos : sp - p + 1);
          int ww = width(word);
          if (lineW > 0 && lineW + ww > maxPx) {
            auto& back = lines.back();
            if (!back.empty() && !back.back().text.empty() && back.back().text.back() == ' ')
              back.back().text.pop_back();
            lines.emplace_back();
            lineW = 0;
          }
          if (!lines.back().empty() && lines.back().back().color == run.color)
            lines.back().back().text += word;
          else
            lines.back().push_back({word, run.color});
          lineW += ww;
          p = sp == std::string::npos ? piece.size() : sp + 1;
        }
      }
      if (nl == std::string::npos) break;
      lines.emplace_back();
      lineW = 0;
      i = nl + 1;
    }
  }
  return lines;
}

// Every other texel of an ARGB8888 surface: nearest sampling of it looks like nearest
// sampling of the original at half the size.
SDL_Surface* halve(const SDL_Surface* s) {
  const int w = (s->w + 1) / 2, h = (s->h + 1) / 2;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  for (int y = 0; y < h; ++y) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(s->pixels) +
        std::ptrdiff_t(std::min(2 * y + 1, s->h - 1)) * s->pitch);
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                std::ptrdiff_t(y) * out->pitch);
    for (int x = 0; x < w; ++x) to[x] = from[std::min(2 * x + 1, s->w - 1)];
  }
  return out;
}

}  // namespace

SDL_Surface* renderLabelSurface(Assets& assets, const TextLabel& label, float ppu) {
  if (label.text.empty()) return nullptr;
  int px = std::max(4, int(std::lround(label.fontSize * ppu * 1.35f)));
  int outlinePx =
      label.outline > 0 ? std::max(1, int(std::lround(label.fontSize * ppu * label.outline))) : 0;
  TTF_Font* font = assets.font(px);
  TTF_Font* edge = outlinePx ? assets.font(px, outlinePx) : nullptr;
  if (!font) return nullptr;
  auto runs = parseRichText(label.text, label.color);
  auto lines = layoutLines(font, runs, label.maxWidth > 0 ? int(label.maxWidth * ppu) : 0);
  int lineH = int(std::lround(TTF_FontLineSkip(font) * label.lineSpacing));
  std::vector<int> widths;
  int maxW = 1;
  for (auto& line : lines) {
    int w = 0;
    for (auto& r : line) {
      int rw = 0, rh = 0;
      TTF_SizeUTF8(font, r.text.c_str(), &rw, &rh);
      w += rw;
    }
    widths.push_back(w);
    maxW = std::max(maxW, w);
  }
  int pad = outlinePx;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
      0, maxW + 2 * pad, lineH * int(lines.size()) + 2 * pad, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  for (std::size_t li = 0; li < lines.size(); ++li) {
    int x = label.align == TextAlign::Left    ? 0
            : label.align == TextAlign::Right ? maxW - widths[li]
                                              : (maxW - widths[li]) / 2;
    int y = int(li) * lineH;
    for (auto& r : lines[li]) {
      if (r.text.empty()) continue;
      if (edge) {
        Color oc = label.outlineColor;
        oc.a = std::uint8_t(int(oc.a) * r.color.a / 255);
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(edge, r.text.c_str(), sdlColor(oc))) {
          SDL_Rect d{x, y, s->w, s->h};
          SDL_BlitSurface(s, nullptr, out, &d);
          SDL_FreeSurface(s);
        }
      }
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, r.text.c_str(), sdlColor(r.color))) {
        SDL_Rect d{x + pad, y + pad, s->w, s->h};
        SDL_BlitSurface(s, nullptr, out, &d);
        x += s->w;
        SDL_FreeSurface(s);
      }
    }
  }
  return out;
}

Renderer::Renderer(SDL_Renderer* r, Assets& assets) : r_(r), assets_(assets) {
  SDL_RendererInfo info;
  software_ = r_ && SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Renderer::~Renderer() {
  dropTextures();
}

void Renderer::dropTextures() {
  for (auto& [_, e] : sprites_) {
    if (e.tex) SDL_DestroyTexture(e.tex);
    if (e.pixels) SDL_FreeSurface(e.pixels);
    for (SDL_Surface* h : e.halves) SDL_FreeSurface(h);
  }
  for (auto& [_, e] : texts_) {
    if (e.tex) SDL_DestroyTexture(e.tex);
    if (e.pixels) SDL_FreeSurface(e.pixels);
  }
  if (canvasTex_) SDL_DestroyTexture(canvasTex_);
  canvasTex_ = nullptr;
  canvasW_ = canvasH_ = 0;
  sprites_.clear();
  texts_.clear();
}

Renderer::SpriteEntry* Renderer::spriteTexture(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return &it->second;
  SpriteEntry e;
  if (SDL_Surface* s = assets_.sprite(name)) {
    if (software_) {
      e.pixels = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      if (!e.pixels) tw::log::warn("Sprite \"{}\" cannot be converted: {}", name, SDL_GetError());
      for (SDL_Surface* from = e.pixels; from && from->w >= 16 && from->h >= 16;) {
        SDL_Surface* half = halve(from);
        if (!half) break;
        e.halves.push_back(half);
        from = half;
      }
    }
    e.tex = SDL_CreateTextureFromSurface(r_, s);
    if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
  }
  return &sprites_.emplace(name, e).first->second;
}

Renderer::TextEntry* Renderer::textTexture(const TextLabel& l, float ppu) {
  std::string key = l.text + '\x1f' + std::to_string(int(l.fontSize * ppu * 100)) + '\x1f' +
                    std::to_string(int(l.align)) + '\x1f' + std::to_string(int(l.maxWidth * ppu)) +
                    '\x1f' + std::to_string(l.color.r) + ',' + std::to_string(l.color.g) + ',' +
                    std::to_string(l.color.b) + ',' + std::to_string(l.color.a) + '\x1f' +
                    std::to_string(int(l.outline * 1000)) + '\x1f' +
                    std::to_string(int(l.lineSpacing * 100));
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextEntry e;
    if (SDL_Surface* s = renderLabelSurface(assets_, l, ppu)) {
      e.tex = SDL_CreateTextureFromSurface(r_, s);
      e.w = s->w;
      e.h = s->h;
      if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
      if (software_)
        e.pixels = s;  // already ARGB8888
      else
        SDL_FreeSurface(s);
    }
    it = texts_.emplace(key, e).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void Renderer::drawQuad(SDL_Texture* tex, const Quad& q) {
  SDL_FRect dst{q.x, q.y, q.wpx, q.hpx};
  SDL_FPoint center{q.cx - q.x, q.cy - q.y};
  SDL_SetTextureColorMod(tex, q.r, q.g, q.b);
  SDL_SetTextureAlphaMod(tex, q.a);
  SDL_SetTextureBlendMode(tex, q.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(r_, tex, nullptr, &dst, q.angle, &center, SDL_RendererFlip(flip));
}

bool Renderer::beginCanvas(int w, int h) {
  if (w <= 0 || h <= 0) return false;
  if (!canvasTex_ || canvasW_ != w || canvasH_ != h) {
    if (canvasTex_) SDL_DestroyTexture(canvasTex_);
    canvasTex_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    canvasW_ = canvasTex_ ? w : 0;
    canvasH_ = canvasTex_ ? h : 0;
    if (!canvasTex_) return false;
  }
  void* px = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(canvasTex_, nullptr, &px, &pitch) != 0) return false;
  canvas_ = static_cast<std::uint32_t*>(px);
  canvasPitch_ = pitch / 4;
  return true;
}

void Renderer::fillCanvas(int x, int y, int w, int h, std::uint32_t argb) {
  int x0 = std::max(0, x), x1 = std::min(canvasW_, x + w);
  int y0 = std::max(0, y), y1 = std::min(canvasH_, y + h);
  if (x0 >= x1) return;
  for (int j = y0; j < y1; ++j) {
    std::uint32_t* row = canvas_ + std::ptrdiff_t(j) * canvasPitch_;
    std::fill(row + x0, row + x1, argb);
  }
}

void Renderer::endCanvas() {
  SDL_UnlockTexture(canvasTex_);
  canvas_ = nullptr;
  SDL_SetTextureBlendMode(canvasTex_, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(canvasTex_, 255, 255, 255);
  SDL_SetTextureAlphaMod(canvasTex_, 255);
  SDL_RenderCopy(r_, canvasTex_, nullptr, nullptr);
}

namespace {

// One row of a quad onto the canvas: n pixels, sampling the texel at 48.16 fixed-point
// (sx, sy) and stepping by (dx, dy). Blending follows SDL's software blitters.
template <bool Add, bool Tint>
void paintRow(std::uint32_t* out, int n, const std::uint8_t* texels, int pitch, std::int64_t sx,
              std::int64_t sy, std::int64_t dx, std::int64_t dy, std::uint32_t tint) {
  const std::uint32_t ta = tint >> 24, tr = (tint >> 16) & 255, tg = (tint >> 8) & 255,
                      tb = tint & 255;
  for (int i = 0; i < n; ++i, sx += dx, sy += dy) {
    std::uint32_t s = *reinterpret_cast<const std::uint32_t*>(
        texels + std::ptrdiff_t(sy >> 16) * pitch + std::ptrdiff_t(sx >> 16) * 4);
    std::uint32_t a = s >> 24;
    if (Tint) a = a * ta / 255;
    if (a == 0) continue;
    if (Tint)
      s = (a << 24) | ((((s >> 16) & 255) * tr / 255) << 16) |
          ((((s >> 8) & 255) * tg / 255) << 8) | ((s & 255) * tb / 255);
    std::uint32_t d = out[i];
    if (Add) {
      std::uint32_t r = std::min(255u, ((d >> 16) & 255) + ((s >> 16) & 255) * a / 255);
      std::uint32_t g = std::min(255u, ((d >> 8) & 255) + ((s >> 8) & 255) * a / 255);
      std::uint32_t b = std::min(255u, (d & 255) + (s & 255) * a / 255);
      out[i] = (d & 0xff000000u) | (r << 16) | (g << 8) | b;
    } else if (a == 255) {
      out[i] = s;
    } else {
      // Colour as SDL's blitter mixes it; alpha exact, so an opaque frame stays opaque.
      std::uint32_t s1 = s & 0xff00ff, d1 = d & 0xff00ff;
      d1 = (d1 + ((s1 - d1) * a >> 8)) & 0xff00ff;
      std::uint32_t s2 = s & 0xff00, d2 = d & 0xff00;
      d2 = (d2 + ((s2 - d2) * a >> 8)) & 0xff00;
      std::uint32_t da = a + (255 - a) * (d >> 24) / 255;
      out[i] = d1 | d2 | (da << 24);
    }
  }
}

}  // namespace

void Renderer::paintQuad(const SDL_Surface* src, const Quad& q) {
  const int tw = src->w, th = src->h;
  if (tw <= 0 || th <= 0) return;
  const float rad = q.angle * 3.14159265358979f / 180.0f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  // Screen bounds of the turned quad, clipped to the viewport.
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (int i = 0; i < 4; ++i) {
    float dx = q.x + ((i & 1) ? q.wpx : 0) - q.cx, dy = q.y + ((i & 2) ? q.hpx : 0) - q.cy;
    float px = q.cx + dx * cs - dy * sn, py = q.cy + dx * sn + dy * cs;
    minX = std::min(minX, px), maxX = std::max(maxX, px);
    minY = std::min(minY, py), maxY = std::max(maxY, py);
  }
  if (!(minX < float(clipX1_) && maxX > float(clipX0_) && minY < float(clipY1_) &&
        maxY > float(clipY0_)))
    return;
  const int x0 = int(std::max(float(clipX0_), std::floor(minX))),
            x1 = int(std::min(float(clipX1_), std::ceil(maxX)));
  const int y0 = int(std::max(float(clipY0_), std::floor(minY))),
            y1 = int(std::min(float(clipY1_), std::ceil(maxY)));
  if (x0 >= x1 || y0 >= y1) return;

  // Texel coordinates are affine in screen position: sx = a0 + ax*X + ay*Y, likewise sy.
  // Flips mirror inside the quad before it turns, as SDL_RenderCopyEx does.
  const float kx = float(tw) / q.wpx, ky = float(th) / q.hpx;
  if (!(kx > 0 && kx < 1e6f && ky > 0 && ky < 1e6f)) return;  // degenerate size
  const float sgx = q.flipX ? -1.0f : 1.0f, sgy = q.flipY ? -1.0f : 1.0f;
  const float offx = q.flipX ? q.x + q.wpx - q.cx : q.cx - q.x;
  const float offy = q.flipY ? q.y + q.hpx - q.cy : q.cy - q.y;
  const float ax = kx * sgx * cs, ay = kx * sgx * sn;
  const float bx = -ky * sgy * sn, by = ky * sgy * cs;
  const float a0 = kx * offx - ax * q.cx - ay * q.cy;
  const float b0 = ky * offy - bx * q.cx - by * q.cy;

  const auto fix = [](float v) {
    double d = double(v) * 65536.0;
    return std::int64_t(d < 0 ? d - 0.5 : d + 0.5);
  };
  const std::int64_t dsx = fix(ax), dsy = fix(bx);
  const std::int64_t limX = std::int64_t(tw) << 16, limY = std::int64_t(th) << 16;
  const float invAx = ax != 0 ? 1.0f / ax : 0.0f, invBx = bx != 0 ? 1.0f / bx : 0.0f;
  const bool tinted = (q.r & q.g & q.b & q.a) != 255;
  const std::uint32_t tint =
      std::uint32_t(q.a) << 24 | std::uint32_t(q.r) << 16 | std::uint32_t(q.g) << 8 | q.b;
  const auto* texels = static_cast<const std::uint8_t*>(src->pixels);
  auto row = q.additive ? (tinted ? paintRow<true, true> : paintRow<true, false>)
                        : (tinted ? paintRow<false, true> : paintRow<false, false>);
  const int bw = x1 - x0;
  const auto ceilPos = [](float v) {  // v >= 0
    int c = int(v);
    return c + (float(c) < v);
  };
  for (int y = y0; y < y1; ++y) {
    const float X = float(x0) + 0.5f, Y = float(y) + 0.5f;
    const float fx0 = a0 + ax * X + ay * Y, fy0 = b0 + bx * X + by * Y;
    // The pixels whose sample lies on the art form one run [i0, i1) of the row.
    float lo = 0, hi = float(bw);
    auto clipRun = [&](float s0, float d, float inv, int n) {
      if (d == 0) {
        if (s0 < 0 || s0 >= float(n)) hi = lo;
        return;
      }
      float e0 = -s0 * inv, e1 = (float(n) - s0) * inv;
      if (d < 0) std::swap(e0, e1);
      lo = std::max(lo, e0);
      hi = std::min(hi, e1);
    };
    clipRun(fx0, ax, invAx, tw);
    clipRun(fy0, bx, invBx, th);
    if (!(lo < hi)) continue;
    int i0 = std::min(ceilPos(lo), bw), i1 = std::clamp(ceilPos(hi), i0, bw);
    if (i0 >= i1) continue;
    // Rounding can leave an end sample just off the art: trim it.
    const float fsx = fx0 + ax * float(i0), fsy = fy0 + bx * float(i0);
    if (!(fsx > -2 && fsx < float(tw + 2) && fsy > -2 && fsy < float(th + 2))) continue;
    std::int64_t sx = fix(fsx), sy = fix(fsy);
    auto inside = [&](std::int64_t u, std::int64_t v) {
      return u >= 0 && u < limX && v >= 0 && v < limY;
    };
    while (i0 < i1 && !inside(sx, sy)) ++i0, sx += dsx, sy += dsy;
    std::int64_t ex = sx + dsx * (i1 - 1 - i0), ey = sy + dsy * (i1 - 1 - i0);
    while (i1 > i0 && !inside(ex, ey)) --i1, ex -= dsx, ey -= dsy;
    if (i0 >= i1) continue;
    row(canvas_ + std::ptrdiff_t(y) * canvasPitch_ + x0 + i0, i1 - i0, texels, src->pitch, sx, sy,
        dsx, dsy, tint);
  }
}

void Renderer::draw(Scene& scene, Camera& cam) {
  ++frame_;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  SDL_RenderSetViewport(r_, nullptr);
  auto vp = cam.viewport(ow, oh);
  SDL_Rect vr{vp.x, vp.y, vp.w, vp.h};
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(r_, &scaleX, &scaleY);
  const bool canvas = software_ && scaleX == 1 && scaleY == 1 && beginCanvas(ow, oh);
  if (canvas) {
    fillCanvas(0, 0, ow, vr.y, 0xff000000u);
    fillCanvas(0, vr.y + vr.h, ow, oh - vr.y - vr.h, 0xff000000u);
    fillCanvas(0, vr.y, vr.x, vr.h, 0xff000000u);
    fillCanvas(vr.x + vr.w, vr.y, ow - vr.x - vr.w, vr.h, 0xff000000u);
    fillCanvas(vr.x, vr.y, vr.w, vr.h,
               0xff000000u | std::uint32_t(cam.background.r) << 16 |
                   std::uint32_t(cam.background.g) << 8 | cam.background.b);
    clipX0_ = std::max(0, vr.x), clipY0_ = std::max(0, vr.y);
    clipX1_ = std::min(ow, vr.x + vr.w), clipY1_ = std::min(oh, vr.y + vr.h);
  } else {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    SDL_SetRenderDrawColor(r_, cam.background.r, cam.background.g, cam.background.b, 255);
    SDL_RenderFillRect(r_, &vr);
    SDL_RenderSetClipRect(r_, &vr);
  }
  const float ppu = cam.pixelsPerUnit(ow, oh);
  const float camRot = cam.transform().rotation();

  std::vector<DrawItem> items;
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
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.id != b.id) return a.id < b.id;
    return a.sub < b.sub;
  });

  // The smallest copy of the art still at least as big as the draw.
  auto level = [](const SpriteEntry& e, float wpx, float hpx) {
    const SDL_Surface* s = e.pixels;
    for (const SDL_Surface* h : e.halves) {
      if (float(h->w) < wpx || float(h->h) < hpx) break;
      s = h;
    }
    return s;
  };
  auto blit = [&](SDL_Texture* tex, const SDL_Surface* pixels, Vec2 worldPos, float wpx, float hpx,
                  Vec2 pivot, float deg, bool fx, bool fy, Color tint, bool add) {
    Vec2 sp = cam.worldToScreen(worldPos, ow, oh);
    Quad q{sp.x - pivot.x * wpx,
           sp.y - (1 - pivot.y) * hpx,
           wpx,
           hpx,
           sp.x,
           sp.y,
           -(deg - camRot),
           fx,
           fy,
           add,
           tint.r,
           tint.g,
           tint.b,
           tint.a};
    if (canvas) {
      if (pixels) paintQuad(pixels, q);
      return;
    }
    if (q.x > ow || q.y > oh || q.x + wpx < 0 || q.y + hpx < 0) {
      if (deg == 0) return;  // off screen
    }
    drawQuad(tex, q);
  };

  for (auto& it : items) {
    Transform& tr = it.c->transform();
    if (it.kind == 0) {
      auto* s = static_cast<SpriteRenderer*>(it.c);
      if (s->color.a == 0) continue;
      SpriteEntry* tex = spriteTexture(s->sprite);
      if (!tex->tex) continue;
      Vec2 size = s->size.x > 0 ? s->size : assets_.spriteSize(s->sprite);
      Vec2 sc = tr.lossyScale();
      float wpx = size.x * std::fabs(sc.x) * ppu, hpx = size.y * std::fabs(sc.y) * ppu;
      if (wpx < 0.5f || hpx < 0.5f) continue;
      blit(tex->tex, level(*tex, wpx, hpx), tr.position().xy(), wpx, hpx, s->pivot, tr.rotation(),
           s->flipX != (sc.x < 0), s->flipY != (sc.y < 0), s->color, s->additive);
    } else if (it.kind == 1) {
      auto* l = static_cast<TextLabel*>(it.c);
      if (l->text.empty() || l->color.a == 0) continue;
      TextEntry* e = textTexture(*l, ppu);
      if (!e || !e->tex) continue;
      Vec2 sc = tr.lossyScale();
      float wpx = float(e->w) * std::fabs(sc.x), hpx = float(e->h) * std::fabs(sc.y);
      if (wpx < 0.5f || hpx < 0.5f) continue;
      Vec2 pivot{l->align == TextAlign::Left    ? 0.0f
                 : l->align == TextAlign::Right ? 1.0f
                                                : 0.5f,
                 0.5f};
      blit(e->tex, e->pixels, tr.position().xy(), wpx, hpx, pivot, tr.rotation(), false, false,
           {255, 255, 255, 255}, false);
    } else {
      auto* p = static_cast<ParticleEmitter*>(it.c);
      if (p->particles.empty()) continue;
      SpriteEntry* tex = spriteTexture(p->sprite);
      if (!tex->tex) continue;
      for (auto& q : p->particles) {
        float k = q.age / q.life;
        float size = p->startSize + (p->endSize - p->startSize) * k;
        float px = size * ppu;
        if (px < 0.5f) continue;
        auto mixc = [&](std::uint8_t a, std::uint8_t b) {
          return std::uint8_t(std::lround(a + (b - a) * k));
        };
        Color c{mixc(p->startColor.r, p->endColor.r), mixc(p->startColor.g, p->endColor.g),
                mixc(p->startColor.b, p->endColor.b), mixc(p->startColor.a, p->endColor.a)};
        blit(tex->tex, level(*tex, px, px), q.pos, px, px, {0.5f, 0.5f}, q.rot, false, false, c,
             p->additive);
      }
    }
  }
  SDL_RenderSetClipRect(r_, nullptr);
  if (canvas) endCanvas();

  // Forget text that was not drawn for a while (labels that change every frame).
  if (frame_ % 120 == 0) {
    for (auto i = texts_.begin(); i != texts_.end();) {
      if (frame_ - i->second.lastUsed > 120) {
        if (i->second.tex) SDL_DestroyTexture(i->second.tex);
        if (i->second.pixels) SDL_FreeSurface(i->second.pixels);
        i = texts_.erase(i);
      } else {
        ++i;
      }
    }
  }
}

bool writeScreenshot(Scene& scene, Camera& camera, Assets& assets, int w, int h,
                     const std::filesystem::path& file) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) {
    tw::log::error("Screenshot: cannot make a {}x{} surface: {}", w, h, SDL_GetError());
    return false;
  }
  SDL_Renderer* sw = SDL_CreateSoftwareRenderer(target);
  bool ok = false;
  if (sw) {
    {
      Renderer r(sw, assets);
      r.draw(scene, camera);
      SDL_RenderPresent(sw);
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    ok = IMG_SavePNG(target, file.string().c_str()) == 0;
    if (!ok) tw::log::error("Screenshot: cannot write {}: {}", file.string(), IMG_GetError());
    SDL_DestroyRenderer(sw);
  } else {
    tw::log::error("Screenshot: no software renderer: {}", SDL_GetError());
  }
  SDL_FreeSurface(target);
  return ok;
}

}  // namespace tw
