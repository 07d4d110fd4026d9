#include "sim/Policy.h"

#include <algorithm>

namespace tw::sim {

float itemWorth(const item& it) {
  const bool power = it.slot == "weapon" || it.slot == "book";
  return (power ? it.damageBonus : it.healthBonus) + 0.01f * float(it.rarity);
}

namespace {

// The mean of a die of `size` sides, as a player reckons it.
float mean(int size) {
  return float(size + 1) / 2.0f;
}

// The die a player who wants the highest total takes; spells ride along for free, an enemy's
// spell is avoided. `want` picks spells worth more (a cautious hero's heal and shield).
std::size_t bestDie(const std::vector<HandDie>& hand, const std::vector<std::string>& want = {}) {
  std::size_t best = 0;
  float bestValue = -1e9f;
  for (std::size_t i = 0; i < hand.size(); ++i) {
    const HandDie& d = hand[i];
    float v = mean(d.size);
    if (d.spell == "EnemyAttack")
      v -= 3;
    else if (d.spell != "none")
      v += 0.5f;
    for (const std::string& w : want)
      if (d.spell.rfind(w, 0) == 0) v += 4;
    if (v > bestValue) {
      bestValue = v;
      best = i;
    }
  }
  return best;
}

// The two best dice's means, or the best one's with the one already thrown.
float handReach(const std::vector<HandDie>& hand) {
  std::vector<float> m;
  for (const HandDie& d : hand) m.push_back(mean(d.size));
  std::sort(m.rbegin(), m.rend());
  float sum = 0;
  for (std::size_t i = 0; i < m.size() && i < 2; ++i) sum += m[i];
  return sum;
}

int rank(const std::string& type, const std::vector<std::string>& order) {
  auto it = std::find(order.begin(), order.end(), type);
  return it == order.end() ? int(order.size()) : int(it - order.begin());
}

std::size_t firstByOrder(const MapView& v, const std::vector<std::string>& order) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < v.open.size(); ++i)
    if (rank(v.open[i].type, order) < rank(v.open[best].type, order)) best = i;
  return best;
}

class Greedy : public Policy {
 public:
  std::string name() const override { return "greedy"; }
  std::size_t node(const MapView& v) override {
    // Every fight and pickup first (each one pays); the shop when hurt or when only the
    // boss is left; the boss last.
    if (v.health * 2 < v.healthMax)
      return firstByOrder(v, {"shop", "gem", "gamble", "enemy", "boss"});
    return firstByOrder(v, {"gem", "gamble", "enemy", "shop", "boss"});
  }
  BattleChoice battle(const BattleView& v) override {
    if (v.ultimateReady) return {BattleMove::Ultimate, 0};
    if (v.thrown == 0 && !v.redrawnThisRound && v.gems >= v.drawCost &&
        handReach(v.hand) <= float(v.enemyTotal))
      return {BattleMove::Redraw, 0};
    return {BattleMove::Die, v.hand[bestDie(v.hand)].slot};
  }
  bool keepPrize(const GambleView& v) override {
    return v.tier >= 6 || itemWorth(v.prize) > itemWorth(v.worn);
  }
  bool rollAgain(const GambleView& v) override {
    return v.gems >= v.rollCost && v.chancePercent >= 30;
  }
  ShopMove shop(const ShopView& v) override {
    if (v.health * 2 < v.healthMax && v.gems >= v.refillCost) return ShopMove::Refill;
    if (!v.itemSold && v.gems >= v.itemCost && itemWorth(v.offered) > itemWorth(v.worn))
      return ShopMove::Item;
    if (!v.boostSold && v.gems >= v.boostCost) return ShopMove::Boost;
    return ShopMove::Leave;
  }
  bool equip(const item& found, const item& worn) override {
    return itemWorth(found) > itemWorth(worn);
  }
  // A spare that will never be worn is worth its price now.
  bool sell(const item& spare, const item& worn) override {
    return itemWorth(spare) <= itemWorth(worn);
  }
  // The staff first (power ends fights sooner), then the book.
  std::string upgrade(const UpgradeView&) override { return "weapon"; }
  ReviveMove revive(const ReviveView&) override { return ReviveMove::Video; }
};

class Cautious : public Policy {
 public:
  static constexpr int kReserve = 5;  // gems kept for a revive
  std::string name() const override { return "cautious"; }
  std::size_t node(const MapView& v) override {
    // The shop when hurt; else everything but the shop and the boss; then the shop, to meet
    // the boss at full health; the boss last.
    if (v.health * 10 < v.healthMax * 7)
      return firstByOrder(v, {"shop", "gem", "gamble", "enemy", "boss"});
    return firstByOrder(v, {"gem", "gamble", "enemy", "shop", "boss"});
  }
  BattleChoice battle(const BattleView& v) override {
    if (v.ultimateReady) return {BattleMove::Ultimate, 0};
    if (v.boss && v.thrown == 0 && !v.redrawnThisRound && v.gems >= v.drawCost + kReserve &&
        handReach(v.hand) <= float(v.enemyTotal))
      return {BattleMove::Redraw, 0};
    std::vector<std::string> want;
    if (v.health * 2 < v.healthMax) want = {"Heal", "Shield"};
    return {BattleMove::Die, v.hand[bestDie(v.hand, want)].slot};
  }
  bool keepPrize(const GambleView&) override { return true; }
  bool rollAgain(const GambleView&) override { return false; }
  ShopMove shop(const ShopView& v) override {
    if (v.health < v.healthMax && v.gems >= v.refillCost) return ShopMove::Refill;
    if (!v.boostSold && v.gems >= v.boostCost + kReserve) return ShopMove::Boost;
    if (!v.itemSold && v.gems >= v.itemCost + kReserve && itemWorth(v.offered) > itemWorth(v.worn))
      return ShopMove::Item;
    return ShopMove::Leave;
  }
  bool equip(const item& found, const item& worn) override {
    return itemWorth(found) > itemWorth(worn);
  }
  bool sell(const item& spare, const item& worn) override {
    return itemWorth(spare) <= itemWorth(worn);
  }
  // Health first, and only with the revive's gems kept.
  std::string upgrade(const UpgradeView& v) override {
    if (v.gems < v.gemCost + kReserve || v.worn.size() < 2) return "";
    return v.worn[0].healthBonus <= v.worn[1].healthBonus ? "head" : "body";
  }
  ReviveMove revive(const ReviveView& v) override {
    return v.gems >= v.gemCost ? ReviveMove::Gems : ReviveMove::Video;
  }
};

class Random : public Policy {
 public:
  explicit Random(std::uint64_t seed) : state_(seed ^ 0x9e3779b97f4a7c15ull) {}
  std::string name() const override { return "random"; }
  std::size_t node(const MapView& v) override { return pick(v.open.size()); }
  BattleChoice battle(const BattleView& v) override {
    if (v.ultimateReady && pick(2) == 0) return {BattleMove::Ultimate, 0};
    if (v.thrown == 0 && !v.redrawnThisRound && v.gems >= v.drawCost && pick(10) == 0)
      return {BattleMove::Redraw, 0};
    return {BattleMove::Die, v.hand[pick(v.hand.size())].slot};
  }
  bool keepPrize(const GambleView& v) override { return v.tier >= 6 || pick(2) == 0; }
  bool rollAgain(const GambleView&) override { return pick(2) == 0; }
  ShopMove shop(const ShopView& v) override {
    std::vector<ShopMove> legal{ShopMove::Leave};
    if (v.health < v.healthMax && v.gems >= v.refillCost) legal.push_back(ShopMove::Refill);
    if (!v.boostSold && v.gems >= v.boostCost) legal.push_back(ShopMove::Boost);
    if (!v.itemSold && v.gems >= v.itemCost) legal.push_back(ShopMove::Item);
    return legal[pick(legal.size())];
  }
  bool equip(const item&, const item&) override { return pick(2) == 0; }
  bool sell(const item&, const item&) override { return pick(2) == 0; }
  std::string upgrade(const UpgradeView&) override {
    static const char* slots[] = {"", "head", "body", "weapon", "book"};
    return slots[pick(5)];
  }
  ReviveMove revive(const ReviveView& v) override {
    std::vector<ReviveMove> legal{ReviveMove::Video, ReviveMove::Decline};
    if (v.gems >= v.gemCost) legal.push_back(ReviveMove::Gems);
    return legal[pick(legal.size())];
  }

 private:
  // splitmix64: the same numbers on every platform.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  std::size_t pick(std::size_t n) { return n ? std::size_t(next() % n) : 0; }
  std::uint64_t state_;
};

}  // namespace

std::unique_ptr<Policy> makePolicy(const std::string& name, std::uint64_t seed) {
  if (name == "greedy") return std::make_unique<Greedy>();
  if (name == "cautious") return std::make_unique<Cautious>();
  if (name == "random") return std::make_unique<Random>(seed);
  return nullptr;
}

}  // namespace tw::sim
