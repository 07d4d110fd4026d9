// The map node created by the level generator, one per room tile: the island, the place the
// figures stand on, the marks over it, the reveal burst, and the node's idle bob.
#include <string>

#include "map/GemNodeAnimation.h"
#include "map/NodeBehavior.h"
#include "platform/Animator.h"
#include "platform/Graphics.h"
#include "platform/Registry.h"
#include "screens/Build.h"
#include "screens/GameplayLayers.h"
#include "screens/NodeArt.h"
#include "screens/Screens.h"

namespace {

constexpr int kEnvironments = 8;
constexpr float kMarkY = 0.34f;  // marks float over the figure

// Builds one entry per environment from 0 to 7, pairing the sprite set's name with its filled
// list. Entries are pushed in environment order, so environment 5 sits at index 5; changing the
// order or the count would break a lookup by number.
std::vector<NodeSpriteData> nodeSprites() {
  std::vector<NodeSpriteData> sets;
  for (int e = 0; e < kEnvironments; ++e) sets.push_back({nodeSpritesName(e), fillNodeSprites(e)});
  return sets;
}

// All marks share one spot and one draw order, and each starts inactive. Showing a mark therefore
// means activating it, and two active at once would overlap.
tw::GameObject* mark(tw::Engine& e, tw::GameObject* parent, const std::string& name,
                     const std::string& art) {
  auto* o = build::object(e, name, {0, kMarkY, 0}, parent);
  build::sprite(o, art, "Characters", 10);
  o->setActive(false);
  return o;
}

// The gem mark pops, throws its gems and goes away when collected.
void gemCollect(tw::GameObject* gem) {
  auto* burst = gem->addComponent<tw::ParticleEmitter>();
  burst->sprite = kRevealSpark;
  burst->sortingLayer = "Effects";
  burst->startColor = {120, 230, 255, 255};
  burst->endColor = {120, 230, 255, 0};
  burst->speedMin = 0.5f;
  burst->speedMax = 1.1f;
  burst->gravity = {0, -1.5f};
  auto* anim = gem->addComponent<GemNodeAnimation>();
  anim->gemParticles = burst;
  auto* a = gem->addComponent<tw::Animator>();
  // Without tracks or events this clip moves nothing, so the gem keeps its pose while it plays.
  tw::AnimClip idle{"Idle", 1, true, {}, {}};
  a->addClip(std::move(idle));
  tw::AnimClip c{"IconGemCollect", 0.5f, false, {}, {}};
  // Swells to 1.4 at 0.15 s and shrinks to nothing by 0.45 s. ScaleY below repeats the same keys
  // so the gem stays in proportion.
  c.tracks.push_back(
      {"", tw::AnimProperty::ScaleX, {{0, 1}, {0.15f, 1.4f}, {0.45f, 0}}, {}, false});
  c.tracks.push_back(
      {"", tw::AnimProperty::ScaleY, {{0, 1}, {0.15f, 1.4f}, {0.45f, 0}}, {}, false});
  // The spray is timed to the peak of the swell at 0.15 s, while the gem is still large enough to
  // seem its source.
  c.events.push_back({0.15f, [anim] { anim->EmitGemParticles(12); }});
  // Runs 0.05 s after the scale has reached zero, so the deactivation cuts off nothing visible.
  // Moving it before 0.45 s would make the gem vanish mid-shrink.
  c.events.push_back({0.5f, [anim] { anim->Deactivate(); }});
  a->addClip(std::move(c));
}

tw::GameObject* node(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "Node", {}, parent);
  o->tag = "Node";
  auto* n = o->addComponent<NodeBehavior>();
  o->addComponent<tw::BoxCollider>(tw::Vec2{0.45f, 0.42f});

  // Everything that bobs sits under "Art"; the collider stays still.
  auto* art = build::object(e, "Art", {}, o);
  n->NodeArt = art;
  auto* shadowObj = build::object(e, "Shadow", {0, -0.16f, 0}, art);
  n->shadow = build::sprite(shadowObj, "hero/shadow", "Map", 0, {255, 255, 255, 110});
  n->theNodeArt = build::sprite(build::object(e, "Island", {}, art), "", "Map", 1);
  auto* holder = build::object(e, "CharacterHolder", {0, kNodeStandY, 0}, art);
  holder->transform().localScale = {kNodeFigureScale, kNodeFigureScale, 1};
  n->characterHolder = holder;
  n->unknownIcon = mark(e, art, "Unknown", kMarkUnknown);
  n->gemIcon = mark(e, art, "Gem", kMarkGem);
  gemCollect(n->gemIcon.get());
  n->gambleIcon = mark(e, art, "Gamble", kMarkGamble);
  n->shopIcon = mark(e, art, "Shop", kMarkShop);
  n->healIcon = mark(e, art, "Heal", kMarkHeal);
  // The label hangs from the node itself and not from "Art", so it stays still with the collider
  // while the island bobs.
  n->myText = build::label(build::object(e, "Label", {0, -0.25f, 0}, o), "", 0.14f, "UI", 2);

  auto* burst = o->addComponent<tw::ParticleEmitter>();
  configureRevealBurst(*burst);
  n->revealEffect = burst;

  auto* bob = o->addComponent<tw::Animator>();
  tw::AnimClip idle{"Node1", 3, true, {}, {}};
  // The path "Art" is resolved from the node, which carries the animator, so renaming that child
  // would stop the bob. Height goes from 0 to 0.03 at 1.5 s and back to 0 at 3 s; equal ends let
  // the loop repeat without a jump.
  idle.tracks.push_back(
      {"Art", tw::AnimProperty::PosY, {{0, 0}, {1.5f, 0.03f}, {3, 0}}, {}, false});
  bob->addClip(std::move(idle));
  n->myAnimator = bob;

  n->worldSprites = nodeSprites();
  n->revealedColor = kNodeRevealedColor;
  n->hiddenColor = kNodeHiddenColor;
  n->transition = kNodeTransitionTemplate;
  return o;
}

}  // namespace

void registerNodeTemplate(tw::Engine& engine) {
  engine.templates().add("Node", node);
}
