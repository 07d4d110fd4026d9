// A map node, one per room tile of the level's layout. Hidden nodes show an unknown mark;
// nodes near a reached place are revealed and show what they hold. A tap on a revealed node
// walks the hero there and, after the transition, opens the node's battle, chance island,
// shop or gem pickup through the run.
#pragma once

#include <string>
#include <vector>

#include "map/MapHost.h"
#include "map/NodeSpriteData.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class Animator;
class ParticleEmitter;
class SpriteRenderer;
class TextLabel;
}  // namespace tw
class LevelGenerator;

class NodeBehavior : public tw::Component, public tw::StateSource {
 public:
  std::string nodeType = "enemy";  // "start", "enemy", "gamble", "gem", "shop", "boss", "clear"
  bool revealed = false;           // shows its content and can be tapped
  bool cleared = false;            // has been visited
  tw::ObjectRef NodeArt;
  int columnNumber = 0;  // handed to the battle as its node number; nothing sets it
  float revealDistance = 1.1f;
  float randomizationX = 0, randomizationY = 0;
  tw::Ref<tw::TextLabel> myText;
  bool isBoss = false;
  tw::Ref<MapHost> theGameScript;
  tw::Ref<LevelGenerator> levelGenScript;
  std::vector<NodeSpriteData> worldSprites;  // by environment number
  int world = 0;
  tw::Ref<tw::SpriteRenderer> theNodeArt;
  tw::Ref<tw::SpriteRenderer> shadow;
  tw::ObjectRef characterHolder;  // where the enemy figure and the hero stand
  tw::ObjectRef theCharacter;     // the enemy figure of a battle node
  tw::Ref<tw::SpriteRenderer> icon;
  tw::Color revealedColor{255, 255, 255, 255}, hiddenColor{120, 130, 160, 255};
  std::string enemyType;
  // The enemy its stored layout gave this node; empty for a new map or a layout stored
  // without it, and then setUp rolls one.
  std::string storedEnemyType;
  tw::Ref<tw::Animator> myAnimator;  // idle bob, state "Node1"
  tw::ObjectRef unknownIcon, gemIcon, gambleIcon, healIcon, shopIcon;
  std::string transition;  // template of the effect shown when the node's content opens
  int nodeNumber = 0;      // the room's identity
  tw::Ref<tw::ParticleEmitter> revealEffect;

  // Walk and transition timings of a visit.
  static constexpr float kWalkSeconds = 1.0f, kTransitionAt = 1.26f, kFinishAt = 1.51f;
  // How far beside a node's figure the hero stops, world units.
  static constexpr float kBesideFigure = 0.3f;
  // How far under a node's centre the hero stands on it.
  static constexpr float kHeroBelow = 0.1f;
  static constexpr float kRevealDelay = 0.75f;

  void start() override;
  void onPress() override;

  // Called once by the generator; `type` is the kind text, the environment is not used.
  void setUp(const std::string& environment, const std::string& type);
  void setAsStart();
  void handleClearNodes();
  // Reveals every node within revealDistance of this one (itself included) after 0.75 s.
  void checkNearbyNodes();
  void delayedReveal(float delay);
  void nodeRevealed();
  // The visit: the hero walks here, the transition plays, the content opens.
  void nodeVisited();
  void playTransition();
  void finishNodeVisit();
  void StartBattle();

  // The enemy type a roll of 1 to 8 names ("" for any other value).
  static std::string enemyTypeFor(int v);
  // The world boss of an environment number (world - 1 modulo 8).
  static std::string worldBossFor(int environment);
  // The figure template of an enemy type: tier 0 normal, 1 level boss, 2 world boss; ""
  // for a type that has no figure.
  static std::string enemyTemplate(const std::string& type, int tier);

  TW_STATE(NodeBehavior, nodeNumber, nodeType, revealed, cleared, isBoss, enemyType, world,
           columnNumber, revealDistance, theCharacter)

 private:
  MapHost* host() const { return theGameScript.get(); }
  void setShown(const tw::ObjectRef& o, bool on);
  void tintArt(tw::Color c);
  void emptyText();
};
