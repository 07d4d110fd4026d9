/*
 * Plays keyframed clips on an object and its children, one state at a time. play selects a clip
 * and shows its pose at once; each update then advances the time, fires the events passed, applies
 * the pose and checks the transitions, which may call play again. Events can also call play, so
 * update compares the state name after firing and stops if it has changed. Parameters and triggers
 * only matter when transitions are checked.
 */
#include "platform/Animator.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"

namespace tw {

// The first clip added becomes the state that start falls back to. Keys are sorted by time because
// sampleTrack walks them in ascending order. A later clip of the same name replaces the earlier
// one.
void Animator::addClip(AnimClip clip) {
  if (firstState_.empty()) firstState_ = clip.name;
  for (auto& t : clip.tracks)
    std::sort(t.keys.begin(), t.keys.end(),
              [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
  std::string name = clip.name;
  clips_[name] = std::move(clip);
}

void Animator::addTransition(AnimTransition t) {
  transitions_.push_back(std::move(t));
}

void Animator::play(const std::string& s, float normalizedTime) {
  auto it = clips_.find(s);
  if (it == clips_.end()) {
    tw::log::warn("Animator on \"{}\" has no state \"{}\"", gameObject().name, s);
    return;
  }
  if (idleLoop)
    engine().activity().idle();
  else
    engine().activity().motion("animation");
  state_ = s;
  time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * it->second.length;
  loops_ = 0;
  fresh_ = true;
  apply(it->second, time_);
}

// A looping clip is wrapped before transitions are checked, so it stays below 1 there and does not
// count as finished. A clip without length reports 0.
float Animator::normalizedTime() const {
  auto it = clips_.find(state_);
  if (it == clips_.end() || it->second.length <= 0) return 0;
  return std::min(1.0f, time_ / it->second.length);
}

void Animator::start() {
  // A state chosen before start runs, with its time offset, is kept.
  if (state_.empty() && !firstState_.empty()) play(firstState_);
}

void Animator::fire(const AnimClip& c, float from, float to, bool includeFrom) {
  // Copy the calls first: an event may play another state.
  std::vector<std::function<void()>> due;
  for (auto& e : c.events)
    if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) due.push_back(e.call);
  for (auto& f : due)
    if (f) f();
}

void Animator::update(float dt) {
  auto it = clips_.find(state_);
  if (it == clips_.end()) return;
  const AnimClip& c = it->second;
  const std::string playing = state_;
  float prev = time_;
  bool includeFrom = fresh_;
  fresh_ = false;
  time_ += dt * speed;
  // A loop is an idle animation (at rest when nothing in it moves); a one-off pass is motion
  // until its last pose is shown.
  if ((c.loop && c.length > 0) || idleLoop) {
    if (dt * speed != 0 && moves(c)) engine().activity().idle();
  } else if (prev < c.length || includeFrom) {
    engine().activity().motion("animation");
  }
  if (c.loop && c.length > 0) {
    // One long step may pass the end several times. With length 1, time 0.9 and a step of 0.3,
    // events in 0.9 to 1.0 fire, the time wraps to 0.2, and events from 0 to 0.2 follow, 0
    // included.
    while (time_ >= c.length) {
      fire(c, prev, c.length, includeFrom);
      // time_ now belongs to the state the event started, so it must not be wrapped by this clip's
      // length.
      if (state_ != playing) return;
      time_ -= c.length;
      prev = 0;
      includeFrom = true;
      ++loops_;
    }
    fire(c, prev, time_, includeFrom);
  } else {
    float end = std::min(time_, c.length);
    // Clamped before the events: one of them may start another state from its beginning.
    time_ = end;
    // After the end has been reached no event fires again, but the last pose is still applied and
    // transitions are still checked.
    if (prev < c.length || includeFrom) fire(c, prev, end, includeFrom);
  }
  if (state_ != playing) return;
  apply(c, time_);
  checkTransitions();
}

void Animator::sample() {
  auto it = clips_.find(state_);
  if (it != clips_.end()) apply(it->second, time_);
}

// Transitions are tried in the order they were added, and the first that passes wins. A negative
// exitTime means no waiting.
void Animator::checkTransitions() {
  float nt = normalizedTime();
  for (auto& t : transitions_) {
    if (!t.from.empty() && t.from != state_) continue;
    // A transition from any state into the current one would restart it on every update while its
    // condition holds; only a trigger may do that, as it is used up.
    if (t.to == state_ && t.from.empty() && t.when != AnimTransition::When::Trigger) continue;
    if (t.exitTime >= 0 && nt < t.exitTime) continue;
    bool go = false;
    switch (t.when) {
      case AnimTransition::When::Trigger:
        go = triggers_.count(t.parameter) > 0;
        // A trigger is consumed only here, so one set before the exit time waits for it.
        if (go) triggers_.erase(t.parameter);
        break;
      case AnimTransition::When::BoolIs:
        go = (value(t.parameter) != 0) == (t.threshold != 0);
        break;
      case AnimTransition::When::IntEquals:
        go = int(value(t.parameter)) == int(t.threshold);
        break;
      case AnimTransition::When::IntGreater:
      case AnimTransition::When::FloatGreater:
        go = value(t.parameter) > t.threshold;
        break;
      case AnimTransition::When::IntLess:
      case AnimTransition::When::FloatLess:
        go = value(t.parameter) < t.threshold;
        break;
      case AnimTransition::When::Finished:
        go = nt >= 1.0f;
        break;
    }
    if (go) {
      play(t.to);
      return;
    }
  }
}

// True if a track has a key that differs from its first one; update uses it to tell a loop at rest
// from a moving one.
bool Animator::moves(const AnimClip& c) {
  for (const AnimTrack& t : c.tracks)
    for (const AnimKey& k : t.keys)
      if (k.value != t.keys.front().value) return true;
  return false;
}

namespace {
// Times outside the keys hold the first or last value. Between a key of 0 at 0 s and one of 10 at
// 2 s, time 0.5 gives 2.5, or 0 on a stepped track.
float sampleTrack(const AnimTrack& t, float time) {
  const auto& k = t.keys;
  if (k.empty()) return 0;
  if (time <= k.front().time) return k.front().value;
  if (time >= k.back().time) return k.back().value;
  for (std::size_t i = 1; i < k.size(); ++i)
    if (time < k[i].time) {
      if (t.stepped) return k[i - 1].value;
      float span = k[i].time - k[i - 1].time;
      float f = span > 0 ? (time - k[i - 1].time) / span : 1;
      return k[i - 1].value + (k[i].value - k[i - 1].value) * f;
    }
  return k.back().value;
}
// Rounds to the nearest step: 0.5 becomes 128.
std::uint8_t byte(float v) {
  return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

void Animator::apply(const AnimClip& c, float time) {
  for (auto& t : c.tracks) {
    // An empty target means the animator's own object; a track whose child is not found is
    // skipped.
    GameObject* o = t.target.empty() ? &gameObject() : gameObject().findChild(t.target);
    if (!o || t.keys.empty()) continue;
    float v = sampleTrack(t, time);
    Transform& tr = o->transform();
    switch (t.property) {
      case AnimProperty::PosX:
        tr.localPosition.x = v;
        break;
      case AnimProperty::PosY:
        tr.localPosition.y = v;
        break;
      case AnimProperty::ScaleX:
        tr.localScale.x = v;
        break;
      case AnimProperty::ScaleY:
        tr.localScale.y = v;
        break;
      case AnimProperty::Rotation:
        tr.localRotation = v;
        break;
      case AnimProperty::Active:
        o->setActive(v >= 0.5f);
        break;
      case AnimProperty::SpriteFrame:
        if (auto* s = o->getComponent<SpriteRenderer>(); s && !t.frames.empty()) {
          // The fraction is cut off, so 2.9 still shows frame 2, and the index is held inside the
          // frame list.
          int i = std::clamp(int(v), 0, int(t.frames.size()) - 1);
          s->sprite = t.frames[i];
        }
        break;
      default:
        // Sprites take all four colour channels; a text label, used when there is no sprite,
        // follows only alpha.
        if (auto* s = o->getComponent<SpriteRenderer>()) {
          if (t.property == AnimProperty::TintR) s->color.r = byte(v);
          if (t.property == AnimProperty::TintG) s->color.g = byte(v);
          if (t.property == AnimProperty::TintB) s->color.b = byte(v);
          if (t.property == AnimProperty::TintA) s->color.a = byte(v);
        } else if (auto* l = o->getComponent<TextLabel>(); l && t.property == AnimProperty::TintA) {
          l->color.a = byte(v);
        }
        break;
    }
  }
}

// Appends the frames of all clips, not just the current one; a name used twice is listed twice.
void Animator::artAhead(std::vector<std::string>& names) const {
  for (const auto& [_, clip] : clips_)
    for (const AnimTrack& t : clip.tracks)
      if (t.property == AnimProperty::SpriteFrame)
        for (const std::string& f : t.frames)
          if (!f.empty()) names.push_back(f);
}

}  // namespace tw
