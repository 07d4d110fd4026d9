// The animation states of a thrown die, for every size: roll, crit, attack (plain and crit)
// and destroy. The clips move the die's "Visual" part (so the die itself stays where the
// battle put it), swap in the size's pictures and call DiceAnimation at their key frames.
#pragma once

#include <string>

namespace tw {
class Animator;
}
class DiceAnimation;

struct DiceLook {
  std::string body;  // picture prefix of the plain body: "dice/d" + size + "_" + body
  float towardFoe;   // +1: the foe stands to the right (hero dice), -1 to the left
};

// Adds the states of the four sizes to `anim`, whose events call `calls`.
void addDiceClips(tw::Animator& anim, DiceAnimation& calls, const DiceLook& look);
