/*
 * Keeps an ordered list of open modes and lets the last one decide which back action runs and
 * which objects take taps. Changes to the list notify onChange after they are made, and calls that
 * alter nothing stay silent. Back actions and tap ties are kept apart from the list, so they
 * outlast a mode being closed and apply again when it reopens.
 */
#include "platform/ModeStack.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace tw {

void ModeStack::open(const std::string& mode) {
  if (isOpen(mode)) return;
  stack_.push_back(mode);
  changed();
}

void ModeStack::close(const std::string& mode) {
  auto it = std::find(stack_.rbegin(), stack_.rend(), mode);
  if (it == stack_.rend()) return;
  // base() of a reverse iterator points one past its element, so stepping on by one first yields
  // the forward iterator to the match itself.
  stack_.erase(std::next(it).base());
  changed();
}

void ModeStack::clear() {
  if (stack_.empty()) return;
  stack_.clear();
  changed();
}

bool ModeStack::isOpen(const std::string& mode) const {
  return std::find(stack_.begin(), stack_.end(), mode) != stack_.end();
}

std::string ModeStack::top() const {
  return stack_.empty() ? std::string() : stack_.back();
}

void ModeStack::onBack(const std::string& mode, std::weak_ptr<Life> owner,
                       std::function<void()> action) {
  std::erase_if(backActions_, [&](const BackAction& b) { return b.mode == mode; });
  backActions_.push_back({mode, std::move(owner), std::move(action)});
}

bool ModeStack::back() {
  const std::string mode = top();
  for (const BackAction& b : backActions_) {
    if (b.mode != mode) continue;
    auto life = b.owner.lock();
    // When the owner is gone the press is swallowed; no mode further down gets it.
    if (!life || life->dead) return false;
    // A copy: the action may register or replace actions while it runs.
    auto action = b.action;
    action();
    return true;
  }
  return false;
}

void ModeStack::takesTaps(GameObject* root, std::vector<std::string> modes) {
  if (!root) return;
  tapOwners_.push_back({root, std::move(modes)});
}

bool ModeStack::acceptsPress(const GameObject& object) const {
  const std::string mode = top();
  // The nearest tied object up the hierarchy decides.
  for (const GameObject* o = &object; o; o = o->transform().parent()) {
    // If one root was tied more than once, its first registration decides.
    for (const TapOwner& t : tapOwners_)
      if (t.root.get() == o)
        return std::find(t.modes.begin(), t.modes.end(), mode) != t.modes.end();
  }
  return true;
}

void ModeStack::changed() {
  if (onChange) onChange();
}

}  // namespace tw
