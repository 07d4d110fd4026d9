#include "sim/RunPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "battle/BattleBarManager.h"
#include "battle/DieBehavior.h"
#include "battle/DieSlotBehavior.h"
#include "battle/ReviveButtonBehavior.h"
#include "core/GameLoop.h"
#include "items/SaveKeys.h"
#include "loot/GambleButtons.h"
#include "loot/GambleLogic.h"
#include "loot/InventoryScreenBehavior.h"
#include "loot/ShopScript.h"
#include "loot/itemObjectBehavior.h"
#include "map/MapBehavior.h"
#include "map/NodeBehavior.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/GameSpeed.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "screens/Screens.h"

namespace tw::sim {

std::uint64_t runSeed(std::uint64_t seed, int index) {
  std::uint64_t z = seed * 0x9e3779b97f4a7c15ull + std::uint64_t(index) + 1;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return (z ^ (z >> 31)) >> 1;  // a seed the command line could name too
}

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFps = 60;
// Longer than any of the game's own waits between two choices: past it the run is stuck.
constexpr int kStallFrames = 90 * kFps;
constexpr std::uint64_t kMaxFrames = 6ull * 3600 * kFps;  // six hours of play

class RunPlayer {
 public:
  RunPlayer(const RunSetup& setup, Policy& policy, RunRecord& out)
      : setup_(setup), policy_(policy), out_(out), engine_(config(setup.seed)) {
    registerGame(engine_);
  }

  void play() {
    startHero();
    while (!done_) {
      if (engine_.frameCount() > kMaxFrames || engine_.frameCount() > lastAction_ + kStallFrames) {
        out_.end = "stuck";
        break;
      }
      if (engine_.currentScreen() == "Cutscenes") {
        afterLevel();
        continue;
      }
      if (engine_.frameCount() >= nextChoice_) choose();
      step();
    }
    for (const FightRecord& f : out_.fights) out_.rounds += f.rounds;
  }

 private:
  static EngineConfig config(std::uint64_t seed) {
    EngineConfig cfg;
    cfg.scratchStore = true;
    cfg.silentAudio = true;
    cfg.seed = seed;
    cfg.seeded = true;
    return cfg;
  }

  // ---- frames and taps -------------------------------------------------------------------
  void step() {
    engine_.runFrame(kFrame);
    observe();
  }
  void steps(int n) {
    for (int i = 0; i < n && !done_; ++i) step();
  }
  void acted(int waitFrames = 2) {
    lastAction_ = engine_.frameCount();
    nextChoice_ = engine_.frameCount() + std::uint64_t(waitFrames);
  }

  // A tap on `o` where a press reaches it; an object of the map scrolled off the screen gets
  // the press and release a tap there would deliver, if its mode takes taps now.
  bool tap(GameObject* o, bool offScreenOk = false) {
    if (!o || o->destroyed() || !o->activeInHierarchy()) return false;
    if (trace_) trace(o->name);
    Vec2 at;
    if (engine_.tapPoint(*o, at)) {
      Camera* cam = engine_.mainCamera();
      const Vec2 s = cam->worldToScreen(at, engine_.outputWidth, engine_.outputHeight);
      engine_.input().pointerDown(s);
      step();
      engine_.input().pointerUp(s);
      step();
      acted();
      return true;
    }
    if (!offScreenOk) return false;
    auto* col = o->getComponent<BoxCollider>();
    const Affine m = o->transform().worldMatrix();
    if (!col || !col->enabled || m.a * m.d - m.b * m.c == 0) return false;
    if (engine_.pressGate && !engine_.pressGate(*o)) return false;
    for (auto& c : o->components())
      if (c->isActiveAndEnabled()) c->onPress();
    step();
    for (auto& c : o->components())
      if (c->isActiveAndEnabled()) c->onRelease();
    step();
    acted();
    return true;
  }
  GameObject* named(const std::string& name) {
    for (auto& o : engine_.scene().objects())
      if (o->name == name && !o->destroyed() && o->activeInHierarchy()) {
        auto* col = o->getComponent<BoxCollider>();
        if (col && col->enabled) return o.get();
      }
    return nullptr;
  }
  bool tapNamed(const std::string& name) { return tap(named(name)); }

  GameLoop* game() {
    if (!game_) {
      game_ = engine_.scene().findComponent<GameLoop>();
      lastGems_ = -1;
    }
    return game_.get();
  }

  // ---- the run's start and its levels ---------------------------------------------------
  void startHero() {
    Preferences& prefs = engine_.prefs();
    // Past the guided first run, as a player who has played it: its lessons are done.
    for (const char* k :
         {keys::beatFirstBoss, keys::Map3TutorialFinished, keys::battleTutorialFinished,
          keys::gambleTutorialFinished, keys::InventoryTutorialFinished,
          keys::Battle2TutorialFinished, keys::Map2TutorialFinished, keys::movementTutorialFinished,
          keys::firstTimeRun})
      prefs.setInt(k, 1);
    prefs.setInt(keys::wipeData, 0);  // a new hero: the starting stats, gems and equipment
    engine_.setGameSpeed(200);
    engine_.loadScreen("Gameplay");
    step();
    if (setup_.fromWorld > 1) {
      // The hero a death in that world restarts with, on its first level.
      auto [power, health] = GameLoop::restartStatsFor(setup_.fromWorld);
      prefs.setInt(keys::worldLevel, setup_.fromWorld);
      prefs.setInt(keys::currentLevel, 1);
      prefs.setInt(keys::playerPowerRaw, power);
      prefs.setInt(keys::playerMaxHealthRaw, health);
      prefs.setInt(keys::playerHealthCurrent, health);
      prefs.setInt(keys::mapSaved, 0);
      prefs.setInt(keys::playerDied, 1);
      engine_.loadScreen("Gameplay");
      step();
    }
    acted(kFps / 2);
  }

  void afterLevel() {
    Preferences& prefs = engine_.prefs();
    if (fightOpen_) endFight(false);
    if (prefs.getString(keys::playScene) == "gameOver") {
      ++out_.deaths;  // the fall that ended the run left the screen in the same frame
      out_.end = "killed";
      out_.killer = (lastBoss_ ? "boss " : "") + lastEnemy_;
      done_ = true;
      return;
    }
    if (prefs.getInt(keys::worldLevel) - setup_.fromWorld >= setup_.worlds) {
      out_.end = "cleared";
      done_ = true;
      return;
    }
    // Where the player would tap past the level's cutscene.
    engine_.loadScreen("Gameplay");
    step();
    acted(kFps / 2);
  }

  // ---- what happened this frame -----------------------------------------------------------
  void observe() {
    GameLoop* g = engine_.currentScreen() == "Gameplay" ? game() : nullptr;
    if (!g) return;
    out_.world = g->worldLevel;
    out_.level = g->currentLevel;
    if (lastGems_ >= 0) {
      if (g->gemCount > lastGems_) out_.gemsEarned += g->gemCount - lastGems_;
      if (g->gemCount < lastGems_) out_.gemsSpent += lastGems_ - g->gemCount;
    }
    lastGems_ = g->gemCount;
    if (g->playerInventory.size() > inventory_.size()) foundItems(g->playerInventory);
    if (g->playerInventory.size() != inventory_.size() || equipDirty_) {
      inventory_.clear();
      for (const item& it : g->playerInventory) inventory_.push_back(it.savedForm());
      equipDirty_ = false;
    }
    BattleBarManager* b = g->theBattleScript.get();
    const bool inBattle = g->inBattle;
    if (inBattle && !fightOpen_ && b) {
      fightOpen_ = true;
      fight_ = FightRecord{g->worldLevel, g->currentLevel, b->isBoss, false, 0, 0};
      fightStartHealth_ = g->playerHealthCurrent;
    } else if (!inBattle && fightOpen_) {
      endFight(true);
    }
    if (!b || !fightOpen_) {
      lastPhase_.clear();
      return;
    }
    lastEnemy_ = b->enemyName;
    lastBoss_ = b->isBoss;
    if (b->phase == "player" && lastPhase_ != "player" && b->currentPlayerDieCount == 0) {
      ++fight_.rounds;
      redrawn_ = false;
    }
    if (b->phase == "dead" && lastPhase_ != "dead") ++out_.deaths;
    if (b->phase == "dead") lastAction_ = engine_.frameCount();  // the video may take its time
    if (lastPhase_ == "dead" && b->phase != "dead") {
      reviveChosen_ = false;
      ++out_.revivesUsed;
      if (videoAsked_) ++out_.revivesByVideo;
      videoAsked_ = false;
    }
    fightHealthNow_ = g->playerHealthCurrent;
    lastPhase_ = b->phase;
  }

  void endFight(bool won) {
    fightOpen_ = false;
    fight_.won = won;
    fight_.healthLost = fightStartHealth_ - (won ? fightHealthNow_ : 0);
    if (won) {
      ++out_.fightsWon;
      if (GameLoop* g = game()) fight_.healthLost = fightStartHealth_ - g->playerHealthCurrent;
    }
    out_.fights.push_back(fight_);
    lastPhase_.clear();
  }

  void foundItems(const std::vector<item>& now) {
    std::map<std::vector<std::string>, int> before;
    for (const auto& f : inventory_) ++before[f];
    for (const item& it : now) {
      auto f = it.savedForm();
      auto hit = before.find(f);
      if (hit != before.end() && hit->second > 0) {
        --hit->second;
        continue;
      }
      if (it.rarity >= 1 && it.rarity <= 7) ++out_.itemsByRarity[std::size_t(it.rarity - 1)];
      newItems_.push_back(it);
    }
  }

  // ---- choices ------------------------------------------------------------------------
  void choose() {
    GameLoop* g = game();
    if (!g) return;
    const std::string top = g->modes().top();
    if (top == "gemStore") {
      tapNamed("StoreExitButton");
    } else if (top == "login") {
      if (!tapNamed("openFreeButton")) tapNamed("closeBTN");
    } else if (top == "shopCompare") {
      tapNamed("compareCloseBTN");
    } else if (top == "battle") {
      chooseInBattle(*g);
    } else if (top == "gamble") {
      chooseInGamble(*g);
    } else if (top == "shop") {
      chooseInShop(*g);
    } else if (top == "inventory") {
      leaveInventory(*g);  // left open by a visit that did not go as planned
    } else if (top == "map") {
      if (!newItems_.empty())
        visitInventory(*g);
      else
        chooseNode(*g);
    }
  }

  void chooseNode(GameLoop& g) {
    if (g.mapInputLocked()) return;
    MapView v;
    v.health = g.playerHealthCurrent;
    v.healthMax = g.playerHealthMax;
    v.gems = g.gemCount;
    std::vector<NodeBehavior*> nodes;
    for (NodeBehavior* n : engine_.scene().findComponents<NodeBehavior>()) {
      if (!n->revealed || n->cleared) continue;
      const std::string& t = n->nodeType;
      if (t != "enemy" && t != "gamble" && t != "gem" && t != "shop" && t != "boss") continue;
      nodes.push_back(n);
      v.open.push_back({n->nodeNumber, t});
      if (t == "shop") v.shopLeft = true;
    }
    if (nodes.empty()) return;
    std::size_t pick = std::min(policy_.node(v), nodes.size() - 1);
    tap(&nodes[pick]->gameObject(), true);
  }

  void chooseInBattle(GameLoop& g) {
    BattleBarManager* b = g.theBattleScript.get();
    if (!b) return;
    if (b->phase == "dead") {
      chooseRevive(g, *b);
      return;
    }
    if (b->phase != "player" || b->currentPlayerDieCount >= 2) return;
    BattleView v;
    v.health = g.playerHealthCurrent;
    v.healthMax = g.playerHealthMax;
    v.power = g.playerPower;
    v.enemyHealth = b->enemyHealthCurrent;
    v.enemyPower = b->enemyPower;
    v.enemyTotal = b->enemyTotal();
    v.boss = b->isBoss;
    v.gems = g.gemCount;
    v.drawCost = b->drawCost;
    v.ultimateReady = b->ultimateCanCast();
    v.redrawnThisRound = redrawn_;
    v.thrown = b->currentPlayerDieCount;
    std::vector<GameObject*> slots;
    for (DieSlotBehavior* s : engine_.scene().findComponents<DieSlotBehavior>()) {
      if (s->slotNumber < 1 || s->slotNumber > 5 || s->locked) continue;
      GameObject* d = s->dieActor.get();
      DieBehavior* die = d ? d->getComponent<DieBehavior>() : nullptr;
      if (!die || !s->gameObject().activeInHierarchy()) continue;
      v.hand.push_back({s->slotNumber, die->dieSize, die->diceSpell});
      slots.push_back(&s->gameObject());
    }
    if (v.hand.empty()) return;
    BattleChoice c = policy_.battle(v);
    if (c.move == BattleMove::Ultimate && tap(b->limitMeter.get())) return;
    if (c.move == BattleMove::Redraw && tap(g.drawButton.get())) {
      redrawn_ = true;
      return;
    }
    if (c.move != BattleMove::Die) c = {BattleMove::Die, v.hand.front().slot};
    for (std::size_t i = 0; i < v.hand.size(); ++i)
      if (v.hand[i].slot == c.slot) {
        tap(slots[i]);
        return;
      }
    tap(slots.front());
  }

  void chooseRevive(GameLoop& g, BattleBarManager& b) {
    GameObject* window = b.reviveWindow.get();
    if (!window || !window->activeInHierarchy()) return;
    if (videoAsked_) {
      // The video plays on its own; one that never comes is given up for the other ways.
      if (engine_.frameCount() < videoAskedAt_ + 20 * kFps) return;
      videoAsked_ = false;
      if (g.gemCount >= ReviveButtonBehavior::kReviveGems && tapNamed("GemReviveButton")) return;
      tapNamed("Restart Button");
      return;
    }
    ReviveView v{g.gemCount, ReviveButtonBehavior::kReviveGems};
    if (!reviveChosen_) {
      reviveMove_ = policy_.revive(v);
      reviveChosen_ = true;
      reviveSince_ = engine_.frameCount();
    }
    switch (reviveMove_) {
      case ReviveMove::Video: {
        // The button says "Ad Loading" until a video is there; a player waits for it.
        auto& video = engine_.services().rewardedVideo;
        if (!video || !video->isLoaded()) {
          if (engine_.frameCount() < reviveSince_ + 10 * kFps) return;
          reviveMove_ = v.gems >= v.gemCost ? ReviveMove::Gems : ReviveMove::Decline;
          return;
        }
        if (tapNamed("Ad Button")) {
          videoAsked_ = true;
          videoAskedAt_ = engine_.frameCount();
          acted(kFps);
        }
        return;
      }
      case ReviveMove::Gems:
        if (v.gems >= v.gemCost && tapNamed("GemReviveButton")) return;
        [[fallthrough]];
      case ReviveMove::Decline:
        tapNamed("Restart Button");
        return;
    }
  }

  // The same piece: its saved values but the last, "isNew", which the list clears once seen.
  static bool sameItem(const item& it, const std::vector<std::string>& saved) {
    const std::vector<std::string> mine = it.savedForm();
    return mine.size() == saved.size() && !mine.empty() &&
           std::equal(mine.begin(), mine.end() - 1, saved.begin());
  }

  static item& worn(GameLoop& g, const std::string& slot) {
    if (slot == "head") return g.headSlot;
    if (slot == "body") return g.bodySlot;
    if (slot == "weapon") return g.weaponSlot;
    return g.spellBook;
  }

  void chooseInGamble(GameLoop& g) {
    GambleLogic* gl = g.theGambleScript.get();
    if (!gl || gl->currentlyRolling || gl->animationLockOut || gl->buttonsLockedOut) return;
    GameObject* right = nullptr;
    GameObject* left = nullptr;
    if (auto* r = engine_.scene().findComponent<RightButtonGambleScript>())
      right = &r->gameObject();
    if (auto* l = engine_.scene().findComponent<LeftButtonGambleScript>()) left = &l->gameObject();
    GambleView v;
    v.tier = gl->lootTier;
    v.prizeOffered = gl->hasPrize;
    v.prize = gl->currentPrize;
    v.worn = worn(g, gl->currentPrize.slot);
    v.chancePercent = gl->chancePercent;
    v.rollCost = g.gambleRollCost;
    v.gems = g.gemCount;
    v.boss = gl->isBossGamble;
    if (gl->hasPrize) {
      const bool keep = gl->lootTier >= 6 || policy_.keepPrize(v);
      tap(keep ? left : right);
    } else if (gl->gambleRoundStart && gl->lootTier == 1 && gl->firstRoll) {
      tap(right);
    } else if (!gl->gambleRoundStart && !gl->gambleWinPhase) {
      const bool again = v.gems >= v.rollCost && policy_.rollAgain(v);
      tap(again ? right : left);
    }
  }

  void chooseInShop(GameLoop& g) {
    ShopScript* s = g.theShopScript.get();
    if (!s) return;
    ShopView v;
    v.health = g.playerHealthCurrent;
    v.healthMax = g.playerHealthMax;
    v.gems = g.gemCount;
    v.refillCost = s->refillHealthCost;
    v.boostCost = s->statBoostCost;
    v.itemCost = s->itemShopCost;
    v.boostSold = s->shopBoostBought;
    v.itemSold = s->shopItemBought;
    v.boostKind = s->whichShopStatActive;
    v.offered = s->shopItem;
    v.worn = worn(g, s->shopItem.slot);
    ShopMove m = ++shopMoves_ > 16 ? ShopMove::Leave : policy_.shop(v);
    const char* name = m == ShopMove::Refill  ? "health"
                       : m == ShopMove::Boost ? "statboost"
                       : m == ShopMove::Item  ? "shopitem"
                                              : "exit";
    if (m == ShopMove::Leave) shopMoves_ = 0;
    tapNamed(name);
  }

  // Steps frames until `done` holds, at most `seconds` of play; false when it never did.
  template <class Done>
  bool waitFor(Done done, float seconds) {
    const std::uint64_t until = engine_.frameCount() + std::uint64_t(seconds * kFps);
    while (!done_ && engine_.frameCount() < until) {
      if (done()) return true;
      step();
    }
    return done();
  }
  // A press and release on the middle of the screen, where the overlays take "a touch".
  void touchScreen() {
    const Vec2 mid{float(engine_.outputWidth) / 2, float(engine_.outputHeight) / 2};
    if (trace_) trace("a touch");
    engine_.input().pointerDown(mid);
    step();
    engine_.input().pointerUp(mid);
    step();
    acted();
  }

  static const char* slotCard(const std::string& slot) {
    return slot == "head"     ? "Head Card"
           : slot == "body"   ? "Body Card"
           : slot == "weapon" ? "Weapon Card"
                              : "Book Card";
  }
  itemObjectBehavior* listedCard(const std::vector<std::string>& saved) {
    for (itemObjectBehavior* c : engine_.scene().findComponents<itemObjectBehavior>())
      if (c->myCurrentStatus == "forReplace" && !c->sold && sameItem(c->myItemData, saved))
        return c;
    return nullptr;
  }
  // The slot's list, open on the inventory's slots view.
  bool openList(InventoryScreenBehavior& inv, const std::string& slot) {
    if (inv.shownSlot == slot) return true;
    return tapNamed(slotCard(slot)) && waitFor([&] { return inv.shownSlot == slot; }, 2);
  }
  bool backToSlots(InventoryScreenBehavior& inv) {
    if (inv.shownSlot.empty()) return true;
    engine_.input().keyDown("escape");  // the list's back, as the phone's back key
    step();
    return waitFor([&] { return inv.shownSlot.empty(); }, 2);
  }
  // Sells the listed piece: its sell button, then the confirming second tap.
  bool sell(InventoryScreenBehavior& inv, const std::string& slot,
            const std::vector<std::string>& saved) {
    itemObjectBehavior* card = openList(inv, slot) ? listedCard(saved) : nullptr;
    if (!card) return false;
    Ref<itemObjectBehavior> held(card);
    if (!tap(card->sellButton.get())) return false;
    if (!held || !tap(held->sellButton.get())) return false;
    waitFor([&] { return !held || held->sold; }, 2);
    return backToSlots(inv);
  }

  // A found piece: worn when the policy likes it better, else perhaps sold; what the policy
  // no longer wears perhaps sold too; then an upgrade if the policy wants one. All through
  // the inventory screen, as a player does it.
  void visitInventory(GameLoop& g) {
    item found = newItems_.front();
    newItems_.erase(newItems_.begin());
    InventoryScreenBehavior* inv = g.theInventoryScript.get();
    if (!inv || g.mapInputLocked()) return;
    const item before = worn(g, found.slot);
    const bool wear = policy_.equip(found, before);
    const bool sellFound = !wear && policy_.sell(found, before);
    const bool sellOld = wear && policy_.sell(before, found);
    const int dust = engine_.prefs().getInt(keys::dust);
    if (!wear && !sellFound && dust < itemObjectBehavior::kDustUpgradeCost) return;
    if (!tap(g.inventoryButton.get()) || !waitFor([&] { return bool(g.inventoryOpen); }, 2)) {
      leaveInventory(g);
      return;
    }
    if (inv->upgradeTutorialOpen || inv->lockedOutForUpgrade) touchScreen();
    const std::vector<std::string> saved = found.savedForm();
    if (wear) {
      itemObjectBehavior* card = openList(*inv, found.slot) ? listedCard(saved) : nullptr;
      if (card && tap(&card->gameObject()) && waitFor([&] { return inv->shownSlot.empty(); }, 2)) {
        equipDirty_ = true;
        if (sellOld) sell(*inv, found.slot, before.savedForm());
      }
    } else if (sellFound) {
      sell(*inv, found.slot, saved);
    }
    backToSlots(*inv);
    // A first sale from world 2, level 2 on shows the crafting hint; a touch closes it.
    if (waitFor([&] { return inv->upgradeTutorialOpen; }, 0.3f)) touchScreen();
    upgrade(g, *inv);
    leaveInventory(g);
  }

  void upgrade(GameLoop& g, InventoryScreenBehavior& inv) {
    GameObject* toggle = inv.upgradeToggleButton.get();
    if (!toggle || !toggle->activeInHierarchy()) return;  // upgrades come with the crafting hint
    UpgradeView v;
    v.gems = g.gemCount;
    v.dust = engine_.prefs().getInt(keys::dust);
    v.gemCost = itemObjectBehavior::kGemUpgradeCost;
    v.dustCost = itemObjectBehavior::kDustUpgradeCost;
    v.worn = {g.headSlot, g.bodySlot, g.weaponSlot, g.spellBook};
    if (v.gems < v.gemCost || v.dust < v.dustCost) return;
    const std::string slot = policy_.upgrade(v);
    if (slot.empty()) return;
    if (!inv.upgradeToggleOn && (!tap(toggle) || !waitFor([&] { return inv.upgradeToggleOn; }, 1)))
      return;
    if (tapNamed(std::string(slotCard(slot)) + " Upgrade") &&
        waitFor([&] { return inv.lockedOutForUpgrade && inv.upgradeComplete; }, 6)) {
      ++out_.upgrades;
      touchScreen();
      waitFor([&] { return !inv.lockedOutForUpgrade; }, 2);
    }
  }

  void leaveInventory(GameLoop& g) {
    for (int tries = 0; tries < 3 && g.inventoryOpen && !done_; ++tries) {
      if (InventoryScreenBehavior* inv = g.theInventoryScript.get()) {
        if (inv->lockedOutForUpgrade || inv->upgradeTutorialOpen) touchScreen();
        backToSlots(*inv);
      }
      tap(g.inventoryButton.get());
      waitFor([&] { return !g.inventoryOpen; }, 1);
    }
    acted();
  }

  // TW_SIM_TRACE set: every tap on standard error, with the frame, level, mode and health.
  void trace(const std::string& what) {
    GameLoop* g = game();
    const BattleBarManager* b = g && g->inBattle ? g->theBattleScript.get() : nullptr;
    std::fprintf(stderr, "sim %llu %d-%d %s hp %d/%d power %d gems %d%s%s%s: %s\n",
                 static_cast<unsigned long long>(engine_.frameCount()), g ? g->worldLevel : 0,
                 g ? g->currentLevel : 0, g ? g->modes().top().c_str() : "-",
                 g ? g->playerHealthCurrent : 0, g ? g->playerHealthMax : 0, g ? g->playerPower : 0,
                 g ? g->gemCount : 0, b ? " vs " : "", b ? b->enemyName.c_str() : "",
                 b ? (" hp " + std::to_string(b->enemyHealthCurrent) + "/" +
                      std::to_string(b->enemyHealthMax) + " power " +
                      std::to_string(b->enemyPower) + " rolls " + std::to_string(b->enemyTotal()) +
                      " vs " + std::to_string(b->playerTotal()))
                         .c_str()
                   : "",
                 what.c_str());
  }
  const bool trace_ = std::getenv("TW_SIM_TRACE") != nullptr;

  const RunSetup& setup_;
  Policy& policy_;
  RunRecord& out_;
  Engine engine_;
  Ref<GameLoop> game_;
  bool done_ = false;
  std::uint64_t nextChoice_ = 0, lastAction_ = 0;
  int lastGems_ = -1;
  std::vector<std::vector<std::string>> inventory_;
  std::vector<item> newItems_;
  bool equipDirty_ = false;
  bool fightOpen_ = false;
  FightRecord fight_;
  int fightStartHealth_ = 0, fightHealthNow_ = 0;
  std::string lastPhase_, lastEnemy_;
  bool lastBoss_ = false;
  bool redrawn_ = false;
  bool videoAsked_ = false;
  bool reviveChosen_ = false;
  ReviveMove reviveMove_ = ReviveMove::Decline;
  std::uint64_t reviveSince_ = 0;
  std::uint64_t videoAskedAt_ = 0;
  int shopMoves_ = 0;
};

}  // namespace

void playRun(const RunSetup& setup, Policy& policy, RunRecord& out) {
  RunPlayer(setup, policy, out).play();
}

}  // namespace tw::sim
