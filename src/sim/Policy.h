// How a simulated player decides. The run loop (RunPlayer) shows a policy what a player would
// see at each choice and carries its answer out with taps; a policy never touches the game.
//   greedy:   the strongest move it can see (the highest dice, the strongest item, the heal
//             when below half, every node before the boss);
//   cautious: heals and shops first, saves its gems for health, fights a boss at full health
//             when the map still offers a way to heal;
//   random:   any legal choice.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/item.h"

namespace tw::sim {

struct NodeChoice {
  int number = 0;
  std::string type;  // "enemy", "gamble", "gem", "shop", "boss"
};

struct MapView {
  int health = 0, healthMax = 0, gems = 0;
  bool shopLeft = false;         // an unvisited shop is revealed
  std::vector<NodeChoice> open;  // revealed, not yet visited
};

struct HandDie {
  int slot = 0;  // "DieSlot N"
  int size = 6;
  std::string spell = "none";  // a spellbook spell, "none", or "EnemyAttack"
};

struct BattleView {
  int health = 0, healthMax = 0, power = 0;
  int enemyHealth = 0, enemyPower = 0;
  int enemyTotal = 0;  // what the enemy's two dice and bonuses reached this round
  bool boss = false;
  int gems = 0, drawCost = 0;
  bool ultimateReady = false;
  bool redrawnThisRound = false;
  int thrown = 0;             // hero dice thrown this round (0 or 1)
  std::vector<HandDie> hand;  // the dice a tap reaches
};

enum class BattleMove { Die, Redraw, Ultimate };
struct BattleChoice {
  BattleMove move = BattleMove::Die;
  int slot = 1;
};

struct GambleView {
  int tier = 1;  // chest 1..6
  bool prizeOffered = false;
  item prize, worn;       // the prize on offer and what the hero wears in its slot
  int chancePercent = 0;  // of the next roll landing in the goal
  int rollCost = 0, gems = 0;
  bool boss = false;
};

enum class ShopMove { Refill, Boost, Item, Leave };
struct ShopView {
  int health = 0, healthMax = 0, gems = 0;
  int refillCost = 0, boostCost = 0, itemCost = 0;
  bool boostSold = false, itemSold = false;
  std::string boostKind;  // "damage" or "health"
  item offered, worn;
};

struct UpgradeView {
  int gems = 0, dust = 0, gemCost = 4, dustCost = 2;
  std::vector<item> worn;  // hood, robe, staff, book
};

enum class ReviveMove { Gems, Video, Decline };
struct ReviveView {
  int gems = 0, gemCost = 5;
};

class Policy {
 public:
  virtual ~Policy() = default;
  virtual std::string name() const = 0;
  // Index into view.open (never empty when asked).
  virtual std::size_t node(const MapView& view) = 0;
  virtual BattleChoice battle(const BattleView& view) = 0;
  // With a prize on offer: true keeps it, false risks it for the next chest (tier < 6).
  virtual bool keepPrize(const GambleView& view) = 0;
  // After a miss, with gems for it: true rolls again, false stops.
  virtual bool rollAgain(const GambleView& view) = 0;
  virtual ShopMove shop(const ShopView& view) = 0;
  // Whether to wear `found` instead of `worn` (same slot).
  virtual bool equip(const item& found, const item& worn) = 0;
  // Whether to sell `spare` (not worn) for its gems and a dust, beside `worn` of its slot.
  virtual bool sell(const item& spare, const item& worn) = 0;
  // The slot of the worn piece to upgrade for gems and dust ("" none); asked only when both
  // suffice.
  virtual std::string upgrade(const UpgradeView& view) = 0;
  virtual ReviveMove revive(const ReviveView& view) = 0;
};

// "greedy", "cautious" or "random"; null for another name. `seed` feeds the random policy's
// own generator (never the game's).
std::unique_ptr<Policy> makePolicy(const std::string& name, std::uint64_t seed);

// What an item adds in its slot: power for a staff or a book, health for a hood or a robe,
// with its rarity as the tie-break.
float itemWorth(const item& it);

}  // namespace tw::sim
