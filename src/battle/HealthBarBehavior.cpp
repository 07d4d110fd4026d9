/*
 * Each call stores the new values first, since the bars' target is computed from them, and then
 * moves the bars and rewrites the text. setUp jumps straight to the target, while healed and
 * damaged tween towards it and differ in the timing of the back bar. The two tween ids are kept so
 * that a new change can replace a movement still running.
 */
#include "battle/HealthBarBehavior.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/StateSource.h"

// Overwrites values given to these two fields before start runs.
void HealthBarBehavior::start() {
  scaleTime = 0.15f;
  tempFillDelay = 0.1f;
}

float HealthBarBehavior::targetScale() const {
  if (maxHealth <= 0) return 0;
  // 30 of 40 gives 0.75, and a health of -5 gives 0. The casts come before the division, which
  // would otherwise drop the fraction.
  return std::clamp(float(currentHealth) / float(maxHealth), 0.0f, 1.0f);
}

float HealthBarBehavior::fillShown() const {
  const tw::GameObject* o = fill.get();
  return o ? o->transform().localScale.x : 0;
}

float HealthBarBehavior::tempFillShown() const {
  const tw::GameObject* o = tempFill.get();
  return o ? o->transform().localScale.x : 0;
}

void HealthBarBehavior::refreshText() {
  if (tw::TextLabel* t = myText.get())
    t->text = std::to_string(currentHealth) + " / " + std::to_string(maxHealth);
}

void HealthBarBehavior::tweenBar(tw::ObjectRef& bar, tw::TweenId& id, float time, float delay) {
  tw::GameObject* o = bar.get();
  if (!o) return;
  tw::Tweens& tweens = scene().tweens();
  // Two tweens on one bar would both write its scale, so the old one ends first; the new one
  // starts from wherever the bar stands.
  if (id) tweens.cancel(id);
  id = tweens.scaleX(*o, targetScale(), time, tw::eased(tw::Ease::OutQuad, delay));
}

void HealthBarBehavior::setUp(int current, int max) {
  currentHealth = current;
  maxHealth = max;
  for (auto* bar : {&fill, &tempFill})
    if (tw::GameObject* o = bar->get()) o->transform().localScale = {targetScale(), 1, 1};
  // A tween left running would pull the bar away from the scale just set.
  if (fillTween_) scene().tweens().cancel(fillTween_);
  if (tempTween_) scene().tweens().cancel(tempTween_);
  fillTween_ = tempTween_ = 0;
  refreshText();
}

void HealthBarBehavior::healed(int current, int max) {
  currentHealth = current;
  maxHealth = max;
  tweenBar(fill, fillTween_, scaleTime, 0);
  tweenBar(tempFill, tempTween_, scaleTime, 0);
  refreshText();
}

void HealthBarBehavior::damaged(int current, int max) {
  currentHealth = current;
  maxHealth = max;
  wakePerks();
  tweenBar(fill, fillTween_, scaleTime, 0);
  // With the default times the front bar arrives after 0.15 s, and the back bar starts at 0.1 s
  // and arrives at 0.25 s.
  tweenBar(tempFill, tempTween_, kTempFillTime, tempFillDelay);
  refreshText();
}

void HealthBarBehavior::wakePerks() {
  LootHost* run = gameLoop.get();
  // The host found by name is not stored, so an unset gameLoop is searched for again at each hit.
  if (!run)
    if (tw::GameObject* g = scene().find("Game Loop")) run = tw::roleOf<LootHost>(*g).get();
  if (!run) return;
  const char* perk = gameObject().name == "EnemyHealthBar" ? "Ramper" : "Fighter";
  RunItems gear = run->runItems();
  for (item* worn : {&gear.headSlot, &gear.bodySlot, &gear.weaponSlot})
    if (worn->prefix == perk) worn->perkActive = true;
}

// fillShown and tempFillShown read the live scales, so they differ from targetScale while a tween
// runs.
void HealthBarBehavior::describe(tw::StateWriter& w) const {
  w.field("currentHealth", currentHealth);
  w.field("maxHealth", maxHealth);
  w.field("scaleTime", scaleTime);
  w.field("tempFillDelay", tempFillDelay);
  w.field("targetScale", targetScale());
  w.field("fillShown", fillShown());
  w.field("tempFillShown", tempFillShown());
  w.field("text", myText ? myText->text : std::string());
}
