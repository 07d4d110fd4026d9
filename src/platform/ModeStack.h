// A stack of named modes on one screen (the map at the bottom, a battle or a panel above it,
// the pause menu or a store on top). The top mode alone hears the back key and takes taps:
//
// - back(): one press runs the back action of the mode on top, once, and nothing else; a mode
//   with no back action swallows the press. Callers read the key in one place and call this.
// - acceptsPress(object): an object tied to modes with takesTaps() counts taps only while one
//   of its modes is on top; objects tied to no mode take taps as usual.
// - open()/close() may be called from anywhere (a back action, a tap, a scheduled call); the
//   change is applied at once and onChange runs after it, so flags derived from the stack are
//   written in one place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ref.h"

namespace tw {

class GameObject;

class ModeStack {
 public:
  // Puts `mode` on top. A mode already open stays where it is (modes are flags, not counts).
  void open(const std::string& mode);
  // Removes `mode` wherever it is (a visit may end under a battle it started).
  void close(const std::string& mode);
  // Back to nothing open.
  void clear();

  bool isOpen(const std::string& mode) const;
  // The mode on top, or "" when none is open.
  std::string top() const;
  // Bottom first.
  const std::vector<std::string>& modes() const { return stack_; }

  // What the back key does while `mode` is on top. The action ends with `owner`'s life; a
  // later registration for the same mode replaces it.
  void onBack(const std::string& mode, std::weak_ptr<Life> owner, std::function<void()> action);
  // One press of the back key. Returns whether an action ran.
  bool back();

  // Taps on `root` and its children count only while one of `modes` is on top.
  void takesTaps(GameObject* root, std::vector<std::string> modes);
  bool acceptsPress(const GameObject& object) const;

  // Runs after every change of the stack.
  std::function<void()> onChange;

 private:
  struct BackAction {
    std::string mode;
    std::weak_ptr<Life> owner;
    std::function<void()> action;
  };
  struct TapOwner {
    Ref<GameObject> root;
    std::vector<std::string> modes;
  };
  void changed();

  std::vector<std::string> stack_;
  std::vector<BackAction> backActions_;
  std::vector<TapOwner> tapOwners_;
};

// A flag that mirrors the mode stack: anyone reads it, only `Owner` (which derives it from
// the stack) writes it. Reads as a plain bool (also in the driver's state).
template <class Owner>
class ModeFlag {
 public:
  operator bool() const { return on_; }

 private:
  friend Owner;
  ModeFlag& operator=(const ModeFlag&) = default;
  ModeFlag& operator=(bool on) {
    on_ = on;
    return *this;
  }
  bool on_ = false;
};

}  // namespace tw
