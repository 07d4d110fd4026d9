/*
 * Builds the reward token that a fight pays out and registers it as a template. While the token is
 * made, it looks up the stat widgets and the game loop in the current scene, so these must already
 * exist by then. The widgets give the token its targets, and a callback carries the payment to the
 * loop. One clip pops the icon in, then triggers the burst through the token's behavior.
 */
#include "screens/RewardTokenTemplate.h"

#include "battle/statRewardBehavior.h"
#include "core/GameLoop.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "screens/Build.h"

namespace {

constexpr const char* kLayer = "UI";
constexpr float kBurstTime = 0.9f;

tw::GameObject* rewardToken(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "statReward(Clone)", {}, parent);
  auto* token = o->addComponent<statRewardBehavior>();
  token->theRenderer = build::sprite(build::object(e, "Icon", {}, o), "", kLayer, 30);
  token->theRenderer->size = {0.34f, 0.34f};
  token->myText = build::label(build::object(e, "Label", {0.3f, 0, 0}, o), "", 0.13f, kLayer, 31,
                               {255, 244, 200, 255}, 0.16f);
  token->luckSprite = "rewards/token_luck";
  token->healthSprite = "rewards/token_health";
  token->powerSprite = "rewards/token_power";
  token->gemsSprite = "rewards/token_gems";

  auto* sparks = o->addComponent<tw::ParticleEmitter>();
  sparks->sortingLayer = kLayer;
  sparks->sortingOrder = 29;
  sparks->sprite = "ui/tap_spark";
  sparks->lifetime = 0.45f;
  sparks->speedMin = 0.6f;
  sparks->speedMax = 1.4f;
  sparks->startSize = 0.09f;
  sparks->startColor = {255, 236, 160, 255};
  sparks->endColor = {255, 160, 80, 0};
  sparks->spin = 180;
  sparks->additive = true;
  token->particlesA = sparks;

  // The battle display's widgets the tokens fly to.
  if (tw::GameObject* p = e.scene().find("PlayerPower")) token->powerStat = p->findChild("Sword");
  if (tw::GameObject* h = e.scene().find("HealthBar")) token->healthStat = h->findChild("Cap");
  if (tw::GameObject* g = e.scene().find("battleGemCounter")) token->gemsStat = g->findChild("Gem");
  tw::GameObject* loop = e.scene().find("Game Loop");
  if (tw::Ref<GameLoop> game = loop ? loop->getComponent<GameLoop>() : nullptr) {
    // The callback keeps a Ref instead of a raw pointer and checks it at payment time, because the
    // payment comes later than this setup. If the loop is gone by then, nothing is paid. The type
    // must match one of the three strings exactly; any other changes nothing.
    token->payReward = [game](const std::string& type, int value) {
      GameLoop* g = game.get();
      if (!g) return;
      if (type == "power") g->increasePlayerPower(value);
      if (type == "health") g->increasePlayerMaxHealth(value);
      if (type == "gems") g->increaseGems(value);
    };
  } else {
    tw::log::error("Reward token: no Game Loop Found");
  }

  auto* anim = o->addComponent<tw::Animator>();
  tw::AnimClip drop{"drop", 1.0f, false, {}, {}};
  // The icon pops from 0.2 past full size to 1.2 and settles at 1 by 0.3 s, while the rotation
  // track keeps it rocking until 0.9 s.
  drop.tracks.push_back(
      {"Icon", tw::AnimProperty::ScaleX, {{0, 0.2f}, {0.18f, 1.2f}, {0.3f, 1}}, {}, false});
  drop.tracks.push_back(
      {"Icon", tw::AnimProperty::ScaleY, {{0, 0.2f}, {0.18f, 1.2f}, {0.3f, 1}}, {}, false});
  drop.tracks.push_back({"Icon",
                         tw::AnimProperty::Rotation,
                         {{0, -20}, {0.3f, 10}, {0.6f, -6}, {0.9f, 0}},
                         {},
                         false});
  statRewardBehavior* t = token;
  // Fires as the rocking comes to rest at 0.9 s. The time has to stay within the clip's one
  // second.
  drop.events.push_back({kBurstTime, [t] { t->EmitParticles(14); }});
  anim->addClip(std::move(drop));
  return o;
}

}  // namespace

void registerRewardTokenTemplate(tw::Engine& engine) {
  engine.templates().add("statReward", rewardToken);
}
