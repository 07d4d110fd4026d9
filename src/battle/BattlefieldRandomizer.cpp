/*
 * Rolls a new look for the battle's backdrop and hands it to the layers' animators, renderers and
 * weather. dressBattlefield starts it for a battle: RandomBG takes the world and the boss flag
 * from the host, draws variants and mirrors, refreshes the art frames and, where enabled, remakes
 * the weather; the colour grade follows. The parts are looked up once, in start or in the first
 * RandomBG, whichever comes first. artAhead names the art for the same world without drawing a
 * random number.
 */
#include "battle/BattlefieldRandomizer.h"

#include "battle/BattlefieldArtFrames.h"
#include "battle/BattlefieldColorGrade.h"
#include "battle/BattlefieldParticles.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"

TW_STATE_DEFINE(BattlefieldRandomizer)

namespace {

// Gives null both for an empty reference and for an object without the component, so one null test
// covers both cases.
template <class T>
T* part(const tw::ObjectRef& o) {
  return o ? o->getComponent<T>() : nullptr;
}

// Shows the new frame at once, so the fight's first frame already has it.
void refreshFrames(const tw::ObjectRef& o) {
  if (auto* f = part<BattlefieldArtFrames>(o)) f->refresh();
}

}  // namespace

void BattlefieldRandomizer::lookUp() {
  lookedUp_ = true;
  layer2Anim = part<tw::Animator>(layer2);
  layer3Anim = part<tw::Animator>(layer3);
  cloudsAnim = part<tw::Animator>(clouds);
  groundAnim = part<tw::Animator>(ground);
  carpetAnim = part<tw::Animator>(carpet);
  layer2Render = part<tw::SpriteRenderer>(layer2);
  layer3Render = part<tw::SpriteRenderer>(layer3);
  cloudsRender = part<tw::SpriteRenderer>(clouds);
  groundRender = part<tw::SpriteRenderer>(ground);
  carpetRender = part<tw::SpriteRenderer>(carpet);
}

void BattlefieldRandomizer::start() {
  if (!lookedUp_) lookUp();
}

void BattlefieldRandomizer::update(float) {
  // Developer key: a new backdrop and the next grade, to look through the looks quickly.
  if (!engine().config().devKeys || !engine().input().keyPressed("r")) return;
  RandomBG();
  if (auto* grade = gameObject().getComponent<BattlefieldColorGrade>()) grade->NextGrade();
}

void BattlefieldRandomizer::artAhead(std::vector<std::string>& names) const {
  const BattlefieldHost* host = gameScript.get();
  // Without a host the stored world is used, the same fallback as in RandomBG, so both settle on
  // the same look.
  const int at = host ? host->environment() : world;
  for (const tw::ObjectRef* o : {&layer2, &layer3, &clouds, &ground, &carpet})
    if (auto* f = part<BattlefieldArtFrames>(*o)) f->framesWith({{"World", at}}, names);
  if (auto* p = gameObject().getComponent<BattlefieldParticles>()) p->weatherArtOf(at, names);
}

void BattlefieldRandomizer::RandomBG() {
  if (!lookedUp_) lookUp();
  const bool hasCarpet = bool(carpet);
  if (BattlefieldHost* host = gameScript.get()) {
    world = host->environment();
    bossCarpet = host->bossNode();
    // Without a host the carpet's animator keeps the "Boss" value it had.
    if (hasCarpet && carpetAnim) carpetAnim->setBool("Boss", bossCarpet);
  }
  // The clouds are left out on purpose of this loop's effect: they get a variant and a mirror
  // below but no world number, while the carpet gets the world but no variant or mirror.
  for (tw::Animator* a : {groundAnim.get(), layer2Anim.get(), layer3Anim.get()})
    if (a) a->setInteger("World", world);
  if (hasCarpet && carpetAnim) carpetAnim->setInteger("World", world);

  // Eight draws are taken from the engine's generator in a fixed order, whether or not a layer
  // exists. Adding, removing or moving one changes what later users of the generator receive.
  tw::Random& rng = engine().random();
  layer2Variant = rng.range(1, 2);
  layer3Variant = rng.range(1, 2);
  cloudsVariant = rng.range(1, 2);
  groundVariant = rng.range(1, 2);
  if (layer2Anim) layer2Anim->setInteger("Layer2", layer2Variant);
  if (layer3Anim) layer3Anim->setInteger("Layer3", layer3Variant);
  if (cloudsAnim) cloudsAnim->setInteger("Clouds", cloudsVariant);
  if (groundAnim) groundAnim->setInteger("Ground", groundVariant);

  layer2Flipped = rng.range(0, 1) == 1;
  layer3Flipped = rng.range(0, 1) == 1;
  cloudsFlipped = rng.range(0, 1) == 1;
  groundFlipped = rng.range(0, 1) == 1;
  if (layer2Render) layer2Render->flipX = layer2Flipped;
  if (layer3Render) layer3Render->flipX = layer3Flipped;
  if (cloudsRender) cloudsRender->flipX = cloudsFlipped;
  if (groundRender) groundRender->flipX = groundFlipped;
  // Comes after the animator values above are set; a refresh before that would still go by the old
  // ones.
  for (const tw::ObjectRef* o : {&layer2, &layer3, &clouds, &ground, &carpet}) refreshFrames(*o);

  if (spawnParticles) {
    if (auto* p = gameObject().getComponent<BattlefieldParticles>()) {
      // Needed even when the new world has no weather: going from world 3 to world 1,
      // CreateParticles returns at once and only this call clears the snow.
      p->DestroyParticles();
      p->CreateParticles(world);
    } else {
      tw::log::warn("BattlefieldRandomizer: no BattlefieldParticles beside it");
    }
  }
}

void dressBattlefield(tw::GameObject* battleArtHolder) {
  if (!battleArtHolder) {
    tw::log::warn("No battle art holder: the battle has no backdrop");
    return;
  }
  if (auto* r = battleArtHolder->getComponent<BattlefieldRandomizer>())
    r->RandomBG();
  else
    tw::log::warn("The battle art holder has no BattlefieldRandomizer");
  if (auto* g = battleArtHolder->getComponent<BattlefieldColorGrade>())
    g->SetColorGrade(g->screenGrade());
  else
    tw::log::warn("The battle art holder has no BattlefieldColorGrade");
}
