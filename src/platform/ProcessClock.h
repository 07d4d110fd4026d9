// Milliseconds since this process started, for start-up figures. A launcher that wants exact
// figures passes its CLOCK_MONOTONIC time at the spawn in TW_SPAWN_NS; without it the kernel's
// start time of the process is used (10 ms steps).
#pragma once

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

inline double msSinceProcessStart() {
  static const double startNs = [] {
    if (const char* v = std::getenv("TW_SPAWN_NS")) return std::strtod(v, nullptr);
    // Field 22 of /proc/self/stat: start time in clock ticks since boot.
    double ns = 0;
    if (FILE* f = std::fopen("/proc/self/stat", "r")) {
      char buf[1024];
      std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
      std::fclose(f);
      buf[n] = 0;
      const char* p = std::strrchr(buf, ')');
      for (int field = 2; p && field < 22; ++field) p = std::strchr(p + 1, ' ');
      if (p) {
        timespec boot{};
        clock_gettime(CLOCK_BOOTTIME, &boot);
        timespec mono{};
        clock_gettime(CLOCK_MONOTONIC, &mono);
        double ticks = std::strtod(p + 1, nullptr);
        double sinceBootNs = ticks * 1e9 / double(sysconf(_SC_CLK_TCK));
        double bootNs = double(boot.tv_sec) * 1e9 + double(boot.tv_nsec);
        double monoNs = double(mono.tv_sec) * 1e9 + double(mono.tv_nsec);
        ns = monoNs - (bootNs - sinceBootNs);
      }
    }
    return ns;
  }();
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - startNs) / 1e6;
}
