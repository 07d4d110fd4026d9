// A byte budget for what a renderer keeps of its art and text between frames (converted art,
// tinted copies, rendered text, textures). When more is wanted, what was drawn longest ago goes
// first; nothing the frame being drawn uses ever goes, so a frame that alone needs more than
// the budget is drawn whole, over it (logged once).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tw {

class CacheBudget {
 public:
  explicit CacheBudget(std::string what) : what_(std::move(what)) {}

  std::size_t limit = std::size_t(48) << 20;

  void add(std::size_t bytes);
  void remove(std::size_t bytes) { held_ -= bytes < held_ ? bytes : held_; }
  void clear() { held_ = 0; }
  std::size_t held() const { return held_; }
  std::size_t peak() const { return peak_; }  // the most held at once
  std::uint64_t evictions() const { return evictions_; }
  bool fits(std::size_t incoming) const { return held_ + incoming <= limit; }

  // An entry that may go: the frame it was last used in and how to drop it (the drop calls
  // remove() with its bytes).
  struct Candidate {
    std::uint64_t lastUsed;
    std::function<void()> drop;
  };
  // Drops the least recently used candidates until `incoming` more bytes fit; the caller
  // lists only entries the current frame has not used. False when that is not enough.
  bool makeRoom(std::size_t incoming, std::vector<Candidate> candidates);
  // Says once that a frame needs more than the budget (the caller then goes over it).
  void noteOverrun(std::size_t incoming);

 private:
  std::string what_;
  std::size_t held_ = 0, peak_ = 0;
  std::uint64_t evictions_ = 0;
  bool overrunLogged_ = false;
};

}  // namespace tw
