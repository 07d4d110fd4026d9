// What the level intro asks of the boss card it shows between levels: put a boss's figure,
// name, title and the speech for a level on it. The battle's boss card implements it.
#pragma once

#include <string>

#include "platform/Host.h"

class BossCard : public tw::Host {
 public:
  virtual void ShowBoss(const std::string& boss, int level) = 0;

 protected:
  ~BossCard() = default;
};
