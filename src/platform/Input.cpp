/*
 * Folds incoming events into state that a frame can poll, passing each event to the observer
 * first. Press, release, key and focus flags last until endFrame; the held state and pointer
 * position carry over.
 */
#include "platform/Input.h"

namespace tw {

void Input::pointerDown(Vec2 s) {
  if (observer) observer("down", s, {});
  any_ = true;
  screen_ = s;
  pressed_ = held_ = true;
}
void Input::pointerMove(Vec2 s) {
  if (observer) observer("move", s, {});
  any_ = true;
  screen_ = s;
}
void Input::pointerUp(Vec2 s) {
  if (observer) observer("up", s, {});
  any_ = true;
  screen_ = s;
  // Without a press being held, an up event reports no release.
  if (held_) released_ = true;
  held_ = false;
}
void Input::keyDown(const std::string& key) {
  if (observer) observer("key", {}, key);
  any_ = true;
  keys_.insert(key);
}
void Input::focusChanged(bool has) {
  if (observer) observer("focus", {}, has ? "gained" : "lost");
  any_ = true;
  (has ? focusGained_ : focusLost_) = true;
}

void Input::endFrame() {
  pressed_ = released_ = false;
  focusLost_ = focusGained_ = any_ = false;
  keys_.clear();
}

}  // namespace tw
