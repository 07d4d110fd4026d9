/*
 * Hands a component's timers and sequences to its owner's scene, passing the component itself to
 * say whose they are; nothing is stored here, and owner_ must be set before these calls.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Scene.h"

namespace tw {

Engine& Component::engine() const {
  return owner_->scene().engine();
}

bool Component::isActiveAndEnabled() const {
  return enabled && !life_->dead && owner_->activeInHierarchy();
}

void Component::invoke(const std::string& name, float delay, std::function<void()> fn) {
  // The -1 stands where invokeRepeating() passes its interval, and marks a call that does not
  // repeat.
  scene().schedule(*this, name, delay, -1, std::move(fn));
}

void Component::invokeRepeating(const std::string& name, float delay, float every,
                                std::function<void()> fn) {
  scene().schedule(*this, name, delay, every, std::move(fn));
}

void Component::cancelInvoke(const std::string& name) {
  scene().unschedule(*this, name);
}
void Component::cancelInvoke() {
  scene().unscheduleAll(*this);
}
bool Component::isInvoking(const std::string& name) const {
  return scene().isScheduled(*this, name);
}

void Component::startSequence(Sequence seq) {
  scene().addSequence(*this, std::move(seq));
}
void Component::startIdleSequence(Sequence seq) {
  // The true marks the sequence as idle; startSequence() leaves that argument at its default.
  scene().addSequence(*this, std::move(seq), true);
}
void Component::stopAllSequences() {
  scene().stopSequences(*this);
}

}  // namespace tw
