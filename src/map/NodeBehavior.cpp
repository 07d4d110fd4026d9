/*
 * Runs one map node from its creation to the opening of its content. setUp picks the island art
 * and, for a fight, places a hidden enemy figure; nodeRevealed later swaps the unknown mark for
 * what the node holds. A tap enters nodeVisited, which sends the hero walking and schedules
 * playTransition and finishNodeVisit, and the latter hands over to the run through MapHost.
 * nodeType steers each of these steps and becomes "clear" once the visit is done. The mode
 * "travel" is held from the tap until finishNodeVisit closes it.
 */
#include "map/NodeBehavior.h"

#include <cmath>

#include "items/SaveKeys.h"
#include "map/LevelGenerator.h"
#include "map/MapBehavior.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/ModeStack.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "presentation/AudioManager.h"

namespace {

// Enemy types by roll, 1 to 8.
const char* const kEnemyTypes[] = {"Ogre",   "Snakeman", "Golem",    "Ent",
                                   "Knight", "Zombie",   "Beholder", "Skeleton"};

bool fights(const std::string& kind) {
  return kind == "enemy" || kind == "boss";
}

}  // namespace

std::string NodeBehavior::enemyTypeFor(int v) {
  return v >= 1 && v <= 8 ? kEnemyTypes[v - 1] : "";
}

// Environment 0 and any value outside 1 to 7 take the default, Ogre.
std::string NodeBehavior::worldBossFor(int environment) {
  switch (environment) {
    case 1:
      return "Zombie";
    case 2:
      return "Knight";
    case 3:
      return "Skeleton";
    case 4:
      return "Golem";
    case 5:
      return "Ent";
    case 6:
      return "Snakeman";
    case 7:
      return "Beholder";
    default:
      return "Ogre";
  }
}

// "Golem" gives Prefabs/Enemies/Golem/Golem for tier 0, .../Golem2 for tier 1 and .../GolemBoss
// for tier 2. An empty type matches no table entry, so setUp then creates no figure.
std::string NodeBehavior::enemyTemplate(const std::string& type, int tier) {
  bool known = false;
  for (const char* t : kEnemyTypes) known = known || type == t;
  if (!known) return "";
  const char* suffix = tier == 2 ? "Boss" : tier == 1 ? "2" : "";
  return "Prefabs/Enemies/" + type + "/" + type + suffix;
}

void NodeBehavior::setShown(const tw::ObjectRef& o, bool on) {
  if (tw::GameObject* g = o.get()) g->setActive(on);
}

void NodeBehavior::tintArt(tw::Color c) {
  if (tw::SpriteRenderer* s = theNodeArt.get()) s->color = c;
}

void NodeBehavior::emptyText() {
  if (tw::TextLabel* t = myText.get()) t->text.clear();
}

void NodeBehavior::start() {
  // Each node bobs from its own point of the idle motion, so they are not in step.
  if (tw::Animator* a = myAnimator.get()) a->play("Node1", engine().random().range(0.0f, 1.0f));
}

// nodeNumber and storedEnemyType must already be set: the object's name and the choice of enemy
// read them here.
void NodeBehavior::setUp(const std::string&, const std::string& type) {
  nodeType = type;
  gameObject().name = "Node " + std::to_string(nodeNumber);
  emptyText();
  revealed = false;
  cleared = false;
  isBoss = type == "boss";
  if (tw::GameObject* g = scene().find("Game Loop")) theGameScript = tw::roleOf<MapHost>(*g);
  if (tw::GameObject* m = scene().find("MapScreen"))
    levelGenScript = m->getComponent<LevelGenerator>();
  MapHost* game = host();
  if (!game) tw::log::error("No Game Loop Found");
  world = game ? game->environment() : 0;

  auto& rng = engine().random();
  if (world >= 0 && world < int(worldSprites.size()) && !worldSprites[world].nodeSprites.empty()) {
    const auto& art = worldSprites[world].nodeSprites;
    std::size_t k = 0;
    // Element 0 is kept for the boss. With four sprites a normal node rolls 1 to 3; with a single
    // sprite it has to share element 0.
    if (!isBoss) k = art.size() > 1 ? std::size_t(rng.range(1, int(art.size()) - 1)) : 0;
    if (tw::SpriteRenderer* s = theNodeArt.get()) s->sprite = art[k];
  } else {
    tw::log::warn("Node {}: no island art for environment {}", nodeNumber, world);
  }

  if (fights(type)) {
    MapBehavior* map = game ? game->mapScript() : nullptr;
    const std::string first = map ? map->enemyType1 : "", second = map ? map->enemyType2 : "";
    const int level = game ? game->level() : 1;
    int tier = 0;
    // A stored enemy is taken as it is, without a roll, so a reloaded layout shows the same
    // figure. Only the tier is worked out again, from the level: a boss is tier 2 on level 4 and
    // tier 1 on the others.
    if (!storedEnemyType.empty()) {
      enemyType = storedEnemyType;
      if (isBoss) tier = level == 4 ? 2 : 1;
    } else {
      enemyType = rng.range(1, 2) == 1 ? first : second;
      // A boss replaces the rolled type: the world's own boss on level 4, the level's first enemy
      // type otherwise.
      if (isBoss) {
        enemyType = level == 4 ? worldBossFor(world) : first;
        tier = level == 4 ? 2 : 1;
      }
    }
    const std::string path = enemyTemplate(enemyType, tier);
    tw::GameObject* holder = characterHolder.get();
    if (!path.empty() && holder) {
      if (tw::GameObject* figure =
              engine().instantiate(path, holder->transform().position(), holder)) {
        figure->transform().localScale = {-1, 1, 1};  // facing left, towards the hero
        // The figure stays inactive until nodeRevealed shows it. nodeVisited relies on this too,
        // since it steps the hero aside only for an active figure.
        figure->setActive(false);
        theCharacter = figure;
      }
    }
  }

  tintArt(hiddenColor);
  setShown(unknownIcon, true);
}

void NodeBehavior::nodeRevealed() {
  // Several reached neighbours can each schedule a reveal of the same node; the first one wins, so
  // the particle burst plays once.
  if (revealed) return;
  if (tw::ParticleEmitter* p = revealEffect.get()) p->emit(50);
  setShown(unknownIcon, false);
  if (nodeType == "gamble") setShown(gambleIcon, true);
  if (nodeType == "shop") setShown(shopIcon, true);
  if (nodeType == "gem") setShown(gemIcon, true);
  tintArt(revealedColor);
  if (fights(nodeType)) setShown(theCharacter, true);
  emptyText();
  revealed = true;
  MapHost* game = host();
  // World 1, level 1 is the tutorial map.
  if (game && nodeType == "gamble" && game->world() == 1 && game->level() == 1)
    game->gambleNodeRevealedOnTutorialMap(gameObject());
}

// Distance is measured in the map plane, ignoring z. With the default 1.1, a node 1 unit to the
// side is reached, while a diagonal one at (1, 1) is about 1.41 away and stays hidden. The cheat
// switch overwrites this node's own radius with 20.
void NodeBehavior::checkNearbyNodes() {
  MapHost* game = host();
  if (game && game->cheatsOn()) revealDistance = 20;
  const tw::Vec3 here = transform().position();
  for (tw::GameObject* o : scene().findAllWithTag("Node")) {
    auto* node = o->getComponent<NodeBehavior>();
    if (!node) continue;
    const tw::Vec3 there = o->transform().position();
    if (std::hypot(there.x - here.x, there.y - here.y) <= revealDistance)
      node->delayedReveal(kRevealDelay);
  }
}

void NodeBehavior::delayedReveal(float delay) {
  invoke("nodeRevealed", delay, [this] { nodeRevealed(); });
}

// The start node is revealed at once and its neighbours after the delay. Other node types are left
// untouched.
void NodeBehavior::setAsStart() {
  if (nodeType != "start") return;
  nodeRevealed();
  checkNearbyNodes();
  MapHost* game = host();
  tw::GameObject* hero = game ? game->mapHero() : nullptr;
  if (!hero) return;
  // Where a visit leaves the hero: a little low on the island, so that its hood stays under
  // the feet of a figure on the node above.
  const tw::Vec3 here = transform().position();
  hero->transform().setPosition({here.x, here.y - kHeroBelow, here.z});
  if (tw::GameObject* holder = characterHolder.get()) hero->transform().setParent(holder, true);
}

void NodeBehavior::handleClearNodes() {
  // The type must change before nodeRevealed runs: as "clear" the node is uncovered without any
  // content icon or enemy figure.
  nodeType = "clear";
  cleared = true;
  nodeRevealed();
  checkNearbyNodes();
  if (MapHost* game = host()) game->nodeVisited();
}

// A cleared node stays revealed, so the hero can walk back to it; its type "clear" then opens
// nothing. The input lock covers a running visit, so a second tap during the walk does not start
// another.
void NodeBehavior::onPress() {
  MapHost* game = host();
  if (!revealed || !game || game->mapInputLocked()) return;
  if (AudioManager* a = game->audio()) a->playNodeMovement();
  nodeVisited();
}

// Times count from the tap: the walk ends at 1.0 s, the transition effect appears at 1.26 s and
// the content opens at 1.51 s.
void NodeBehavior::nodeVisited() {
  MapHost* game = host();
  if (!game) return;
  game->modes().open("travel");
  game->artAheadFor(nodeType);
  if (tw::GameObject* hero = game->mapHero()) {
    if (tw::GameObject* holder = characterHolder.get()) hero->transform().setParent(holder, true);
    const tw::Vec3 here = transform().position();
    tw::Vec3 to{here.x, here.y - kHeroBelow, 1};
    // A node with a figure on it: the hero stops beside the figure, on the side it comes from.
    const tw::GameObject* figure = theCharacter.get();
    if (figure && figure->activeInHierarchy()) {
      const float from = hero->transform().position().x;
      // For a node at x = 2, a hero coming from x = 3 stops at 2.3 and one from x = 1 at 1.7. A
      // hero straight above or below, within 0.01, also goes to the left side.
      to.x += (from > here.x + 0.01f ? 1.0f : -1.0f) * kBesideFigure;
    }
    tw::TweenOptions walk = tw::eased(tw::Ease::InOutQuint);
    // The target is a world position, while the hero may just have become a child of this node's
    // holder.
    walk.local = false;
    scene().tweens().move(*hero, to, kWalkSeconds, walk);
  }
  if (MapBehavior* map = game->mapScript())
    if (tw::Animator* a = map->playerAnimator.get()) a->play("move");
  invoke("playTransition", kTransitionAt, [this] { playTransition(); });
  invoke("finishNodeVisit", kFinishAt, [this] { finishNodeVisit(); });
}

void NodeBehavior::playTransition() {
  // Start, gem and cleared nodes open no screen, so they get no transition.
  if (!(fights(nodeType) || nodeType == "gamble" || nodeType == "shop")) return;
  if (transition.empty()) return;
  if (tw::GameObject* t = engine().instantiate(transition, transform().position()))
    t->transform().localRotation = transform().rotation();
}

// The branches below read nodeType, and the run is handed this node while it still carries its
// kind, so the type turns to "clear" only at the end.
void NodeBehavior::finishNodeVisit() {
  MapHost* game = host();
  if (!game) return;
  game->modes().close("travel");
  cleared = true;
  if (MapBehavior* map = game->mapScript())
    if (tw::Animator* a = map->playerAnimator.get()) a->play("idle");
  setShown(unknownIcon, false);
  setShown(gambleIcon, false);
  // The gem icon is left visible because its collect animation plays on it below.
  setShown(healIcon, false);

  if (fights(nodeType)) {
    // A normal enemy's figure leaves the map before the battle opens; a boss figure stays.
    if (nodeType == "enemy")
      if (tw::GameObject* figure = theCharacter.get()) scene().destroy(figure);
    StartBattle();
  } else {
    // Rooms without a fight are saved as cleared right here. For a battle nothing is saved at this
    // point, as its outcome is still open.
    engine().save().setBool(keys::saveRoom(nodeNumber, keys::roomCleared), true);
  }
  if (nodeType == "gem") {
    if (tw::GameObject* g = gemIcon.get())
      if (auto* a = g->getComponent<tw::Animator>()) a->play("IconGemCollect");
    // Integer division: level 1 gives 1 gem, levels 2 and 3 give 2, level 4 gives 3.
    game->increaseGems(game->level() / 2 + 1);
  } else if (nodeType == "gamble") {
    game->reportMapEvent("chanceIslandOpened");
    game->gambleStart(this, false);
  } else if (nodeType == "shop") {
    game->reportMapEvent("shopOpened");
    game->shopStart(this);
    if (tw::GameObject* s = shopIcon.get()) scene().destroy(s);
  }
  game->nodeVisited();
  nodeType = "clear";
  emptyText();
}

void NodeBehavior::StartBattle() {
  if (MapHost* game = host()) game->battleStart(this);
}

void NodeBehavior::describe(tw::StateWriter& w) const {
  describeFields(*this, w);
  const tw::Vec3 p = transform().position();
  w.field("x", p.x);
  w.field("y", p.y);
}
