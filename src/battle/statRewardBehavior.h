// A reward token: the small icon labelled " +" and an amount that pops out of a battle's reward
// chest, falls, bursts into particles and flies to the stat it raises. The stat rises when the
// token arrives, so the display and the run change together; setUp is all its creator calls.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class statRewardBehavior : public tw::Component, public tw::StateSource {
 public:
  // Screen configuration.
  tw::Ref<tw::SpriteRenderer> theRenderer;
  tw::Ref<tw::TextLabel> myText;
  std::string luckSprite, healthSprite, powerSprite, gemsSprite;
  tw::Ref<tw::ParticleEmitter> particlesA;
  // Pays the run on arrival: power to the raw power, health to the raw maximum (current health
  // rises with it), gems to the purse. Set by the screen.
  std::function<void(const std::string& type, int value)> payReward;
  float initialVertVelocity = 5.5f;
  float maxHorizVelocity = 1.25f;
  float gravity = 10;
  float flightTime = 0.65f;
  // Where each stat shows on the battle display, in world units; the display's own widgets,
  // when given, win (they keep to the screen's corners, which move with its shape).
  tw::Vec2 powerTarget{-1.645f, 1.128f};
  tw::Vec2 healthTarget{-1.272f, 1.398f};
  tw::Vec2 gemsTarget{0, 1.392f};
  tw::ObjectRef powerStat, healthStat, gemsStat;

  // State.
  float currentVelocityX = 0, currentVelocityY = 0;
  bool falling = true;
  std::string type;  // "luck", "health", "power" or "gems"
  int value = 0;
  bool arrived = false;  // the stat has been raised

  TW_STATE(statRewardBehavior, type, value, falling, arrived, currentVelocityX, currentVelocityY)

  void setUp(int value, const std::string& rewardType, float dropPositionX, float dropPositionY);
  // Called from the token's animation: a burst, then the flight, then the token goes.
  void EmitParticles(int particles);
  void tweenToStat();
  void killMe();

  void update(float dt) override;

 private:
  // Raises the stat once: on arrival, or at the latest when the token goes.
  void arrive();
};
