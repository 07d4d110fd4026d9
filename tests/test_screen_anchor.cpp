// Anchored HUD widgets: placed against the visible frame's edges and corners at every screen
// shape, clear of notches on the tall phones, re-placed when the output size changes.
#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/ScreenAnchor.h"

TEST(ScreenAnchor, HoldsItsCornerAtEveryShape) {
  TestEngine e;
  e->scene().createObject("Main Camera")->addComponent<tw::Camera>();
  auto* topLeft = e->scene().createObject("Top Left");
  topLeft->addComponent<tw::ScreenAnchor>(tw::Vec2{-1, 1}, tw::Vec2{0.36f, 0.36f});
  auto* bottomRight = e->scene().createObject("Bottom Right");
  bottomRight->addComponent<tw::ScreenAnchor>(tw::Vec2{1, -1}, tw::Vec2{0.4f, 0.5f});
  auto* top = e->scene().createObject("Top");
  top->addComponent<tw::ScreenAnchor>(tw::Vec2{0, 1}, tw::Vec2{0.2f, 0.19f});
  struct Case {
    int w, h;
    float halfWidth, notch;
  };
  // 4:3 and 16:9 keep only the corner margin (0.06); 19.5:9 and wider also clear a notch.
  const Case cases[] = {{1024, 768, 2.1333f, 0},      {1280, 720, 2.8444f, 0},
                        {2340, 1080, 3.4667f, 0.24f}, {2560, 1080, 3.7926f, 0.24f},
                        {1000, 1000, 2.1333f, 0},     {2160, 1080, 3.2f, 0.137f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    e->outputWidth = c.w;
    e->outputHeight = c.h;
    e.frames(1);
    const float side = c.halfWidth - 0.06f - c.notch;
    EXPECT_NEAR(topLeft->transform().position().x, -side + 0.36f, 2e-3f);
    EXPECT_NEAR(topLeft->transform().position().y, 1.6f - 0.06f - 0.36f, 1e-4f);
    EXPECT_NEAR(bottomRight->transform().position().x, side - 0.4f, 2e-3f);
    EXPECT_NEAR(bottomRight->transform().position().y, -1.6f + 0.06f + 0.5f, 1e-4f);
    EXPECT_NEAR(top->transform().position().x, 0.2f, 1e-4f);
    EXPECT_NEAR(top->transform().position().y, 1.6f - 0.06f - 0.19f, 1e-4f);
  }
}

TEST(ScreenAnchor, MovesOnlyWhenTheOutputChangesAndIgnoresZoomEffects) {
  TestEngine e;
  auto* cam = e->scene().createObject("Main Camera")->addComponent<tw::Camera>();
  auto* o = e->scene().createObject("Widget");
  o->transform().localPosition = {0, 0, 3};
  o->addComponent<tw::ScreenAnchor>(tw::Vec2{1, 1}, tw::Vec2{0.3f, 0.3f});
  e.frames(1);
  const tw::Vec3 placed = o->transform().position();
  EXPECT_FLOAT_EQ(placed.z, 3);
  o->transform().setPosition({0.5f, 0.5f, 3});  // moved by a tween, say: left alone
  cam->zoom = 0.4f;
  e.frames(2);
  EXPECT_FLOAT_EQ(o->transform().position().x, 0.5f);
  e->outputWidth = 1024;
  e->outputHeight = 768;
  e.frames(1);
  EXPECT_NEAR(o->transform().position().x, 2.1333f - 0.06f - 0.3f, 2e-3f);
  EXPECT_FLOAT_EQ(o->transform().position().y, placed.y);  // at the rest zoom, not 0.4
}

TEST(ScreenAnchor, ARowWidgetStaysMidwayAndShrinksToFitBetweenItsNeighbours) {
  TestEngine e;
  e->scene().createObject("Main Camera")->addComponent<tw::Camera>();
  auto* row = e->scene().createObject("Row");
  auto* anchor = row->addComponent<tw::ScreenAnchor>(tw::Vec2{0, -1}, tw::Vec2{5, 0.36f});
  anchor->fitWidth = 3.0f;
  anchor->fitInsets = {0.66f, 0.74f};
  struct Case {
    int w, h;
    float scale;
  };
  // The room between the neighbours is the safe width less 1.4: 2.747 at 4:3, more than the
  // row's 3 from 16:9 on (where the row keeps its size).
  const Case cases[] = {{1024, 768, 2.7467f / 3.0f}, {1280, 720, 1}, {2340, 1080, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    e->outputWidth = c.w;
    e->outputHeight = c.h;
    e.frames(1);
    EXPECT_NEAR(row->transform().position().x, (0.66f - 0.74f) / 2, 1e-4f);
    EXPECT_NEAR(row->transform().position().y, -1.6f + 0.06f + 0.36f, 1e-4f);
    EXPECT_NEAR(row->transform().localScale.x, c.scale, 1e-3f);
    EXPECT_NEAR(row->transform().localScale.y, c.scale, 1e-3f);
  }
}
