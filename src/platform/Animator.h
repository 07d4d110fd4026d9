// Animations with named states: each state is a clip with a length, looping or not, key-frame
// tracks (position, scale, rotation, tint, active, sprite frame) on the object or a child, and
// events bound to calls at times. Parameters (int, float, bool, trigger) drive transitions.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace tw {

enum class AnimProperty {
  PosX,
  PosY,
  ScaleX,
  ScaleY,
  Rotation,
  TintR,
  TintG,
  TintB,
  TintA,
  Active,
  SpriteFrame
};

struct AnimKey {
  float time;
  float value;
};

struct AnimTrack {
  std::string target;  // "" = the animator's object, else a child path "Body/Arm"
  AnimProperty property;
  std::vector<AnimKey> keys;        // sorted by time; values interpolate linearly
  std::vector<std::string> frames;  // SpriteFrame: key value indexes this list
  bool stepped = false;             // hold each key's value until the next key
};

struct AnimEvent {
  float time;
  std::function<void()> call;
};

struct AnimClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;
};

struct AnimTransition {
  enum class When {
    Trigger,
    BoolIs,
    IntEquals,
    IntGreater,
    IntLess,
    FloatGreater,
    FloatLess,
    Finished
  };
  std::string from;  // "" = any state
  std::string to;
  When when = When::Trigger;
  std::string parameter;
  float threshold = 0;  // bool: nonzero is true
  float exitTime = -1;  // normalised time the state must reach first; -1 none
};

class Animator : public Component {
 public:
  void addClip(AnimClip clip);
  void addTransition(AnimTransition t);
  bool hasState(const std::string& name) const { return clips_.count(name) > 0; }
  // Starts a state at a normalised time (0 start, 1 end); unknown states are logged.
  void play(const std::string& state, float normalizedTime = 0);
  const std::string& currentState() const { return state_; }
  float normalizedTime() const;  // of the current pass, 0..1
  int loopsCompleted() const { return loops_; }
  float speed = 1;
  // Every state is part of an idle loop (a figure that breathes, and now and then blinks or
  // waves): it moves the screen no more than a looping clip does.
  bool idleLoop = false;

  void setTrigger(const std::string& p) { triggers_[p] = true; }
  void resetTrigger(const std::string& p) { triggers_.erase(p); }
  void setBool(const std::string& p, bool v) { floats_[p] = v ? 1.0f : 0.0f; }
  void setInteger(const std::string& p, int v) { floats_[p] = float(v); }
  void setFloat(const std::string& p, float v) { floats_[p] = v; }
  bool getBool(const std::string& p) const { return value(p) != 0; }
  int getInteger(const std::string& p) const { return int(value(p)); }
  float getFloat(const std::string& p) const { return value(p); }

  // The first state added plays when the animator starts, unless play() was called.
  void start() override;
  void update(float dt) override;
  // The sprite frames its clips can show.
  void artAhead(std::vector<std::string>& names) const override;
  // Applies the current pose without advancing time.
  void sample();

 private:
  float value(const std::string& p) const {
    auto it = floats_.find(p);
    return it == floats_.end() ? 0.0f : it->second;
  }
  void fire(const AnimClip& c, float from, float to, bool includeFrom);
  void checkTransitions();
  static bool moves(const AnimClip& c);  // some track takes more than one value
  void apply(const AnimClip& c, float t);

  std::map<std::string, AnimClip> clips_;
  std::string firstState_;
  std::vector<AnimTransition> transitions_;
  std::map<std::string, float> floats_;
  std::map<std::string, bool> triggers_;
  std::string state_;
  float time_ = 0;
  int loops_ = 0;
  bool fresh_ = false;  // events at the start time of a new pass may fire
};

}  // namespace tw
