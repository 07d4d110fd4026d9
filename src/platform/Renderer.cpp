#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Assets.h"
#include "platform/Graphics.h"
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

SDL_Color sdlColor(Color c) { return {c.r, c.g, c.b, c.a}; }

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
          std::string word = piece.substr(p, sp == std::string::npos ? std::string::npos
                                                                      : sp - p + 1);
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

}  // namespace

SDL_Surface* renderLabelSurface(Assets& assets, const TextLabel& label, float ppu) {
  if (label.text.empty()) return nullptr;
  int px = std::max(4, int(std::lround(label.fontSize * ppu * 1.35f)));
  int outlinePx = label.outline > 0 ? std::max(1, int(std::lround(label.fontSize * ppu *
                                                                   label.outline)))
                                    : 0;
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
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, maxW + 2 * pad,
                                                    lineH * int(lines.size()) + 2 * pad, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  for (std::size_t li = 0; li < lines.size(); ++li) {
    int x = label.align == TextAlign::Left     ? 0
            : label.align == TextAlign::Right  ? maxW - widths[li]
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

Renderer::Renderer(SDL_Renderer* r, Assets& assets) : r_(r), assets_(assets) {}

Renderer::~Renderer() { dropTextures(); }

void Renderer::dropTextures() {
  for (auto& [_, t] : sprites_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [_, e] : texts_)
    if (e.tex) SDL_DestroyTexture(e.tex);
  sprites_.clear();
  texts_.clear();
}

SDL_Texture* Renderer::spriteTexture(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  SDL_Surface* s = assets_.sprite(name);
  SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r_, s) : nullptr;
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  sprites_[name] = t;
  return t;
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
      SDL_FreeSurface(s);
    }
    it = texts_.emplace(key, e).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void Renderer::draw(Scene& scene, Camera& cam) {
  ++frame_;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  SDL_RenderSetViewport(r_, nullptr);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  auto vp = cam.viewport(ow, oh);
  SDL_Rect vr{vp.x, vp.y, vp.w, vp.h};
  SDL_SetRenderDrawColor(r_, cam.background.r, cam.background.g, cam.background.b, 255);
  SDL_RenderFillRect(r_, &vr);
  SDL_RenderSetClipRect(r_, &vr);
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
        items.push_back({sortingLayerIndex(s->sortingLayer), s->sortingOrder, o->id(), sub++, s, 0});
      else if (auto* t = dynamic_cast<TextLabel*>(c.get()))
        items.push_back({sortingLayerIndex(t->sortingLayer), t->sortingOrder, o->id(), sub++, t, 1});
      else if (auto* p = dynamic_cast<ParticleEmitter*>(c.get()))
        items.push_back({sortingLayerIndex(p->sortingLayer), p->sortingOrder, o->id(), sub++, p, 2});
    }
  }
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.id != b.id) return a.id < b.id;
    return a.sub < b.sub;
  });

  auto blit = [&](SDL_Texture* tex, Vec2 worldPos, float wpx, float hpx, Vec2 pivot, float deg,
                  bool fx, bool fy, Color tint, bool add) {
    Vec2 sp = cam.worldToScreen(worldPos, ow, oh);
    SDL_FRect dst{sp.x - pivot.x * wpx, sp.y - (1 - pivot.y) * hpx, wpx, hpx};
    if (dst.x > ow || dst.y > oh || dst.x + dst.w < 0 || dst.y + dst.h < 0) {
      if (deg == 0) return;  // off screen
    }
    SDL_FPoint center{pivot.x * wpx, (1 - pivot.y) * hpx};
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    SDL_SetTextureBlendMode(tex, add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(r_, tex, nullptr, &dst, -(deg - camRot), &center, SDL_RendererFlip(flip));
  };

  for (auto& it : items) {
    Transform& tr = it.c->transform();
    if (it.kind == 0) {
      auto* s = static_cast<SpriteRenderer*>(it.c);
      if (s->color.a == 0) continue;
      SDL_Texture* tex = spriteTexture(s->sprite);
      if (!tex) continue;
      Vec2 size = s->size.x > 0 ? s->size : assets_.spriteSize(s->sprite);
      Vec2 sc = tr.lossyScale();
      float wpx = size.x * std::fabs(sc.x) * ppu, hpx = size.y * std::fabs(sc.y) * ppu;
      if (wpx < 0.5f || hpx < 0.5f) continue;
      blit(tex, tr.position().xy(), wpx, hpx, s->pivot, tr.rotation(), s->flipX != (sc.x < 0),
           s->flipY != (sc.y < 0), s->color, s->additive);
    } else if (it.kind == 1) {
      auto* l = static_cast<TextLabel*>(it.c);
      if (l->text.empty() || l->color.a == 0) continue;
      TextEntry* e = textTexture(*l, ppu);
      if (!e || !e->tex) continue;
      Vec2 sc = tr.lossyScale();
      float wpx = float(e->w) * std::fabs(sc.x), hpx = float(e->h) * std::fabs(sc.y);
      if (wpx < 0.5f || hpx < 0.5f) continue;
      Vec2 pivot{l->align == TextAlign::Left ? 0.0f : l->align == TextAlign::Right ? 1.0f : 0.5f,
                 0.5f};
      blit(e->tex, tr.position().xy(), wpx, hpx, pivot, tr.rotation(), false, false,
           {255, 255, 255, 255}, false);
    } else {
      auto* p = static_cast<ParticleEmitter*>(it.c);
      if (p->particles.empty()) continue;
      SDL_Texture* tex = spriteTexture(p->sprite);
      if (!tex) continue;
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
        blit(tex, q.pos, px, px, {0.5f, 0.5f}, q.rot, false, false, c, p->additive);
      }
    }
  }
  SDL_RenderSetClipRect(r_, nullptr);

  // Forget text that was not drawn for a while (labels that change every frame).
  if (frame_ % 120 == 0) {
    for (auto i = texts_.begin(); i != texts_.end();) {
      if (frame_ - i->second.lastUsed > 120) {
        if (i->second.tex) SDL_DestroyTexture(i->second.tex);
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
    spdlog::error("Screenshot: cannot make a {}x{} surface: {}", w, h, SDL_GetError());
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
    if (!ok) spdlog::error("Screenshot: cannot write {}: {}", file.string(), IMG_GetError());
    SDL_DestroyRenderer(sw);
  } else {
    spdlog::error("Screenshot: no software renderer: {}", SDL_GetError());
  }
  SDL_FreeSurface(target);
  return ok;
}

}  // namespace tw
