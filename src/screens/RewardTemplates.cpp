/*
 * Builds the two objects a won fight leaves behind, a reward chest and a puff of smoke, and
 * registers them as templates. Both are animated by clips whose tracks name child objects by path
 * from the root, so the names given to the children must match the tracks. Parts that should
 * appear later start at scale zero or inactive, and the clips bring them in. The chest only gets
 * its clips here, while the smoke also carries its own dust event and a removal component.
 */
#include "screens/RewardTemplates.h"

#include "battle/battleChestBehavior.h"
#include "platform/Animator.h"
#include "platform/Registry.h"
#include "presentation/RemovalComponents.h"
#include "screens/Build.h"

namespace {

using P = tw::AnimProperty;
using Keys = std::vector<tw::AnimKey>;

// Gives both scale axes the same keys, so the target grows and shrinks without distortion.
void both(tw::AnimClip& c, const std::string& target, const Keys& k) {
  c.tracks.push_back({target, P::ScaleX, k, {}, false});
  c.tracks.push_back({target, P::ScaleY, k, {}, false});
}

// The lid opens, the light bursts out, the chest bounces.
tw::AnimClip openClip(const char* name, bool rare) {
  tw::AnimClip c{name, 1.0f, false, {}, {}};
  c.tracks.push_back({"Chest",
                      P::Rotation,
                      {{0, 0}, {0.08f, -6}, {0.16f, 6}, {0.24f, -6}, {0.32f, 4}, {0.4f, 0}},
                      {},
                      false});
  // The lid stays shut until 0.4 s, the moment the chest's shaking ends, then swings past its
  // resting angle to 118 degrees and settles back at 104.
  c.tracks.push_back(
      {"Chest/Lid", P::Rotation, {{0, 0}, {0.4f, 0}, {0.55f, 118}, {0.7f, 104}}, {}, false});
  c.tracks.push_back(
      {"Chest", P::ScaleY, {{0.4f, 1}, {0.5f, 0.86f}, {0.65f, 1.08f}, {0.8f, 1}}, {}, false});
  // The glow stays at zero until 0.45 s, just after the lid starts to move. It peaks at 0.7 s and
  // eases back: 1.6 to 1.45 for a rare chest, 1.2 to 1.1 for a common one.
  both(c, "Glow", {{0, 0}, {0.45f, 0}, {0.7f, rare ? 1.6f : 1.2f}, {1.0f, rare ? 1.45f : 1.1f}});
  c.tracks.push_back({"Glow", P::Rotation, {{0.45f, 0}, {1.0f, 40}}, {}, false});
  // Both versions key the gem, so a common chest hides it explicitly instead of relying on the
  // state an earlier clip left.
  c.tracks.push_back({"Chest/RareGem", P::Active, {{0, rare ? 1.0f : 0.0f}}, {}, true});
  return c;
}

tw::GameObject* postBattleChest(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "postBattleChest(Clone)", {}, parent);
  auto* glow = build::object(e, "Glow", {0, 0.3f, 0}, o);
  auto* rays = build::sprite(glow, "store/fanfare_rays", "Effects", 0, {255, 236, 170, 255});
  rays->additive = true;
  // Keeps the rays invisible until an open clip scales them up; the appear and drop clips have no
  // track for them.
  glow->transform().localScale = {0, 0, 1};
  auto* chest = build::object(e, "Chest", {}, o);
  // The chest's feet sit on the object's origin.
  build::sprite(build::object(e, "Base", {0, 0.42f, 0}, chest), "rewards/chest_base", "Effects", 2);
  auto* lid = build::object(e, "Lid", {-0.6f, 0.76f, 0}, chest);
  auto* lidSprite = build::sprite(lid, "rewards/chest_lid", "Effects", 3);
  // Hinged at its back bottom corner.
  lidSprite->pivot = {0.03f, 0.1f};
  auto* gem = build::object(e, "RareGem", {0, 0.36f, 0}, chest);
  build::sprite(gem, "rewards/chest_gem", "Effects", 4);
  gem->setActive(false);
  // About as tall as the hero at battle size.
  o->transform().localScale = {0.6f, 0.6f, 1};

  auto* behavior = o->addComponent<battleChestBehavior>();
  behavior->closed = "rewards/chest_lid";
  behavior->open = "rewards/chest_lid";
  auto* anim = o->addComponent<tw::Animator>();
  // An ordinary chest pops up where the enemy fell.
  tw::AnimClip appear{"CommonChestAppear", 0.35f, false, {}, {}};
  both(appear, "Chest", {{0, 0.2f}, {0.2f, 1.15f}, {0.35f, 1}});
  anim->addClip(std::move(appear));
  tw::AnimClip drop{"RareChestDrop", 0.6f, false, {}, {}};
  // Falls from 2.4 to the ground in 0.3 s, bounces to 0.12 and lands for good at 0.52 s. The
  // squash in the next track starts at 0.28 s to meet the first landing, so the two must be
  // retimed together.
  drop.tracks.push_back(
      {"Chest", P::PosY, {{0, 2.4f}, {0.3f, 0}, {0.42f, 0.12f}, {0.52f, 0}}, {}, false});
  drop.tracks.push_back(
      {"Chest", P::ScaleY, {{0.28f, 1}, {0.34f, 0.8f}, {0.46f, 1.06f}, {0.6f, 1}}, {}, false});
  drop.tracks.push_back({"Chest/RareGem", P::Active, {{0, 1}}, {}, true});
  anim->addClip(std::move(drop));
  anim->addClip(openClip("RareChestOpen", true));
  anim->addClip(openClip("CommonChestOpen", false));
  return o;
}

tw::GameObject* enemyDeath(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "EnemyDeath(Clone)", {}, parent);
  tw::AnimClip clip{"death", 1.2f, false, {}, {}};
  // Each row holds a puff's x, its y and the delay in seconds before it starts to grow.
  const float puffs[3][3] = {{-0.25f, 0.25f, 0}, {0.22f, 0.35f, 0.08f}, {0, 0.6f, 0.16f}};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Puff" + std::to_string(i + 1);
    auto* p = build::object(e, name, {puffs[i][0], puffs[i][1], 0}, o);
    build::sprite(p, "rewards/death_puff", "Effects", 10 + i, {235, 230, 255, 255});
    p->transform().localScale = {0, 0, 1};
    const float t = puffs[i][2];
    // With its delay of 0.16 s, the third puff stays at zero until then, reaches 1.1 at 0.41 s and
    // 1.3 at 0.96 s. A delay above 0.4 would push the last key past the clip's 1.2 s.
    both(clip, name, {{0, 0}, {t, 0}, {t + 0.25f, 1.1f}, {t + 0.8f, 1.3f}});
    clip.tracks.push_back(
        {name, P::PosY, {{t, puffs[i][1]}, {1.2f, puffs[i][1] + 0.4f}}, {}, false});
    // Opaque until half a second after the puff's start, then fading to nothing at 1.2 s. The end
    // is shared, so later puffs fade faster.
    clip.tracks.push_back({name, P::TintA, {{0, 255}, {t + 0.5f, 255}, {1.2f, 0}}, {}, false});
  }
  auto* dust = o->addComponent<tw::ParticleEmitter>();
  dust->sortingLayer = "Effects";
  dust->sortingOrder = 14;
  dust->lifetime = 0.9f;
  dust->speedMin = 0.4f;
  dust->speedMax = 1.2f;
  dust->startSize = 0.14f;
  dust->area = {0.5f, 0.3f};
  dust->startColor = {220, 214, 245, 230};
  dust->endColor = {160, 150, 200, 0};
  clip.events.push_back({0.0f, [dust] { dust->emit(24); }});
  auto* anim = o->addComponent<tw::Animator>();
  anim->addClip(std::move(clip));
  o->addComponent<KillAfterTime>();
  return o;
}

}  // namespace

void registerRewardTemplates(tw::Engine& engine) {
  auto& t = engine.templates();
  t.add("postBattleChest", postBattleChest);
  t.add(kEnemyDeathEffect, enemyDeath);
}
