// The software renderer's output at known pixels: rotation about the pivot, tint and alpha,
// additive blending, bars outside the design area; its cached backdrop; art and text made
// ahead of a window's first frame.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TestEngine.h"
#include "app/App.h"
#include "map/OverworldColorGrader.h"
#include "platform/Assets.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/FramePrefetch.h"
#include "platform/Graphics.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/TextLayout.h"
#include "platform/headless/SoftwareFrames.h"

namespace {

struct Probe {
  float x, y;        // world point
  tw::Color expect;  // rgb at that pixel
};

struct RenderCase {
  const char* name;
  float rotation;
  tw::Vec2 pivot;
  tw::Color tint;
  bool additive;
  std::vector<Probe> probes;
};

constexpr tw::Color kBg{18, 22, 40, 255};

tw::Color pixelAt(SDL_Surface* s, tw::Engine& e, float wx, float wy) {
  tw::Vec2 p = e.mainCamera()->worldToScreen({wx, wy}, s->w, s->h);
  Uint32 v = static_cast<Uint32*>(s->pixels)[int(p.y) * s->pitch / 4 + int(p.x)];
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

}  // namespace

TEST(SoftwareRender, SpritePixels) {
  const tw::Color half{uint8_t((255 + 18) / 2), uint8_t(22 / 2), uint8_t(40 / 2), 255};
  const std::vector<RenderCase> cases = {
      {"plain",
       0,
       {0.5f, 0.5f},
       {},
       false,
       {{0, 0, {255, 255, 255}}, {0.45f, 0.45f, {255, 255, 255}}, {0.55f, 0, kBg}}},
      {"turned 45",
       45,
       {0.5f, 0.5f},
       {},
       false,
       {{0.65f, 0, {255, 255, 255}}, {0.45f, 0.45f, kBg}, {0, 0.65f, {255, 255, 255}}}},
      {"about a corner pivot",
       90,
       {0, 0},
       {},
       false,
       {{-0.5f, 0.5f, {255, 255, 255}}, {0.5f, 0.5f, kBg}}},
      {"half red", 0, {0.5f, 0.5f}, {255, 0, 0, 128}, false, {{0, 0, half}}},
      {"additive blue", 0, {0.5f, 0.5f}, {0, 0, 255, 255}, true, {{0, 0, {18, 22, 255}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine e;
    auto* o = e->scene().createObject("Square");
    o->transform().localRotation = c.rotation;
    auto* s = o->addComponent<tw::SpriteRenderer>("ui/white_square");
    s->size = {1, 1};
    s->pivot = c.pivot;
    s->color = c.tint;
    s->additive = c.additive;
    e.frames(1);
    auto file = e.dir / "shot.png";
    ASSERT_TRUE(tw::writeScreenshot(e->scene(), *e->mainCamera(), e->assets(), 640, 360, file));
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(shot);
    for (const auto& p : c.probes) {
      tw::Color got = pixelAt(argb, *e, p.x, p.y);
      EXPECT_NEAR(got.r, p.expect.r, 2) << "at " << p.x << "," << p.y;
      EXPECT_NEAR(got.g, p.expect.g, 2) << "at " << p.x << "," << p.y;
      EXPECT_NEAR(got.b, p.expect.b, 2) << "at " << p.x << "," << p.y;
      EXPECT_EQ(got.a, 255);
    }
    SDL_FreeSurface(argb);
  }
}

// The map's backdrop is composed once and reused: every frame must equal one drawn from
// scratch, also after the grade changes and after a backdrop layer moves.
TEST(SoftwareRender, CachedBackdropMatchesAFreshDraw) {
  TestEngine e;
  registerGame(*e);
  e->loadScreen("Gameplay");
  e.frames(30);
  tw::SoftwareFrames cached(e->assets(), 640, 360), fresh(e->assets(), 640, 360);
  fresh.canvas().setBackgroundCache(false);
  auto same = [&] {
    cached.draw(e->scene(), *e->mainCamera());
    fresh.draw(e->scene(), *e->mainCamera());
    const std::size_t n = std::size_t(640) * 360;
    return std::equal(cached.canvas().pixels(), cached.canvas().pixels() + n,
                      fresh.canvas().pixels());
  };
  auto* grader = e->scene().find("Overworld Color Grader")->getComponent<OverworldColorGrader>();
  ASSERT_NE(grader, nullptr);
  const struct {
    const char* step;
    std::function<void()> act;
  } steps[] = {
      {"first frame", [] {}},
      {"next frames", [&] { e.frames(3); }},
      {"another grade", [&] { grader->SetColorGrade(2); }},
      {"a moved layer",
       [&] { e->scene().find("Gradient BG")->transform().localPosition.y += 0.2f; }},
      {"frames after", [&] { e.frames(2); }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.act();
    EXPECT_TRUE(same());
    EXPECT_TRUE(same());  // the second draw of an unchanged frame reuses the layer
  }
  EXPECT_GE(cached.canvas().backgroundReuses(), 5u);
  EXPECT_EQ(fresh.canvas().backgroundReuses(), 0u);
}

// Art comes at the resolution the output needs: the smaller set up to 720 lines, the larger
// above, switching back and forth with the output; sizes in world units never change.
TEST(Assets, ArtSetFollowsTheOutput) {
  TestEngine e;
  tw::Assets& a = e->assets();
  const tw::Vec2 size = a.spriteSize("ui/gem");
  const struct {
    float ppu;
    bool switches;
    float setPpu;
  } rows[] = {{112.5f, false, 225},
              {225, false, 225},
              {337.5f, true, 337.5f},
              {900, false, 337.5f},
              {225, true, 225}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.ppu);
    EXPECT_EQ(a.useResolution(r.ppu), r.switches);
    EXPECT_EQ(a.artPixelsPerUnit(), r.setPpu);
    SDL_Surface* s = a.sprite("ui/gem");
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(float(s->w), size.x * r.setPpu, 1.0f);
    EXPECT_EQ(a.spriteSize("ui/gem"), size);
  }
}

namespace {

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format)
    return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<const Uint8*>(b->pixels) + y * b->pitch, std::size_t(a->w) * 4))
      return false;
  return true;
}

}  // namespace

// Art decoded on a worker is what sprite() would have decoded, missing and refused names
// included (each logged once).
TEST(Assets, DecodedAheadAsSpriteWouldDecode) {
  TestEngine e;
  tw::Assets& ahead = e->assets();
  tw::Assets plain(TW_ASSET_DIR);
  const std::vector<std::string> names = {"ui/gem", "ui/white_square", "no/such_sprite",
                                          "../outside", "ui/gem"};
  LogCapture log;
  auto jobs = ahead.toDecode(names);
  EXPECT_EQ(jobs.size(), 3u);  // once each, the refused name not at all
  tw::Assets::decode(jobs);
  ahead.adopt(jobs);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    SDL_Surface* want = plain.sprite(name);
    SDL_Surface* got = ahead.sprite(name);
    EXPECT_EQ(got == nullptr, want == nullptr);
    if (want) {
      EXPECT_TRUE(samePixels(got, want));
    }
    EXPECT_EQ(ahead.spriteSize(name), plain.spriteSize(name));
  }
  EXPECT_EQ(log.count("Missing sprite \"no/such_sprite\""), 2);  // one per Assets
  EXPECT_EQ(log.count("\"../outside\" is not an art path"), 2);
}

// The window's renderer makes a label's texture only once some of it is on the screen: a
// panel waiting off the screen, or a label shrunk to nothing, costs no texture until shown.
TEST(WindowRenderer, TextOffTheScreenGetsNoTextureUntilShown) {
  TestEngine e;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(sdl, nullptr);
  SDL_RenderSetScale(sdl, 2, 2);  // a scaled output is drawn quad by quad, as on a GPU
  {
    tw::Renderer renderer(sdl, e->assets());
    auto* o = e->scene().createObject("Panel");
    auto* label = o->addComponent<tw::TextLabel>("Paused", 0.3f);
    const struct {
      const char* where;
      tw::Vec3 at;
      float scale;
      bool textured;
    } rows[] = {
        {"off to the left", {-40, 0, 0}, 1, false},
        {"below", {0, -30, 0}, 1, false},
        {"shrunk to nothing", {0, 0, 0}, 0, false},
        {"in the middle", {0, 0, 0}, 1, true},
        {"half over the edge", {-e->mainCamera()->visibleSize(320, 180).x / 2, 0, 0}, 1, true}};
    for (const auto& r : rows) {
      SCOPED_TRACE(r.where);
      label->text = std::string("Paused ") + r.where;  // a label not drawn before
      o->transform().setPosition(r.at);
      o->transform().localScale = {r.scale, r.scale, 1};
      e.frames(1);
      const std::size_t before = renderer.cache().held();
      renderer.draw(e->scene(), *e->mainCamera());
      EXPECT_EQ(renderer.cache().held() > before, r.textured);
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
}

// Art the window draws at half its size or less is uploaded halved (as the software canvas
// keeps its halved copies); drawn larger than that copy, it comes whole, and stays whole when
// it shrinks again (an animation that grows a sprite uploads it once more at most).
TEST(WindowRenderer, ArtDrawnSmallIsUploadedSmallerUntilDrawnLarger) {
  TestEngine e;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(sdl, nullptr);
  SDL_RenderSetScale(sdl, 2, 2);  // a scaled output is drawn quad by quad, as on a GPU
  {
    tw::Renderer renderer(sdl, e->assets());
    tw::Assets plain(TW_ASSET_DIR);
    tw::DrawList list;
    list.build(e->scene(), *e->mainCamera(), plain, 640, 360);
    plain.useResolution(list.ppu);
    SDL_Surface* art = plain.sprite("ui/gem");
    ASSERT_NE(art, nullptr);
    const std::size_t whole = std::size_t(art->w) * std::size_t(art->h) * 4;
    auto* o = e->scene().createObject("Gem");
    auto* gem = o->addComponent<tw::SpriteRenderer>("ui/gem");
    const tw::Vec2 size = plain.spriteSize("ui/gem");
    const struct {
      float scale;
      bool smaller;
    } rows[] = {{0.2f, true}, {0.15f, true}, {0.45f, false}, {0.2f, false}};
    for (const auto& r : rows) {
      SCOPED_TRACE(r.scale);
      gem->size = {size.x * r.scale, size.y * r.scale};
      e.frames(1);
      renderer.draw(e->scene(), *e->mainCamera());
      const std::size_t held = renderer.cache().held();
      if (r.smaller)
        EXPECT_LE(held, whole / 4);
      else
        EXPECT_EQ(held, whole);
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
}

// A few faces serve every text size: a label rendered after others of other sizes and
// outlines is the picture a fresh font draws, and past a few sizes a face takes a new one.
TEST(Assets, EveryTextSizeFromAFewFacesAsFromAFreshFont) {
  TestEngine e;
  tw::Assets& shared = e->assets();
  const struct {
    const char* text;
    float fontSize, outline;
  } rows[] = {{"Gold 120", 0.2f, 0},
              {"Next stop!", 0.45f, 0.08f},
              {"A", 0.1f, 0.15f},
              {"Gold 120", 0.3f, 0},
              {"Next stop!", 0.2f, 0.08f}};
  constexpr float kPpu = 225;
  std::vector<SDL_Surface*> alone;
  for (const auto& r : rows) {
    tw::TextLabel label(r.text, r.fontSize);
    label.outline = r.outline;
    tw::Assets fresh(TW_ASSET_DIR);
    alone.push_back(tw::renderLabelSurface(fresh, label, kPpu));
  }
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < std::size(rows); ++i) {
      const std::size_t at = pass ? std::size(rows) - 1 - i : i;  // the other way round too
      SCOPED_TRACE(rows[at].text);
      tw::TextLabel label(rows[at].text, rows[at].fontSize);
      label.outline = rows[at].outline;
      SDL_Surface* s = tw::renderLabelSurface(shared, label, kPpu);
      EXPECT_TRUE(samePixels(s, alone[at]));
      SDL_FreeSurface(s);
    }
  for (SDL_Surface* s : alone) SDL_FreeSurface(s);
  TTF_Font* small = shared.font(20);
  const int smallHeight = TTF_FontHeight(small);
  EXPECT_EQ(shared.font(20), small);  // a size asked for again keeps its face and glyphs
  // Forty sizes from far fewer faces, each at the size asked for when given.
  std::set<TTF_Font*> faces;
  for (int px = 21; px <= 60; ++px) faces.insert(shared.font(px));
  EXPECT_LT(faces.size(), 20u);
  EXPECT_GT(TTF_FontHeight(shared.font(60)), 2 * smallHeight);
  EXPECT_NE(shared.font(60, 4), small);
}

// The first frame prepared off the window's thread: every label's text rendered as the
// renderer would render it, each given out once; the art decoded at the set the output needs.
TEST(FramePrefetch, PreparesTheFirstDrawsTextAndArt) {
  TestEngine e;
  registerGame(*e);
  e->loadScreen("Gameplay");
  e.frames(1);
  tw::PreparedFrame frame =
      tw::PreparedFrame::prepare(e->scene(), *e->mainCamera(), e->assets(), 1280, 720);
  tw::DrawList list;
  list.build(e->scene(), *e->mainCamera(), e->assets(), 1280, 720);
  EXPECT_EQ(e->assets().artPixelsPerUnit(), 225.0f);
  tw::Assets plain(TW_ASSET_DIR);
  plain.useResolution(list.ppu);
  int texts = 0, sprites = 0;
  for (const tw::DrawCommand& c : list.commands) {
    if (c.kind == tw::DrawCommand::Kind::Sprite) {
      ++sprites;
      EXPECT_TRUE(samePixels(e->assets().sprite(*c.sprite), plain.sprite(*c.sprite))) << *c.sprite;
      continue;
    }
    const std::string key = tw::labelKey(*c.label, list.textPpu);
    SDL_Surface* got = frame.takeText(key);
    if (!got) continue;  // a second label with the same picture
    ++texts;
    SDL_Surface* want = tw::renderLabelSurface(plain, *c.label, list.textPpu);
    EXPECT_TRUE(samePixels(got, want)) << c.label->text;
    EXPECT_EQ(frame.takeText(key), nullptr);
    SDL_FreeSurface(got);
    SDL_FreeSurface(want);
  }
  EXPECT_GT(sprites, 10);
  EXPECT_GT(texts, 3);
  EXPECT_TRUE(frame.empty());
}
