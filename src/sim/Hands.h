// What a simulated player's hands do on the real game screen: taps through the real hit test,
// a touch on the middle of the screen, and frames stepped until something holds. Every frame
// it runs is followed by `afterFrame` (the run's bookkeeping).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tw {
class Engine;
class GameObject;
}  // namespace tw

namespace tw::sim {

class Hands {
 public:
  // Frames of 1/30 s, a common phone's rate (the game's own waits all run, in fewer frames).
  static constexpr int kFps = 30;
  static constexpr float kFrame = 1.0f / float(kFps);

  explicit Hands(Engine& engine);

  Engine& engine() { return engine_; }
  // One frame of kFrame, then afterFrame.
  void step();
  // A choice was carried out now; the next one waits `frames` frames.
  void acted(int frames = 2);
  std::uint64_t lastAction() const { return lastAction_; }
  bool mayChoose() const;
  // Marks the run as still busy (a video plays on its own), so it is not taken for stuck.
  void busy() { lastAction_ = frameNow(); }

  // A tap on `o` where a press reaches it. With `offScreenOk`, an object scrolled off the
  // screen (a map node) gets the press and release a tap there would deliver, if its mode
  // takes taps now. False when no tap could be made.
  bool tap(GameObject* o, bool offScreenOk = false);
  // The first active object of that name with an enabled collider, as the driver's `tap`.
  GameObject* named(const std::string& name);
  bool tapNamed(const std::string& name) { return tap(named(name)); }
  // A press and release on the middle of the screen (the overlays that "a touch" closes).
  void touchScreen();

  // Steps frames until `done` holds, at most `seconds` of play; whether it holds then.
  template <class Done>
  bool waitFor(Done done, float seconds) {
    const std::uint64_t until = frameNow() + std::uint64_t(seconds * kFps);
    while (!stopped() && frameNow() < until) {
      if (done()) return true;
      step();
    }
    return done();
  }

  std::function<void()> afterFrame;
  std::function<bool()> stopped = [] { return false; };
  // TW_SIM_TRACE set: each tap is a line on standard error, `describe` telling the moment.
  std::function<std::string()> describe;

 private:
  std::uint64_t frameNow() const;
  void trace(const std::string& what);

  Engine& engine_;
  std::uint64_t lastAction_ = 0, nextChoice_ = 0;
  const bool trace_;
};

}  // namespace tw::sim
