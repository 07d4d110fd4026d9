// The fighters' templates: the hero and, for each enemy type, a normal, an elite and a boss
// figure. Every template has a child "CharacterHolder" whose Animator plays the battle states.
#pragma once

#include <string>

#include "platform/Component.h"

class CharacterData : public tw::Component {
 public:
  std::string mage;
  std::string ogre, ogreElite, ogreBoss;
  std::string skeleton, skeletonElite, skeletonBoss;
  std::string ghoul, ghoulElite, ghoulBoss;
  std::string rockMan, rockManElite, rockManBoss;
  std::string armor, armorElite, armorBoss;
  std::string treeMan, treeManElite, treeManBoss;
  std::string snake, snakeElite, snakeBoss;
  std::string gazer, gazerElite, gazerBoss;

  // The template for an enemy type ("Ogre", ..., "Beholder") and tier (0 normal, 1 elite,
  // 2 boss); "" for an unknown type.
  const std::string& enemyTemplate(const std::string& enemyType, int tier) const;
};
