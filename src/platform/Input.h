// Pointer (mouse and touch alike, one pointer), keys and focus, as seen by one frame.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/Math.h"

namespace tw {

class Input {
 public:
  // Written by the backend (or the driver) before a frame runs.
  void pointerDown(Vec2 screen);
  void pointerMove(Vec2 screen);
  void pointerUp(Vec2 screen);
  void keyDown(const std::string& key);  // "escape", "space", "r", "p", "u", ...
  void focusChanged(bool hasFocus);

  // Sees every event as it is written (the replay recorder): "down", "move", "up" with the
  // screen point, "key" with its name, "focus" with "gained" or "lost".
  std::function<void(const char* kind, Vec2 screen, const std::string& text)> observer;

  // Read by game code during the frame.
  bool pointerPressed() const { return pressed_; }  // went down this frame
  bool pointerHeld() const { return held_; }
  bool pointerReleased() const { return released_; }  // went up this frame
  Vec2 pointerScreen() const { return screen_; }      // pixels, origin top-left
  bool keyPressed(const std::string& key) const { return keys_.count(key) > 0; }
  bool focusLost() const { return focusLost_; }
  bool focusGained() const { return focusGained_; }
  // Any event at all reached this frame (a pointer that only moved too).
  bool anyEvent() const { return any_; }

  // Clears the this-frame flags; called by the engine after every frame.
  void endFrame();

 private:
  bool pressed_ = false, held_ = false, released_ = false;
  bool focusLost_ = false, focusGained_ = false, any_ = false;
  Vec2 screen_;
  std::set<std::string> keys_;
};

}  // namespace tw
