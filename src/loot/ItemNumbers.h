// Levels and bonuses as the cards and the inventory show them: the shortest decimal form that
// reads back as the same float, whole numbers without a decimal point ("3", "2.5").
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Fewest decimals that read back exactly (printf, not std::to_chars: libc++ has no
// floating-point to_chars before version 14, and Apple's and Android's toolchains use it).
inline std::string itemNumber(float v) {
  char buf[64];
  for (int decimals = 0; decimals <= 9; ++decimals) {
    std::snprintf(buf, sizeof buf, "%.*f", decimals, double(v));
    if (std::strtof(buf, nullptr) == v) return buf;
  }
  std::snprintf(buf, sizeof buf, "%.9g", double(v));
  return buf;
}
