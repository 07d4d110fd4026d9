/*
 * Implements the parent hierarchy, component attachment and lookup by path. World values are
 * worked out by recursing up through the parents on each call, with nothing cached, so a change to
 * a local field shows at once in the whole subtree. setParent keeps the parent pointer and the
 * parent's child list in step.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Scene.h"

namespace tw {

void Transform::setParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_ || parent == &owner_) return;
  // Read before the links change, because position() depends on the old parent.
  Vec3 world = position();
  if (parent_) {
    auto& sib = parent_->transform().children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &owner_), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->transform().children_.push_back(&owner_);
  // Only the position is restored; rotation and scale now combine with the new parent's. Otherwise
  // a local (1, 0) under a plain parent at (5, 0) lands at (6, 0).
  if (keepWorld) setPosition(world);
}

Affine Transform::worldMatrix() const {
  Affine local = Affine::trs(localPosition.xy(), localRotation, {localScale.x, localScale.y});
  return parent_ ? parent_->transform().worldMatrix() * local : local;
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition;
  Vec2 p = parent_->transform().worldMatrix().apply(localPosition.xy());
  // Depth simply adds up the chain, untouched by the parents' rotation or scale.
  return {p.x, p.y, parent_->transform().position().z + localPosition.z};
}

void Transform::setPosition(Vec3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  Vec2 p = parent_->transform().worldMatrix().inverse().apply(world.xy());
  localPosition = {p.x, p.y, world.z - parent_->transform().position().z};
}

float Transform::rotation() const {
  return localRotation + (parent_ ? parent_->transform().rotation() : 0.0f);
}

Vec2 Transform::lossyScale() const {
  Vec2 s{localScale.x, localScale.y};
  if (parent_) {
    Vec2 p = parent_->transform().lossyScale();
    s = {s.x * p.x, s.y * p.y};
  }
  return s;
}

GameObject::GameObject(Scene& scene, std::string n, std::uint64_t id)
    : name(std::move(n)), scene_(scene), id_(id), transform_(*this) {}

// Defined here because destroying the components needs the full Component type, which the header
// only declares.
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->transform_.parent())
    if (!o->active_) return false;
  return true;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // Taken before the move empties c. The owner is set before awake() so the component can reach
  // its object there, and the scene hears of it only afterwards.
  Component& ref = *c;
  components_.push_back(std::move(c));
  ref.awake();
  scene_.componentAdded(ref);
}

bool GameObject::componentDead(const Component& c) {
  return c.lifeHandle()->dead;
}

GameObject* GameObject::findChild(const std::string& path) const {
  const GameObject* cur = this;
  std::size_t start = 0;
  // Each round matches one name among the direct children: "A/B" looks for A, then sets start to 2
  // and looks for B under it. The first live match wins, with no return to a later sibling of the
  // same name.
  while (cur && start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const GameObject* found = nullptr;
    for (auto* ch : cur->transform_.children())
      if (ch->name == part && !ch->destroyed()) {
        found = ch;
        break;
      }
    cur = found;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

}  // namespace tw
