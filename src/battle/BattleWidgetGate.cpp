/*
 * Shows or hides a widget's sprites and texts by comparing, on each update, what the battle calls
 * for with what was shown before. When the widget stops being wanted, the alphas are remembered
 * and faded down, then put back while the parts are disabled. When it is wanted again, the parts
 * this gate disabled are enabled. fadeTime_ tells whether a fade is running, and the lists fading_
 * and off_ hold what has to be restored.
 */
#include "battle/BattleWidgetGate.h"

#include <algorithm>

#include "battle/BattleBarManager.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"

TW_STATE_DEFINE(BattleWidgetGate)

namespace {

// Other component types have no colour here and give null, which the callers skip.
tw::Color* colorOf(tw::Component* c) {
  if (auto* s = dynamic_cast<tw::SpriteRenderer*>(c)) return &s->color;
  if (auto* t = dynamic_cast<tw::TextLabel*>(c)) return &t->color;
  return nullptr;
}

// The sprites and texts of `root` and everything under it.
std::vector<tw::Component*> drawnParts(tw::GameObject& root) {
  std::vector<tw::Component*> parts;
  std::vector<tw::SpriteRenderer*> sprites;
  std::vector<tw::TextLabel*> texts;
  root.getComponentsInChildren(sprites);
  root.getComponentsInChildren(texts);
  parts.insert(parts.end(), sprites.begin(), sprites.end());
  parts.insert(parts.end(), texts.begin(), texts.end());
  return parts;
}

}  // namespace

// An ordinary widget goes as soon as the enemy's health reaches zero, even before the phase turns
// to "rewards"; a keepForRewards one ignores both and follows the hero's presence on the field.
bool BattleWidgetGate::wanted(const BattleBarManager& b, bool keepForRewards) {
  // The hero's figure stands on the field from the fight's set-up until the reward is paid.
  const bool onField = b.phase != "notBattle" && b.playerActor;
  if (keepForRewards) return onField;
  return onField && b.phase != "rewards" && b.enemyHealthCurrent > 0;
}

void BattleWidgetGate::start() {
  const BattleBarManager* b = battle.get();
  shown = b && wanted(*b, keepForRewards);
  if (!shown) switchOff();
}

// A missing battle counts as not wanted. The fade begins on the change from shown to hidden, and
// its first step is taken in the same update.
void BattleWidgetGate::update(float dt) {
  const BattleBarManager* b = battle.get();
  const bool want = b && wanted(*b, keepForRewards);
  if (want) {
    if (!shown) switchOn();
    shown = true;
    return;
  }
  if (shown) {
    shown = false;
    beginFade();
  }
  if (fadeTime_ >= 0)
    stepFade(dt);
  else
    switchOff();  // also what arrives while hidden (a die dealt on the map)
}

// Remembers the alpha of each enabled part. A part that arrives during the fade is not dimmed, but
// switchOff catches it at the end.
void BattleWidgetGate::beginFade() {
  fading_.clear();
  for (tw::Component* c : drawnParts(gameObject()))
    if (c->enabled)
      if (tw::Color* col = colorOf(c)) fading_.push_back({c, col->a});
  fadeTime_ = 0;
}

void BattleWidgetGate::stepFade(float dt) {
  engine().activity().motion("widgets fading");
  fadeTime_ += dt;
  // Half of a 0.25 s fade gives k = 0.5, so an alpha of 200 is drawn as 100. It is worked out from
  // the remembered alpha, so the steps do not compound. A fadeSeconds of zero or less finishes in
  // the first step.
  const float k = fadeSeconds > 0 ? std::clamp(1 - fadeTime_ / fadeSeconds, 0.0f, 1.0f) : 0.0f;
  for (Faded& f : fading_)
    if (tw::Color* col = colorOf(f.part.get())) col->a = std::uint8_t(float(f.alpha) * k);
  if (k > 0) return;
  // Faded out: the colours are put back as they were and the parts switched off instead.
  for (Faded& f : fading_)
    if (tw::Color* col = colorOf(f.part.get())) col->a = f.alpha;
  fading_.clear();
  fadeTime_ = -1;
  switchOff();
}

// Safe to repeat on each hidden update: parts already disabled are skipped, so off_ gets no
// doubles, and parts that something else had disabled are not enabled by switchOn.
void BattleWidgetGate::switchOff() {
  for (tw::Component* c : drawnParts(gameObject()))
    if (c->enabled) {
      engine().activity().motion("widgets hidden");
      c->enabled = false;
      off_.emplace_back(c);
    }
}

void BattleWidgetGate::switchOn() {
  // Needed when the fight returns in mid-fade, as the parts would otherwise stay half transparent.
  // After a finished fade this list is already empty.
  for (Faded& f : fading_)
    if (tw::Color* col = colorOf(f.part.get())) col->a = f.alpha;
  fading_.clear();
  fadeTime_ = -1;
  for (auto& r : off_)
    if (tw::Component* c = r.get()) c->enabled = true;
  if (!off_.empty()) engine().activity().motion("widgets shown");
  off_.clear();
}
