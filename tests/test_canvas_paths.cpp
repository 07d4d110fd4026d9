// The software canvas's fast paths (covered spans, reused rows, the vectorised kernels) put
// down the same pixels as sampling texel by texel: stretched, turned, flipped, tinted,
// additive and clipped draws of art with clear margins, a clear hole and soft edges.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/Assets.h"
#include "platform/DrawList.h"
#include "platform/Graphics.h"
#include "platform/SoftwareCanvas.h"

namespace {

// Draws each case on one canvas with fast paths on and on another with them off, then demands
// equal pixels over the whole frame. PathArt writes two PNGs to a temporary folder, from which the
// assets are read, and listFor turns a case into a backdrop command followed by a glyph command. A
// third canvas draws the backdrop alone, so that the test can tell whether the glyph left a mark
// at all.
constexpr int kW = 160, kH = 120;

// A 40 x 24 art: clear margins of uneven width, a clear hole, alpha and colour varying across.
// And a flat 8 x 8 backdrop to stretch under it.
class PathArt {
 public:
  // The art folder has to exist before the first write, since saving a PNG does not create
  // folders.
  PathArt() : dir_(freshTempDir("canvas-paths")) {
    std::filesystem::create_directories(dir_ / "art");
    write("glyph", 40, 24, [](int x, int y) -> std::uint32_t {
      if (x < 3 || x >= 37 || y < 2 || y >= 21) return 0;
      if (x >= 17 && x < 22 && y >= 9 && y < 13) return 0;
      // Alpha stays within 40 to 255, so no texel outside the margins and the hole is fully clear;
      // at x = 10, y = 5 it is 40 + 125 % 216 = 165. The colour terms peak at 216, 200 and 246, so
      // none spills into the next byte.
      const std::uint32_t a = 40 + std::uint32_t((x * 7 + y * 11) % 216);
      return a << 24 | std::uint32_t(x * 6) << 16 | std::uint32_t(y * 10) << 8 |
             std::uint32_t(255 - x * 3);
    });
    write("ground", 8, 8, [](int x, int y) -> std::uint32_t {
      return 0xff000000u | std::uint32_t(30 + x * 20) << 16 | std::uint32_t(90 + y * 15) << 8 | 60;
    });
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~PathArt() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  template <class F>
  void write(const std::string& name, int w, int h, F texel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The pitch counts bytes, so it is divided by the 4 bytes of a pixel; using it instead of w
    // keeps the rows right if the surface pads them.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = texel(x, y);
    IMG_SavePNG(s, (dir_ / "art" / (name + ".png")).string().c_str());
    SDL_FreeSurface(s);
  }
  std::filesystem::path dir_;
};

struct PathCase {
  const char* name;
  tw::Quad quad;  // the glyph's
  bool transient = false;
  tw::Camera::Viewport viewport{0, 0, kW, kH};
};

// Commands hold the addresses of these names, so the strings must outlive every list built from
// them.
const std::string kGlyph = "glyph", kGround = "ground";

// The glyph has to stay last: the test pops the last command to get the backdrop alone.
tw::DrawList listFor(const PathCase& c) {
  tw::DrawList l;
  l.outW = kW;
  l.outH = kH;
  l.viewport = c.viewport;
  l.ppu = l.textPpu = 225;
  l.background = {10, 20, 30, 255};
  const int layer = tw::sortingLayerIndex("Background") + 1;
  tw::DrawCommand ground{};
  ground.kind = tw::DrawCommand::Kind::Sprite;
  ground.layer = layer;
  ground.sprite = &kGround;
  ground.quad = {0, 0, kW, kH, kW / 2, kH / 2, 0, false, false, false, {255, 255, 255, 255}};
  l.commands.push_back(ground);
  tw::DrawCommand glyph = ground;
  glyph.sprite = &kGlyph;
  glyph.quad = c.quad;
  glyph.transientTint = c.transient;
  l.commands.push_back(glyph);
  return l;
}

constexpr tw::Color kWhite{255, 255, 255, 255}, kTint{255, 180, 90, 170}, kFade{255, 255, 255, 97};

// Puts the pivot at the centre, so quad(40, 30, 70, 42, 33) turns about (75, 51).
tw::Quad quad(float x, float y, float w, float h, float angle, tw::Color tint = kWhite,
              bool additive = false, bool flipX = false, bool flipY = false) {
  return {x, y, w, h, x + w * 0.5f, y + h * 0.5f, angle, flipX, flipY, additive, tint};
}

}  // namespace

TEST(SoftwareRender, FastPathsMatchTexelByTexel) {
  const std::vector<PathCase> cases = {
      {"1:1", quad(30, 20, 40, 24, 0)},
      {"stretched up", quad(11.3f, 7.6f, 131, 65, 0)},
      {"stretched down", quad(20.5f, 30.2f, 23, 14, 0)},
      {"nearly 1:1", quad(30, 20, 40.4f, 24.2f, 0)},
      {"stretched and flipped", quad(9, 12, 97, 70, 0, kWhite, false, true, true)},
      {"turned", quad(40, 30, 70, 42, 33)},
      {"turned a quarter, flipped", quad(40, 30, 70, 42, 90, kWhite, false, true)},
      {"turned, shrunk", quad(50, 40, 21, 13, -146)},
      {"tinted, kept", quad(12, 9, 120, 75, 0, kTint)},
      {"tinted in the row", quad(12, 9, 120, 75, 0, kTint), true},
      {"turned and tinted in the row", quad(30, 20, 90, 54, 211, kTint), true},
      {"additive", quad(12, 9, 120, 75, 0, kWhite, true)},
      {"additive, turned, tinted", quad(30, 20, 90, 54, -37, kTint, true)},
      {"additive, tinted in the row", quad(15, 10, 110, 60, 17, kTint, true), true},
      {"fading in the row", quad(12, 9, 120, 75, 0, kFade), true},
      {"additive, turned, fading in the row", quad(30, 20, 90, 54, -135, kFade, true), true},
      {"off the frame's edges", quad(-31.5f, -12.3f, 110, 70, 0)},
      {"turned over the edges", quad(90, 60, 120, 80, 71)},
      {"clipped to a viewport", quad(0, 0, 150, 100, 12), false, {17, 11, 101, 83}},
  };
  PathArt art;
  tw::Assets assets(art.dir());
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    // New canvases for each case, so nothing a canvas keeps can carry over to the next one; the
    // assets are shared.
    tw::SoftwareCanvas fast(assets), slow(assets), bare(assets);
    slow.setFastPaths(false);
    const tw::DrawList list = listFor(c);
    tw::DrawList ground = list;
    ground.commands.pop_back();
    bare.draw(ground);
    // Three frames: a steady tint is applied in the row first and from a kept copy after.
    for (int frame = 0; frame < 3; ++frame) {
      fast.draw(list);
      slow.draw(list);
      int drawn = 0, differing = 0;
      for (int i = 0; i < kW * kH; ++i) {
        drawn += slow.pixels()[i] != bare.pixels()[i];
        differing += fast.pixels()[i] != slow.pixels()[i];
      }
      // Without this check, a case where neither canvas drew the glyph would pass as equal.
      EXPECT_GT(drawn, 100) << "frame " << frame;
      EXPECT_EQ(differing, 0) << "frame " << frame;
    }
  }
}
