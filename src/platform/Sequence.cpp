#include "platform/Sequence.h"

namespace tw {

void Sequence::start() {
  if (started_ || done()) return;
  started_ = true;
  h_.resume();  // runs up to its first wait at once
}

void Sequence::tick(float dt) {
  if (done()) return;
  auto& p = h_.promise();
  if (!started_) start();
  float budget = dt;
  bool resumed = false;
  // Bounded so a sequence that waits 0 in a loop cannot hang the frame.
  for (int guard = 0; guard < 10000 && !h_.done(); ++guard) {
    if (p.until) {
      if (!p.until()) return;
      p.until = nullptr;
      resumed = true;
      h_.resume();
      continue;
    }
    if (p.frameWait) {
      if (resumed) return;
      p.frameWait = false;
      budget = 0;
      resumed = true;
      h_.resume();
      continue;
    }
    if (p.waitLeft > budget) {
      p.waitLeft -= budget;
      return;
    }
    budget -= p.waitLeft;
    p.waitLeft = 0;
    resumed = true;
    h_.resume();
  }
}

}  // namespace tw
