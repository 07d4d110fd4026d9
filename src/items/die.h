// One die in the hero's hand: its number of sides and the spell it carries ("none").
#pragma once

#include <string>

class die {
 public:
  int size = 6;  // 6, 8, 10 or 20
  std::string enchantment = "none";

  die() = default;
  die(int numberOfSidesMax, std::string currentEnchantment)
      : size(numberOfSidesMax), enchantment(std::move(currentEnchantment)) {}
};
