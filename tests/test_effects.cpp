// Whole-screen effects, particle bursts, self-removing effects and button feedback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "TestEngine.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "presentation/ButtonEffects.h"
#include "presentation/ParticleComponents.h"
#include "presentation/RemovalComponents.h"
#include "presentation/ScreenEffect.h"
#include "screens/ScreenEffectLayer.h"

namespace {

// Effects are started by direct calls, virtual time is stepped frame by frame, and the resulting
// camera, sprite, scale or particle state is read back. The fixture builds a camera, then the
// effect layer, then looks up the effect component that its tests drive. Fixed waits are counted
// in frames of 1/60 s, while the frame-rate test picks its own frame length through secondsUntil.
// The later tests build their own small scenes, and where an object may vanish they watch it
// through an ObjectRef.
constexpr float kDt = 1.0f / 60.0f;

tw::Color rgba(int r, int g, int b, int a) {
  // List initialisation rejects narrowing from int, so the casts are needed; a value outside
  // 0..255 would wrap modulo 256.
  return {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a)};
}

struct ScreenFx : ::testing::Test {
  TestEngine e;
  tw::GameObject* cam = nullptr;
  tw::Camera* camera = nullptr;
  ScreenEffect* fx = nullptr;
  void SetUp() override {
    cam = e->scene().createObject("Main Camera");
    // The start lies away from (0, 0, -10), so the shake test cannot pass on a camera that was
    // never moved.
    cam->transform().localPosition = {3, 2, -5};
    camera = cam->addComponent<tw::Camera>();
    addScreenEffectLayer(*e);
    fx = e->scene().findComponent<ScreenEffect>();
    // A fatal failure in SetUp makes the framework skip the test body, so the tests can use fx
    // without checking it again.
    ASSERT_NE(fx, nullptr);
    e.frames(1);
  }
  tw::SpriteRenderer& fill() { return *fx->fill; }
  tw::SpriteRenderer& flash() { return *fx->flash; }
};

TEST_F(ScreenFx, LayerStartsHiddenAndReferencesAreFound) {
  ASSERT_TRUE(fx->fill && fx->flash);
  EXPECT_EQ(fx->camera.get(), cam);
  EXPECT_FALSE(fill().gameObject().activeSelf());
  EXPECT_FALSE(flash().gameObject().activeSelf());
  EXPECT_EQ(fill().sortingLayer, "Overlay");
}

TEST_F(ScreenFx, ShakeLastsTwoSecondsDampsAfterThreeQuartersAndReturnsToRest) {
  fx->ShakeScreen(10);
  EXPECT_FLOAT_EQ(fx->duration, 2.0f);
  float biggestEarly = 0;
  bool dampedLate = false;
  // The first step runs at the call, then one per frame: after k frames t = (k + 1) / 60.
  for (int k = 1; k < 118; ++k) {
    e.frames(1);
    const tw::Vec3 p = cam->transform().position();
    const float t = k * kDt;  // a lower bound, so the damper bound below is never too tight
    // The damper stays at 1 for the first three quarters, then falls linearly to 0. At t = 1.5 it
    // is 1 - (4 * 0.75 - 3) = 1, and at t = 1.75 it is 1 - (3.5 - 3) = 0.5.
    const float damper = 1 - std::clamp(4 * (t / 2) - 3, 0.0f, 1.0f);
    ASSERT_LE(std::abs(p.x), damper + 1e-5f) << "frame " << k;
    ASSERT_LE(std::abs(p.y), damper + 1e-5f) << "frame " << k;
    EXPECT_EQ(p.z, -10);
    // Offsets count here only before damping starts, so the later check for more than 0.9 shows
    // that the undamped shake nearly reaches its bound of 1.
    if (t < 1.5f) biggestEarly = std::max({biggestEarly, std::abs(p.x), std::abs(p.y)});
    if (t > 1.8f && damper < 0.5f) dampedLate = true;
    EXPECT_FALSE(p.x == 0 && p.y == 0) << "still shaking at frame " << k;
  }
  EXPECT_GT(biggestEarly, 0.9f);
  EXPECT_TRUE(dampedLate);
  e.frames(5);
  EXPECT_EQ(cam->transform().position(), tw::Vec3(0, 0, -10));
}

TEST_F(ScreenFx, FlashIsBlackThenWhiteFadingOutThenHidden) {
  fx->FlashScreen(1);
  EXPECT_TRUE(flash().gameObject().activeSelf());
  EXPECT_EQ(flash().color, rgba(0, 0, 0, 255));
  e.frames(2);  // 0.033 s
  EXPECT_EQ(flash().color, rgba(0, 0, 0, 255));
  e.frames(1);  // 0.05 s: the fade has begun
  EXPECT_EQ(flash().color.r, 255);
  EXPECT_GT(flash().color.a, 200);
  EXPECT_LT(flash().color.a, 255);
  std::uint8_t last = flash().color.a;
  // Some 1/60 s frames fall between two 0.02 s steps, so alpha may repeat but must not rise. The
  // time limit ends the loop if the flash never hides, and last keeps the alpha of the final
  // visible frame, which must be 0.
  while (flash().gameObject().activeSelf() && e->time() < 2) {
    EXPECT_LE(flash().color.a, last);
    last = flash().color.a;
    e.frames(1);
  }
  EXPECT_FALSE(flash().gameObject().activeSelf());
  EXPECT_EQ(last, 0);
}

TEST_F(ScreenFx, WhitenToHalfThenUndarkenToClear) {
  // The argument carries two values: the whole part is the length in hundredths of a second and
  // the fraction is the final opacity. 100.5 gives 1 s and 0.5 * 255 = 127.5, rounded to 128; 50.8
  // further down gives 0.5 s and 204.
  fx->WhitenScreen(100.5f);
  EXPECT_TRUE(fill().gameObject().activeSelf());
  e.frames(30);
  EXPECT_GT(fill().color.a, 0);
  EXPECT_LT(fill().color.a, 128);
  e.frames(120);
  EXPECT_EQ(fill().color, rgba(255, 255, 255, 128));
  fx->UndarkenScreen(0.5f);
  e.frames(10);
  // Undarkening lowers the alpha of whatever colour fills the screen: red stays at 255, so a white
  // fill does not turn black on its way out.
  EXPECT_EQ(fill().color.r, 255);
  EXPECT_LT(fill().color.a, 128);
  EXPECT_TRUE(fill().gameObject().activeSelf());
  e.frames(60);
  EXPECT_EQ(fill().color.a, 0);
  EXPECT_FALSE(fill().gameObject().activeSelf());
}

TEST_F(ScreenFx, DarkenStaysHalfBlack) {
  fx->DarkenScreen(0.3f);
  e.frames(60);
  EXPECT_TRUE(fill().gameObject().activeSelf());
  EXPECT_EQ(fill().color, rgba(0, 0, 0, 128));
}

TEST_F(ScreenFx, ZoomsEaseToTheirEndsAndShortOnesJumpInOneStep) {
  fx->CamZoomIn(0.5f);
  e.frames(20);
  EXPECT_GT(camera->zoom, 0.1f);
  EXPECT_LT(camera->zoom, 1.6f);
  e.frames(40);
  EXPECT_FLOAT_EQ(camera->zoom, 0.1f);
  fx->CamZoomOut(0.5f);
  e.frames(60);
  EXPECT_FLOAT_EQ(camera->zoom, 1.6f);

  fx->CamZoomIn(0.01f);  // the first step runs at the call
  EXPECT_FLOAT_EQ(camera->zoom, 0.1f);
  // A length of zero must also land on the end value during the call, with no frame run.
  fx->CamZoomOut(0);
  EXPECT_FLOAT_EQ(camera->zoom, 1.6f);
}

// Virtual seconds from now until `done` holds, in frames of 1 / fps.
float secondsUntil(TestEngine& e, float fps, const std::function<bool()>& done) {
  // The condition is tested before each frame, so one that already holds gives 0. An effect that
  // never gets there stops at about 5 s and fails the caller's comparison. The result can
  // overshoot by up to one frame, which is why callers allow that much.
  const double t0 = e->time();
  while (!done() && e->time() - t0 < 5) e->runFrame(1.0f / fps);
  return float(e->time() - t0);
}

TEST_F(ScreenFx, SteppedEffectsLastTheirLengthAtAnyFrameRate) {
  // Each 0.02 s step stands for the time it waits, so the first step already counts one
  // step: the end value shows one step early, and the effect ends at its length.
  for (float fps : {30.0f, 60.0f, 120.0f}) {
    SCOPED_TRACE(::testing::Message() << fps << " fps");
    // At 60 and 120 fps this tolerance is shorter than a 0.02 s step, so an end value arriving one
    // step late, at 1.0 instead of 0.98, would fail.
    const float frame = 1 / fps;
    auto fillHidden = [&] { return !fill().gameObject().activeSelf(); };
    fx->DarkenScreen(1);
    EXPECT_NEAR(secondsUntil(e, fps, [&] { return fill().color.a == 128; }), 0.98f, frame);
    fx->UndarkenScreen(1);
    EXPECT_NEAR(secondsUntil(e, fps, fillHidden), 1.0f, frame);
    fx->WhitenScreen(50.8f);
    EXPECT_NEAR(secondsUntil(e, fps, [&] { return fill().color.a == 204; }), 0.48f, frame);
    fx->UndarkenScreen(0.5f);
    EXPECT_NEAR(secondsUntil(e, fps, fillHidden), 0.5f, frame);
    fx->CamZoomIn(1);
    // The exact comparison needs the end value itself to be written; a zoom that merely came close
    // would run into the time limit.
    EXPECT_NEAR(secondsUntil(e, fps, [&] { return camera->zoom == 0.1f; }), 0.98f, frame);
    fx->CamZoomOut(1);
    EXPECT_NEAR(secondsUntil(e, fps, [&] { return camera->zoom == 1.6f; }), 0.98f, frame);
    fx->FlashScreen(1);
    EXPECT_NEAR(secondsUntil(e, fps, [&] { return !flash().gameObject().activeSelf(); }), 0.24f,
                frame);
  }
}

TEST_F(ScreenFx, DutchTiltsAndStraightResets) {
  fx->GoDutch(12);
  EXPECT_FLOAT_EQ(cam->transform().localRotation, 12);
  EXPECT_FLOAT_EQ(camera->zoom, 1.4f);
  fx->GoStraight();
  EXPECT_FLOAT_EQ(cam->transform().localRotation, 0);
  EXPECT_FLOAT_EQ(camera->zoom, 1.6f);
}

TEST(ScreenFxMissing, EffectsWithoutTargetsDoNothing) {
  TestEngine e;
  auto* fx = e->scene().createObject("fx")->addComponent<ScreenEffect>();
  fx->ShakeScreen(5);
  fx->FlashScreen(1);
  fx->DarkenScreen(1);
  fx->WhitenScreen(50.8f);
  fx->UndarkenScreen(1);
  fx->CamZoomIn(1);
  fx->GoDutch(5);
  // Running frames after the calls gives anything they might have started a chance to touch its
  // absent targets.
  e.frames(10);
  // Created later, the layer is picked up by the next effect.
  auto* cam = e->scene().createObject("Main Camera");
  auto* camera = cam->addComponent<tw::Camera>();
  addScreenEffectLayer(*e);
  // Zero lengths finish during the call, so the results can be read without running a frame.
  fx->CamZoomIn(0);
  EXPECT_FLOAT_EQ(camera->zoom, 0.1f);
  fx->DarkenScreen(0);
  ASSERT_TRUE(fx->fill);
  EXPECT_EQ(fx->fill->color, rgba(0, 0, 0, 128));
}

TEST(KillAfterTime, GoneOnlyAfterItsLifetimeFromFirstActivation) {
  TestEngine e;
  auto* o = e->scene().createObject("Effect");
  o->addComponent<KillAfterTime>();
  o->setActive(false);
  // The reference turns false once the object is gone, whereas the raw pointer would dangle.
  tw::ObjectRef ref = o;
  e.frames(120);  // inactive time does not count
  ASSERT_TRUE(ref);
  o->setActive(true);
  // 1.4 * 60 is 84 frames, so the object must live through 81 (1.35 s) and be gone by 85 (1.42 s).
  e.frames(int(1.4f * 60) - 3);
  EXPECT_TRUE(ref);
  e.frames(4);
  EXPECT_FALSE(ref);
}

TEST(RemovalComponents, AnimationEndCallsRemoveTheObject) {
  TestEngine e;
  auto* a = e->scene().createObject("A");
  auto* b = e->scene().createObject("B");
  tw::ObjectRef ra = a, rb = b;
  a->addComponent<DestroyAfterPlayed>()->killMe();
  b->addComponent<EffectDestroyer>()->DestroyObject();
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
}

TEST(ButtonEffects, SecondTapRestartsTheSquashAndScaleSettlesAtOne) {
  TestEngine e;
  auto* o = e->scene().createObject("Button");
  auto* b = o->addComponent<ButtonEffects>();
  e.frames(1);
  b->validTap();
  EXPECT_EQ(o->transform().localScale, tw::Vec3(0.5f, 1.5f, 1));
  e.frames(9);
  EXPECT_GT(o->transform().localScale.x, 0.8f);
  b->validTap();
  EXPECT_EQ(o->transform().localScale, tw::Vec3(0.5f, 1.5f, 1));
  // That is 15 frames after the first tap. Had its return kept running beside the second one, the
  // scale would already be back near 1.
  e.frames(6);  // the first return would have ended by now
  EXPECT_LT(o->transform().localScale.x, 0.9f);
  EXPECT_GT(o->transform().localScale.y, 1.1f);
  e.frames(20);
  EXPECT_FLOAT_EQ(o->transform().localScale.x, 1);
  EXPECT_FLOAT_EQ(o->transform().localScale.y, 1);
  EXPECT_FALSE(e->scene().tweens().isTweening(*o));
}

TEST(ParticleComponents, BurstsGoToTheNamedEmitterAndMissingOnesAreSkipped) {
  TestEngine e;
  auto* o = e->scene().createObject("Impact");
  auto* fire = o->addComponent<tw::ParticleEmitter>();
  // Two emitters share one object, so a burst can reach the right one only through the assigned
  // field, not by a lookup of the component type.
  auto* ice = o->addComponent<tw::ParticleEmitter>();
  auto* impact = o->addComponent<ImpactAnimation>();
  impact->fireParticles = fire;
  impact->iceParticles = ice;
  impact->EmitFireParticles(12);
  // No frame runs in this test, so no particle has had time to expire and the sizes equal the
  // emitted counts.
  EXPECT_EQ(fire->particles.size(), 12u);
  EXPECT_TRUE(ice->particles.empty());
  impact->EmitMagicParticles(5);  // no emitter set
  auto* button = o->addComponent<ButtonEffects>();
  button->particleA = ice;
  button->EmitParticleA(3);
  EXPECT_EQ(ice->particles.size(), 3u);
}

}  // namespace
