// Whole-screen effects started from animation events: camera shake, flash, fades to dark or
// white and back, a tilted camera and zooms. They act on the camera and on two full-screen
// sprites, "Screen Fill" (fades) and "Screen Flash" (flash).
#pragma once

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"

class ScreenEffect : public tw::Component {
 public:
  tw::ObjectRef camera;               // "Main Camera" when not set
  tw::Ref<tw::SpriteRenderer> fill;   // sprite of "Screen Fill" when not set
  tw::Ref<tw::SpriteRenderer> flash;  // sprite of "Screen Flash" when not set
  float duration = 1;                 // length of the current shake, seconds

  void awake() override;

  void ShakeScreen(float strength);
  void FlashScreen(float intensity);
  void DarkenScreen(float seconds);
  // Whole part n: length n / 100 s; fraction: final opacity (50.8 = 0.5 s to 0.8).
  void WhitenScreen(float durationDotStrength);
  void UndarkenScreen(float seconds);
  void CamZoomIn(float seconds);
  void CamZoomOut(float seconds);
  void GoDutch(float angle);
  void GoStraight();

  // Fills in the references still missing, by object name (hidden objects included).
  void findMissing();

  // Channel-wise blend with l clamped to [0, 1].
  static tw::Color lerpColor(tw::Color a, tw::Color b, float l);
  // The colour's rgb at opacity x in [0, 1].
  static tw::Color withOpacity(tw::Color c, float x);
  // b h + a (1 - h) with h = 3x^2 - 2x^3, x clamped to [0, 1].
  static float smoothStep(float a, float b, float x);

  static constexpr float kStep = 0.02f;
  static constexpr float kRestZ = -10.0f;

 private:
  tw::Sequence shake(float strength);
  tw::Sequence flashSeq(float intensity);
  tw::Sequence fadeFill(tw::Color from, tw::Color to, float length, bool hideAtEnd);
  tw::Sequence zoom(float from, float to, float length);
  tw::Camera* cameraComponent();
};
