// Art and fonts by name. Sprites are the PNGs the build rasterised from assets/art/*.svg at
// two resolutions; the renderer picks the one its output needs. A missing sprite or font is
// one log line and an empty draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Math.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace tw {

class Assets {
 public:
  explicit Assets(std::filesystem::path assetDir, std::filesystem::path fontFile = TW_FONT_FILE);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // The decoded ARGB8888 pixels; null when the art does not exist (logged once per name).
  SDL_Surface* sprite(const std::string& name);
  // Decoding in two steps, for a worker thread: which of `names` still need decoding and from
  // which files (in this set), then the files decoded (touches no Assets: any thread; several
  // files side by side), then the surfaces taken in as sprite() would have kept them.
  struct Decode {
    std::string name;
    std::filesystem::path path;
    SDL_Surface* surface = nullptr;
  };
  std::vector<Decode> toDecode(const std::vector<std::string>& names);
  static void decode(std::vector<Decode>& jobs);
  void adopt(std::vector<Decode>& jobs);
  // Frees the decoded pixels once a renderer holds its own copy; sprite() decodes them again
  // if asked (after a GPU device reset). The size stays known.
  void release(const std::string& name);
  bool hasSprite(const std::string& name);
  // The art's own size in world units; (0, 0) when missing.
  Vec2 spriteSize(const std::string& name);
  // Chooses the smallest art set with at least `pixelsPerUnit` (the highest when none has);
  // true when that changed the set, so that renderers drop what they made from the old one.
  bool useResolution(float pixelsPerUnit);
  // Art the next screen will show, named ahead (the next screen's art, while the one before
  // it still plays): the renderer drawing the frames decodes it on a worker and takes it in a
  // little each frame. Drawing only: nothing the game
  // computes depends on it. Wishes add up until taken (a run that draws nothing keeps only
  // the latest few hundred names).
  void wantAhead(const std::vector<std::string>& names);
  std::vector<std::string> takeWanted() { return std::exchange(wanted_, {}); }
  // Counts the wishes: art wished ahead may take the room of art an earlier wish named and no
  // frame drew, never of its own wish's (which would only decode it twice).
  std::uint64_t wish() const { return wish_; }
  // Where that art's PNG is in the set in use ("" outside the art).
  std::filesystem::path artFile(const std::string& name);
  // The set in use changes with each useResolution() that changes it.
  std::uint64_t setGeneration() const { return generation_; }
  // Every label drawn this many times its size (the player's text size: 1, or 1.25 large).
  float textZoom = 1;
  // What each renderer may keep of converted art, tinted copies, rendered text or textures
  // between frames (see platform/CacheBudget.h).
  std::size_t artCacheBytes = kDefaultArtCacheBytes;
  static constexpr std::size_t kDefaultArtCacheBytes = std::size_t(48) << 20;
  float artPixelsPerUnit() const { return sets_[set_].ppu; }

  // The game font at a pixel size, optionally with an outline of that many pixels. A few
  // faces serve every size (each open face holds its own glyph cache and shaper, about 0.1
  // MiB, and a screen draws some twenty sizes): the last sizes asked for keep their faces, so
  // a label drawn again at one of them (a number counting, a colour changing) finds its glyphs
  // cached, and the face used longest ago takes a new size. The font given stays at that size
  // until the next call for the same kind (plain or outlined).
  TTF_Font* font(int px, int outlinePx = 0);

 private:
  static SDL_Surface* load(const std::filesystem::path& path);
  bool artPath(const std::string& name);  // false (logged once) for a name outside the art
  void keep(const std::string& name, SDL_Surface* s);
  struct ArtSet {
    std::string folder;
    float ppu;
  };
  std::filesystem::path dir_, fontFile_;
  std::vector<ArtSet> sets_;
  std::size_t set_ = 0;
  std::map<std::string, SDL_Surface*> sprites_;
  std::map<std::string, Vec2> sizes_;
  struct Face {
    TTF_Font* font = nullptr;
    int px = 0, outlinePx = 0;
    std::uint64_t lastUse = 0;
  };
  // Enough for the sizes one busy frame renders again (the super attack's counting number and
  // fading captions), far fewer than the sizes a screen shows.
  static constexpr std::size_t kFacesPerKind = 8;
  std::vector<Face> plain_, outlined_;
  std::uint64_t fontUses_ = 0;
  std::set<std::string> missing_;
  std::vector<std::string> wanted_;
  std::uint64_t wish_ = 0;
  std::uint64_t generation_ = 0;
  bool fontMissing_ = false;
  bool ttfReady_ = false;
};

}  // namespace tw
