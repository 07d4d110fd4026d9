// Scene objects: a name, a tag, an active flag, a transform in a parent hierarchy, and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"

namespace tw {

class Component;
class GameObject;
class Scene;

// Placement relative to a parent, with the links in both directions. The local fields are the
// stored truth; world values are derived from them.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition{0, 0, 0};
  float localRotation = 0;  // degrees about z
  Vec3 localScale{1, 1, 1};

  GameObject& gameObject() const { return owner_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Re-parents; with keepWorld the world position stays where it was.
  void setParent(GameObject* parent, bool keepWorld = false);

  Affine worldMatrix() const;
  Vec3 position() const;  // world
  void setPosition(Vec3 world);
  float rotation() const;  // world degrees
  // Multiplies the scales axis by axis and ignores rotation: 2 under a parent of 3 gives 6.
  Vec2 lossyScale() const;

 private:
  friend class Scene;
  GameObject& owner_;
  GameObject* parent_ = nullptr;
  // Plain pointers that own nothing; the order is that in which children were attached.
  std::vector<GameObject*> children_;
};

class GameObject {
 public:
  GameObject(Scene& scene, std::string name, std::uint64_t id);
  ~GameObject();
  // Not copyable, since the transform holds a reference to this object and relatives hold its
  // address.
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag;
  bool persistent = false;  // survives screen loads

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }
  std::uint64_t id() const { return id_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Sets this object's own flag only. Children keep theirs, yet activeInHierarchy() turns false
  // for them while an ancestor is off.
  void setActive(bool on) { active_ = on; }
  bool destroyed() const { return life_->dead; }

  // The component's awake() has already run when this returns. The pointer stays owned by the
  // object, so callers must not delete it.
  template <class T, class... A>
  T* addComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  // Matches derived types too and takes the first live one in the order added, whether or not the
  // object is active.
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !componentDead(*c)) return t;
    return nullptr;
  }
  // Searches depth first: this object, then each child's whole subtree before the next child.
  template <class T>
  T* getComponentInChildren() const {
    if (auto* t = getComponent<T>()) return t;
    for (auto* ch : transform_.children())
      if (auto* t = ch->getComponentInChildren<T>()) return t;
    return nullptr;
  }
  // Appends to out without clearing it, so one vector can gather from several objects. Parents
  // come before their children.
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !componentDead(*c)) out.push_back(t);
    for (auto* ch : transform_.children()) ch->getComponentsInChildren<T>(out);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Direct child by name, or a path "A/B/C" below this object.
  GameObject* findChild(const std::string& path) const;

  std::shared_ptr<Life> lifeHandle() const { return life_; }

 private:
  friend class Scene;
  void attach(std::unique_ptr<Component> c);
  // Kept out of the templates because Component is only declared here, and reading its life flag
  // needs the full type.
  static bool componentDead(const Component& c);

  Scene& scene_;
  std::uint64_t id_;
  bool active_ = true;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  // Shared so that a holder of the handle can still read the dead flag after the object itself is
  // gone.
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

using ObjectRef = Ref<GameObject>;

}  // namespace tw
