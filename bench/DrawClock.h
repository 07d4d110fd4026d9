// What the drawing benchmarks measure with: this thread's CPU time, and the median of a run.
#pragma once

#include <time.h>

#include <algorithm>
#include <vector>

namespace twbench {

// This thread's CPU time in milliseconds (a draw's own cost, whatever else the machine runs).
inline double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline double medianOf(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace twbench
