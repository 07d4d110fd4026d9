// The enemy figures, registered as templates by path: "Prefabs/Enemies/T/T" (normal),
// "Prefabs/Enemies/T/T2" (the level boss) and "Prefabs/Enemies/T/TBoss" (the world boss) for
// T in "Ogre", "Skeleton", "Zombie", "Golem", "Knight", "Ent", "Snakeman", "Beholder".
//
// Shape of every figure (faces right; mirror the root to face left):
//   T(Clone)                root, feet at its origin
//     Shadow                ground shadow, does not move
//     CharacterHolder       Animator with the state "idle" (looping bob and breath) and the
//                           battle states "enemyCast", "enemyAttack" and "enemyHurt", each
//                           back to "idle" when done; scaled by tier: 0.85 normal, 0.95
//                           level boss, 1.1 world boss
//       Legs, Body, ArmBack, Head, ArmFront   parts, each turning about its joint
//       Head/Crown          world boss only
//       Body/Eye            Beholder only
// Parts draw on the "Characters" layer, orders 1 (ArmBack) to 7 (ArmFront). Animation states
// added later address the parts by these names, e.g. track target "ArmFront".
#pragma once

#include <string>
#include <vector>

namespace tw {
class Engine;
}  // namespace tw

// The 24 template paths, type by type, tiers in the order normal, level boss, world boss.
std::vector<std::string> enemyTemplatePaths();

void registerEnemyTemplates(tw::Engine& engine);
