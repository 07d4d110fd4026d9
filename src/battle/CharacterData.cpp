/*
 * Maps an enemy's type and tier to its figure's template path by comparing the type with eight
 * fixed names.
 */
#include "battle/CharacterData.h"

const std::string& CharacterData::enemyTemplate(const std::string& type, int tier) const {
  // The function returns a reference, so the empty answer must outlive the call.
  static const std::string none;
  auto pick = [tier](const std::string& n, const std::string& e,
                     const std::string& b) -> const std::string& {
    // Out-of-range tiers are clamped: -1 gives the normal figure, 5 the boss.
    return tier <= 0 ? n : tier == 1 ? e : b;
  };
  if (type == "Ogre") return pick(ogre, ogreElite, ogreBoss);
  if (type == "Skeleton") return pick(skeleton, skeletonElite, skeletonBoss);
  if (type == "Zombie") return pick(ghoul, ghoulElite, ghoulBoss);
  if (type == "Golem") return pick(rockMan, rockManElite, rockManBoss);
  if (type == "Knight") return pick(armor, armorElite, armorBoss);
  if (type == "Ent") return pick(treeMan, treeManElite, treeManBoss);
  if (type == "Snakeman") return pick(snake, snakeElite, snakeBoss);
  if (type == "Beholder") return pick(gazer, gazerElite, gazerBoss);
  return none;
}
