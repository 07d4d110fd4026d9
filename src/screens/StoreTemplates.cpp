/*
 * Assembles two gem store objects in code and registers their builders by path in the engine's
 * template registry. Each builder hangs its children under one root and puts an animator on that
 * root. The clip tracks find those children by name, so a renamed child needs the same change in
 * its tracks. The loading overlay loops without an end of its own, while the fanfare plays once
 * and carries the component that removes it.
 */
#include "screens/StoreTemplates.h"

#include "loot/GemStore.h"
#include "platform/Animator.h"
#include "platform/Registry.h"
#include "presentation/RemovalComponents.h"
#include "screens/Build.h"

namespace {

using P = tw::AnimProperty;

tw::GameObject* loadingObject(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "LoadingObject(Clone)", {}, parent);
  auto* dim = build::object(e, "Dim", {}, o);
  auto* shade = build::sprite(dim, "ui/blackout", "Top", 60, {255, 255, 255, 190});
  // The same 8 by 3.6 as the collider below, so the dimmed area and the area that stops taps
  // match.
  shade->size = {8, 3.6f};
  // Taps on whatever it covers wait until the video is over.
  o->addComponent<tw::BoxCollider>(tw::Vec2{8, 3.6f});
  auto* ring = build::object(e, "Ring", {0, 0.15f, 0}, o);
  build::sprite(ring, "store/loading_ring", "Top", 61);
  build::label(build::object(e, "Text", {0, -0.55f, 0}, o), "Loading...", 0.16f, "Top", 62);
  auto* anim = o->addComponent<tw::Animator>();
  // Each track ends looking as it began, a full turn of -360 and a scale back at 1, so the loop
  // shows no jump.
  tw::AnimClip spin{"spin", 1.2f, true, {}, {}};
  spin.tracks.push_back({"Ring", P::Rotation, {{0, 0}, {1.2f, -360}}, {}, false});
  spin.tracks.push_back({"Ring", P::ScaleX, {{0, 1}, {0.6f, 1.08f}, {1.2f, 1}}, {}, false});
  spin.tracks.push_back({"Ring", P::ScaleY, {{0, 1}, {0.6f, 1.08f}, {1.2f, 1}}, {}, false});
  anim->addClip(std::move(spin));
  return o;
}

tw::GameObject* gemFanfare(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "GemFanfare(Clone)", {}, parent);
  auto* rays = build::object(e, "Rays", {}, o);
  auto* raySprite = build::sprite(rays, "store/fanfare_rays", "Overlay", 20);
  raySprite->additive = true;
  // Matches the scale tracks' first key, so the rays do not flash at full size before the clip
  // drives them.
  rays->transform().localScale = {0, 0, 1};

  auto* sparks = o->addComponent<tw::ParticleEmitter>();
  sparks->sprite = "ui/tap_spark";
  sparks->sortingLayer = "Overlay";
  sparks->sortingOrder = 22;
  sparks->lifetime = 0.8f;
  sparks->speedMin = 0.5f;
  sparks->speedMax = 1.4f;
  sparks->gravity = {0, -1.2f};
  sparks->startSize = 0.12f;
  sparks->startColor = {255, 240, 170, 255};
  sparks->endColor = {255, 140, 200, 0};
  sparks->spin = 240;

  // The clip is filled step by step down to the event, and only then moved into the animator;
  // tracks added after that move would be lost.
  tw::AnimClip clip{"GemFanfare", 1.3f, false, {}, {}};
  clip.tracks.push_back({"Rays", P::ScaleX, {{0, 0}, {0.25f, 1.3f}, {1.3f, 1.5f}}, {}, false});
  clip.tracks.push_back({"Rays", P::ScaleY, {{0, 0}, {0.25f, 1.3f}, {1.3f, 1.5f}}, {}, false});
  clip.tracks.push_back({"Rays", P::Rotation, {{0, 0}, {1.3f, 60}}, {}, false});
  clip.tracks.push_back({"Rays", P::TintA, {{0, 255}, {0.8f, 230}, {1.3f, 0}}, {}, false});
  // Four gems pop out of the burst and rise apart.
  const float spots[4][2] = {{-0.36f, 0.2f}, {-0.12f, 0.36f}, {0.14f, 0.32f}, {0.38f, 0.18f}};
  // Bounded by the four rows of spots as well: a larger kVideoGems raises the "+N" label but still
  // pops only four gems.
  for (int i = 0; i < GemStore::kVideoGems && i < 4; ++i) {
    const std::string name = "Gem" + std::to_string(i + 1);
    auto* g = build::object(e, name, {}, o);
    build::sprite(g, "ui/gem", "Overlay", 21);
    g->transform().localScale = {0, 0, 1};
    // Each gem starts 0.08 s after the one before: 0.05, 0.13, 0.21 and 0.29 s. The last settles
    // at 0.29 + 0.35 = 0.64 s, well before the shared shrink from 1.1 s, which keeps the key times
    // ascending.
    const float t0 = 0.05f + 0.08f * float(i);
    clip.tracks.push_back({name, P::PosX, {{t0, 0}, {t0 + 0.35f, spots[i][0]}}, {}, false});
    clip.tracks.push_back({name,
                           P::PosY,
                           {{t0, 0}, {t0 + 0.35f, spots[i][1]}, {1.3f, spots[i][1] + 0.25f}},
                           {},
                           false});
    for (P axis : {P::ScaleX, P::ScaleY})
      clip.tracks.push_back(
          {name,
           axis,
           {{0, 0}, {t0, 0}, {t0 + 0.2f, 1.9f}, {t0 + 0.35f, 1.5f}, {1.1f, 1.5f}, {1.3f, 0}},
           {},
           false});
  }
  auto* plus = build::object(e, "Amount", {0, -0.1f, 0}, o);
  build::label(plus, "+" + std::to_string(GemStore::kVideoGems), 0.3f, "Overlay", 23,
               {255, 214, 90, 255}, 0.16f);
  clip.tracks.push_back({"Amount", P::PosY, {{0, -0.1f}, {1.3f, 0.55f}}, {}, false});
  clip.tracks.push_back({"Amount", P::ScaleX, {{0, 0.3f}, {0.2f, 1.2f}, {0.35f, 1}}, {}, false});
  clip.tracks.push_back({"Amount", P::ScaleY, {{0, 0.3f}, {0.2f, 1.2f}, {0.35f, 1}}, {}, false});
  // Fires as the first gem starts. The captured emitter sits on the same object as the animator
  // that runs the event.
  clip.events.push_back({0.05f, [sparks] { sparks->emit(28); }});
  auto* anim = o->addComponent<tw::Animator>();
  anim->addClip(std::move(clip));
  o->addComponent<KillAfterTime>();
  return o;
}

}  // namespace

void registerStoreTemplates(tw::Engine& engine) {
  auto& t = engine.templates();
  t.add("Prefabs/UI/LoadingObject", loadingObject);
  t.add("Prefabs/Effects/GemFanfare", gemFanfare);
}
