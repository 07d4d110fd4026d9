// Base of an interface that a component implements for others, such as the host a subsystem
// asks of the run. A Ref to it checks the implementing component's life and shows in the
// driver's state as that component's object name.
#pragma once

namespace tw {

class GameObject;

class Host {
 public:
  // The implementing component's object (a Component already has it; say so with `override`).
  virtual GameObject& gameObject() const = 0;

 protected:
  ~Host() = default;
};

}  // namespace tw
