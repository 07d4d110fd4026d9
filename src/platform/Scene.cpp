#include "platform/Scene.h"

#include <algorithm>

#include "platform/Engine.h"

namespace tw {

Scene::~Scene() {
  clearAll();
}

GameObject* Scene::createObject(const std::string& name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, name, nextId_++));
  GameObject* o = objects_.back().get();
  if (parent) o->transform().setParent(parent);
  return o;
}

void Scene::componentAdded(Component& c) {
  pendingStart_.push_back(&c);
}

void Scene::destroy(GameObject* obj, float delay) {
  if (!obj || obj->destroyed()) return;
  if (delay > 0) {
    doomed_.push_back({obj, delay});
    return;
  }
  markDead(obj);
}

void Scene::markDead(GameObject* obj) {
  if (obj->destroyed()) return;
  obj->life_->dead = true;
  for (auto& c : obj->components_) c->life_->dead = true;
  anyDead_ = true;
  for (auto* ch : obj->transform().children()) markDead(ch);
}

GameObject* Scene::find(const std::string& name) const {
  for (auto& o : objects_)
    if (o->name == name && !o->destroyed() && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Scene::findWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (o->tag == tag && !o->destroyed() && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->tag == tag && !o->destroyed() && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

void Scene::schedule(Component& owner, const std::string& name, float delay, float repeat,
                     std::function<void()> fn) {
  for (auto& t : timers_)
    if (!t.cancelled && t.owner == &owner && t.name == name) t.cancelled = true;
  timers_.push_back(
      {&owner, owner.lifeHandle(), name, delay, repeat, std::move(fn), engine_.frameCount()});
}

void Scene::unschedule(const Component& owner, const std::string& name) {
  for (auto& t : timers_)
    if (t.owner == &owner && t.name == name) t.cancelled = true;
}

void Scene::unscheduleAll(const Component& owner) {
  for (auto& t : timers_)
    if (t.owner == &owner) t.cancelled = true;
}

bool Scene::isScheduled(const Component& owner, const std::string& name) const {
  for (auto& t : timers_)
    if (!t.cancelled && t.owner == &owner && t.name == name) return true;
  return false;
}

void Scene::addSequence(Component& owner, Sequence seq, bool idle) {
  auto s = std::make_unique<Sequence>(std::move(seq));
  s->start();
  if (!s->done())
    sequences_.push_back({&owner, owner.lifeHandle(), std::move(s), engine_.frameCount(), idle});
}

void Scene::stopSequences(const Component& owner) {
  for (auto& r : sequences_)
    if (r.owner == &owner) r.seq.reset();
}

void Scene::runStarts() {
  // Components added by a start() wait for the next pass.
  std::vector<Component*> batch;
  batch.swap(pendingStart_);
  for (Component* c : batch) {
    if (c->lifeHandle()->dead) continue;
    if (c->isActiveAndEnabled()) {
      c->started_ = true;
      c->start();
    } else {
      pendingStart_.push_back(c);
    }
  }
}

void Scene::runUpdates(float dt) {
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    GameObject* o = objects_[i].get();
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    const std::size_t m = o->components_.size();
    for (std::size_t j = 0; j < m; ++j) {
      Component* c = o->components_[j].get();
      if (c->started_ && c->enabled && !c->life_->dead) c->update(dt);
      if (o->destroyed() || !o->active_) break;
    }
  }
}

void Scene::runTimers(float dt) {
  // What was scheduled earlier in this frame (a start, a tap, an update) has waited none of
  // this frame's time yet: its delay counts from the next frame on, so a 0.4 s call made in
  // an update runs 24 frames later, and a delay of 0 still runs now.
  const std::uint64_t frame = engine_.frameCount();
  FrameActivity& activity = engine_.activity();
  const std::size_t n = timers_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (timers_[i].cancelled) continue;
    auto life = timers_[i].life.lock();
    if (!life || life->dead) {
      timers_[i].cancelled = true;
      continue;
    }
    if (timers_[i].frame != frame) timers_[i].left -= dt;
    // A float rounding error left over from summing frames is not one more frame.
    if (timers_[i].left > 1e-5f) continue;
    std::function<void()> fn = timers_[i].fn;  // the call may schedule more timers
    if (timers_[i].repeat > 0)
      timers_[i].left += timers_[i].repeat;
    else
      timers_[i].cancelled = true;
    activity.motion("scheduled call");
    fn();
  }
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
  // A call on its way is a change on its way; a repeating one (a clock's tick) only changes
  // things on the frames it runs.
  for (const Timer& t : timers_)
    if (t.repeat <= 0) {
      activity.motion("scheduled call");
      break;
    }

  const std::size_t ns = sequences_.size();
  for (const Running& r : sequences_) {
    if (!r.idle) {
      activity.motion("sequence");
      break;
    }
    activity.idle();
  }
  for (std::size_t i = 0; i < ns; ++i) {
    auto life = sequences_[i].life.lock();
    if (!sequences_[i].seq || !life || life->dead) {
      sequences_[i].seq.reset();
      continue;
    }
    // Likewise a sequence started this frame: its first wait, even for the next frame,
    // begins with the next frame.
    if (sequences_[i].frame == frame) continue;
    sequences_[i].seq->tick(dt);
  }
  std::erase_if(sequences_, [](const Running& r) { return !r.seq || r.seq->done(); });

  if (tweens_.count() > 0) activity.motion("tween");
  tweens_.tick(dt);
  if (tweens_.count() > 0) activity.motion("tween");
}

void Scene::sweep(float dt) {
  for (auto& d : doomed_) {
    d.left -= dt;
    if (d.left <= 0 && d.obj) {
      // The object may have been freed through another path; look it up by identity.
      for (auto& o : objects_)
        if (o.get() == d.obj) {
          markDead(d.obj);
          break;
        }
      d.obj = nullptr;
    }
  }
  std::erase_if(doomed_, [](const Doomed& d) { return d.obj == nullptr; });
  freeDead();
}

void Scene::freeDead() {
  if (!anyDead_) return;
  anyDead_ = false;
  for (auto& o : objects_)
    if (o->destroyed())
      for (auto& c : o->components_) c->onDestroy();
  for (auto& o : objects_)
    if (o->destroyed() && o->transform().parent() && !o->transform().parent()->destroyed())
      o->transform().setParent(nullptr);
  std::erase_if(pendingStart_, [](Component* c) { return c->lifeHandle()->dead; });
  for (auto& d : doomed_)
    if (d.obj && d.obj->destroyed()) d.obj = nullptr;
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed(); });
}

void Scene::clearForScreenChange() {
  for (auto& o : objects_) {
    bool keep = false;
    for (GameObject* p = o.get(); p; p = p->transform().parent())
      if (p->persistent) keep = true;
    if (!keep) markDead(o.get());
  }
  freeDead();
}

void Scene::clearAll() {
  for (auto& o : objects_) markDead(o.get());
  anyDead_ = true;
  freeDead();
  timers_.clear();
  sequences_.clear();
  tweens_.clear();
}

}  // namespace tw
