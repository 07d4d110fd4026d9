// What an item card has room for at a size a phone reads: its title in at most two lines and
// its perk in a short form of two lines. The card's info badge opens the detail view with the
// whole title and perk.
#pragma once

#include <functional>
#include <string>

#include "items/item.h"

namespace cardtext {

// Whether a line of text fits the card's width (the card measures with its font).
using FitsOneLine = std::function<bool(const std::string&)>;

// The card's title in its lines: "Gambler Hood" over "of the D20"; when the first part does not
// fit a line, "Perfectionist" over "Staff" (the perk names the die). Set items and spellbooks
// keep their whole title, in two lines when one is too narrow.
std::string title(const item& it, const FitsOneLine& fits);

// The perk in a few words ("More D20s\nat low health"); the slot's own words for a plain item.
std::string perk(const item& it);

// A set item's two set lines, short, each coloured green while its bonus is on the hero.
std::string setLines(bool firstActive, bool secondActive);

}  // namespace cardtext
