/*
 * The icon is either hidden on the battle bar or riding on a die. attachToDie makes it a child of
 * the die's number and sets its art, update then undoes the die's turn, and spellCast or the loss
 * of the die sends it back through hideIcon.
 */
#include "battle/EnemySpellIconBehavior.h"

#include "battle/EffectHelper.h"
#include "battle/NewDieBehavior.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"

TW_STATE_DEFINE(EnemySpellIconBehavior)

void EnemySpellIconBehavior::start() {
  hideIcon();
}

void EnemySpellIconBehavior::update(float) {
  if (!attachedToDie) return;
  // attachToDie sets the flag and the reference together, so an empty reference here means the die
  // is gone.
  if (!attachedDieBehavior) {
    hideIcon();
    return;
  }
  // Cancel the die's spin so the symbol reads upright.
  tw::Transform& t = transform();
  const tw::GameObject* parent = t.parent();
  // A parent turned by 90 degrees gives a local rotation of -90, which sums to 0.
  t.localRotation = parent ? -parent->transform().rotation() : 0.0f;
}

void EnemySpellIconBehavior::attachToDie(NewDieBehavior* die, bool isGood,
                                         const std::string& dieSpell) {
  if (!die) return;
  attachedDieBehavior = die;
  tw::SpriteRenderer* number = die->numberRenderer.get();
  transform().setParent(number ? &number->gameObject() : &die->gameObject());
  // Set after the new parent, because the offset is measured from it.
  transform().localPosition = {isGood ? -0.15f : 0.15f, 0.15f, 0};
  if (tw::SpriteRenderer* s = spellIcon.get(); s && number) {
    s->sortingLayer = number->sortingLayer;
    s->sortingOrder = number->sortingOrder + 1;
  }
  transform().localScale = {1, 1, 1};
  attachedToDie = true;
  setUp(dieSpell);
  // Straightens the icon at once instead of at the next update.
  update(0);
  invoke("setUpMagicDie", 0.01f, [this] { setUpMagicDie(); });
}

// Runs a moment after attaching, so the die is looked up again in case it has gone meanwhile.
void EnemySpellIconBehavior::setUpMagicDie() {
  if (NewDieBehavior* d = attachedDieBehavior.get()) d->SetUpMagicDie(currentDiceSpell);
}

void EnemySpellIconBehavior::setUp(const std::string& diceSpell) {
  currentDiceSpell = diceSpell;
  transform().localScale = {1, 1, 1};
  // A family without art leaves the previous sprite in place.
  const std::string& art = icons.iconOf(spellFamilyOf(diceSpell));
  if (tw::SpriteRenderer* s = spellIcon.get(); s && !art.empty()) s->sprite = art;
}

void EnemySpellIconBehavior::spellCast() {
  // Read before hideIcon, which changes the parent and with it the position.
  const tw::Vec3 at = transform().position();
  if (tw::GameObject* pop = engine().instantiate("Prefabs/Effects/BarPop", {at.x, at.y, 0}))
    if (auto* h = pop->getComponent<EffectHelper>()) h->setUp(at.x, at.y, "", 3.0f);
  hideIcon();
}

void EnemySpellIconBehavior::hideIcon() {
  attachedToDie = false;
  attachedDieBehavior = nullptr;
  transform().setParent(scene().find("BattleBar"));
  transform().localScale = {0, 0, 0};
}
