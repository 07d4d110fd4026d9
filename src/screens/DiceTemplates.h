// The dice templates: the hand's "DieSlot" and "BasicDie", the thrown "DieHolder" (hero) and
// "EnemyDieHolder", and the dice effects "Prefabs/Effects/BarPop" and
// "Prefabs/Effects/DieBreakParticles".
#pragma once

namespace tw {
class Engine;
}

void registerDiceTemplates(tw::Engine& engine);
