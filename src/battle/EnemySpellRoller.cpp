/*
 * The spell comes from a fixed table, by enemy kind, die size and number shown. rollEnemySpell
 * gathers these from the battle, the map node and the die, and spellFor does the lookup without
 * touching any object. Every path without a spell answers "none", never an empty string.
 */
#include "battle/EnemySpellRoller.h"

#include <array>
#include <map>

#include "battle/BattleBarManager.h"
#include "battle/NewDieBehavior.h"
#include "map/NodeBehavior.h"

TW_STATE_DEFINE(EnemySpellRoller)

namespace {

struct Spells {
  std::array<const char*, 6> d6;   // "" is no spell
  std::array<const char*, 3> d10;  // 1-3, 4-7, 8-10
  std::array<const char*, 3> d20;  // 1-7, 8-13, 14-20
};

// Built on the first call and shared by all later ones.
const std::map<std::string, Spells>& table() {
  static const std::map<std::string, Spells> t = {
      {"Ogre",
       {{"Crit", "Crit", "Fire", "", "Shield", "Shield"},
        {"Crit", "Fire", "Shield"},
        {"Crit", "Fire", "Shield"}}},
      {"Skeleton",
       {{"Attack Up", "Attack Up", "", "", "Heal", "Heal"},
        {"Attack Up", "Ice", "Heal"},
        {"Attack Up", "Ice", "Heal"}}},
      {"Zombie",
       {{"Vamp", "Vamp", "Crit", "", "Crit", "Attack Up"},
        {"Vamp", "Crit", "Crit"},
        {"Vamp", "Crit", "Vamp"}}},
      {"Golem",
       {{"Attack Up", "", "Shield", "Shield", "Attack Up", "Ice"},
        {"Attack Up", "Shield", "Ice"},
        {"Attack Up", "Shield", "Ice"}}},
      {"Knight",
       {{"Shield", "Shield", "", "Ice", "Crit", "Shield"},
        {"Shield", "Crit", "Crit"},
        {"Shield", "Crit", "Ice"}}},
      {"Ent",
       {{"Roll Up", "Roll Up", "", "Lightning", "Heal", "Heal"},
        {"Roll Up", "Heal", "Heal"},
        {"Lightning", "Heal", "Heal"}}},
      {"Snakeman",
       {{"Fire", "", "Attack Up", "Attack Up", "Roll Up", "Roll Up"},
        {"Fire", "Roll Up", "Roll Up"},
        {"Fire", "Roll Up", "Roll Up"}}},
      {"Beholder",
       {{"Attack Up", "Heal", "Vamp", "Fire", "Ice", "Lightning"},
        {"Heal", "Vamp", "Fire"},
        {"Heal", "Ice", "Lightning"}}},
  };
  return t;
}

}  // namespace

std::string EnemySpellRoller::spellFor(const std::string& enemyType, int r, int s, bool boss) {
  const auto it = table().find(enemyType);
  // A kind must match a table key exactly; any other name carries no spell.
  if (it == table().end()) return "none";
  const char* spell = "";
  if (s == 10) {
    // A boss Ogre's 5 on a d10 falls in the middle band, index 1, and gives "Fire".
    if (boss) spell = it->second.d10[r <= 3 ? 0 : r <= 7 ? 1 : 2];
  } else if (s == 20) {
    if (boss) spell = it->second.d20[r <= 7 ? 0 : r <= 13 ? 1 : 2];
  } else if (r >= 1 && r <= 6) {
    // Every size other than 10 and 20 reads the d6 row, so a d8 showing 7 or 8 carries no spell.
    // The range check also keeps the index within the six entries.
    spell = it->second.d6[std::size_t(r - 1)];
  }
  return *spell ? spell : "none";
}

std::string EnemySpellRoller::rollEnemySpell(NewDieBehavior* theDie) {
  BattleBarManager* battle = battleBarScript.get();
  if (!theDie || !battle) return "none";
  std::string kind = battle->enemyName;
  // The roller's own host wins over the battle's. With a current node its enemyType replaces the
  // battle's enemyName as the table key.
  BattleHost* host = gameLoop ? gameLoop.get() : battle->gameLoop.get();
  if (host)
    if (NodeBehavior* node = host->currentNode()) kind = node->enemyType;
  std::string spell = spellFor(kind, theDie->roll, theDie->size, battle->isBoss);
  // The second die is told apart by identity, not by its number, so this works even when both dice
  // show the same.
  if (!allowTwoSpells && battle->enemy2Die.get() == theDie) spell = "none";
  return spell;
}
