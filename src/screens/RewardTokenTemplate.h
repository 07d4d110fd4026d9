// The battle's reward token, registered as the template "statReward":
//   statReward(Clone)   statRewardBehavior, Animator "drop" (pops in, then at 0.9 s calls
//                       EmitParticles(14): the burst and the flight to the stat)
//     Icon              the kind's coin ("rewards/token_luck", _health, _power, _gems)
//     Label             " +" and the amount
// The token pays the "Game Loop" of the screen when it arrives, and flies to the battle
// display's "PlayerPower", "HealthBar" and "battleGemCounter" when they are shown; its creator
// only calls setUp.
#pragma once

namespace tw {
class Engine;
}

void registerRewardTokenTemplate(tw::Engine& engine);
