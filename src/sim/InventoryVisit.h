// A simulated player's visit to the inventory screen after finding a piece: it wears the piece
// when its policy likes it better than what it wears, sells the one it will not wear for gems
// and a dust, and upgrades a worn piece for gems and dust once the crafting hint has opened
// upgrades. Everything goes through the screen's own buttons and cards.
#pragma once

#include <string>
#include <vector>

#include "items/item.h"

class GameLoop;

namespace tw::sim {

class Hands;
class Policy;

struct VisitResult {
  bool changedWear = false;  // a piece was put on or sold
  int upgrades = 0;
};

// From the map, with nothing else open.
VisitResult visitInventory(Hands& hands, Policy& policy, GameLoop& game, const item& found);
// Closes the inventory however it was left (an overlay, a list, the slots view).
void leaveInventory(Hands& hands, GameLoop& game);

// What the hero wears in `slot` ("head", "body", "weapon", "book").
item& wornIn(GameLoop& game, const std::string& slot);
// The same piece: its saved values but the last, "isNew", which the list clears once seen.
bool sameItem(const item& it, const std::vector<std::string>& saved);

}  // namespace tw::sim
