// What the pause button and menu ask of the run. The game screen's flow controller implements
// it. The menu opens the screen's "pause" mode (see platform/ModeStack.h) over "map".
#pragma once

#include "platform/Host.h"

class AudioManager;
namespace tw {
class GameObject;
class ModeStack;
}  // namespace tw

class PauseHost : public tw::Host {
 public:
  virtual tw::ModeStack& modes() = 0;
  // The developer switch (cheatsACTIVE): the pause button wins the level instead.
  virtual bool cheatsOn() const = 0;
  virtual void battleWon(bool wasBoss, bool skipGamble) = 0;
  // The one audio cue player, or null.
  virtual AudioManager* audio() = 0;
  // The map layer, hidden behind the menu.
  virtual tw::GameObject* mapLayer() = 0;
  // The gem store is waiting for a purchase; the menu stays shut meanwhile.
  virtual bool storeWaiting() const = 0;

 protected:
  ~PauseHost() = default;
};
