// Weak handles: a Ref tells whether the object or component it points at still exists.
#pragma once

#include <memory>
#include <type_traits>

namespace tw {

// Shared by an object or component and every Ref to it; `dead` is set when destruction is
// requested, the block itself outlives the owner as long as a Ref holds it.
struct Life {
  bool dead = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : p_(p) {
    if (p) life_ = p->lifeHandle();
  }
  // From an object or component that plays the role T (T may be an interface it implements).
  template <class C>
  requires(std::is_base_of_v<T, C> && !std::is_same_v<T, C>) Ref(C* c) : p_(c) {
    if (c) life_ = c->lifeHandle();
  }
  // A role whose life is kept by another block (see roleOf).
  Ref(T* p, std::weak_ptr<Life> life) : p_(p), life_(std::move(life)) {}
  T* get() const {
    auto l = life_.lock();
    return (l && !l->dead) ? p_ : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  void reset() {
    p_ = nullptr;
    life_.reset();
  }

 private:
  T* p_ = nullptr;
  std::weak_ptr<Life> life_;
};

}  // namespace tw
