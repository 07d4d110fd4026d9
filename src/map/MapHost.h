// What the map (its generator, nodes, islands and colour grade) asks of the run. The game
// screen's flow controller implements it.
#pragma once

#include <string>

#include "platform/Host.h"

class AudioManager;
class MapBehavior;
class NodeBehavior;
namespace tw {
class GameObject;
class ModeStack;
}  // namespace tw

class MapHost : public tw::Host {
 public:
  // The world's look, 0 to 7 (the run's environmentNumber).
  virtual int environment() const = 0;
  // The colour grade drawn for this level (the run's mapColor).
  virtual int colorGrade() const = 0;
  // The map screen controller that a finished layout is handed to.
  virtual MapBehavior* mapScript() = 0;

  // Where the run is: worldLevel and currentLevel.
  virtual int world() const = 0;
  virtual int level() const = 0;
  // The developer switch (cheatsACTIVE): reached nodes reveal the whole map.
  virtual bool cheatsOn() const = 0;
  // What is open on the game screen; a visit holds "travel" while the hero walks.
  virtual tw::ModeStack& modes() = 0;
  // Taps and drags on the map are refused: a visit, the inventory, the shop, the login
  // reward or the pause menu is open.
  virtual bool mapInputLocked() const = 0;
  // The gem store is open over the map.
  virtual bool gemStoreOpen() const = 0;
  // The hero's figure on the map (overworldMage), or null.
  virtual tw::GameObject* mapHero() = 0;
  // The run's own widgets (gem counter, level caption) show the current numbers.
  virtual void refreshWidgets() = 0;
  // The one audio cue player, or null.
  virtual AudioManager* audio() = 0;

  // What a visited node opens.
  virtual void battleStart(NodeBehavior* node) = 0;
  virtual void gambleStart(NodeBehavior* node, bool isBossGamble) = 0;
  virtual void shopStart(NodeBehavior* node) = 0;
  // The walk to a node has begun: the art of what it opens ("enemy", "boss", "gamble", "shop")
  // is decoded ahead while the hero walks (drawing only).
  virtual void artAheadFor(const std::string& nodeType) = 0;
  virtual void increaseGems(int amount) = 0;
  virtual void nodeVisited() = 0;
  // Events for the usage-event service.
  virtual void reportMapEvent(const char* name) = 0;

  // Showing and hiding the map: the inventory is saved and the login chest's information
  // follows the map.
  virtual void mapShown() = 0;
  virtual void mapHidden() = 0;
  // The first reveal of the chance island on the tutorial map, while the battle asked for
  // it, points at the node and begins the tutorial step "mapGamble".
  virtual void gambleNodeRevealedOnTutorialMap(tw::GameObject& node) = 0;

 protected:
  ~MapHost() = default;
};
