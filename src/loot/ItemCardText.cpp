/*
 * Builds the short strings an item card draws, from the item's fields alone and with nothing kept
 * between calls. The title is shaped by asking the caller's `fits` test about candidate lines,
 * while perk and set texts are fixed phrases with their line breaks already in place. An item
 * whose prefix matches no perk falls through to words for its slot.
 */
#include "loot/ItemCardText.h"

namespace cardtext {

namespace {

std::string slotWords(const std::string& slot) {
  if (slot == "head") return "A fine hood";
  if (slot == "body") return "Plain robes\nfor a Mage";
  if (slot == "weapon") return "A trusty\nmagic staff";
  return "";  // a spellbook shows its spells instead
}

// "D20s", or "spells" for a perk on spells.
std::string many(const std::string& die) {
  return die == "Spell" ? "spells" : die + "s";
}

std::string colour(bool active, const std::string& text) {
  return std::string(active ? "<color=green>" : "<#4D4D4DFF>") + text + "</color>";
}

}  // namespace

std::string title(const item& it, const FitsOneLine& fits) {
  // One line when it fits, else broken at its last space.
  const auto lines = [&](const std::string& text) {
    // A single word has nowhere to break, so it comes back whole even when too wide; the halves of
    // a split are not measured again.
    const std::size_t space = text.rfind(' ');
    return fits(text) || space == std::string::npos
               ? text
               : text.substr(0, space) + "\n" + text.substr(space + 1);
  };
  if (it.slot == "book") return lines(it.name);
  // Set titles go from the widest form down: all on one line, then broken after "Set", then before
  // it. The last form is returned unmeasured.
  if (it.rarity == 7) {
    const std::string whole = it.setName + "'s Set " + it.slotFlavorName;
    if (fits(whole)) return whole;
    if (fits(it.setName + "'s Set")) return it.setName + "'s Set\n" + it.slotFlavorName;
    return it.setName + "\nSet " + it.slotFlavorName;
  }
  const std::string first = it.prefix + " " + it.itemName;
  if (!fits(first)) return lines(first);
  return first + "\nof the " + it.suffix;
}

std::string perk(const item& it) {
  const std::string& p = it.prefix;
  const std::string& die = it.suffix;
  const bool known = die == "D6" || die == "D10" || die == "D20";
  if (p == "Attacker") return "Hits the foe\non a " + die;
  if (p == "Healer") return "Heals you\non a " + die;
  if (p == "Gambler")
    return "+" +
           std::string(die == "D20"   ? "3"
                       : die == "D10" ? "2"
                                      : "1") +
           " on each\n" + die + " roll";
  // The threshold depends on the die, so a "Roller" with another suffix, such as "Spell", skips
  // this line and ends at the slot's words.
  if (p == "Roller" && known)
    return "Your " + die + " roll\n" + (die == "D6" ? "2" : die == "D10" ? "3" : "4") + " or above";
  if (p == "Berserker") return "More " + many(die) + "\nat low health";
  if (p == "Fighter") return "More " + many(die) + "\nwhen hit";
  if (p == "Perfectionist") return "More " + many(die) + "\nat full health";
  if (p == "Ramper") return "More " + many(die) + "\nafter you hit";
  if (p == "Breaker") return "A tied roll\ndraws a " + (die == "Spell" ? "spell" : die);
  if (p == "Dual") return "Roll a pair:\nmore " + many(die);
  return slotWords(it.slot);
}

std::string setLines(bool firstActive, bool secondActive) {
  return colour(firstActive, "2/3: +1 roll") + "\n" + colour(secondActive, "3/3: spells up");
}

}  // namespace cardtext
