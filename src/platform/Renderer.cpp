#include "platform/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

#include "platform/Assets.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/SdlThread.h"
#include "platform/SoftwareCanvas.h"
#include "platform/TextLayout.h"

namespace tw {

// A worker decoding one batch of art named ahead; its surfaces go to Assets when it is done.
struct Renderer::Ahead {
  std::vector<Assets::Decode> jobs;
  std::uint64_t generation = 0, wish = 0;
  std::atomic<bool> done{false};
  SdlThread worker;
  ~Ahead() {
    if (worker.joinable()) worker.join();
    for (Assets::Decode& d : jobs) SDL_FreeSurface(d.surface);
  }
};

Renderer::Renderer(SDL_Renderer* r, Assets& assets) : r_(r), assets_(assets) {
  SDL_RendererInfo info;
  if (r_ && SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    canvas_ = std::make_unique<SoftwareCanvas>(assets_);
}

Renderer::~Renderer() {
  dropTextures();
}

void Renderer::dropTextures() {
  dropSprites();
  dropTexts();
  if (canvasTex_) SDL_DestroyTexture(canvasTex_);
  if (blank_) SDL_DestroyTexture(blank_);
  canvasTex_ = blank_ = nullptr;
  canvasW_ = canvasH_ = 0;
}

void Renderer::dropSprites() {
  for (auto& [_, e] : sprites_) {
    if (e.tex) SDL_DestroyTexture(e.tex);
    budget_.remove(e.bytes);
  }
  sprites_.clear();
}

void Renderer::dropTexts() {
  for (auto& [_, e] : texts_) {
    if (e.tex) SDL_DestroyTexture(e.tex);
    budget_.remove(e.bytes);
  }
  texts_.clear();
}

bool Renderer::makeRoom(std::size_t bytes, bool mayOverrun, std::uint64_t forWish) {
  budget_.limit = assets_.artCacheBytes;
  if (budget_.fits(bytes)) return true;
  std::vector<CacheBudget::Candidate> out;
  for (auto it = sprites_.begin(); it != sprites_.end(); ++it)
    if (it->second.lastUsed < frame_ &&
        (forWish == 0 || it->second.aheadWish == 0 || it->second.aheadWish < forWish))
      out.push_back({it->second.lastUsed, [this, it] {
                       if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                       budget_.remove(it->second.bytes);
                       sprites_.erase(it);
                     }});
  for (auto it = texts_.begin(); it != texts_.end(); ++it)
    if (it->second.lastUsed < frame_)
      out.push_back({it->second.lastUsed, [this, it] {
                       if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                       budget_.remove(it->second.bytes);
                       texts_.erase(it);
                     }});
  if (budget_.makeRoom(bytes, std::move(out))) return true;
  if (mayOverrun) budget_.noteOverrun(bytes);
  return false;
}

bool Renderer::prefetch(const std::string& name) {
  return upload(name, 0);
}

bool Renderer::upload(const std::string& name, std::uint64_t forWish) {
  if (canvas_) return canvas_->prefetch(name);
  if (auto it = sprites_.find(name); it != sprites_.end()) {
    it->second.lastUsed = frame_;
    return it->second.tex != nullptr;
  }
  SDL_Surface* s = assets_.sprite(name);
  if (!s) return false;
  if (!makeRoom(std::size_t(s->w) * std::size_t(s->h) * 4, false, forWish)) {
    assets_.release(name);  // no room: decoded again when first drawn
    return false;
  }
  return spriteTexture(name) != nullptr;
}

SDL_Texture* Renderer::spriteTexture(const std::string& name, const Quad* q) {
  if (auto it = sprites_.find(name); it != sprites_.end()) {
    SpriteEntry& e = it->second;
    e.lastUsed = frame_;
    e.aheadWish = 0;
    if (!e.halved || (q && q->wpx <= float(e.w) && q->hpx <= float(e.h))) return e.tex;
    if (e.tex) SDL_DestroyTexture(e.tex);
    budget_.remove(e.bytes);
    sprites_.erase(it);
    q = nullptr;  // grown past its halved copy: whole from now on, not halved step by step
  }
  SpriteEntry e;
  e.lastUsed = frame_;
  if (SDL_Surface* s = assets_.sprite(name)) {
    // The largest draw of the art this frame.
    float drawW = 0, drawH = 0;
    if (q)
      for (const DrawCommand& c : list_.commands)
        if (c.kind == DrawCommand::Kind::Sprite && *c.sprite == name) {
          drawW = std::max(drawW, c.quad.wpx);
          drawH = std::max(drawH, c.quad.hpx);
        }
    int w = s->w, h = s->h;
    while (q && w >= 16 && h >= 16 && float((w + 1) / 2) >= drawW && float((h + 1) / 2) >= drawH)
      w = (w + 1) / 2, h = (h + 1) / 2;
    SDL_Surface* up = s;
    if (w != s->w || h != s->h) {
      up = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (up && SDL_SoftStretch(s, nullptr, up, nullptr) != 0) {
        SDL_FreeSurface(up);
        up = nullptr;
      }
      if (!up) up = s;
    }
    e.bytes = std::size_t(up->w) * std::size_t(up->h) * 4;
    makeRoom(e.bytes, true);
    e.tex = SDL_CreateTextureFromSurface(r_, up);
    e.w = up->w;
    e.h = up->h;
    e.halved = up != s;
    if (up != s) SDL_FreeSurface(up);
    if (e.tex) {
      SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
      // The GPU holds the pixels now; a device reset loads them again.
      assets_.release(name);
    } else {
      e.bytes = 0;
    }
  }
  budget_.add(e.bytes);
  return sprites_.emplace(name, e).first->second.tex;
}

SDL_Texture* Renderer::blank() {
  if (blank_) return blank_;
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888)) {
    SDL_FillRect(s, nullptr, 0xffffffffu);
    blank_ = SDL_CreateTextureFromSurface(r_, s);
    SDL_FreeSurface(s);
  }
  return blank_;
}

Renderer::TextEntry* Renderer::textTexture(const DrawCommand& c, float ppu, Quad& placed) {
  const TextLabel& l = *c.label;
  std::string key = labelKey(l, ppu);
  SDL_Surface* s = nullptr;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextEntry e;
    s = prepared_.takeText(key);
    if (s) {
      e.w = s->w;
      e.h = s->h;
    } else {
      const LabelSize size = measureLabel(assets_, l, ppu);
      e.w = size.w;
      e.h = size.h;
    }
    it = texts_.emplace(std::move(key), e).first;
  }
  TextEntry& e = it->second;
  e.lastUsed = frame_;
  placed = textQuad(c, e.w, e.h);
  if (!e.tex && placed.wpx >= 0.5f && placed.hpx >= 0.5f &&
      onScreen(placed, list_.outW, list_.outH)) {
    if (!s) s = renderLabelSurface(assets_, l, ppu);
    if (s) {
      const std::size_t bytes = std::size_t(s->w) * std::size_t(s->h) * 4;
      makeRoom(bytes, true);
      e.tex = SDL_CreateTextureFromSurface(r_, s);
      e.w = s->w;
      e.h = s->h;
      if (e.tex) {
        SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        e.bytes = bytes;
        budget_.add(bytes);
      }
    }
  }
  if (s) SDL_FreeSurface(s);
  return &e;
}

void Renderer::drawQuad(SDL_Texture* tex, const Quad& q) {
  SDL_FRect dst{q.x, q.y, q.wpx, q.hpx};
  SDL_FPoint center{q.cx - q.x, q.cy - q.y};
  SDL_SetTextureColorMod(tex, q.tint.r, q.tint.g, q.tint.b);
  SDL_SetTextureAlphaMod(tex, q.tint.a);
  SDL_SetTextureBlendMode(tex, q.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(r_, tex, nullptr, &dst, q.angle, &center, SDL_RendererFlip(flip));
}

void Renderer::draw(Scene& scene, Camera& cam) {
  ++frame_;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  SDL_RenderSetViewport(r_, nullptr);
  list_.build(scene, cam, assets_, ow, oh);
  if (assets_.useResolution(list_.ppu)) {
    // The output changed enough to want the other art set: textures come again from it, and
    // the software canvas's copies of the old set go too.
    dropSprites();
    if (canvas_) canvas_->dropCaches();
  }
  if (list_.ppu != textPpu_) {
    // A resize: every text was drawn for the old size and none will be again, so its
    // textures go at once rather than after two seconds unused (a phone that rotates or
    // splits its screen would otherwise hold several sizes of every label).
    dropTexts();
    textPpu_ = list_.ppu;
  }
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(r_, &scaleX, &scaleY);
  if (canvas_ && scaleX == 1 && scaleY == 1)
    drawSoftware();
  else
    drawGpu();

  if (!prepared_.empty()) prepared_ = {};
  prepareAhead();

  // Forget text that was not drawn for a while (labels that change every frame).
  if (frame_ % 120 == 0) {
    for (auto i = texts_.begin(); i != texts_.end();) {
      if (frame_ - i->second.lastUsed > 120) {
        if (i->second.tex) SDL_DestroyTexture(i->second.tex);
        budget_.remove(i->second.bytes);
        i = texts_.erase(i);
      } else {
        ++i;
      }
    }
  }
}

void Renderer::prepareAhead() {
  if (canvas_) return;  // the canvas takes the wishes itself
  std::vector<std::string> more = assets_.takeWanted();
  wanted_.insert(wanted_.end(), more.begin(), more.end());
  if (ahead_ && ahead_->done.load()) {
    ahead_->worker.join();
    if (ahead_->generation == assets_.setGeneration()) {
      // Art not here yet (a package still loading in the browser) is no fault now: a frame
      // that draws it asks again and says so if it is still missing.
      auto& jobs = ahead_->jobs;
      jobs.erase(std::remove_if(jobs.begin(), jobs.end(),
                                [](const Assets::Decode& d) { return !d.surface; }),
                 jobs.end());
      for (const Assets::Decode& d : ahead_->jobs)
        if (d.surface) toUpload_.push_back(d.name);
      uploadWish_ = ahead_->wish;
      assets_.adopt(ahead_->jobs);
    }
    ahead_.reset();
  }
  if (!ahead_ && !wanted_.empty()) {
    std::vector<std::string> names;
    for (std::string& n : wanted_)
      if (!sprites_.count(n)) names.push_back(std::move(n));
    wanted_.clear();
    if (auto jobs = assets_.toDecode(names); !jobs.empty()) {
      ahead_ = std::make_unique<Ahead>();
      ahead_->jobs = std::move(jobs);
      ahead_->generation = assets_.setGeneration();
      ahead_->wish = assets_.wish();
      Ahead* a = ahead_.get();
      a->worker = SdlThread([a] {
        Assets::decode(a->jobs);
        a->done.store(true);
      });
    }
  }
  // A few uploads a frame, within about 2 ms, so that the frames meanwhile keep their pace.
  const Uint64 start = SDL_GetPerformanceCounter(), budget = SDL_GetPerformanceFrequency() / 500;
  while (!toUpload_.empty() && SDL_GetPerformanceCounter() - start < budget) {
    const std::string name = std::move(toUpload_.back());
    toUpload_.pop_back();
    if (!sprites_.count(name) && upload(name, uploadWish_)) {
      sprites_[name].aheadWish = uploadWish_;
      ++uploadedAhead_;
    }
  }
}

void Renderer::holdFrameArt() {
  // The art this frame draws: what has a texture is held for the frame (no upload in it drops
  // a texture a later draw needs); what has none, when there is more than one (a screen's
  // first frame), is decoded side by side and uploaded before the draws.
  std::vector<std::string> names;
  for (const DrawCommand& c : list_.commands) {
    if (c.kind != DrawCommand::Kind::Sprite || !c.sprite) continue;
    if (auto it = sprites_.find(*c.sprite); it != sprites_.end())
      it->second.lastUsed = frame_;
    else
      names.push_back(*c.sprite);
  }
  if (names.size() < 2) return;
  std::vector<Assets::Decode> jobs = assets_.toDecode(names);
  if (jobs.size() < 2) return;
  // A few at a time, each uploaded (and its pixels let go) before the next few: never many
  // decoded images held at once.
  constexpr std::size_t kTogether = 4;
  for (std::size_t at = 0; at < jobs.size(); at += kTogether) {
    std::vector<Assets::Decode> few(
        jobs.begin() + std::ptrdiff_t(at),
        jobs.begin() + std::ptrdiff_t(std::min(at + kTogether, jobs.size())));
    Assets::decode(few);
    // What failed is left to sprite(), which says so once.
    few.erase(
        std::remove_if(few.begin(), few.end(), [](const Assets::Decode& d) { return !d.surface; }),
        few.end());
    std::vector<std::string> decoded;
    for (const Assets::Decode& d : few) decoded.push_back(d.name);
    assets_.adopt(few);
    for (const std::string& name : decoded)
      for (const DrawCommand& c : list_.commands)
        if (c.kind == DrawCommand::Kind::Sprite && c.sprite && *c.sprite == name) {
          spriteTexture(name, &c.quad);
          break;
        }
  }
}

void Renderer::drawGpu() {
  holdFrameArt();
  const auto& v = list_.viewport;
  SDL_Rect vr{v.x, v.y, v.w, v.h};
  const Color bg = list_.background;
  const bool bars = v.x > 0 || v.y > 0 || v.w < list_.outW || v.h < list_.outH;
  SDL_SetRenderDrawColor(r_, bars ? 0 : bg.r, bars ? 0 : bg.g, bars ? 0 : bg.b, 255);
  SDL_RenderClear(r_);
  // The design area's background as a tinted sprite: a plain fill would be one more shader
  // for a software GL driver to compile before the first frame.
  if (bars && blank()) {
    Quad q{float(v.x),
           float(v.y),
           float(v.w),
           float(v.h),
           0,
           0,
           0,
           false,
           false,
           false,
           Color{bg.r, bg.g, bg.b, 255}};
    drawQuad(blank_, q);
  }
  SDL_RenderSetClipRect(r_, &vr);
  for (const DrawCommand& c : list_.commands) {
    if (c.kind == DrawCommand::Kind::Sprite) {
      if (SDL_Texture* tex = spriteTexture(*c.sprite, &c.quad)) drawQuad(tex, c.quad);
      continue;
    }
    Quad q;
    TextEntry* e = textTexture(c, list_.textPpu, q);
    if (e->tex && q.wpx >= 0.5f && q.hpx >= 0.5f) drawQuad(e->tex, q);
  }
  SDL_RenderSetClipRect(r_, nullptr);
}

void Renderer::drawSoftware() {
  const int w = list_.outW, h = list_.outH;
  if (w <= 0 || h <= 0) return;
  if (!canvasTex_ || canvasW_ != w || canvasH_ != h) {
    if (canvasTex_) SDL_DestroyTexture(canvasTex_);
    canvasTex_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    canvasW_ = canvasTex_ ? w : 0;
    canvasH_ = canvasTex_ ? h : 0;
    if (!canvasTex_) return;
    SDL_SetTextureBlendMode(canvasTex_, SDL_BLENDMODE_NONE);
  }
  canvas_->draw(list_);
  SDL_UpdateTexture(canvasTex_, nullptr, canvas_->pixels(), w * 4);
  SDL_RenderCopy(r_, canvasTex_, nullptr, nullptr);
}

}  // namespace tw
