/*
 * Sets up a die in the hand and keeps it on its slot. setUp stores the size and slot, places the
 * die and calls checkForSpells, whose paths all end in showSpellLook. The tutorial's script is
 * tried first, then the enemy-spell die, then the spellbook's chances, and the first that applies
 * decides. Dice of one battle share the tutorial's draw count and the draw bonus, so the order in
 * which they are set up matters.
 */
#include "battle/DieBehavior.h"

#include "battle/BattleBarManager.h"
#include "battle/DiceRun.h"
#include "battle/EffectHelper.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"

TW_STATE_DEFINE(DieBehavior)

namespace {

// The size label sits on the die's front face, which is lower on the pointed dice.
float labelHeight(int size) {
  switch (size) {
    case 8:
      return -0.035f;
    case 10:
      return -0.01f;
    case 20:
      return -0.03f;
    default:
      return 0.0f;
  }
}

void setWorldPosition(tw::Transform& t, tw::Vec2 world) {
  tw::Vec2 local = world;
  // A local position is relative to the parent, so the world point goes through the inverse of the
  // parent's matrix: under an unscaled, unrotated parent at x 3, world x 5 becomes local x 2.
  if (tw::GameObject* p = t.parent()) local = p->transform().worldMatrix().inverse().apply(world);
  t.localPosition = {local.x, local.y, 0};
}

}  // namespace

void DieBehavior::setUp(int size, tw::GameObject* slot, bool hasEnemySpell) {
  // The flag and the size must be stored before checkForSpells runs below, since the choice of
  // spell and look reads them.
  enemyDieSpell = hasEnemySpell;
  dieSize = size;
  if (auto* t = myText.get()) {
    t->text = std::to_string(size);
    t->transform().localPosition.y = labelHeight(size);
  }
  mySlot = slot;
  const std::string* plain = size == 6    ? &d6Sprite
                             : size == 8  ? &d8Sprite
                             : size == 10 ? &d10Sprite
                             : size == 20 ? &d20Sprite
                                          : nullptr;
  // An unknown size only leaves the sprite as it was; the label, the slot and the spell are still
  // set.
  if (!plain) tw::log::warn("A hand die of {} sides has no picture", size);
  if (auto* s = mySprite.get(); s && plain) s->sprite = *plain;
  followSlot();
  checkForSpells();
}

void DieBehavior::followSlot() {
  if (tw::GameObject* slot = mySlot.get()) {
    const tw::Vec3 p = slot->transform().position();
    setWorldPosition(transform(), {p.x, p.y});
  }
}

void DieBehavior::update(float) {
  if (inInventory) followSlot();
}

void DieBehavior::checkForSpells() {
  if (tw::GameObject* bar = scene().find("BattleBar"))
    battleLogic = bar->getComponent<BattleBarManager>();
  procMasterDieBehavior = scene().find("ProcMaster");
  tw::Random& rng = engine().random();
  // Drawn before the branches below, so a tutorial or enemy-spell die also uses up one random
  // number. For an ordinary die it is the draw for the first spell.
  const int a = rng.range(1, 100);
  diceSpell = "none";
  BattleBarManager* battle = battleLogic.get();

  if (battle && battle->battleTutorialOngoing) {
    int& t = battle->tutorialDiceDrawn;
    // Counting from 0, the dice at 0 to 4 stay plain, the one at 5 gets "Shield" and the one at 6
    // "Fire". From 7 on, the rules below apply even if the tutorial is still going.
    if (t <= 4) {
      t += 1;
      showSpellLook();
      return;
    }
    if (t == 5 || t == 6) {
      diceSpell = t == 5 ? "Shield" : "Fire";
      t += 1;
      showSpellLook();
      return;
    }
  }

  if (enemyDieSpell) {
    const std::string kind = battle ? battle->enemyName : "";
    // For other enemies the die stays at "none" and looks plain. Either way it skips the spellbook
    // and leaves the bonus alone.
    if (kind == "Ogre" || kind == "Skeleton") diceSpell = "EnemyAttack";
    showSpellLook();
    return;
  }

  const DiceSpellChances c = diceSpellChances(battle);
  // Each spell has its own draw, and the first hit in spellbook order wins. With a rate of 10 and
  // a bonus of 5, a draw of 15 takes the spell and 16 does not.
  const int draws[4] = {a, rng.range(1, 100), rng.range(1, 100), rng.range(1, 100)};
  for (int i = 0; i < 4; ++i)
    if (draws[i] <= c.rates[std::size_t(i)] + c.bonus) {
      diceSpell = c.spells[std::size_t(i)];
      break;
    }
  if (diceSpell != "none") clearSpellDrawBonus(battle);
  showSpellLook();
}

void DieBehavior::showSpellLook() {
  const bool spelled = diceSpell != "none";
  // Hidden first, so the early returns below leave no icon from an earlier look.
  if (auto* o = spellIconObject.get()) o->setActive(false);
  if (!spelled) {
    for (auto* s : {magicSprite.get(), glowSprite.get()})
      if (s) s->color.a = 0;
    return;
  }
  struct Look {
    const std::string *dark, *magic, *glow;
  };
  // Size 8 gets no pictures here and its sprites stay as they are, though the colours and icon
  // below are still set.
  const Look look = dieSize == 6    ? Look{&d6DarkSprite, &d6MagicSprite, &d6GlowSprite}
                    : dieSize == 10 ? Look{&d10DarkSprite, &d10MagicSprite, &d10GlowSprite}
                    : dieSize == 20 ? Look{&d20DarkSprite, &d20MagicSprite, &d20GlowSprite}
                                    : Look{nullptr, nullptr, nullptr};
  if (look.dark) {
    if (auto* s = mySprite.get()) s->sprite = *look.dark;
    if (auto* s = magicSprite.get()) s->sprite = *look.magic;
    if (auto* s = glowSprite.get()) s->sprite = *look.glow;
  }
  tw::Color color, glow;
  std::string icon;
  if (diceSpell == "EnemyAttack") {
    color = badDieColor;
    glow = badDieGlowColor;
    icon = enemyAttackIcon;
  } else {
    const SpellFamily f = spellFamilyOf(diceSpell);
    if (!colorsOf(f, color, glow)) return;  // a spell of no family keeps the bare look
    icon = iconOf(f);
  }
  if (auto* s = magicSprite.get()) s->color = color;
  if (auto* s = glowSprite.get()) s->color = glow;
  if (auto* s = spellIcon.get()) s->sprite = icon;
  if (auto* o = spellIconObject.get()) o->setActive(!icon.empty());
}

void DieBehavior::dieSpellCast() {
  tw::GameObject* iconObject = spellIconObject.get();
  // The pop appears at the icon, or at the die itself where there is no icon object.
  const tw::Vec3 at = iconObject ? iconObject->transform().position() : transform().position();
  if (tw::GameObject* pop = engine().instantiate("Prefabs/Effects/BarPop", {at.x, at.y, 0}))
    if (auto* h = pop->getComponent<EffectHelper>()) h->setUp(at.x, at.y, "", 3.0f);
  if (iconObject) iconObject->setActive(false);
}

void DieBehavior::artAhead(std::vector<std::string>& names) const {
  // The d8's dark, magic and glow pictures are left out because showSpellLook does not use them.
  for (const std::string* n :
       {&d6Sprite,           &d8Sprite,       &d10Sprite,       &d20Sprite,      &d6DarkSprite,
        &d6MagicSprite,      &d6GlowSprite,   &d10DarkSprite,   &d10MagicSprite, &d10GlowSprite,
        &d20DarkSprite,      &d20MagicSprite, &d20GlowSprite,   &spellIconFire,  &spellIconIce,
        &spellIconLightning, &spellIconHeal,  &spellIconAction, &spellIconDraw,  &spellIconVamp,
        &spellIconReflect,   &spellIconArmor, &spellIconCrit,   &enemyAttackIcon})
    if (!n->empty()) names.push_back(*n);
}
