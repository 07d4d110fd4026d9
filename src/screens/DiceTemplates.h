// The dice templates: the hand's "DieSlot" and "BasicDie", the thrown "DieHolder" (hero) and
// "EnemyDieHolder", and the dice effects "Prefabs/Effects/BarPop" and
// "Prefabs/Effects/DieBreakParticles".
#pragma once

namespace tw {
class Engine;
}
struct DiceSpellIcons;

void registerDiceTemplates(tw::Engine& engine);
// The spell symbols' art names, shared by the dice and the battle's spell icons.
void diceSpellIcons(DiceSpellIcons& icons);
