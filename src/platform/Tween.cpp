/*
 * Keeps a list of timed changes to objects and moves them forward on each tick(). The public
 * starters fill an Entry and hand it to add(). tick() then runs down the delay, turns elapsed time
 * into a fraction through ease(), and lets apply() write the blended value to the object or pass
 * it to a callback. Entries that end or are cancelled are just marked, and erased once the pass is
 * over, so cancelling from a callback does not shift the positions tick() is walking.
 */
#include "platform/Tween.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <string>

namespace tw {

namespace {

// The end points are the floats 0 and 1, so the curve comes back as a fraction that apply() can
// blend with.
template <class E>
float run(float t) {
  return E::run(t, 0.0f, 1.0f);
}

struct Named {
  const char* name;
  Ease e;
};
// A new curve needs a row here as well as a case in ease(): without the row easeByName() finds
// nothing, and without the case the curve runs as linear.
constexpr Named kNames[] = {
    {"linear", Ease::Linear},
    {"easeInQuad", Ease::InQuad},
    {"easeOutQuad", Ease::OutQuad},
    {"easeInOutQuad", Ease::InOutQuad},
    {"easeInCubic", Ease::InCubic},
    {"easeOutCubic", Ease::OutCubic},
    {"easeInOutCubic", Ease::InOutCubic},
    {"easeInQuart", Ease::InQuart},
    {"easeOutQuart", Ease::OutQuart},
    {"easeInOutQuart", Ease::InOutQuart},
    {"easeInQuint", Ease::InQuint},
    {"easeOutQuint", Ease::OutQuint},
    {"easeInOutQuint", Ease::InOutQuint},
    {"easeInSine", Ease::InSine},
    {"easeOutSine", Ease::OutSine},
    {"easeInOutSine", Ease::InOutSine},
    {"easeInExpo", Ease::InExpo},
    {"easeOutExpo", Ease::OutExpo},
    {"easeInOutExpo", Ease::InOutExpo},
    {"easeInCirc", Ease::InCirc},
    {"easeOutCirc", Ease::OutCirc},
    {"easeInOutCirc", Ease::InOutCirc},
    {"easeInBack", Ease::InBack},
    {"easeOutBack", Ease::OutBack},
    {"easeInOutBack", Ease::InOutBack},
    {"easeInElastic", Ease::InElastic},
    {"easeOutElastic", Ease::OutElastic},
    {"easeInOutElastic", Ease::InOutElastic},
    {"easeInBounce", Ease::InBounce},
    {"easeOutBounce", Ease::OutBounce},
    {"easeInOutBounce", Ease::InOutBounce},
};

}  // namespace

float ease(Ease e, float t) {
  using E = tweeny::easing;
  // A time outside the range reads as its nearer end, so 1.3 gives the curve's value at 1.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (e) {
    case Ease::Linear:
      return run<E::linearEasing>(t);
    case Ease::InQuad:
      return run<E::quadraticInEasing>(t);
    case Ease::OutQuad:
      return run<E::quadraticOutEasing>(t);
    case Ease::InOutQuad:
      return run<E::quadraticInOutEasing>(t);
    case Ease::InCubic:
      return run<E::cubicInEasing>(t);
    case Ease::OutCubic:
      return run<E::cubicOutEasing>(t);
    case Ease::InOutCubic:
      return run<E::cubicInOutEasing>(t);
    case Ease::InQuart:
      return run<E::quarticInEasing>(t);
    case Ease::OutQuart:
      return run<E::quarticOutEasing>(t);
    case Ease::InOutQuart:
      return run<E::quarticInOutEasing>(t);
    case Ease::InQuint:
      return run<E::quinticInEasing>(t);
    case Ease::OutQuint:
      return run<E::quinticOutEasing>(t);
    case Ease::InOutQuint:
      return run<E::quinticInOutEasing>(t);
    case Ease::InSine:
      return run<E::sinusoidalInEasing>(t);
    case Ease::OutSine:
      return run<E::sinusoidalOutEasing>(t);
    case Ease::InOutSine:
      return run<E::sinusoidalInOutEasing>(t);
    case Ease::InExpo:
      return run<E::exponentialInEasing>(t);
    case Ease::OutExpo:
      return run<E::exponentialOutEasing>(t);
    case Ease::InOutExpo:
      return run<E::exponentialInOutEasing>(t);
    case Ease::InCirc:
      return run<E::circularInEasing>(t);
    case Ease::OutCirc:
      return run<E::circularOutEasing>(t);
    case Ease::InOutCirc:
      return run<E::circularInOutEasing>(t);
    case Ease::InBack:
      return run<E::backInEasing>(t);
    case Ease::OutBack:
      return run<E::backOutEasing>(t);
    case Ease::InOutBack:
      return run<E::backInOutEasing>(t);
    case Ease::InElastic:
      return run<E::elasticInEasing>(t);
    case Ease::OutElastic:
      return run<E::elasticOutEasing>(t);
    case Ease::InOutElastic:
      return run<E::elasticInOutEasing>(t);
    case Ease::InBounce:
      return run<E::bounceInEasing>(t);
    case Ease::OutBounce:
      return run<E::bounceOutEasing>(t);
    case Ease::InOutBounce:
      return run<E::bounceInOutEasing>(t);
  }
  return t;
}

std::optional<Ease> easeByName(std::string_view name) {
  for (auto& n : kNames)
    if (name == n.name) return n.e;
  return std::nullopt;
}

TweenId Tweens::add(Entry e) {
  // Ids count up from 1 and replace the 0 the starters put in.
  e.id = next_++;
  list_.push_back(std::move(e));
  return list_.back().id;
}

TweenId Tweens::move(GameObject& obj, Vec3 to, float time, TweenOptions o) {
  // The start is left empty, as apply() reads it on the first step. The object goes in twice: as a
  // reference that tells when it is gone, and as a plain address used for comparing.
  return add({0, Kind::Move, &obj, &obj, {}, to, time, 0, std::move(o), {}});
}
TweenId Tweens::scale(GameObject& obj, Vec3 to, float time, TweenOptions o) {
  return add({0, Kind::Scale, &obj, &obj, {}, to, time, 0, std::move(o), {}});
}
TweenId Tweens::scaleX(GameObject& obj, float to, float time, TweenOptions o) {
  return add({0, Kind::ScaleX, &obj, &obj, {}, {to, 0, 0}, time, 0, std::move(o), {}});
}
TweenId Tweens::scaleY(GameObject& obj, float to, float time, TweenOptions o) {
  return add({0, Kind::ScaleY, &obj, &obj, {}, {0, to, 0}, time, 0, std::move(o), {}});
}
TweenId Tweens::rotate(GameObject& obj, float to, float time, TweenOptions o) {
  // The angle is blended as a plain number, with no short way round: from 350 to 10 it runs back
  // down through 180.
  return add({0, Kind::Rotate, &obj, &obj, {}, {to, 0, 0}, time, 0, std::move(o), {}});
}
TweenId Tweens::value(GameObject& owner, float from, float to, float time,
                      std::function<void(float)> onValue, TweenOptions o) {
  Entry e{0,          Kind::Value, &owner, &owner,       {from, 0, 0},
          {to, 0, 0}, time,        0,      std::move(o), std::move(onValue)};
  e.started = true;  // the start value is given, not read
  return add(std::move(e));
}
// A call is a tween of zero length whose work sits in onComplete. It fires in the tick that uses
// up the delay, and is dropped if the owner is gone by then.
TweenId Tweens::delayedCall(GameObject& owner, float delay, std::function<void()> fn) {
  TweenOptions o;
  o.delay = delay;
  o.onComplete = std::move(fn);
  return add({0, Kind::Call, &owner, &owner, {}, {}, 0, 0, std::move(o), {}});
}

// A tween cancelled between ticks stops where it is, without its onComplete. count() still
// includes it until the next tick() ends.
void Tweens::cancel(TweenId id) {
  for (auto& e : list_)
    if (e.id == id) e.cancelled = true;
}
// This also stops value tweens and delayed calls the object owns, since they carry its address
// too.
void Tweens::cancelAll(GameObject& obj) {
  for (auto& e : list_)
    if (e.raw == &obj) e.cancelled = true;
}
bool Tweens::isTweening(const GameObject& obj) const {
  for (auto& e : list_)
    if (e.raw == &obj && !e.cancelled) return true;
  return false;
}

void Tweens::apply(Entry& e, float k) {
  GameObject* g = e.target.get();
  if (!g) return;
  Transform& t = g->transform();
  // The start is read now, not when the tween was made, so a delayed tween sets out from wherever
  // the object has got to. Made at x = 0 with the object at x = 3 when the delay ends, it runs
  // from 3.
  if (!e.started) {
    e.started = true;
    switch (e.kind) {
      case Kind::Move:
        // The start must be in the same space as the write below, or a child of a moved parent
        // would jump on the first step.
        e.from = e.opt.local ? t.localPosition : t.position();
        break;
      case Kind::Scale:
        e.from = t.localScale;
        break;
      case Kind::ScaleX:
        e.from = {t.localScale.x, 0, 0};
        break;
      case Kind::ScaleY:
        e.from = {0, t.localScale.y, 0};
        break;
      case Kind::Rotate:
        e.from = {t.localRotation, 0, 0};
        break;
      default:
        break;
    }
  }
  // k is not held to 0..1, because back and elastic curves overshoot: from 10 to 20, k = 1.1 gives
  // 21.
  auto mix = [&](float a, float b) { return a + (b - a) * k; };
  switch (e.kind) {
    case Kind::Move: {
      Vec3 p{mix(e.from.x, e.to.x), mix(e.from.y, e.to.y), mix(e.from.z, e.to.z)};
      if (e.opt.local)
        t.localPosition = p;
      else
        t.setPosition(p);
      break;
    }
    case Kind::Scale:
      t.localScale = {mix(e.from.x, e.to.x), mix(e.from.y, e.to.y), mix(e.from.z, e.to.z)};
      break;
    case Kind::ScaleX:
      // The other axes are left alone, so a scaleY tween can run on the same object at the same
      // time.
      t.localScale.x = mix(e.from.x, e.to.x);
      break;
    case Kind::ScaleY:
      t.localScale.y = mix(e.from.y, e.to.y);
      break;
    case Kind::Rotate:
      t.localRotation = mix(e.from.x, e.to.x);
      break;
    case Kind::Value:
      if (e.onValue) e.onValue(mix(e.from.x, e.to.x));
      break;
    case Kind::Call:
      break;
  }
}

void Tweens::tick(float dt) {
  // The count is fixed up front because onComplete may add tweens. Those land past n and wait for
  // the next pass.
  const std::size_t n = list_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (list_[i].cancelled) continue;
    if (!list_[i].target) {
      list_[i].cancelled = true;
      continue;
    }
    float step = dt;
    if (list_[i].opt.delay > 0) {
      list_[i].opt.delay -= step;
      if (list_[i].opt.delay > 0) continue;
      // With 0.1 of delay left and dt = 0.25, the delay reaches -0.15 and the tween's first step
      // is 0.15.
      step = -list_[i].opt.delay;  // the part of the frame after the delay ran out
      list_[i].opt.delay = 0;
    }
    list_[i].elapsed += step;
    // Testing this before the division lets a tween of zero time finish without dividing by zero.
    // A finished tween also skips the curve and takes k = 1, so it ends on its target.
    bool finished = list_[i].elapsed >= list_[i].time;
    float k = finished ? 1.0f : ease(list_[i].opt.ease, list_[i].elapsed / list_[i].time);
    apply(list_[i], k);
    if (finished) {
      // Marked before the callback runs, so isTweening() asked from onComplete no longer counts
      // this tween.
      list_[i].cancelled = true;
      auto done = std::move(list_[i].opt.onComplete);  // may add tweens: list_ can grow
      // The target is tested again because onValue, run by apply(), may have removed the object.
      if (done && list_[i].target) done();
    }
  }
  std::erase_if(list_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace tw
