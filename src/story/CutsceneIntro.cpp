/*
 * Shows the intro's spoken lines in two bubbles and lets a press move its animation on. The
 * animation calls the Show and Hide methods; show() sets dialogShown, and update() clears it on
 * the next press and fires the trigger the animation waits for.
 */
#include "story/CutsceneIntro.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "story/CutSceneManager.h"

void CutsceneIntro::describe(tw::StateWriter& w) const {
  describeFields(*this, w);
  w.field("line", line_);
  w.field("speaker", speaker_);
}

void CutsceneIntro::awake() {
  cutsceneAnim = getComponent<tw::Animator>();
  if (tw::GameObject* b = enemySpeech.get()) enemyAnim = b->getComponent<tw::Animator>();
  if (tw::GameObject* b = mageSpeech.get()) mageAnim = b->getComponent<tw::Animator>();
}

void CutsceneIntro::update(float) {
  if (!dialogShown || !engine().input().pointerPressed()) return;
  // Cleared at once so that one line takes one press; a second press does not leave a stray
  // trigger for the next line.
  dialogShown = false;
  pressFrame_ = engine().frameCount();
  if (tw::Animator* a = cutsceneAnim.get()) a->setTrigger("Continue");
}

bool CutsceneIntro::tookPressThisFrame() const {
  // True only once update() has handled the press in this frame. The initial all-ones value keeps
  // it false before the first press.
  return pressFrame_ == engine().frameCount();
}

std::string CutsceneIntro::lineBreaks(const std::string& dialog) {
  std::string out;
  out.reserve(dialog.size());
  for (std::size_t i = 0; i < dialog.size(); ++i) {
    // The bounds test lets a backslash at the very end through as ordinary text. The four
    // characters a, \, n, b come out as three.
    if (dialog[i] == '\\' && i + 1 < dialog.size() && dialog[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += dialog[i];
    }
  }
  return out;
}

void CutsceneIntro::show(const tw::ObjectRef& bubble, const tw::Ref<tw::Animator>& anim,
                         const tw::Ref<tw::TextLabel>& text, const std::string& dialog) {
  // The opening animation plays only for a hidden bubble, so a second line in an open one just
  // replaces the text.
  if (tw::GameObject* b = bubble.get(); b && !b->activeSelf()) {
    b->setActive(true);
    if (tw::Animator* a = anim.get()) a->play("speechOpen");
  }
  line_ = lineBreaks(dialog);
  if (tw::TextLabel* t = text.get()) t->text = line_;
  dialogShown = true;
}

void CutsceneIntro::hide(const tw::ObjectRef& bubble) {
  if (tw::GameObject* t = tapContinue.get()) t->setActive(false);
  if (tw::GameObject* b = bubble.get()) b->setActive(false);
  line_.clear();
  speaker_.clear();
}

void CutsceneIntro::ShowEnemySpeech(const std::string& dialog) {
  show(enemySpeech, enemyAnim, enemyText, dialog);
  speaker_ = "enemy";
}

void CutsceneIntro::HideEnemySpeech() {
  hide(enemySpeech);
}

void CutsceneIntro::ShowMageSpeech(const std::string& dialog) {
  show(mageSpeech, mageAnim, mageText, dialog);
  speaker_ = "mage";
}

void CutsceneIntro::HideMageSpeech() {
  hide(mageSpeech);
}

void CutsceneIntro::ShowTap() {
  if (tw::GameObject* t = tapContinue.get()) t->setActive(true);
}

void CutsceneIntro::animationComplete() {
  // Dropped before the handover so that a later press is not taken for a waiting line.
  dialogShown = false;
  if (CutSceneManager* m = cutSceneManager.get()) m->introComplete();
}
