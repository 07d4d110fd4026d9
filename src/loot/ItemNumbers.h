// Levels and bonuses as the cards and the inventory show them: the shortest decimal form that
// reads back as the same float, whole numbers without a decimal point ("3", "2.5").
#pragma once

#include <charconv>
#include <string>

inline std::string itemNumber(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
