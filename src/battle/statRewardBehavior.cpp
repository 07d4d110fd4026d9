/*
 * Moves a token through two phases and pays its reward once. setUp starts the fall, which update
 * steps while falling is true. EmitParticles ends the fall, starts the flight to the stat and
 * schedules killMe. Both the end of the flight and killMe call arrive, and the arrived flag lets
 * only the first of them pay.
 */
#include "battle/statRewardBehavior.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "presentation/ParticleComponents.h"

TW_STATE_DEFINE(statRewardBehavior)

void statRewardBehavior::setUp(int amount, const std::string& rewardType, float dropPositionX,
                               float dropPositionY) {
  value = amount;
  type = rewardType;
  if (tw::TextLabel* l = myText.get()) l->text = " +" + std::to_string(amount);
  const std::string* art = type == "luck"     ? &luckSprite
                           : type == "health" ? &healthSprite
                           : type == "power"  ? &powerSprite
                           : type == "gems"   ? &gemsSprite
                                              : nullptr;
  // An unknown kind keeps the template's sprite and still falls.
  if (!art) tw::log::warn("Reward token of unknown kind \"{}\": it raises nothing", type);
  if (tw::SpriteRenderer* r = theRenderer.get(); r && art) r->sprite = *art;
  transform().setPosition({dropPositionX, dropPositionY, transform().position().z});
  currentVelocityY = initialVertVelocity;
  // With the default 1.25 the range is -1.25 to 0.25, so tokens mostly drift left.
  currentVelocityX = engine().random().range(-maxHorizVelocity, 0.2f * maxHorizVelocity);
  falling = true;
}

void statRewardBehavior::update(float dt) {
  if (!falling) return;
  engine().activity().motion("falling reward");
  // From 5.5 with gravity 10 the token rises for about 0.55 s before it drops.
  currentVelocityY -= gravity * dt;
  tw::Vec3 p = transform().position();
  transform().setPosition({p.x + currentVelocityX * dt, p.y + currentVelocityY * dt, p.z});
}

void statRewardBehavior::EmitParticles(int particles) {
  emitParticles(particlesA, particles, "statRewardBehavior.particlesA");
  tweenToStat();
  // Scheduled for each kind, so a token that does not fly is removed too.
  invoke("killMe", flightTime, [this] { killMe(); });
}

void statRewardBehavior::tweenToStat() {
  // Stops update from moving the token while the tween does.
  falling = false;
  if (tw::TextLabel* l = myText.get()) l->text.clear();
  const bool power = type == "power", health = type == "health", gems = type == "gems";
  if (!power && !health && !gems) return;  // luck stays where it burst
  tw::Vec2 to = power ? powerTarget : health ? healthTarget : gemsTarget;
  // The widget's place is read once, as the flight starts; the fixed target serves only when there
  // is no widget.
  if (tw::GameObject* stat = (power ? powerStat : health ? healthStat : gemsStat).get())
    to = stat->transform().position().xy();
  tw::TweenOptions o = tw::eased(tw::Ease::InOutSine, 0, [this] { arrive(); });
  // The target is a world position, so the tween must not treat it as local.
  o.local = false;
  scene().tweens().move(gameObject(), {to.x, to.y, transform().position().z}, flightTime,
                        std::move(o));
}

void statRewardBehavior::arrive() {
  if (arrived) return;
  // Set before paying, so a second call returns early even if payReward leads back here.
  arrived = true;
  if (type == "luck") return;  // no stat of the run is luck
  if (payReward)
    payReward(type, value);
  else
    tw::log::error("Reward token: no Game Loop Found, {} {} not paid", value, type);
}

void statRewardBehavior::killMe() {
  // Pays first if the flight has not reported its end yet, so removing the token does not lose the
  // reward.
  arrive();
  scene().destroy(&gameObject());
}
