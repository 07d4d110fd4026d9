/*
 * Maps a spell name to its family, and a family to the colours or icon configured for it. The
 * family is the key between the two steps, so a name that matches nothing becomes None, which
 * yields no colours and an empty icon name. The lookups keep no state of their own beyond constant
 * statics.
 */
#include "battle/SpellFamily.h"

#include <array>

SpellFamily spellFamilyOf(const std::string& spellName) {
  static const std::array<std::pair<const char*, SpellFamily>, 10> bases = {{
      {"Fire", SpellFamily::Fire},
      {"Heal", SpellFamily::Heal},
      {"Roll Up", SpellFamily::RollUp},
      {"Attack Up", SpellFamily::AttackUp},
      {"Lightning", SpellFamily::Lightning},
      {"Ice", SpellFamily::Ice},
      {"Shield", SpellFamily::Shield},
      {"Reflect", SpellFamily::Reflect},
      {"Vamp", SpellFamily::Vamp},
      {"Crit", SpellFamily::Crit},
  }};
  // The whole name must match, case included: "Roll Up 2" is RollUp, while "Fire 4" or "Fireball"
  // falls through to None.
  for (const auto& [base, family] : bases) {
    const std::string b = base;
    if (spellName == b || spellName == b + " 2" || spellName == b + " 3") return family;
  }
  return SpellFamily::None;
}

// For None the caller's two colours stay as they were, so the result must be checked before they
// are used.
bool DiceSpellColors::colorsOf(SpellFamily f, tw::Color& color, tw::Color& glow) const {
  // Returns true so that each case can write both colours and report success in one statement.
  auto pick = [&](tw::Color c, tw::Color g) {
    color = c;
    glow = g;
    return true;
  };
  switch (f) {
    case SpellFamily::Fire:
      return pick(fireColor, fireGlowColor);
    case SpellFamily::Heal:
      return pick(healColor, healGlowColor);
    // The field names differ from the family names here: RollUp uses the draw pair, AttackUp the
    // action pair and, below, Shield the armor pair. The icons follow the same pairing.
    case SpellFamily::RollUp:
      return pick(drawColor, drawGlowColor);
    case SpellFamily::AttackUp:
      return pick(actionColor, actionGlowColor);
    case SpellFamily::Lightning:
      return pick(lightningColor, lightningGlowColor);
    case SpellFamily::Ice:
      return pick(iceColor, iceGlowColor);
    case SpellFamily::Shield:
      return pick(armorColor, armorGlowColor);
    case SpellFamily::Reflect:
      return pick(reflectColor, reflectGlowColor);
    case SpellFamily::Vamp:
      return pick(vampColor, vampGlowColor);
    case SpellFamily::Crit:
      return pick(critColor, critGlowColor);
    case SpellFamily::None:
      break;
  }
  return false;
}

// The reference points into this object, so it must not outlive it.
const std::string& DiceSpellIcons::iconOf(SpellFamily f) const {
  // Static, because the function returns a reference and a local string would be gone by then.
  static const std::string none;
  switch (f) {
    case SpellFamily::Fire:
      return spellIconFire;
    case SpellFamily::Heal:
      return spellIconHeal;
    case SpellFamily::RollUp:
      return spellIconDraw;
    case SpellFamily::AttackUp:
      return spellIconAction;
    case SpellFamily::Lightning:
      return spellIconLightning;
    case SpellFamily::Ice:
      return spellIconIce;
    case SpellFamily::Shield:
      return spellIconArmor;
    case SpellFamily::Reflect:
      return spellIconReflect;
    case SpellFamily::Vamp:
      return spellIconVamp;
    case SpellFamily::Crit:
      return spellIconCrit;
    case SpellFamily::None:
      break;
  }
  return none;
}
