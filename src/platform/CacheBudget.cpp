/*
 * Counts the bytes a cache holds and, when new ones do not fit, drops the least recently used
 * candidates until they do.
 */
#include "platform/CacheBudget.h"

#include <algorithm>

#include "platform/Log.h"

namespace tw {

void CacheBudget::add(std::size_t bytes) {
  held_ += bytes;
  peak_ = std::max(peak_, held_);
}

bool CacheBudget::makeRoom(std::size_t incoming, std::vector<Candidate> candidates) {
  if (fits(incoming)) return true;
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
  for (Candidate& c : candidates) {
    // Asked again before each drop, so eviction stops as soon as the incoming bytes fit.
    if (fits(incoming)) break;
    c.drop();
    ++evictions_;
  }
  // Still false when dropping every candidate was not enough.
  return fits(incoming);
}

void CacheBudget::noteOverrun(std::size_t incoming) {
  if (overrunLogged_) return;
  overrunLogged_ = true;
  log::warn("{}: one frame needs {:.1f} MiB, over the budget of {:.1f} MiB; kept for that frame",
            what_, double(held_ + incoming) / (1 << 20), double(limit) / (1 << 20));
}

}  // namespace tw
