// The software canvas's art cache under its byte budget: it stays under the budget across
// every screen, never drops what the frame being drawn uses, and a tinted copy goes with its
// art (art converted later, at whatever address, never meets it).
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "ScreenStarts.h"
#include "TestEngine.h"
#include "app/Driver.h"
#include "platform/Assets.h"
#include "platform/DrawList.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/SoftwareCanvas.h"
#include "platform/headless/SoftwareFrames.h"
#include "screens/Screens.h"

namespace {

// An art folder of plain squares: name -> colour (ARGB), each 64 x 64 (16 KiB converted).
class SquareArt {
 public:
  SquareArt() : dir_(freshTempDir("art-cache")) {
    std::filesystem::create_directories(dir_ / "art");
  }
  ~SquareArt() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void add(const std::string& name, std::uint32_t argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    // The loader reads the format from the bytes, not the name.
    SDL_SaveBMP(s, (dir_ / "art" / (name + ".png")).string().c_str());
    SDL_FreeSurface(s);
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

constexpr std::size_t kSquareBytes = 64 * 64 * 4;

// One frame of 64 x 64 pixels drawing each named square over the whole frame, in order, with
// `tint` (a steady tint: kept as a tinted copy from its second frame on).
struct Frame {
  std::vector<std::string> names;
  tw::Color tint{255, 255, 255, 255};
  tw::DrawList list() const {
    tw::DrawList l;
    l.outW = l.outH = 64;
    l.viewport = {0, 0, 64, 64};
    l.ppu = l.textPpu = 225;
    l.background = {0, 0, 0, 255};
    for (const std::string& n : names) {
      tw::DrawCommand c{};
      c.kind = tw::DrawCommand::Kind::Sprite;
      c.layer = tw::sortingLayerIndex("Background") + 1;
      c.sprite = &n;
      c.quad = {0, 0, 64, 64, 32, 32, 0, false, false, false, tint};
      l.commands.push_back(c);
    }
    return l;
  }
};

std::uint32_t middle(const tw::SoftwareCanvas& c) {
  return c.pixels()[32 * c.width() + 32] & 0xffffffu;
}

TEST(ArtCache, KeepsWhatTheFrameDrawsAndDropsTheOldestFirst) {
  SquareArt art;
  for (const char* n : {"a", "b", "c", "d"}) art.add(n, 0xff204060u);
  tw::Assets assets(art.dir());
  assets.artCacheBytes = 2 * kSquareBytes;  // two squares
  tw::SoftwareCanvas canvas(assets);
  LogCapture log;
  // Three in one frame: over the budget for that frame, all kept, said once.
  canvas.draw(Frame{{"a", "b", "c"}}.list());
  EXPECT_EQ(canvas.cache().held(), 3 * kSquareBytes);
  EXPECT_EQ(canvas.cache().evictions(), 0u);
  canvas.draw(Frame{{"c"}}.list());
  canvas.draw(Frame{{"b", "c"}}.list());
  // Room for d: the oldest not in this frame (a) goes; b and c were drawn since.
  canvas.draw(Frame{{"b", "c", "d"}}.list());
  EXPECT_EQ(canvas.cache().evictions(), 1u);
  EXPECT_EQ(canvas.cache().held(), 3 * kSquareBytes);
  // A prefetch never drops what the last frame drew; it fits only once that frame is over.
  EXPECT_FALSE(canvas.prefetch("a"));
  EXPECT_EQ(canvas.cache().held(), 3 * kSquareBytes);
  canvas.draw(Frame{{"d"}}.list());
  EXPECT_TRUE(canvas.prefetch("a"));
  EXPECT_LE(canvas.cache().held(), 2 * kSquareBytes);
  EXPECT_FALSE(canvas.prefetch("missing"));
  EXPECT_EQ(log.count("over the budget"), 1) << log.all();
}

// A frame meeting several images at once decodes them side by side: each is kept once and
// counted, the last drawn is on top, and a name with no file is still said once.
TEST(ArtCache, AFrameOfManyNewImagesTakesThemInTogether) {
  SquareArt art;
  const std::vector<std::string> names = {"a", "b", "c", "d", "e"};
  for (std::size_t i = 0; i < names.size(); ++i)
    art.add(names[i], 0xff000000u | std::uint32_t(0x10 * (i + 1)));
  tw::Assets assets(art.dir());
  tw::SoftwareCanvas canvas(assets);
  LogCapture log;
  std::vector<std::string> drawn = names;
  drawn.insert(drawn.begin() + 2, "nowhere");
  canvas.draw(Frame{drawn}.list());
  EXPECT_EQ(middle(canvas), 0x000050u);
  EXPECT_EQ(canvas.cache().held(), names.size() * kSquareBytes);
  EXPECT_EQ(canvas.artConverted(), names.size() + 1);
  canvas.draw(Frame{drawn}.list());
  EXPECT_EQ(canvas.artConverted(), names.size() + 1) << "kept art was decoded again";
  EXPECT_EQ(log.count("Missing sprite"), 1) << log.all();
}

// Art named ahead takes only room the last frame does not need, keeps what its own wish
// brought in first when the wish is larger than the room, and what found no room comes in
// once the screen before lets its art go.
TEST(ArtCache, ArtAheadWaitsForRoomAndKeepsWhatCameFirst) {
  SquareArt art;
  for (const char* n : {"a", "b", "c", "d", "e"}) art.add(n, 0xff204060u);
  tw::Assets assets(art.dir());
  assets.artCacheBytes = 2 * kSquareBytes;
  tw::SoftwareCanvas canvas(assets);
  canvas.draw(Frame{{"a", "b"}}.list());
  assets.wantAhead({"c", "d", "e"});
  canvas.draw(Frame{{"a", "b"}}.list());
  canvas.finishAhead();  // no room: a and b were just drawn
  canvas.draw(Frame{}.list());
  canvas.draw(Frame{}.list());  // a and b no longer drawn: room for two of the three
  canvas.finishAhead();
  const std::uint64_t before = canvas.artConverted();
  canvas.draw(Frame{{"c", "d"}}.list());
  EXPECT_EQ(canvas.artConverted(), before) << "art named ahead was decoded again";
  EXPECT_LE(canvas.cache().peak(), 2 * kSquareBytes);
}

// Drawn with the same tint in frames running, art gets a tinted copy; dropped with its art,
// that copy must never be drawn for another art converted afterwards (which the allocator may
// well place where the first one was).
TEST(ArtCache, ATintedCopyGoesWithItsArt) {
  SquareArt art;
  art.add("red", 0xffff0000u);
  art.add("blue", 0xff0000ffu);
  tw::Assets assets(art.dir());
  assets.artCacheBytes = 2 * kSquareBytes;  // one square and its tinted copy
  tw::SoftwareCanvas canvas(assets);
  const tw::Color half{255, 255, 255, 128};
  for (int i = 0; i < 3; ++i) canvas.draw(Frame{{"red"}, half}.list());
  EXPECT_EQ(middle(canvas), 0x800000u);
  EXPECT_GT(canvas.cache().held(), kSquareBytes) << "no tinted copy was made";
  for (int i = 0; i < 3; ++i) {
    canvas.draw(Frame{{"blue"}, half}.list());
    EXPECT_EQ(middle(canvas), 0x000080u) << "frame " << i;
    EXPECT_LE(canvas.cache().held(), 2 * kSquareBytes);
  }
}

// Every screen of the game one after another on one canvas: never more held than the budget
// (no screen needs more than it alone), and old art dropped on the way.
TEST(ArtCache, StaysUnderItsBudgetThroughEveryScreen) {
  TestEngine e(7);
  registerGame(*e);
  e->outputWidth = 1280;
  e->outputHeight = 720;
  e->assets().artCacheBytes = std::size_t(24) << 20;
  std::ostringstream out;
  tw::Driver driver(*e, out);
  tw::SoftwareFrames frames(e->assets(), 1280, 720);
  LogCapture log;
  for (const Start& s : kStarts) {
    SCOPED_TRACE(s.name);
    std::istringstream in(s.lines);
    std::string err;
    // One screen after another some start states are not reached exactly; the screen shown
    // is what counts here.
    for (std::string line; std::getline(in, line);)
      if (line.rfind("include ", 0) != 0 && line.rfind("expect ", 0) != 0)
        driver.runLine(line, err);
    for (int i = 0; i < 3; ++i) {
      driver.frames(10);
      frames.draw(e->scene(), *e->mainCamera());
      EXPECT_LE(frames.canvas().cache().held(), e->assets().artCacheBytes);
    }
  }
  EXPECT_LE(frames.canvas().cache().peak(), e->assets().artCacheBytes);
  EXPECT_GT(frames.canvas().cache().evictions(), 0u);
  EXPECT_EQ(log.count("over the budget"), 0) << log.all();
}

}  // namespace
