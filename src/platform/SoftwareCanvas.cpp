#include "platform/SoftwareCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>

#include "platform/Assets.h"
#include "platform/CanvasBlend.h"
#include "platform/Log.h"
#include "platform/ParallelFor.h"
#include "platform/SdlThread.h"
#include "platform/TextLayout.h"

namespace tw {

using namespace blend;

namespace {

// Finds the rows' covered runs, their box and the covering circle (see Image).
void cover(SoftwareCanvas::Image& img) {
  img.rows.assign(std::size_t(img.h), {0, 0});
  img.boxX0 = img.w, img.boxY0 = img.h, img.boxX1 = 0, img.boxY1 = 0;
  float far2 = 0;
  const float mx = float(img.w) * 0.5f, my = float(img.h) * 0.5f;
  for (int y = 0; y < img.h; ++y) {
    const std::uint32_t* row = img.px.data() + std::ptrdiff_t(y) * img.w;
    int l = 0, r = img.w;
    while (l < r && row[l] == 0) ++l;
    while (r > l && row[r - 1] == 0) --r;
    if (l == r) continue;
    img.rows[std::size_t(y)] = {std::uint16_t(l), std::uint16_t(r)};
    img.boxX0 = std::min(img.boxX0, l), img.boxX1 = std::max(img.boxX1, r);
    img.boxY0 = std::min(img.boxY0, y), img.boxY1 = y + 1;
    const float dy = float(y) + 0.5f - my;
    for (int x : {l, r - 1}) {
      const float dx = float(x) + 0.5f - mx;
      far2 = std::max(far2, dx * dx + dy * dy);
    }
  }
  if (img.boxX1 <= img.boxX0) img.boxX0 = img.boxY0 = img.boxX1 = img.boxY1 = 0;
  img.radius = std::sqrt(far2);
}

// Every other texel: nearest sampling of it looks like nearest sampling of the original at
// half the size.
SoftwareCanvas::Image halve(const SoftwareCanvas::Image& s) {
  SoftwareCanvas::Image out;
  out.w = (s.w + 1) / 2;
  out.h = (s.h + 1) / 2;
  out.px.resize(std::size_t(out.w) * std::size_t(out.h));
  for (int y = 0; y < out.h; ++y) {
    const std::uint32_t* from = s.px.data() + std::ptrdiff_t(std::min(2 * y + 1, s.h - 1)) * s.w;
    std::uint32_t* to = out.px.data() + std::ptrdiff_t(y) * out.w;
    for (int x = 0; x < out.w; ++x) to[x] = from[std::min(2 * x + 1, s.w - 1)];
  }
  cover(out);
  return out;
}

SoftwareCanvas::Image fromSurface(SDL_Surface* s) {
  SoftwareCanvas::Image img;
  SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? s
                          : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return img;
  img.w = argb->w;
  img.h = argb->h;
  img.px.resize(std::size_t(img.w) * std::size_t(img.h));
  for (int y = 0; y < img.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(argb->pixels) + std::ptrdiff_t(y) * argb->pitch);
    std::uint32_t* to = img.px.data() + std::ptrdiff_t(y) * img.w;
    premultiplyRow(to, row, img.w);
  }
  if (argb != s) SDL_FreeSurface(argb);
  cover(img);
  return img;
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

std::uint64_t mixFloat(std::uint64_t h, float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return mix(h, bits);
}

std::uint32_t packColor(Color c) {
  return std::uint32_t(c.a) << 24 | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
}

std::size_t bytesOf(const SoftwareCanvas::Image& img) {
  return img.px.size() * sizeof(std::uint32_t);
}

}  // namespace

// One worker thread, started with the first art named ahead: it decodes each PNG and converts
// it as art() would, and hands the results back under the lock.
struct SoftwareCanvas::Ahead {
  struct Job {
    std::string name;
    std::filesystem::path file;
    std::uint64_t generation, wish;
  };
  struct Done {
    std::string name;
    Art art;
    std::uint64_t generation, wish;
  };
  std::mutex m;
  std::condition_variable cv, idle;
  std::deque<Job> todo;
  std::vector<Done> done;
  std::set<std::string> named;  // queued, in progress or done and not taken in
  bool busy = false, stop = false;
  SdlThread worker;

  Ahead() : worker([this] { loop(); }) {}
  ~Ahead() {
    {
      std::lock_guard<std::mutex> lock(m);
      stop = true;
    }
    cv.notify_all();
    worker.join();
  }
  void loop() {
    std::unique_lock<std::mutex> lock(m);
    for (;;) {
      cv.wait(lock, [this] { return stop || !todo.empty(); });
      if (stop) return;
      Job job = std::move(todo.front());
      todo.pop_front();
      busy = true;
      lock.unlock();
      std::vector<Assets::Decode> d{{job.name, job.file, nullptr}};
      Assets::decode(d);
      Art art;
      if (d[0].surface) {
        art = makeArt(fromSurface(d[0].surface));
        SDL_FreeSurface(d[0].surface);
      }
      lock.lock();
      busy = false;
      done.push_back({std::move(job.name), std::move(art), job.generation, job.wish});
      if (todo.empty()) idle.notify_all();
    }
  }
};

SoftwareCanvas::SoftwareCanvas(Assets& assets) : assets_(assets) {}

SoftwareCanvas::~SoftwareCanvas() = default;

SoftwareCanvas::Art SoftwareCanvas::makeArt(Image full) {
  // The halved copies are made when a draw first wants one (most art is drawn near its own
  // size and never needs them).
  Art a;
  if (full.w > 0) a.levels.push_back(std::move(full));
  return a;
}

void SoftwareCanvas::prepareAhead(const std::vector<std::string>& names) {
  if (names.empty()) return;
  if (!ahead_) ahead_ = std::make_unique<Ahead>();
  {
    std::lock_guard<std::mutex> lock(ahead_->m);
    for (const std::string& name : names) {
      if (art_.count(name) || ahead_->named.count(name)) continue;
      std::filesystem::path file = assets_.artFile(name);
      if (file.empty()) continue;
      ahead_->named.insert(name);
      ahead_->todo.push_back({name, std::move(file), assets_.setGeneration(), assets_.wish()});
    }
  }
  ahead_->cv.notify_all();
}

std::size_t SoftwareCanvas::aheadPending() const {
  if (!ahead_) return 0;
  std::lock_guard<std::mutex> lock(ahead_->m);
  return ahead_->named.size();
}

void SoftwareCanvas::finishAhead() {
  takeAhead(true);
}

void SoftwareCanvas::takeAhead(bool wait) {
  if (!ahead_) return;
  std::vector<Ahead::Done> done;
  {
    std::unique_lock<std::mutex> lock(ahead_->m);
    if (wait) ahead_->idle.wait(lock, [this] { return ahead_->todo.empty() && !ahead_->busy; });
    done.swap(ahead_->done);
    for (const Ahead::Done& d : done) ahead_->named.erase(d.name);
  }
  // The latest wishes first (the screen the player is heading to), each in the order it was
  // named; art ahead takes the room that is free, or that of art the last frame did not draw,
  // never its own wish's (a wish larger than the room keeps what came first).
  std::stable_sort(done.begin(), done.end(),
                   [](const Ahead::Done& x, const Ahead::Done& y) { return x.wish > y.wish; });
  budget_.limit = assets_.artCacheBytes;
  for (auto d = done.begin(); d != done.end(); ++d) {
    // Art of another set (the output changed size meanwhile), or already met by a frame, or
    // missing (art() will log it when a frame asks for it).
    if (d->generation != assets_.setGeneration() || d->art.levels.empty() || art_.count(d->name))
      continue;
    // Counted as used in the last frame, so that it is not the first thing dropped before its
    // screen draws it.
    d->art.bytes = 0;
    for (const Image& level : d->art.levels) d->art.bytes += bytesOf(level);
    if (!budget_.fits(d->art.bytes) && !dropUnseenAhead(d->art.bytes, d->wish)) {
      if (d->wish == assets_.wish()) refused_.push_back({d->name, d->art.bytes, d->wish});
      continue;
    }
    budget_.add(d->art.bytes);
    d->art.aheadWish = d->wish;
    d->art.lastFrame = frame_;
    art_.emplace(std::move(d->name), std::move(d->art));
  }
  // What found no room comes back, first come first, once the frames before have let enough
  // art go (the last screen's, once it is no longer drawn); a later wish drops the rest.
  const std::uint64_t wish = assets_.wish();
  refused_.erase(std::remove_if(refused_.begin(), refused_.end(),
                                [wish](const Refused& r) { return r.wish != wish; }),
                 refused_.end());
  std::vector<std::string> again;
  std::size_t want = 0, back = 0;
  for (; back < refused_.size(); ++back) {
    const std::size_t more = want + refused_[back].bytes;
    if (!budget_.fits(more) && !dropUnseenAhead(more, wish)) break;
    want = more;
    again.push_back(std::move(refused_[back].name));
  }
  refused_.erase(refused_.begin(), refused_.begin() + std::ptrdiff_t(back));
  if (!again.empty()) prepareAhead(again);
}

void SoftwareCanvas::dropCaches() {
  art_.clear();
  texts_.clear();
  budget_.clear();
  std::vector<std::uint32_t>().swap(background_);
  backgroundKey_ = 0;
}

bool SoftwareCanvas::dropUnseenAhead(std::size_t bytes, std::uint64_t wish) {
  if (budget_.fits(bytes)) return true;
  std::vector<CacheBudget::Candidate> out;
  std::size_t freeable = 0;
  for (auto it = art_.begin(); it != art_.end(); ++it)
    if (it->second.lastFrame < frame_ &&
        (it->second.aheadWish == 0 || it->second.aheadWish < wish)) {
      freeable += it->second.bytes;
      out.push_back({it->second.lastFrame, [this, it] {
                       budget_.remove(it->second.bytes);
                       art_.erase(it);
                     }});
    }
  // Nothing goes for art that would not fit anyway.
  if (!budget_.fits(bytes > freeable ? bytes - freeable : 0)) return false;
  return budget_.makeRoom(bytes, std::move(out));
}

bool SoftwareCanvas::makeRoom(std::size_t bytes, bool mayOverrun) {
  budget_.limit = assets_.artCacheBytes;
  if (budget_.fits(bytes)) return true;
  std::vector<CacheBudget::Candidate> out;
  for (auto it = art_.begin(); it != art_.end(); ++it)
    if (it->second.lastFrame < frame_)
      out.push_back({it->second.lastFrame, [this, it] {
                       budget_.remove(it->second.bytes);
                       art_.erase(it);
                     }});
  for (auto it = texts_.begin(); it != texts_.end(); ++it)
    if (it->second.lastFrame < frame_)
      out.push_back({it->second.lastFrame, [this, it] {
                       budget_.remove(bytesOf(it->second.image));
                       texts_.erase(it);
                     }});
  if (budget_.makeRoom(bytes, std::move(out))) return true;
  if (mayOverrun) budget_.noteOverrun(bytes);
  return false;
}

SoftwareCanvas::Art* SoftwareCanvas::convert(const std::string& name, bool mayOverrun) {
  Art a;
  if (SDL_Surface* s = assets_.sprite(name)) {
    a = makeArt(fromSurface(s));
    // This copy is the only one the software path needs.
    assets_.release(name);
  }
  for (const Image& level : a.levels) a.bytes += bytesOf(level);
  if (!makeRoom(a.bytes, mayOverrun) && !mayOverrun) return nullptr;
  budget_.add(a.bytes);
  a.lastFrame = frame_;
  return &art_.emplace(name, std::move(a)).first->second;
}

void SoftwareCanvas::holdFrameArt(const DrawList& list, std::size_t from) {
  std::vector<std::string> names;
  for (std::size_t i = from; i < list.commands.size(); ++i) {
    const DrawCommand& c = list.commands[i];
    if (c.kind != DrawCommand::Kind::Sprite || !c.sprite) continue;
    if (auto it = art_.find(*c.sprite); it != art_.end())
      it->second.lastFrame = frame_;
    else
      names.push_back(*c.sprite);
  }
  if (names.size() < 2) return;
  std::vector<Assets::Decode> jobs = assets_.toDecode(names);
  if (jobs.size() < 2) return;
  // A few at a time, each taken in (making room) before the next few: never many images
  // held outside the budget at once.
  constexpr std::size_t kTogether = 4;
  for (std::size_t at = 0; at < jobs.size(); at += kTogether) {
    const std::size_t n = std::min(kTogether, jobs.size() - at);
    std::vector<Art> made(n);
    parallelFor(n, [&](std::size_t i) {
      std::vector<Assets::Decode> one{jobs[at + i]};
      Assets::decode(one);
      if (!one[0].surface) return;
      made[i] = makeArt(fromSurface(one[0].surface));
      SDL_FreeSurface(one[0].surface);
    });
    for (std::size_t i = 0; i < n; ++i) {
      // What failed is left to art(), which says so once.
      const std::string& name = jobs[at + i].name;
      if (made[i].levels.empty() || art_.count(name)) continue;
      Art& a = made[i];
      for (const Image& level : a.levels) a.bytes += bytesOf(level);
      makeRoom(a.bytes, true);
      budget_.add(a.bytes);
      a.lastFrame = frame_;
      art_.emplace(name, std::move(a));
      ++converted_;
    }
  }
}

SoftwareCanvas::Art& SoftwareCanvas::art(const std::string& name) {
  if (auto it = art_.find(name); it != art_.end()) {
    it->second.lastFrame = frame_;
    it->second.aheadWish = 0;
    return it->second;
  }
  ++converted_;  // met by a draw, not prepared ahead
  return *convert(name, true);
}

bool SoftwareCanvas::prefetch(const std::string& name) {
  if (auto it = art_.find(name); it != art_.end()) {
    it->second.lastFrame = frame_;
    return !it->second.levels.empty();
  }
  const Art* a = convert(name, false);
  return a && !a->levels.empty();
}

const SoftwareCanvas::Image* SoftwareCanvas::tinted(Art& art, std::size_t level, Color tint) {
  auto key = std::make_pair(level, packColor(tint));
  auto it = art.tints.find(key);
  if (it == art.tints.end()) {
    art.tints.emplace(key, Tinted{{}, frame_, false});
    return nullptr;
  }
  Tinted& t = it->second;
  // Tinted once the same tint was asked for in two frames running; until then, in the row.
  if (!t.built && t.lastFrame + 1 >= frame_ && t.lastFrame != frame_) {
    const Image& src = art.levels[level];
    const std::size_t bytes = bytesOf(src);
    // Past the budget the tint is applied in the row instead: slower, never wrong.
    if (!makeRoom(bytes, false)) {
      t.lastFrame = frame_;
      return nullptr;
    }
    const TintFactors f(tint);
    t.image.w = src.w;
    t.image.h = src.h;
    t.image.px.resize(src.px.size());
    for (std::size_t i = 0; i < src.px.size(); ++i) t.image.px[i] = tintPixel(src.px[i], f);
    // A tint only makes texels clearer: the source's cover holds.
    t.image.rows = src.rows;
    t.image.boxX0 = src.boxX0, t.image.boxY0 = src.boxY0;
    t.image.boxX1 = src.boxX1, t.image.boxY1 = src.boxY1;
    t.image.radius = src.radius;
    t.built = true;
    art.bytes += bytes;
    budget_.add(bytes);
  }
  t.lastFrame = frame_;
  return t.built ? &t.image : nullptr;
}

const SoftwareCanvas::Image* SoftwareCanvas::text(const DrawCommand& c, float ppu) {
  std::string key = labelKey(*c.label, ppu);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    Text t;
    if (SDL_Surface* s = renderLabelSurface(assets_, *c.label, ppu)) {
      t.image = fromSurface(s);
      SDL_FreeSurface(s);
    }
    makeRoom(bytesOf(t.image), true);
    budget_.add(bytesOf(t.image));
    it = texts_.emplace(std::move(key), std::move(t)).first;
  }
  it->second.lastFrame = frame_;
  return it->second.image.w > 0 ? &it->second.image : nullptr;
}

void SoftwareCanvas::fill(int x, int y, int w, int h, std::uint32_t argb) {
  int x0 = std::max(0, x), x1 = std::min(w_, x + w);
  int y0 = std::max(0, y), y1 = std::min(h_, y + h);
  if (x0 >= x1) return;
  for (int j = y0; j < y1; ++j) {
    std::uint32_t* row = px_.data() + std::ptrdiff_t(j) * w_;
    std::fill(row + x0, row + x1, argb);
  }
}

std::uint64_t SoftwareCanvas::backgroundSignature(const DrawList& list, std::size_t count,
                                                  int layer) const {
  std::uint64_t h = mix(mix(0, std::uint64_t(list.outW)), std::uint64_t(list.outH));
  h = mix(h, std::uint64_t(list.viewport.x) << 32 | std::uint32_t(list.viewport.y));
  h = mix(h, std::uint64_t(list.viewport.w) << 32 | std::uint32_t(list.viewport.h));
  h = mix(h, packColor(list.background));
  h = mix(h, std::uint64_t(layer));
  for (std::size_t i = 0; i < count; ++i) {
    const DrawCommand& c = list.commands[i];
    const Quad& q = c.quad;
    h = mix(h, std::uint64_t(c.kind));
    h = mix(h, std::hash<std::string>{}(c.sprite ? *c.sprite : labelKey(*c.label, list.textPpu)));
    for (float f : {q.x, q.y, q.wpx, q.hpx, q.cx, q.cy, q.angle, c.textScale.x, c.textScale.y})
      h = mixFloat(h, f);
    h = mix(h,
            std::uint64_t(q.flipX) | std::uint64_t(q.flipY) << 1 | std::uint64_t(q.additive) << 2);
    h = mix(h, packColor(q.tint));
  }
  return h;
}

void SoftwareCanvas::draw(const DrawList& list) {
  // What the worker finished comes in as if the last frame had used it: the room it takes
  // never comes out of what that frame drew.
  takeAhead(false);
  ++frame_;
  if (list.outW != w_ || list.outH != h_) {
    w_ = std::max(0, list.outW);
    h_ = std::max(0, list.outH);
    // Fresh buffers of the new size: the old ones are given back, not kept as spare room.
    px_ = std::vector<std::uint32_t>(std::size_t(w_) * std::size_t(h_), 0xff000000u);
    std::vector<std::uint32_t>().swap(background_);
    backgroundKey_ = 0;
  }
  if (w_ == 0 || h_ == 0) return;
  if (assets_.useResolution(list.ppu)) dropCaches();
  if (list.ppu != textPpu_) {
    // Drawn for another size, never drawn again.
    for (const auto& [_, t] : texts_) budget_.remove(bytesOf(t.image));
    texts_.clear();
    textPpu_ = list.ppu;
  }
  const auto& vr = list.viewport;
  clipX0_ = std::max(0, vr.x), clipY0_ = std::max(0, vr.y);
  clipX1_ = std::min(w_, vr.x + vr.w), clipY1_ = std::min(h_, vr.y + vr.h);

  // The leading run of the lowest layer, when it is the backdrop's own layer.
  const int backdropLayer = sortingLayerIndex("Background");
  std::size_t first = 0;
  while (first < list.commands.size() && list.commands[first].layer == backdropLayer) ++first;
  const std::uint64_t key =
      cacheBackground_ && first > 0 ? backgroundSignature(list, first, backdropLayer) : 0;
  const bool reuse = key != 0 && key == backgroundKey_ && background_.size() == px_.size();
  holdFrameArt(list, reuse ? first : 0);
  if (reuse) {
    std::memcpy(px_.data(), background_.data(), px_.size() * sizeof(std::uint32_t));
    ++reuses_;
  } else {
    fill(0, 0, w_, h_, 0xff000000u);
    fill(vr.x, vr.y, vr.w, vr.h, 0xff000000u | (packColor(list.background) & 0xffffffu));
    for (std::size_t i = 0; i < first; ++i) drawCommand(list.commands[i], list.textPpu, true);
    if (key != 0) {
      background_ = px_;
      backgroundKey_ = key;
    } else {
      first = 0;
    }
  }
  for (std::size_t i = first; i < list.commands.size(); ++i)
    drawCommand(list.commands[i], list.textPpu, !list.commands[i].transientTint);

  // The next screen's art, named by the game, goes to the worker once this frame is drawn.
  if (aheadOn_)
    prepareAhead(assets_.takeWanted());
  else
    assets_.takeWanted();

  if (frame_ % 60 == 0) sweepUnused();
}

void SoftwareCanvas::sweepUnused() {
  // Text and tints not drawn for a while (labels that change every frame, fades that ended).
  const auto stale = [&](std::uint64_t last) { return frame_ - last > 60; };
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (!stale(it->second.lastFrame)) {
      ++it;
      continue;
    }
    budget_.remove(bytesOf(it->second.image));
    it = texts_.erase(it);
  }
  for (auto& [_, a] : art_)
    for (auto it = a.tints.begin(); it != a.tints.end();) {
      if (!stale(it->second.lastFrame)) {
        ++it;
        continue;
      }
      a.bytes -= bytesOf(it->second.image);
      budget_.remove(bytesOf(it->second.image));
      it = a.tints.erase(it);
    }
}

void SoftwareCanvas::drawCommand(const DrawCommand& c, float ppu, bool stableTint) {
  if (c.kind == DrawCommand::Kind::Text) {
    const Image* img = text(c, ppu);
    if (!img) return;
    Quad q = textQuad(c, img->w, img->h);
    if (q.wpx < 0.5f || q.hpx < 0.5f) return;
    paint(*img, q, false);
    return;
  }
  Art& a = art(*c.sprite);
  if (a.levels.empty()) return;
  const Quad& q = c.quad;
  // The smallest copy of the art still at least as big as the draw, halved down to 16 px.
  std::size_t level = 0;
  for (int w = a.levels[0].w, h = a.levels[0].h; w >= 16 && h >= 16; ++level) {
    w = (w + 1) / 2, h = (h + 1) / 2;
    if (float(w) < q.wpx || float(h) < q.hpx) break;
  }
  while (a.levels.size() <= level) {
    Image half = halve(a.levels.back());
    // Room from other art (this one is the frame's own, so it stays).
    makeRoom(bytesOf(half), true);
    a.bytes += bytesOf(half);
    budget_.add(bytesOf(half));
    a.levels.push_back(std::move(half));
  }
  const Image& src = a.levels[level];
  const bool white = (q.tint.r & q.tint.g & q.tint.b & q.tint.a) == 255;
  if (white) return paint(src, q, false);
  if (stableTint)
    if (const Image* t = tinted(a, level, q.tint)) return paint(*t, q, false);
  paint(src, q, true);
}

void SoftwareCanvas::paint(const Image& src, const Quad& q, bool tintInRow) {
  const int tw = src.w, th = src.h;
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
  const TintFactors tint(q.tint);
  const bool fade = isFade(tint);
  const std::uint32_t* texels = src.px.data();
  const int bw = x1 - x0;
  if (int(row_.size()) < bw) row_.resize(std::size_t(bw));
  const auto ceilPos = [](float v) {  // v >= 0
    int c = int(v);
    return c + (float(c) < v);
  };
  // Unturned, stretched and taller than its art (rows repeat): see the row reuse below.
  const bool upright =
      fastPaths_ && ay == 0 && bx == 0 && dsy == 0 && dsx != 65536 && std::abs(by) < 1;
  rowKey_ = {};
  // Only the covered part of the art is visited: its box (a texel wider on each side, so
  // that rounding never loses a covered texel) and, turned, its covering circle.
  const bool covered = fastPaths_ && src.rows.size() == std::size_t(th);
  if (covered && src.boxX1 <= src.boxX0) return;  // clear all over
  const int cx0 = covered ? std::max(0, src.boxX0 - 1) : 0;
  const int cx1 = covered ? std::min(tw, src.boxX1 + 1) : tw;
  const int cy0 = covered ? std::max(0, src.boxY0 - 1) : 0;
  const int cy1 = covered ? std::min(th, src.boxY1 + 1) : th;
  const float reach = src.radius + 2;
  const bool circle = covered && (ay != 0 || bx != 0) &&
                      reach * reach * 4 < float(tw) * float(tw) + float(th) * float(th);
  const float stepLen2 = ax * ax + bx * bx;
  // Art too big for the nearer caches, drawn turned (see the rows' loop).
  constexpr float kFetchRows = 4;
  const bool fetchAhead = fastPaths_ && (ay != 0 || bx != 0) && tw * th >= 256 * 256;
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
    if (covered) {
      // The run trimmed to the covered box and circle, stepping from the same first sample,
      // so that every pixel kept samples the texel it would have.
      lo = 0, hi = float(bw);
      clipRun(fx0 - float(cx0), ax, invAx, cx1 - cx0);
      clipRun(fy0 - float(cy0), bx, invBx, cy1 - cy0);
      if (circle && lo < hi) {
        const float ux = fx0 - float(tw) * 0.5f, uy = fy0 - float(th) * 0.5f;
        const float b = ax * ux + bx * uy, c = ux * ux + uy * uy - reach * reach;
        const float disc = b * b - stepLen2 * c;
        if (disc < 0) continue;
        const float root = std::sqrt(disc);
        lo = std::max(lo, (-b - root) / stepLen2);
        hi = std::min(hi, (-b + root) / stepLen2);
      }
      if (!(lo < hi)) continue;
      const int t0 = std::max(i0, std::min(ceilPos(lo), bw));
      const int t1 = std::min(i1, ceilPos(std::min(hi, float(bw))));
      if (t0 >= t1) continue;
      sx += dsx * (t0 - i0), sy += dsy * (t0 - i0);
      i0 = t0, i1 = t1;
    }
    if (covered && dsy == 0) {
      // Unturned: one texel row, whose covered run [l, r) bounds the samples exactly.
      const auto [l, r] = src.rows[std::size_t(sy >> 16)];
      const std::int64_t lo16 = std::int64_t(l) << 16, hi16 = std::int64_t(r) << 16;
      if (dsx > 0) {
        if (sx < lo16) {
          const std::int64_t k = (lo16 - sx + dsx - 1) / dsx;
          i0 += int(std::min<std::int64_t>(k, i1 - i0));
          sx += k * dsx;
        }
        const std::int64_t last = sx + dsx * (i1 - 1 - i0);
        if (i0 < i1 && last >= hi16)
          i1 -= int(std::min<std::int64_t>((last - hi16) / dsx + 1, i1 - i0));
      } else if (dsx < 0) {
        if (sx >= hi16) {
          const std::int64_t k = (sx - hi16) / -dsx + 1;
          i0 += int(std::min<std::int64_t>(k, i1 - i0));
          sx += k * dsx;
        }
        const std::int64_t last = sx + dsx * (i1 - 1 - i0);
        if (i0 < i1 && last < lo16)
          i1 -= int(std::min<std::int64_t>((lo16 - last - dsx - 1) / -dsx, i1 - i0));
      } else if (sx < lo16 || sx >= hi16) {
        continue;
      }
      if (i0 >= i1) continue;
    }
    if (fetchAhead) {
      // A turned walk crosses the art's rows at a slant, which the memory's own prefetching
      // does not follow: the texels the row a few below will sample are asked for now.
      const float u0 = fx0 + ay * kFetchRows, v0 = fy0 + by * kFetchRows;
      for (int i = i0; i < i1; i += 4) {
        const int u = std::clamp(int(u0 + ax * float(i)), 0, tw - 1);
        const int v = std::clamp(int(v0 + bx * float(i)), 0, th - 1);
        __builtin_prefetch(texels + std::ptrdiff_t(v) * tw + u);
      }
    }
    const int n = i1 - i0;
    std::uint32_t* d = px_.data() + std::ptrdiff_t(y) * w_ + x0 + i0;
    if (!tintInRow && !upright && !(dsx == 65536 && dsy == 0)) {
      // Texel coordinates fit 16.16 in 32 bits: art is far smaller than 32768 texels.
      if (!fastPaths_) {
        referenceRow(d, texels, tw, sx, sy, dsx, dsy, n, q.additive, nullptr);
        continue;
      }
      (q.additive ? sampledRow<true> : sampledRow<false>)(d, texels, tw, std::int32_t(sx),
                                                          std::int32_t(sy), std::int32_t(dsx),
                                                          std::int32_t(dsy), n);
      continue;
    }
    const std::uint32_t* s;
    if (dsx == 65536 && dsy == 0) {
      s = texels + std::ptrdiff_t(sy >> 16) * tw + std::ptrdiff_t(sx >> 16);  // 1:1, unturned
    } else if (upright) {
      // Every row of an unturned draw samples the same columns of one texel row: rows that
      // land on the same texel row (a small texture stretched, like the super attack's dim
      // over the whole field) reuse one gathered and tinted run and blend it straight.
      const RowKey key{std::int32_t(sy >> 16), sx, i0, n};
      if (!(key == rowKey_)) {
        std::uint32_t* r = row_.data();
        const std::uint32_t* from = texels + std::ptrdiff_t(sy >> 16) * tw;
        for (int i = 0; i < n; ++i, sx += dsx) r[i] = from[sx >> 16];
        if (tintInRow)
          for (int i = 0; i < n; ++i) r[i] = tintPixel(r[i], tint);
        rowKey_ = key;
      }
      (q.additive ? plainRow<true> : plainRow<false>)(d, row_.data(), n);
      continue;
    } else {
      // Turned and tinted in the row (a fading trail).
      if (!fastPaths_) {
        referenceRow(d, texels, tw, sx, sy, dsx, dsy, n, q.additive, &tint);
        continue;
      }
      const auto kernel =
          q.additive ? (fade ? sampledTintedRow<true, true> : sampledTintedRow<true, false>)
                     : (fade ? sampledTintedRow<false, true> : sampledTintedRow<false, false>);
      kernel(d, texels, tw, std::int32_t(sx), std::int32_t(sy), std::int32_t(dsx),
             std::int32_t(dsy), n, tint);
      continue;
    }
    if (!fastPaths_) {
      referenceRow(d, s, n, 0, 0, 65536, 0, n, q.additive, tintInRow ? &tint : nullptr);
      continue;
    }
    if (!tintInRow)
      (q.additive ? plainRow<true> : plainRow<false>)(d, s, n);
    else if (q.additive)
      (fade ? tintedRow<true, true> : tintedRow<true, false>)(d, s, n, tint);
    else
      (fade ? tintedRow<false, true> : tintedRow<false, false>)(d, s, n, tint);
  }
}

}  // namespace tw
