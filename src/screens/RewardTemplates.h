// A won fight's templates by path: "postBattleChest" (the reward chest with its states
// "RareChestDrop", "RareChestOpen", "CommonChestOpen") and "Prefabs/Effects/EnemyDeath" (the
// smoke where the beaten enemy stood; it removes itself).
#pragma once

namespace tw {
class Engine;
}

inline constexpr const char* kEnemyDeathEffect = "Prefabs/Effects/EnemyDeath";

void registerRewardTemplates(tw::Engine& engine);
