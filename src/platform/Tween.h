// Value tweens on objects: move, scale, scale of one axis, rotate, a value callback and a
// delayed call, with named easing curves (from libtweeny). A tween whose object is gone ends
// quietly; leftover time of a finished tween is not lost by its onComplete chain.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace tw {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce
};

// Eased progress for t in [0, 1].
float ease(Ease e, float t);
// "easeOutQuad", "easeInOutQuint", "linear", ... as named in tweening libraries.
std::optional<Ease> easeByName(std::string_view name);

using TweenId = std::uint64_t;

struct TweenOptions {
  Ease ease = Ease::Linear;
  float delay = 0;
  bool local = true;  // move in the parent's space (else world space)
  std::function<void()> onComplete;
};

inline TweenOptions eased(Ease e, float delay = 0, std::function<void()> onComplete = {}) {
  TweenOptions o;
  o.ease = e;
  o.delay = delay;
  o.onComplete = std::move(onComplete);
  return o;
}

class Tweens {
 public:
  TweenId move(GameObject& obj, Vec3 to, float time, TweenOptions o = {});
  TweenId scale(GameObject& obj, Vec3 to, float time, TweenOptions o = {});
  TweenId scaleX(GameObject& obj, float to, float time, TweenOptions o = {});
  TweenId scaleY(GameObject& obj, float to, float time, TweenOptions o = {});
  TweenId rotate(GameObject& obj, float toDegrees, float time, TweenOptions o = {});
  TweenId value(GameObject& owner, float from, float to, float time,
                std::function<void(float)> onValue, TweenOptions o = {});
  TweenId delayedCall(GameObject& owner, float delay, std::function<void()> fn);

  void cancel(TweenId id);
  void cancelAll(GameObject& obj);
  bool isTweening(const GameObject& obj) const;
  std::size_t count() const { return list_.size(); }

  // Advances every tween present when the pass begins; ones added during it start next frame.
  void tick(float dt);
  void clear() { list_.clear(); }

 private:
  enum class Kind { Move, Scale, ScaleX, ScaleY, Rotate, Value, Call };
  struct Entry {
    TweenId id;
    Kind kind;
    ObjectRef target;
    const GameObject* raw;
    Vec3 from, to;
    float time, elapsed = 0;
    TweenOptions opt;
    std::function<void(float)> onValue;
    bool started = false, cancelled = false;
  };
  TweenId add(Entry e);
  void apply(Entry& e, float k);
  std::vector<Entry> list_;
  TweenId next_ = 1;
};

}  // namespace tw
