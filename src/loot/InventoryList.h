// The stored items of one slot as the items screen lists them, scrolled by dragging: only the
// cards on the screen, and one card's height beyond each edge, are built. A scroll builds the
// cards that come into view and destroys those that leave it, so a list of 10,000 items costs
// what a screenful does. Each item keeps its place (its card's name "Card N" and its height in
// the list) while the list is open; a sold item leaves a gap, as its card did.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/GameObject.h"

namespace tw {
class Scene;
}

class InventoryList {
 public:
  // Builds the card of the list's item `index` (0 first) with this number; may give null.
  using MakeCard = std::function<tw::GameObject*(int index, int idNumber)>;

  // Lists these stored items, by number, in list order; no card is built yet.
  void open(std::vector<int> idNumbers);
  // Forgets the list; its cards are the caller's to destroy.
  void close();
  // Builds the cards whose place lies within [bottom, top] (world y) when the first card
  // stands at `firstY` and each next one `step` lower, and destroys those beyond it.
  void fill(float firstY, float step, float bottom, float top, tw::Scene& scene,
            const MakeCard& make);
  // The item with this number was sold: its place stays empty, later numbers move down one.
  void sold(int idNumber);

  int listed() const { return int(ids_.size()); }
  int built() const { return int(cards_.size()); }

 private:
  std::vector<int> ids_;                // by place; -1 where a sold item was
  std::map<int, tw::ObjectRef> cards_;  // place -> its card, while built
};
