/*
 * Builds the survival chart as a scene of sprites and labels in an engine of its own, then renders
 * that scene to an image file. writePlot gets its numbers from figuresOf, turns level ordinals and
 * shares into world units with xAt and yAt, and places shapes through Chart. Chart calls add game
 * objects rather than paint pixels, so the order argument, not only the sequence of calls, layers
 * the page, grid, lines and legend. The picture is taken last, once the whole scene has been
 * placed and one frame has run.
 */
#include "sim/SimPlot.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/headless/SoftwareFrames.h"
#include "screens/Build.h"
#include "screens/Screens.h"
#include "sim/SimSummary.h"

namespace tw::sim {

namespace {

constexpr int kWidth = 1280, kHeight = 720;  // the camera shows 5.69 x 3.2 world units
const Color kInk{27, 35, 64, 255};           // the game's dark navy outline
const Color kPaper{255, 248, 234, 255};
const Color kPaperEdge{246, 232, 206, 255};
const Color kGrid{222, 208, 186, 255};
// One colour and one marker shape per policy, so colour is never the only cue.
struct Look {
  Color color;
  const char* marker;  // "ui/white_circle" or "ui/white_square"
  float turn;          // degrees: a square turned 45 is a diamond
};
// The looks repeat after three, so a fourth policy (i = 3) shares the first one's. The index is
// the policy's place in the figures, which is why a line and its legend entry match.
Look lookFor(std::size_t i) {
  static const Look looks[] = {{{236, 98, 64, 255}, "ui/white_circle", 0},
                               {{38, 166, 154, 255}, "ui/white_square", 0},
                               {{140, 96, 206, 255}, "ui/white_square", 45}};
  return looks[i % 3];
}

// The plot area in world units.
constexpr float kLeft = -2.2f, kRight = 2.45f, kBottom = -0.98f, kTop = 1.02f;

class Chart {
 public:
  explicit Chart(Engine& e) : e_(e) {}

  // Takes two opposite corners. The object stands at their midpoint and the sprite is stretched
  // around it: x from -2.78 to 2.78 gives centre 0 and width 5.56.
  void rect(float x0, float y0, float x1, float y1, Color c, int order) {
    auto* o = build::object(e_, "Rect", {(x0 + x1) / 2, (y0 + y1) / 2, 0});
    build::sprite(o, "ui/white_square", "UI", order, c)->size = {x1 - x0, y1 - y0};
  }
  // A line is a square stretched to the line's length and turned about its midpoint. Half a
  // thickness is added to the length, a quarter at each end, so neighbouring segments overlap
  // where a line bends. From (0, 0) to (0.3, 0.4) at thickness 0.05 the length is 0.5 + 0.025 =
  // 0.525.
  void segment(Vec2 a, Vec2 b, float thickness, Color c, int order) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy) + thickness * 0.5f;
    auto* o = build::object(e_, "Segment", {(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
    // atan2 gives radians, while the rotation is in degrees, as the 45 and 90 used elsewhere here
    // show.
    o->transform().localRotation = std::atan2(dy, dx) * 180.0f / 3.14159265f;
    build::sprite(o, "ui/white_square", "UI", order, c)->size = {len, thickness};
  }
  void marker(Vec2 at, const Look& look, float size, Color c, int order) {
    auto* o = build::object(e_, "Marker", {at.x, at.y, 0});
    o->transform().localRotation = look.turn;
    // A square on its corner measures 1.41 times its side across, so it is shrunk to look about as
    // large as the others: size 0.095 gives a side of 0.078 and a width of 0.11.
    const float s = look.turn != 0 ? size * 0.82f : size;
    build::sprite(o, look.marker, "UI", order, c)->size = {s, s};
  }
  void text(const std::string& t, Vec2 at, float size, TextAlign align = TextAlign::Center,
            float turn = 0) {
    auto* o = build::object(e_, "Text", {at.x, at.y, 0});
    o->transform().localRotation = turn;
    // Order 20 puts text above the lines of three policies, whose highest order is 18, and below
    // the legend's samples, which start at 30.
    build::label(o, t, size, "UI", 20, kInk, 0)->align = align;
  }

 private:
  Engine& e_;
};

std::string percentText(int p) {
  return std::to_string(p) + "%";
}

}  // namespace

bool writePlot(const std::string& file, const SimOptions& opt, const std::vector<RunRecord>& runs) {
  const std::vector<PolicyFigures> figures = figuresOf(opt, runs);
  EngineConfig cfg;
  cfg.scratchStore = true;
  cfg.silentAudio = true;
  Engine engine(cfg);
  GameObject* camera = addCamera(engine);
  Chart c(engine);

  // The page: a paper card with a navy rim.
  c.rect(-2.845f, -1.6f, 2.845f, 1.6f, kInk, 0);
  // Each card is a little smaller than the one below it, and the strip left uncovered forms the
  // rim.
  c.rect(-2.815f, -1.57f, 2.815f, 1.57f, kPaperEdge, 1);
  c.rect(-2.78f, -1.535f, 2.78f, 1.535f, kPaper, 2);
  const int runsEach = opt.runs;
  std::string title = "Share of runs alive by world-level";
  c.text(title, {0, 1.36f}, 0.13f);
  char sub[160];
  // The temporary string behind c_str() lives until the whole call ends, so the pointer stays
  // valid while snprintf reads it.
  std::snprintf(
      sub, sizeof sub, "%d run%s of each policy from %s, seed %llu", runsEach,
      runsEach == 1 ? "" : "s",
      opt.fromWorld == 1 ? "a new hero" : ("world " + std::to_string(opt.fromWorld)).c_str(),
      static_cast<unsigned long long>(opt.seed));
  c.text(sub, {0, 1.17f}, 0.07f);

  // Levels on the x axis: from the start to the last one any policy reached.
  int first = levelOrdinal(opt.fromWorld, 1), last = first;
  // figuresOf lists levels in rising order, so the last entry is the furthest one.
  for (const PolicyFigures& p : figures)
    if (!p.levels.empty()) last = std::max(last, p.levels.back().ordinal);
  last = std::max(last, first + 3);  // at least one world wide
  const int n = last - first;
  // Spreads the levels evenly over the plot's width. With first 0 and last 4, ordinal 1 lands at
  // -2.2 + 4.65 / 4 = -1.0375.
  auto xAt = [&](int ordinal) {
    return kLeft + (kRight - kLeft) * float(ordinal - first) / float(std::max(1, n));
  };
  // Share 0 lies on the bottom axis and share 1 on the top line; 0.5 gives -0.98 + 2 * 0.5 = 0.02.
  auto yAt = [&](double share) { return kBottom + (kTop - kBottom) * float(share); };

  // Grid, axes and their labels.
  for (int p = 0; p <= 100; p += 25) {
    const float y = yAt(p / 100.0);
    c.rect(kLeft, y - 0.004f, kRight, y + 0.004f, p == 0 ? kInk : kGrid, 3);
    c.text(percentText(p), {kLeft - 0.07f, y - 0.03f}, 0.065f, TextAlign::Right);
  }
  // Up to 17 levels are all labelled; beyond that only every fourth is. The count starts at
  // `first`, the opening level of a world, so the labels that remain read 1-1, 2-1, 3-1.
  const int every = n <= 16 ? 1 : 4;
  for (int o = first; o <= last; ++o) {
    const float x = xAt(o);
    // An ordinal divisible by 4 is level 1 of a world and gets a grid line of full height; the
    // others get a short tick below the axis.
    const bool worldStart = o % 4 == 0;
    c.rect(x - 0.004f, kBottom, x + 0.004f, worldStart ? kTop : kBottom - 0.04f,
           worldStart ? kGrid : kInk, 3);
    if ((o - first) % every == 0) c.text(levelName(o), {x, kBottom - 0.14f}, 0.065f);
  }
  c.rect(kLeft - 0.006f, kBottom, kLeft + 0.006f, kTop, kInk, 4);
  c.text("world-level (world 1, level 2 is 1-2)", {(kLeft + kRight) / 2, -1.4f}, 0.07f);
  c.text("runs alive", {-2.62f, (kBottom + kTop) / 2}, 0.075f, TextAlign::Center, 90);

  // One line per policy, with a marker at every level.
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const PolicyFigures& p = figures[i];
    const Look look = lookFor(i);
    std::vector<Vec2> points;
    // Every policy gets a point at every level of the axis. A level missing from its figures
    // leaves `reached` at 0, so the line of a policy that ended early runs on along the bottom.
    for (int o = first; o <= last; ++o) {
      int reached = 0;
      for (const LevelFigures& l : p.levels)
        if (l.ordinal == o) reached = l.reached;
      // A policy without runs is drawn at 0 instead of dividing by zero. With 8 of 20 runs the
      // share is 0.4 and y is -0.18.
      points.push_back({xAt(o), yAt(p.runs ? double(reached) / p.runs : 0)});
    }
    // Three orders are set aside per policy (10 to 12, 13 to 15, and so on), so a later policy's
    // line covers an earlier one's instead of mixing with it.
    const int order = 10 + int(i) * 3;
    for (std::size_t k = 1; k < points.size(); ++k) {
      // The wide ink line under the narrower coloured one leaves an outline of (0.05 - 0.026) / 2
      // = 0.012 on each side.
      c.segment(points[k - 1], points[k], 0.05f, kInk, order);
      c.segment(points[k - 1], points[k], 0.026f, look.color, order + 1);
    }
    for (const Vec2& at : points) {
      c.marker(at, look, 0.095f, kInk, order + 1);
      c.marker(at, look, 0.064f, look.color, order + 2);
    }
  }

  // The legend, top right, where the lines have fallen away.
  const float lx = 1.55f, ly = 0.92f, step = 0.17f;
  // The box grows downwards by one step per policy: three give 0.92 - 0.51 + 0.05 = 0.46.
  const float boxBottom = ly - step * float(figures.size()) + 0.05f;
  // Orders 6 and 7 hide the grid behind the legend but stay below the policies' lines, which start
  // at 10.
  c.rect(lx - 0.12f, boxBottom - 0.02f, kRight + 0.02f, ly + 0.14f, kInk, 6);
  c.rect(lx - 0.105f, boxBottom - 0.005f, kRight + 0.005f, ly + 0.125f, kPaper, 7);
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const Look look = lookFor(i);
    const float y = ly - step * float(i);
    const Vec2 a{lx, y}, b{lx + 0.24f, y};
    c.segment(a, b, 0.05f, kInk, 30);
    c.segment(a, b, 0.026f, look.color, 31);
    c.marker({lx + 0.12f, y}, look, 0.095f, kInk, 31);
    c.marker({lx + 0.12f, y}, look, 0.064f, look.color, 32);
    c.text(figures[i].policy, {lx + 0.32f, y - 0.028f}, 0.07f, TextAlign::Left);
  }

  engine.runFrame(0);
  Camera* cam = camera->getComponent<Camera>();
  // A missing camera component is reported in the same way as a failed write.
  if (!cam || !writeScreenshot(engine.scene(), *cam, engine.assets(), kWidth, kHeight, file)) {
    std::cerr << "simulate: cannot write " << file << std::endl;
    return false;
  }
  return true;
}

}  // namespace tw::sim
