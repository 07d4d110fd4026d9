#include "platform/Input.h"

namespace tw {

void Input::pointerDown(Vec2 s) {
  if (observer) observer("down", s, {});
  screen_ = s;
  pressed_ = held_ = true;
}
void Input::pointerMove(Vec2 s) {
  if (observer) observer("move", s, {});
  screen_ = s;
}
void Input::pointerUp(Vec2 s) {
  if (observer) observer("up", s, {});
  screen_ = s;
  if (held_) released_ = true;
  held_ = false;
}
void Input::keyDown(const std::string& key) {
  if (observer) observer("key", {}, key);
  keys_.insert(key);
}
void Input::focusChanged(bool has) {
  if (observer) observer("focus", {}, has ? "gained" : "lost");
  (has ? focusGained_ : focusLost_) = true;
}

void Input::endFrame() {
  pressed_ = released_ = false;
  focusLost_ = focusGained_ = false;
  keys_.clear();
}

}  // namespace tw
