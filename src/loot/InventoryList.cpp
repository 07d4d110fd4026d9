/*
 * Keeps the built cards in step with the visible range: fill drops those that left it and builds
 * those that entered, while sold renumbers the entries so later fills ask for the right items.
 */
#include "loot/InventoryList.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"

void InventoryList::open(std::vector<int> idNumbers) {
  ids_ = std::move(idNumbers);
  cards_.clear();
}

void InventoryList::close() {
  ids_.clear();
  cards_.clear();
}

void InventoryList::fill(float firstY, float step, float bottom, float top, tw::Scene& scene,
                         const MakeCard& make) {
  if (ids_.empty() || !(step > 0)) return;
  // Place k stands at firstY - k * step; in view while bottom <= y <= top.
  const double lo = std::ceil((double(firstY) - top) / step);
  const double hi = std::floor((double(firstY) - bottom) / step);
  // Clamped before the conversion to int. With 10 items, firstY 1, step 0.5, bottom -1 and top 2,
  // lo is -2 and hi is 4, giving places 0 to 4.
  const int first = int(std::clamp(lo, 0.0, double(ids_.size())));
  const int last = int(std::clamp(hi, -1.0, double(ids_.size()) - 1));
  for (auto it = cards_.begin(); it != cards_.end();) {
    tw::GameObject* card = it->second.get();
    if (card && it->first >= first && it->first <= last) {
      ++it;
      continue;
    }
    if (card) scene.destroy(card);
    it = cards_.erase(it);
  }
  for (int k = first; k <= last; ++k) {
    if (ids_[std::size_t(k)] < 0 || cards_.count(k)) continue;
    if (tw::GameObject* card = make(k, ids_[std::size_t(k)])) cards_[k] = card;
  }
}

// Selling 5 from {3, 5, 8} leaves {3, -1, 7}.
void InventoryList::sold(int idNumber) {
  for (int& id : ids_) {
    if (id == idNumber)
      id = -1;
    else if (id > idNumber)
      --id;
  }
}
