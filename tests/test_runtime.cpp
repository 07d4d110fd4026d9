// Objects, components, scheduling, sequences, tweens, animator, taps, random and rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Registry.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/headless/SoftwareFrames.h"

using namespace tw;

namespace {

// Writes one word per callback into a log that the test owns, so a test can compare the whole
// order of calls at once. The pointer is not owned. In these tests the log is declared after the
// engine and so is destroyed before it, which means a callback added here must not write while the
// engine is being torn down.
struct Recorder : Component {
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void awake() override { log->push_back("awake"); }
  void start() override { log->push_back("start"); }
  void update(float) override {
    // Updates in a row collapse into one entry, so an expected list does not depend on how many
    // frames ran or how many recorders there are. An update after another entry is logged again,
    // which shows in the taps test.
    if (log->empty() || log->back() != "update") log->push_back("update");
  }
  void onPress() override { log->push_back("press " + gameObject().name); }
  void onRelease() override { log->push_back("release " + gameObject().name); }
  void onFocus(bool f) override { log->push_back(f ? "focus on" : "focus off"); }
};

}  // namespace

TEST(Lifecycle, AwakeThenStartBeforeFirstUpdate) {
  TestEngine e;
  std::vector<std::string> log;
  auto* o = e->scene().createObject("A");
  o->addComponent<Recorder>(&log);
  // awake has run inside addComponent, before any frame; start waits for the first frame.
  EXPECT_EQ(log, (std::vector<std::string>{"awake"}));
  e.frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "start", "update"}));
}

TEST(Lifecycle, InactiveObjectStartsWhenActivated) {
  TestEngine e;
  std::vector<std::string> log;
  auto* o = e->scene().createObject("A");
  // Switched off before the component is added: awake still runs at once, but three frames bring
  // neither start nor update until the object is switched on.
  o->setActive(false);
  o->addComponent<Recorder>(&log);
  e.frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"awake"}));
  o->setActive(true);
  e.frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "start", "update"}));
}

TEST(Lifecycle, DestroyIsDeferredAndRefsSeeIt) {
  TestEngine e;
  std::vector<std::string> log;
  auto* o = e->scene().createObject("A");
  auto* r = o->addComponent<Recorder>(&log);
  ObjectRef ref(o);
  Ref<Recorder> cref(r);
  e.frames(1);
  e->scene().destroy(o);
  // Both kinds of reference turn false at the destroy call itself, with no frame in between, and a
  // search by name already skips the object. The scene's list is checked only after a further
  // frame.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(cref);
  EXPECT_EQ(e->scene().find("A"), nullptr);
  e.frames(1);
  EXPECT_EQ(e->scene().objects().size(), 0u);
}

TEST(Lifecycle, DelayedDestroyAndChildren) {
  TestEngine e;
  auto* parent = e->scene().createObject("P");
  auto* child = e->scene().createObject("C", parent);
  ObjectRef c(child);
  // 0.5 s is 30 frames at 60 a second. The child is alive after 20 and gone after 35, though only
  // its parent was given to destroy.
  e->scene().destroy(parent, 0.5f);
  e.frames(20);
  EXPECT_TRUE(c);
  e.frames(15);
  EXPECT_FALSE(c);
}

TEST(Scheduler, CallsRunAfterDelayAndNotAfterOwnerDies) {
  TestEngine e;
  std::vector<std::string> log;
  auto* a = e->scene().createObject("A")->addComponent<Recorder>(&log);
  auto* b = e->scene().createObject("B")->addComponent<Recorder>(&log);
  int ran = 0, dead = 0;
  a->invoke("go", 0.5f, [&] { ++ran; });
  b->invoke("go", 0.5f, [&] { ++dead; });
  // Destroyed while its call is still pending, so the call must be dropped with its owner: dead
  // stays 0 long after the 0.5 s are over.
  e->scene().destroy(&b->gameObject());
  // 29 frames are 0.483 s and 31 are 0.517 s, one frame to either side of the delay, so rounding
  // in the summed time cannot flip the result. The 60 frames after that show the call runs once
  // only.
  e.frames(29);
  EXPECT_EQ(ran, 0);
  e.frames(2);
  EXPECT_EQ(ran, 1);
  e.frames(60);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(dead, 0);
}

TEST(Scheduler, CancelInvokeAndReschedule) {
  TestEngine e;
  std::vector<std::string> log;
  auto* a = e->scene().createObject("A")->addComponent<Recorder>(&log);
  int x = 0, y = 0;
  a->invoke("x", 0.2f, [&] { ++x; });
  a->invoke("y", 0.2f, [&] { ++y; });
  EXPECT_TRUE(a->isInvoking("x"));
  a->cancelInvoke("x");
  EXPECT_FALSE(a->isInvoking("x"));
  a->invoke("y", 0.4f, [&] { y += 10; });  // replaces the pending "y"
  e.frames(60);
  EXPECT_EQ(x, 0);
  // 10, not 1 or 11: a second invoke under the same name drops the first call and does not queue
  // behind it.
  EXPECT_EQ(y, 10);
  int r = 0;
  a->invokeRepeating("r", 0.1f, 0.1f, [&] { ++r; });
  // 33 frames are 0.55 s, so the runs at 0.1, 0.2, 0.3, 0.4 and 0.5 s make five. The end lies
  // midway between two runs to keep the count clear of rounding.
  e.frames(33);
  // Without a name it cancels everything the component has pending; otherwise the next 30 frames
  // would add more runs.
  a->cancelInvoke();
  e.frames(30);
  EXPECT_EQ(r, 5);
}

namespace {
// Schedules from its own update, as game code does, on frame 5: a call, and a sequence that
// waits for the next frame and then for the same delay. Records the frames they run in.
struct SchedulesInUpdate : Component {
  // Must be set before frame 5, when update reads it for both the call and the sequence.
  float delay = 0;
  std::uint64_t called = 0, nextFrame = 0, waited = 0;
  void update(float) override {
    // Update runs in every frame, so this test for one exact frame is what keeps the call and the
    // sequence from being started again and again.
    if (engine().frameCount() != 5) return;
    invoke("call", delay, [this] { called = engine().frameCount(); });
    startSequence(waits());
  }
  Sequence waits() {
    co_await tw::nextFrame();
    nextFrame = engine().frameCount();
    co_await wait(delay);
    waited = engine().frameCount();
  }
};
}  // namespace

TEST(Scheduler, TheFrameACallIsScheduledInDoesNotCountTowardsItsDelay) {
  // Frames from frame 5 to the call, and from the next frame (6) to the end of the sequence's
  // wait: the title's 0.4 s load takes 24 frames; a delay of 0 runs in the same frame.
  const struct {
    float delay;
    std::uint64_t frames;
  } rows[] = {{0.4f, 24}, {0.5f, 30}, {1.0f / 60, 1}, {0, 0}};
  // A new engine for each row, so that frame 5 comes round again and the recorded counts start
  // from 0.
  for (const auto& row : rows) {
    TestEngine e;
    auto* c = e->scene().createObject("A")->addComponent<SchedulesInUpdate>();
    c->delay = row.delay;
    // Enough for the longest row: with a delay of 0.5 s the call runs in frame 5 + 30 = 35 and the
    // sequence's wait ends in frame 6 + 30 = 36.
    e.frames(60);
    EXPECT_EQ(c->called, 5 + row.frames) << "delay " << row.delay;
    EXPECT_EQ(c->nextFrame, 6u) << "delay " << row.delay;
    EXPECT_EQ(c->waited, 6 + row.frames) << "delay " << row.delay;
  }
}

namespace {
// Notes the time at its start and after each stage, so the size of the list tells how far it has
// got. The coroutine keeps copies of the two pointers, not of what they point to, so the list and
// the engine must outlive every resume.
Sequence steps(std::vector<double>* at, Engine* e) {
  at->push_back(e->time());
  co_await wait(0.5f);
  at->push_back(e->time());
  // Two waits instead of one of 0.04 s, to show that the time left over from the first counts
  // towards the second. Rounded up to whole frames separately, they would take two frames each,
  // four in all.
  co_await wait(0.02f);
  co_await wait(0.02f);
  at->push_back(e->time());
  co_await nextFrame();
  at->push_back(e->time());
}
}  // namespace

TEST(Sequences, ResumeAfterTheRightVirtualTime) {
  TestEngine e;
  std::vector<std::string> log;
  auto* a = e->scene().createObject("A")->addComponent<Recorder>(&log);
  std::vector<double> at;
  a->startSequence(steps(&at, &*e));
  ASSERT_EQ(at.size(), 1u);  // runs to its first wait at once
  // 29 frames are 0.483 s, just short of the wait; the thirtieth reaches 0.5 s and resumes the
  // sequence.
  e.frames(29);
  EXPECT_EQ(at.size(), 1u);
  e.frames(1);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[1], 0.5, 1e-4);
  // Two 0.02 s waits end in the third frame (0.0333 < 0.04 <= 0.05), not the fourth.
  e.frames(2);
  EXPECT_EQ(at.size(), 2u);
  e.frames(1);
  ASSERT_EQ(at.size(), 3u);
  e.frames(1);
  EXPECT_EQ(at.size(), 4u);
}

TEST(Sequences, StopWhenOwnerDies) {
  TestEngine e;
  std::vector<std::string> log;
  auto* a = e->scene().createObject("A")->addComponent<Recorder>(&log);
  std::vector<double> at;
  a->startSequence(steps(&at, &*e));
  e->scene().destroy(&a->gameObject());
  // Left alone, the sequence would have finished after about 34 frames. The one entry is the one
  // written inside startSequence, before the owner was destroyed.
  e.frames(120);
  EXPECT_EQ(at.size(), 1u);
}

TEST(Tweens, EndValuesAndCompletion) {
  TestEngine e;
  auto* o = e->scene().createObject("A");
  bool done = false;
  TweenOptions opt;
  // This curve overshoots its target on the way (about 1.088 at half time), so the exact
  // comparison of the position below shows that the tween finishes on the end value itself.
  opt.ease = Ease::OutBack;
  opt.onComplete = [&] { done = true; };
  e->scene().tweens().move(*o, {2, -1, 0}, 0.5f, opt);
  // Runs beside the move on the same object and for half as long. Only x may change, which is why
  // y is checked to be still 1.
  e->scene().tweens().scaleX(*o, 3, 0.25f);
  // 10 frames are 0.167 s, well inside the move; 35 are 0.583 s, past its end.
  e.frames(10);
  EXPECT_FALSE(done);
  e.frames(25);
  EXPECT_TRUE(done);
  EXPECT_EQ(o->transform().localPosition, (Vec3{2, -1, 0}));
  EXPECT_FLOAT_EQ(o->transform().localScale.x, 3);
  EXPECT_FLOAT_EQ(o->transform().localScale.y, 1);
  // A tween on a destroyed object ends quietly.
  e->scene().tweens().move(*o, {5, 5, 0}, 1);
  e->scene().destroy(o);
  e.frames(90);
  EXPECT_EQ(e->scene().tweens().count(), 0u);
}

TEST(Tweens, EasingCurvesAtQuarterPoints) {
  struct Row {
    Ease e;
    float at25, at50, at75;
  };
  // Values worked out from the formulas: InOutQuint at 0.25 is 16 * 0.25^5 = 0.015625. An out
  // curve mirrors its in curve, so OutBack at 0.25 is 1 - 0.1825903 = 0.8174097, from InBack at
  // 0.75. The Back rows leave the range 0 to 1, so a clamp on the result would break them.
  const Row rows[] = {
      {Ease::Linear, 0.25f, 0.5f, 0.75f},
      {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
      {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
      {Ease::InOutQuint, 0.015625f, 0.5f, 0.984375f},
      {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
      {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
      {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
  };
  for (const auto& r : rows) {
    EXPECT_NEAR(ease(r.e, 0.25f), r.at25, 1e-4) << int(r.e);
    EXPECT_NEAR(ease(r.e, 0.5f), r.at50, 1e-4) << int(r.e);
    EXPECT_NEAR(ease(r.e, 0.75f), r.at75, 1e-4) << int(r.e);
    // Whatever a curve does in between, it has to start at 0 and end at 1, or a tween would jump
    // at its ends.
    EXPECT_NEAR(ease(r.e, 0), 0, 1e-5);
    EXPECT_NEAR(ease(r.e, 1), 1, 1e-5);
  }
  EXPECT_EQ(easeByName("easeOutQuad"), Ease::OutQuad);
  // An unknown name gives an empty optional, not a default curve, so the caller can tell the two
  // apart.
  EXPECT_FALSE(easeByName("wobble").has_value());
}

TEST(Animator, EventsFireOncePerPassAndAgainWhenLooping) {
  TestEngine e;
  auto* o = e->scene().createObject("A");
  auto* anim = o->addComponent<Animator>();
  int hits = 0, starts = 0, ends = 0;
  // Events sit on both ends of the clip as well as inside it, since the first and last moments are
  // the easiest to skip or to fire twice.
  AnimClip once{
      "once", 0.5f, false, {}, {{0.0f, [&] { ++starts; }}, {0.25f, [&] { ++hits; }}, {0.5f, [&] {
                                                                                        ++ends;
                                                                                      }}}};
  once.tracks.push_back({"", AnimProperty::PosX, {{0, 0}, {0.5f, 1}}, {}, false});
  AnimClip loop{"loop", 0.5f, true, {}, {{0.25f, [&] { ++hits; }}}};
  // The first clip added starts playing without a call to play; adding the second does not replace
  // it.
  anim->addClip(once);
  anim->addClip(loop);
  // 60 frames are 1 s, twice the clip's length. The counts stay at 1 and the position stays on the
  // last key, so a finished clip holds its end and does not run its events again.
  e.frames(60);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 1);
  anim->play("loop");
  hits = 0;
  e.frames(60);  // two passes of 0.5 s
  EXPECT_EQ(hits, 2);
  anim->play("once", 0.6f);  // starts past the 0.25 event: it does not fire
  hits = 0;
  e.frames(30);
  EXPECT_EQ(hits, 0);
}

TEST(Animator, AnEventAtTheEndThatPlaysAnotherStateStartsItFromItsBeginning) {
  // A shorter state played by the last key frame of a longer one still runs to its own end.
  TestEngine e;
  auto* anim = e->scene().createObject("A")->addComponent<Animator>();
  int nextEnds = 0;
  anim->addClip({"first", 1.0f, false, {}, {{1.0f, [&] { anim->play("next"); }}}});
  anim->addClip({"next", 0.5f, false, {}, {{0.5f, [&] { ++nextEnds; }}}});
  // The first clip ends at frame 60, so the next one is about two frames in: 0.033 / 0.5 is
  // roughly 0.07. Had it taken over the first clip's time of 1 s, it would be past its own end
  // already.
  e.frames(62);
  EXPECT_EQ(anim->currentState(), "next");
  EXPECT_LT(anim->normalizedTime(), 0.2f);
  // Brings the next clip to about 32 frames, 0.533 s, just past its event at 0.5 s.
  e.frames(30);
  EXPECT_EQ(nextEnds, 1);
}

TEST(Animator, TriggerTransition) {
  TestEngine e;
  auto* anim = e->scene().createObject("A")->addComponent<Animator>();
  // Clips without tracks or events still have a length, which is all that the transitions here
  // need.
  anim->addClip({"idle", 1, true, {}, {}});
  anim->addClip({"hit", 0.2f, false, {}, {}});
  anim->addTransition({"idle", "hit", AnimTransition::When::Trigger, "hurt"});
  // Goes back by itself once the 0.2 s clip is over, so it needs no trigger name. The 20 frames
  // below are 0.333 s, enough for that.
  anim->addTransition({"hit", "idle", AnimTransition::When::Finished, ""});
  e.frames(2);
  EXPECT_EQ(anim->currentState(), "idle");
  anim->setTrigger("hurt");
  e.frames(1);
  EXPECT_EQ(anim->currentState(), "hit");
  e.frames(20);
  EXPECT_EQ(anim->currentState(), "idle");
}

TEST(Taps, PressReachesOnlyTheTopmostCollider) {
  TestEngine e;
  std::vector<std::string> log;
  auto make = [&](const char* name, const char* layer, int order) {
    auto* o = e->scene().createObject(name);
    o->addComponent<SpriteRenderer>("ui/white_square")->sortingLayer = layer;
    o->getComponent<SpriteRenderer>()->sortingOrder = order;
    o->addComponent<BoxCollider>(Vec2{1, 1});
    o->addComponent<Recorder>(&log);
    return o;
  };
  make("Back", "UI", 5);
  // The layer is compared before the order: 0 in Popup beats 9 in UI. It is made second of the
  // three, so being first or last made cannot be what wins.
  make("Front", "Popup", 0);
  make("Mid", "UI", 9);
  e.frames(1);
  // Drops the entries from awake, start and the first update, leaving only what the taps cause.
  log.clear();
  // A point off the centre but inside all three 1 x 1 boxes, turned into pixels because the input
  // takes screen positions.
  Vec2 s = e->mainCamera()->worldToScreen({0.1f, 0.1f}, e->outputWidth, e->outputHeight);
  e->input().pointerDown(s);
  e.frames(1);
  // Released in a later frame than the press, so that each is handled, and logged, in a frame of
  // its own.
  e->input().pointerUp(s);
  e.frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"press Front", "update", "release Front", "update"}));
  log.clear();
  e->setFocus(false);
  // Focus goes to every component, unlike a tap, and without waiting for a frame: three recorders,
  // three entries.
  EXPECT_EQ(std::count(log.begin(), log.end(), "focus off"), 3);
}

// A panel shrunk to nothing (scale 0, as the battle between fights) takes no taps anywhere;
// before, its colliders answered at the world's origin.
TEST(Taps, AnObjectShrunkToNothingTakesNoTap) {
  TestEngine e;
  auto* hidden = e->scene().createObject("Hidden");
  hidden->transform().localPosition = {1.5f, 0.5f, 0};
  hidden->transform().localScale = {0, 0, 1};
  auto* child = e->scene().createObject("Child", hidden);
  auto* box = child->addComponent<BoxCollider>(Vec2{1, 1});
  // Tried at the world's origin and at the panel's own place, because a box without any size must
  // not answer at either.
  for (Vec2 at : {Vec2{0, 0}, Vec2{1.5f, 0.5f}}) EXPECT_FALSE(box->contains(at));
  // The same box at full scale is the counter-check: it now answers around its parent's position,
  // x from 1 to 2, and still not at the origin, so the refusals above came from the scale alone.
  hidden->transform().localScale = {1, 1, 1};
  EXPECT_TRUE(box->contains({1.5f, 0.5f}));
  EXPECT_FALSE(box->contains({0, 0}));
}

TEST(Random, InclusiveRangesAndSeeds) {
  Random r(42);
  std::set<int> seen;
  // A fixed seed makes the draws the same in every run, and 2000 of them are plenty to meet all
  // six values, both ends included.
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
  bool lo = false, hi = false;
  // Stops as soon as both ends have been drawn. The limit is this high because an exact 0 or 1 is
  // a rare result among floats.
  for (int i = 0; i < 3000000 && !(lo && hi); ++i) {
    float v = r.range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo |= v == 0.0f;
    hi |= v == 1.0f;
  }
  EXPECT_TRUE(lo && hi) << "real ranges include both ends";
  Random a(7), b(7);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(Math, RoundHalfEven) {
  // Ties go to the even neighbour: 2.5 gives 2 but 7.5 gives 8, where rounding away from zero
  // would give 3 for the first. The last rows are not ties and go to the nearest whole number.
  const std::pair<float, int> rows[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},   {7.5f, 8},
                                        {10.5f, 10}, {-0.5f, 0},  {-1.5f, -2}, {0.49f, 0},
                                        {2.51f, 3},  {-2.6f, -3}, {3.0f, 3}};
  for (auto [in, out] : rows) EXPECT_EQ(roundHalfEven(in), out) << in;
}

TEST(RichText, ColourTags) {
  auto runs = parseRichText("a<color=green>b</color><#FF000080>c</color>d<color=#0000FFFF>e",
                            Color{1, 2, 3, 255});
  // One run for each of a, b, c, d and e. The eight hex digits end in alpha, so 80 becomes 128,
  // and a closing tag returns to the base colour given to the parser.
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_EQ(runs[1].color, (Color{0, 255, 0, 255}));
  EXPECT_EQ(runs[2].color, (Color{255, 0, 0, 128}));
  EXPECT_EQ(runs[3].color, (Color{1, 2, 3, 255}));
  EXPECT_EQ(runs[4].color, (Color{0, 0, 255, 255}));
  // Tags that are not known, and colour names that are not, stay in the text as they were written.
  EXPECT_EQ(stripRichText("x <b> <color=nope>y"), "x <b> <color=nope>y");
}

TEST(Screens, LoadDestroysAllButPersistentObjects) {
  TestEngine e;
  e->screens().add("One", [](Engine& en) { en.scene().createObject("OneThing"); });
  e->screens().add("Two", [](Engine& en) { en.scene().createObject("TwoThing"); });
  e->loadScreen("One");
  e.frames(1);
  auto* keep = e->scene().createObject("Keeper");
  // Only the parent is marked; the child is kept because it hangs below it.
  keep->persistent = true;
  e->scene().createObject("KeeperChild", keep);
  e->loadScreen("Two");
  e.frames(1);
  EXPECT_EQ(e->currentScreen(), "Two");
  EXPECT_EQ(e->scene().find("OneThing"), nullptr);
  EXPECT_NE(e->scene().find("TwoThing"), nullptr);
  EXPECT_NE(e->scene().find("Keeper"), nullptr);
  EXPECT_NE(e->scene().find("KeeperChild"), nullptr);
  e->loadScreen("Nowhere");  // logged, ignored
  e.frames(1);
  EXPECT_EQ(e->currentScreen(), "Two");
}

TEST(Screens, AScreenWhoseArtIsNotHereWaitsWhileTheCurrentOnePlaysOn) {
  TestEngine e;
  e->screens().add("One", [](Engine& en) { en.scene().createObject("OneThing"); });
  e->screens().add("Two", [](Engine& en) { en.scene().createObject("TwoThing"); });
  e->loadScreen("One");
  e.frames(1);
  bool twoHere = false;
  std::vector<std::string> asked;
  e->screenArtReady = [&](const std::string& name) {
    asked.push_back(name);
    // Every other screen counts as ready, so only the change to Two is held up, until the test
    // flips the flag.
    return name != "Two" || twoHere;
  };
  e->loadScreen("Two");
  e.frames(3);
  EXPECT_EQ(e->currentScreen(), "One");
  EXPECT_EQ(e->pendingScreen(), "Two");
  EXPECT_NE(e->scene().find("OneThing"), nullptr);
  twoHere = true;
  e.frames(1);
  EXPECT_EQ(e->currentScreen(), "Two");
  EXPECT_EQ(e->pendingScreen(), "");
  // Three waiting frames and the one that changed the screen; loadScreen itself does not ask.
  EXPECT_EQ(asked.size(), 4u);  // once a frame while it waited, then once more
  e.frames(2);
  EXPECT_EQ(asked.size(), 4u);  // not asked without a screen to change to
}

TEST(Camera, HeightIsFixedAndTheWidthFollowsTheScreenFromFourThreeToTwentyOneNine) {
  TestEngine e;
  tw::Camera* cam = e->mainCamera();
  struct Case {
    int w, h;
    float width;     // visible world width
    int barX, barY;  // bar thickness in pixels on each side
  };
  // The height is 3.2, so 1280 x 720 shows 3.2 * 1280 / 720 = 5.689. A square screen is held at
  // 4:3: 1000 pixels wide need 750 of height, leaving 125 above and below. 3000 x 1000 is held at
  // 2560:1080: 2370 pixels are drawn, leaving 315 on each side.
  const Case cases[] = {{1024, 768, 4.267f, 0, 0},   {1280, 720, 5.689f, 0, 0},
                        {2340, 1080, 6.933f, 0, 0},  {2520, 1080, 7.467f, 0, 0},
                        {2560, 1080, 7.585f, 0, 0},  {1000, 1000, 4.267f, 0, 125},
                        {3000, 1000, 7.585f, 315, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    tw::Vec2 size = cam->visibleSize(c.w, c.h);
    EXPECT_NEAR(size.x, c.width, 2e-3f);
    EXPECT_FLOAT_EQ(size.y, 3.2f);
    auto vp = cam->viewport(c.w, c.h);
    EXPECT_EQ(vp.x, c.barX);
    EXPECT_EQ(vp.y, c.barY);
    EXPECT_EQ(vp.w, c.w - 2 * c.barX);
    EXPECT_EQ(vp.h, c.h - 2 * c.barY);
    // The visible frame's top-left corner lands on the drawn area's top-left pixel.
    tw::Vec2 corner = cam->worldToScreen({-c.width / 2, 1.6f}, c.w, c.h);
    EXPECT_NEAR(corner.x, float(vp.x), 1.0f);
    EXPECT_NEAR(corner.y, float(vp.y), 1.0f);
    // There and back must agree on the screens with bars too, or taps would land beside what is
    // drawn.
    tw::Vec2 back = cam->screenToWorld(cam->worldToScreen({1.2f, -0.7f}, c.w, c.h), c.w, c.h);
    EXPECT_NEAR(back.x, 1.2f, 1e-3);
    EXPECT_NEAR(back.y, -0.7f, 1e-3);
  }
}

TEST(Assets, MissingArtDrawsNothing) {
  TestEngine e;
  auto* o = e->scene().createObject("Ghost");
  o->addComponent<tw::SpriteRenderer>("no/such/sprite");
  o->addComponent<tw::SpriteRenderer>("../../etc/passwd");
  o->addComponent<tw::TextLabel>("still drawn");
  // A sprite that is missing has size 0, 0 instead of raising an error, so callers can go on
  // laying out.
  EXPECT_EQ(e->assets().spriteSize("no/such/sprite"), (tw::Vec2{0, 0}));
  EXPECT_FALSE(e->assets().hasSprite("../../etc/passwd"));
  auto file = e.dir / "shot.png";
  // Draws the whole scene with both missing sprites in it, so the picture must still be made and
  // written to the test's own folder.
  EXPECT_TRUE(tw::writeScreenshot(e->scene(), *e->mainCamera(), e->assets(), 320, 180, file));
  EXPECT_TRUE(std::filesystem::exists(file));
}
