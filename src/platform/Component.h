// Behaviour attached to a GameObject. Hooks: awake() when created, start() before the first
// update() while active, update(dt) every frame, onPress()/onRelease() for taps on the
// object's collider (topmost only), onFocus(bool) when the app loses or regains focus,
// onDestroy() when destruction is swept.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"

namespace tw {

class Engine;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void awake() {}
  virtual void start() {}
  virtual void update(float /*dt*/) {}
  virtual void onPress() {}
  virtual void onRelease() {}
  virtual void onFocus(bool /*hasFocus*/) {}
  virtual void onDestroy() {}
  // Art this component may show later that no sprite of its objects names yet (a frame it
  // picks at run time), so that it can be decoded ahead (see platform/ArtAhead.h).
  virtual void artAhead(std::vector<std::string>& /*names*/) const {}
  // True when it sets its object's sprite itself (a frame picked from its parameters): the
  // sprite there now is then not named ahead, its artAhead() names what it may pick.
  virtual bool picksSprite() const { return false; }

  bool enabled = true;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return owner_->transform(); }
  Scene& scene() const { return owner_->scene(); }
  Engine& engine() const;
  template <class T>
  T* getComponent() const {
    return owner_->getComponent<T>();
  }
  // Active, enabled and not being destroyed.
  bool isActiveAndEnabled() const;

  // Calls fn after delay seconds unless cancelled or this component dies first. A second
  // invoke with the same name replaces the pending one.
  void invoke(const std::string& name, float delay, std::function<void()> fn);
  // Like invoke, then again every `every` seconds.
  void invokeRepeating(const std::string& name, float delay, float every, std::function<void()> fn);
  void cancelInvoke(const std::string& name);
  void cancelInvoke();  // all of this component's calls
  bool isInvoking(const std::string& name) const;

  // Runs a timed sequence owned by this component; it ends when the component dies.
  void startSequence(Sequence seq);
  // The same for a sequence that is part of an idle loop (a blink in a breath): it moves the
  // screen no more than the loop does (see FrameActivity).
  void startIdleSequence(Sequence seq);
  void stopAllSequences();

  std::shared_ptr<Life> lifeHandle() const { return life_; }
  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool started_ = false;
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

// A weak handle to the role T (an interface such as a subsystem's host) that a live component
// of `o` plays; empty when none does.
template <class T>
Ref<T> roleOf(const GameObject& o) {
  for (auto& c : o.components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->lifeHandle()->dead)
      return Ref<T>(t, c->lifeHandle());
  return {};
}

}  // namespace tw
