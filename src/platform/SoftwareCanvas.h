// The software renderer: draws a DrawList into its own ARGB pixels, for headless screenshots
// and for windows without a GPU.
//
// Art is held premultiplied, one copy per sprite plus halved copies made for small draws (the
// decoded PNG is released once converted). A sprite drawn with the same tint frame after frame
// is tinted once and kept; a tint that changes every frame (fades, particles) is applied in the
// row blend instead. The "Background" sorting layer, which on the map is four full-frame
// layers, is composed once and reused until the grade, the frame size or one of its layers
// moves. Rows blend with straight-line premultiplied arithmetic the compiler vectorises.
// Each image knows where it is clear (row spans, their box, a covering circle), so draws visit
// only its covered texels; an unturned draw taller than its art gathers each texel row once.
//
// Converted art (with its halved and tinted copies) and rendered text are kept under one byte
// budget (Assets::artCacheBytes): past it, what was drawn longest ago is dropped, never what
// the frame being drawn uses. A tinted copy belongs to its art and goes with it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/CacheBudget.h"
#include "platform/DrawList.h"

namespace tw {

class Assets;

class SoftwareCanvas {
 public:
  explicit SoftwareCanvas(Assets& assets);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  // Draws the list onto w x h opaque pixels (the list's output size).
  void draw(const DrawList& list);
  int width() const { return w_; }
  int height() const { return h_; }
  // w x h ARGB8888 pixels, rows packed, alpha 255.
  const std::uint32_t* pixels() const { return px_.data(); }

  // Off: the background layer is drawn every frame (the reference the cache must match).
  void setBackgroundCache(bool on) { cacheBackground_ = on; }
  // Off: every stretched or turned draw samples texel by texel (the reference the faster
  // paths must match).
  void setFastPaths(bool on) { fastPaths_ = on; }
  // Off: art named ahead is not decoded (a canvas that draws only now and then, for
  // screenshots, would decode every wish since the last one for nothing).
  void setAhead(bool on) { aheadOn_ = on; }
  // Frames drawn whose background layer came from the cache.
  std::uint64_t backgroundReuses() const { return reuses_; }
  // Forgets all converted art, tinted copies and text.
  void dropCaches();
  // Converts the art ahead of its first draw (the next screen's) and counts it as used in
  // the last frame drawn, against the budget. False, and nothing kept, when it would only
  // fit by dropping what that frame used, or when the art does not exist.
  bool prefetch(const std::string& name);
  // Bytes of art, tinted copies and text kept now; the most kept at once; entries dropped.
  const CacheBudget& cache() const { return budget_; }

  // Images decoded and converted by draw() itself, as it met them (not prepared ahead).
  std::uint64_t artConverted() const { return converted_; }

  // Decodes and converts the art not kept yet on a worker thread while frames go on; each
  // draw() takes in what is ready before it draws, never waiting for the rest. draw() also
  // takes what Assets::wantAhead named. Drawing only: the pixels come out the same.
  void prepareAhead(const std::vector<std::string>& names);
  // Images named ahead and not taken in yet.
  std::size_t aheadPending() const;
  // Waits for the worker and takes in all it converted (tests, and a frame that must not
  // decode what is already on its way).
  void finishAhead();

  // Premultiplied ARGB pixels.
  struct Image {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
    // Where it is not transparent, so that draws skip the rest: each row's first texel and one
    // past its last (equal when the row is clear), the box around them all, and how far from
    // the middle the farthest one lies (a turned draw skips what lies outside that circle).
    std::vector<std::pair<std::uint16_t, std::uint16_t>> rows;
    int boxX0 = 0, boxY0 = 0, boxX1 = 0, boxY1 = 0;
    float radius = 0;
  };

 private:
  struct Tinted {
    Image image;
    std::uint64_t lastFrame = 0;
    bool built = false;
  };
  struct Art {
    std::vector<Image> levels;  // full size, then the halved copies drawn so far
    // By level and tint: keyed by what they are a copy of, never by an image's address, so
    // art converted later at the same address cannot meet another art's copies.
    std::map<std::pair<std::size_t, std::uint32_t>, Tinted> tints;
    std::size_t bytes = 0;  // levels and tints
    std::uint64_t lastFrame = 0;
    std::uint64_t aheadWish = 0;  // the wish it was taken in for, until a frame draws it
  };
  struct Text {
    Image image;
    std::uint64_t lastFrame = 0;
  };

  struct Ahead;  // the worker and what it hands back
  static Art makeArt(Image full);
  // Takes in what the worker has finished (against the budget); with `wait`, all it was given.
  void takeAhead(bool wait);
  // Marks the art used in the current frame; converts it first when it is not kept.
  // The art the list draws from `from` on: what is kept is held for this frame (no draw in it
  // drops art a later draw needs), and more than one image not kept (a screen's first frame)
  // is decoded and converted side by side before the draws.
  void holdFrameArt(const DrawList& list, std::size_t from);
  Art& art(const std::string& name);
  Art* convert(const std::string& name, bool mayOverrun);
  const Image* tinted(Art& art, std::size_t level, Color tint);
  const Image* text(const DrawCommand& c, float ppu);
  // Room for `bytes` more, dropping what the current frame has not used; with `mayOverrun`
  // the bytes come in regardless (logged once).
  bool makeRoom(std::size_t bytes, bool mayOverrun);
  // Room for art of wish `wish` by dropping art the last frame did not draw, except art of
  // that wish or a later one that no frame drew yet (oldest first).
  bool dropUnseenAhead(std::size_t bytes, std::uint64_t wish);
  void sweepUnused();
  void paint(const Image& src, const Quad& q, bool tintInRow);
  void fill(int x, int y, int w, int h, std::uint32_t argb);
  // `textPpu`: the list's pixels per world unit for text.
  void drawCommand(const DrawCommand& c, float textPpu, bool stableTint);
  std::uint64_t backgroundSignature(const DrawList& list, std::size_t count, int layer) const;

  Assets& assets_;
  int w_ = 0, h_ = 0;
  std::vector<std::uint32_t> px_;
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
  std::vector<std::uint32_t> row_;  // one row of sampled texels
  // What row_ holds for an unturned stretched draw: texel row, first sample, first pixel and
  // length (the draw's tint is the same for all its rows).
  struct RowKey {
    std::int32_t texRow = -1;
    std::int64_t sx = 0;
    int i0 = 0, n = 0;
    bool operator==(const RowKey&) const = default;
  };
  RowKey rowKey_;
  bool fastPaths_ = true;
  bool aheadOn_ = true;

  std::map<std::string, Art> art_;
  std::map<std::string, Text> texts_;
  CacheBudget budget_{"Art cache (software canvas)"};
  float textPpu_ = 0;  // the pixels per unit the texts were drawn at
  std::uint64_t frame_ = 0;

  bool cacheBackground_ = true;
  std::vector<std::uint32_t> background_;
  std::uint64_t backgroundKey_ = 0;
  std::uint64_t reuses_ = 0;
  std::uint64_t converted_ = 0;
  std::unique_ptr<Ahead> ahead_;
  // Art ahead that found no room, with its size and wish: asked for again once it would fit.
  struct Refused {
    std::string name;
    std::size_t bytes;
    std::uint64_t wish;
  };
  std::vector<Refused> refused_;
};

}  // namespace tw
