// The ten spell families that dice and spell icons show: a family is a base spell name with
// its level marks (" 2", " 3"). Each family has its own icon and colour pair.
#pragma once

#include <string>

#include "platform/Math.h"

enum class SpellFamily {
  None,
  Fire,
  Heal,
  RollUp,
  AttackUp,
  Lightning,
  Ice,
  Shield,
  Reflect,
  Vamp,
  Crit
};

// The family of a spell name ("Fire", "Fire 2", "Fire 3" are "Fire"); None for any other.
SpellFamily spellFamilyOf(const std::string& spellName);

// The colour pairs (colour, glow colour) dice take for their spell; the bad-die pair marks an
// enemy-spell die.
struct DiceSpellColors {
  tw::Color fireColor, fireGlowColor;
  tw::Color iceColor, iceGlowColor;
  tw::Color lightningColor, lightningGlowColor;
  tw::Color healColor, healGlowColor;
  tw::Color actionColor, actionGlowColor;
  tw::Color drawColor, drawGlowColor;
  tw::Color vampColor, vampGlowColor;
  tw::Color reflectColor, reflectGlowColor;
  tw::Color armorColor, armorGlowColor;
  tw::Color critColor, critGlowColor;
  tw::Color badDieColor, badDieGlowColor;

  // The pair of a family into color and glow; false (and nothing written) for None.
  bool colorsOf(SpellFamily f, tw::Color& color, tw::Color& glow) const;
};

// The icons (art names) of the families and of the enemy's attack die.
struct DiceSpellIcons {
  std::string spellIconFire, spellIconIce, spellIconLightning, spellIconHeal, spellIconAction,
      spellIconDraw, spellIconVamp, spellIconReflect, spellIconArmor, spellIconCrit,
      enemyAttackIcon;

  // The icon of a family; "" for None.
  const std::string& iconOf(SpellFamily f) const;
};
