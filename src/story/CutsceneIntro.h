// The game intro: the Tumblewick meets an enemy and they trade a few lines in speech bubbles.
// Its animation shows each line at a key frame and waits in a loop until a press fires its
// "Continue" trigger; at its end it hands over to the level intro.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class Animator;
class TextLabel;
}  // namespace tw
class CutSceneManager;

class CutsceneIntro : public tw::Component, public tw::StateSource {
 public:
  tw::ObjectRef enemySpeech, mageSpeech;  // the two bubbles, hidden until a line is spoken
  tw::ObjectRef tapContinue;              // "Tap to continue" under the bubbles
  tw::Ref<tw::TextLabel> enemyText, mageText;
  // The intro's own animator and those of the two bubbles (state "speechOpen").
  tw::Ref<tw::Animator> cutsceneAnim, enemyAnim, mageAnim;
  bool dialogShown = false;  // a line waits for a press
  tw::Ref<CutSceneManager> cutSceneManager;

  void awake() override;
  void update(float dt) override;

  // Called by the intro's animation. A line's two-character "\n" becomes a line break.
  void ShowEnemySpeech(const std::string& dialog);
  void HideEnemySpeech();
  void ShowMageSpeech(const std::string& dialog);
  void HideMageSpeech();
  void ShowTap();
  void animationComplete();

  // This frame's press went to a waiting line (so the screen does not also skip on it).
  bool tookPressThisFrame() const;

  // The line a bubble shows for a line of the animation's data.
  static std::string lineBreaks(const std::string& dialog);

  // Also the line shown and who says it ("enemy", "mage" or "").
  TW_STATE(CutsceneIntro, dialogShown, enemySpeech, mageSpeech, tapContinue)

 private:
  void show(const tw::ObjectRef& bubble, const tw::Ref<tw::Animator>& anim,
            const tw::Ref<tw::TextLabel>& text, const std::string& dialog);
  void hide(const tw::ObjectRef& bubble);
  std::string line_, speaker_;
  std::uint64_t pressFrame_ = ~std::uint64_t(0);
};
