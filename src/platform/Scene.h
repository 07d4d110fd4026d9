// The objects of the current screen and the per-frame passes over them: lifecycle, updates,
// scheduled calls, sequences and tweens. Destruction is deferred to the end of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"

namespace tw {

class Engine;

class Scene {
 public:
  explicit Scene(Engine& engine) : engine_(engine) {}
  ~Scene();

  Engine& engine() const { return engine_; }

  GameObject* createObject(const std::string& name, GameObject* parent = nullptr);
  // Marks the object and its children dead now (lookups skip them, Refs turn null) and
  // frees them after the frame; with a delay, does so that many seconds later.
  void destroy(GameObject* obj, float delay = 0);

  // Lookups over active, live objects, in creation order.
  GameObject* find(const std::string& name) const;
  GameObject* findWithTag(const std::string& tag) const;
  std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
  template <class T>
  T* findComponent() const {
    for (auto& o : objects_)
      if (!o->destroyed() && o->activeInHierarchy())
        if (auto* c = o->getComponent<T>()) return c;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findComponents() const {
    std::vector<T*> out;
    for (auto& o : objects_)
      if (!o->destroyed() && o->activeInHierarchy())
        for (auto& c : o->components())
          if (auto* t = dynamic_cast<T*>(c.get()); t && !c->lifeHandle()->dead) out.push_back(t);
    return out;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  Tweens& tweens() { return tweens_; }

  // Scheduled calls keyed by owner and name.
  void schedule(Component& owner, const std::string& name, float delay, float repeat,
                std::function<void()> fn);
  void unschedule(const Component& owner, const std::string& name);
  void unscheduleAll(const Component& owner);
  bool isScheduled(const Component& owner, const std::string& name) const;

  // `idle`: part of an idle loop (see Component::startIdleSequence).
  void addSequence(Component& owner, Sequence seq, bool idle = false);
  void stopSequences(const Component& owner);

  // Frame passes, called by the engine in this order.
  void runStarts();
  void runUpdates(float dt);
  void runTimers(float dt);
  void sweep(float dt);

  // Destroys every object that is not persistent (screen change).
  void clearForScreenChange();
  void clearAll();

  void componentAdded(Component& c);

 private:
  struct Timer {
    Component* owner;
    std::weak_ptr<Life> life;
    std::string name;
    float left, repeat;
    std::function<void()> fn;
    std::uint64_t frame;  // the frame it was scheduled in
    bool cancelled = false;
  };
  struct Running {
    Component* owner;
    std::weak_ptr<Life> life;
    std::unique_ptr<Sequence> seq;
    std::uint64_t frame;  // the frame it was started in
    bool idle;
  };
  struct Doomed {
    GameObject* obj;
    float left;
  };
  void markDead(GameObject* obj);
  void freeDead();

  Engine& engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> pendingStart_;
  std::vector<Timer> timers_;
  std::vector<Running> sequences_;
  std::vector<Doomed> doomed_;
  Tweens tweens_;
  std::uint64_t nextId_ = 1;
  bool anyDead_ = false;
};

}  // namespace tw
