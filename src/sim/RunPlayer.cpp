/*
 * Plays one run as a frame loop around an engine of its own. Each pass checks the limits, lets the
 * policy choose when the hands are free, then steps a frame; after a frame, observe compares the
 * game's state with what it remembered and updates the record. The choosing methods copy the
 * game's state into a view, ask the policy and turn its answer into a tap. Both sides share
 * redrawn_, videoAsked_, reviveChosen_ and newItems_, so a change to one side usually touches the
 * other. A run ends as killed, cleared or stuck.
 */
#include "sim/RunPlayer.h"

#include <algorithm>
#include <map>

#include "battle/BattleBarManager.h"
#include "battle/DieBehavior.h"
#include "battle/DieSlotBehavior.h"
#include "battle/ReviveButtonBehavior.h"
#include "core/GameLoop.h"
#include "items/SaveKeys.h"
#include "loot/GambleButtons.h"
#include "loot/GambleLogic.h"
#include "loot/ShopScript.h"
#include "map/NodeBehavior.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "screens/Screens.h"
#include "sim/Hands.h"
#include "sim/InventoryVisit.h"

namespace tw::sim {

// The + 1 keeps seed 0 with index 0 from entering the mixing as zero, which the shifts and
// multiplications would leave at zero. The last shift clears the top bit, so the result also fits
// a signed 64-bit number.
std::uint64_t runSeed(std::uint64_t seed, int index) {
  std::uint64_t z = seed * 0x9e3779b97f4a7c15ull + std::uint64_t(index) + 1;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return (z ^ (z >> 31)) >> 1;  // a seed the command line could name too
}

namespace {

// Longer than any of the game's own waits between two choices: past it the run is stuck.
constexpr int kStallFrames = 90 * Hands::kFps;
constexpr std::uint64_t kMaxFrames = 6ull * 3600 * Hands::kFps;  // six hours of play
constexpr int kGameSpeed = 200;  // percent: the fastest the pause menu offers

// Keeps references to the setup, the policy and the record, so all three must outlive it. The
// hooks given to hands_ capture this, so the object has to stay where it was built.
class RunPlayer {
 public:
  RunPlayer(const RunSetup& setup, Policy& policy, RunRecord& out)
      : setup_(setup), policy_(policy), out_(out), engine_(config(setup.seed)), hands_(engine_) {
    registerGame(engine_);
    hands_.afterFrame = [this] { observe(); };
    hands_.stopped = [this] { return done_; };
    hands_.describe = [this] { return describe(); };
  }

  // The limits are tested before anything else in a pass, so a run that no longer reacts still
  // ends. Stall time is counted from the hands' last action, not from the start. Going to
  // afterLevel skips the step and tests done_ again at once.
  void play() {
    startHero();
    while (!done_) {
      if (engine_.frameCount() > kMaxFrames ||
          engine_.frameCount() > hands_.lastAction() + kStallFrames) {
        out_.end = "stuck";
        break;
      }
      if (engine_.currentScreen() == "Cutscenes") {
        afterLevel();
        continue;
      }
      if (hands_.mayChoose()) choose();
      hands_.step();
    }
    // Rounds are counted per fight while playing; the run's total is summed here from the recorded
    // fights.
    for (const FightRecord& f : out_.fights) out_.rounds += f.rounds;
  }

 private:
  // Static because it runs in the constructor's initializer list, before engine_ exists.
  static EngineConfig config(std::uint64_t seed) {
    EngineConfig cfg;
    cfg.scratchStore = true;
    cfg.silentAudio = true;
    cfg.seed = seed;
    cfg.seeded = true;
    return cfg;
  }

  // Finds the game loop again whenever the cached reference has gone empty, as after a screen
  // change. Forgetting lastGems_ then makes observe take a new baseline, so the jump between two
  // loops is not booked as gems earned or spent. The result can be null.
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
    engine_.setGameSpeed(kGameSpeed);
    // The new hero is set up by this first load and step. The values for a later world are written
    // only afterwards and need the second load to take effect.
    engine_.loadScreen("Gameplay");
    hands_.step();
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
      hands_.step();
    }
    hands_.acted(Hands::kFps / 2);
  }

  void afterLevel() {
    Preferences& prefs = engine_.prefs();
    // observe does nothing outside the game screen, so a fight still open here has not been closed
    // by it. It is recorded as lost before the ending is decided.
    if (fightOpen_) endFight(false);
    if (prefs.getString(keys::playScene) == "gameOver") {
      ++out_.deaths;  // the fall that ended the run left the screen in the same frame
      out_.end = "killed";
      out_.killer = (lastBoss_ ? "boss " : "") + lastEnemy_;
      done_ = true;
      return;
    }
    // worldLevel is the world about to be played. Starting in world 1 with 8 worlds, the run is
    // cleared when it reaches 9; starting in 3 with 2, when it reaches 5.
    if (prefs.getInt(keys::worldLevel) - setup_.fromWorld >= setup_.worlds) {
      out_.end = "cleared";
      done_ = true;
      return;
    }
    // Where the player would tap past the level's cutscene.
    engine_.loadScreen("Gameplay");
    hands_.step();
    hands_.acted(Hands::kFps / 2);
  }

  // ---- what happened this frame -----------------------------------------------------------
  void observe() {
    // Works by comparing this frame with the last one, so the order matters: new items are looked
    // for before inventory_ is replaced, and lastPhase_ is updated at the very end, after each
    // test for a phase change.
    GameLoop* g = engine_.currentScreen() == "Gameplay" ? game() : nullptr;
    if (!g) return;
    out_.world = g->worldLevel;
    out_.level = g->currentLevel;
    // A negative lastGems_ means there is no baseline yet. Only the net change between two looks
    // is seen: 10, 13, 8 adds 3 to the gems earned and 5 to the gems spent.
    if (lastGems_ >= 0) {
      if (g->gemCount > lastGems_) out_.gemsEarned += g->gemCount - lastGems_;
      if (g->gemCount < lastGems_) out_.gemsSpent += lastGems_ - g->gemCount;
    }
    lastGems_ = g->gemCount;
    if (g->playerInventory.size() > inventory_.size()) foundItems(g->playerInventory);
    // A changed size shows a piece gained or lost. Changes that keep the size, such as an upgrade,
    // are noticed through equipDirty_ and refresh the copy without counting a find.
    if (g->playerInventory.size() != inventory_.size() || equipDirty_) {
      inventory_.clear();
      for (const item& it : g->playerInventory) inventory_.push_back(pieceOf(it));
      equipDirty_ = false;
    }
    BattleBarManager* b = g->theBattleScript.get();
    const bool inBattle = g->inBattle;
    // The record opens on the first frame that shows a battle with its script present, and the
    // health at that moment is the base for the health lost.
    if (inBattle && !fightOpen_ && b) {
      fightOpen_ = true;
      fight_ = FightRecord{g->worldLevel, g->currentLevel, b->isBoss, false, 0, 0};
      fightStartHealth_ = g->playerHealthCurrent;
    } else if (!inBattle && fightOpen_) {
      // Leaving the battle while still on the game screen counts as a win; a fight cut off by a
      // screen change is closed in afterLevel instead.
      endFight(true);
    }
    if (!b || !fightOpen_) {
      lastPhase_.clear();
      return;
    }
    lastEnemy_ = b->enemyName;
    lastBoss_ = b->isBoss;
    // A round starts when the phase turns to "player" with no hero die thrown. Coming back to that
    // phase after the first die has a count of 1, so it is not counted again and the redraw stays
    // used.
    if (b->phase == "player" && lastPhase_ != "player" && b->currentPlayerDieCount == 0) {
      ++fight_.rounds;
      redrawn_ = false;
    }
    if (b->phase == "dead" && lastPhase_ != "dead") ++out_.deaths;
    if (b->phase == "dead") hands_.busy();  // the video may take its time
    // Leaving "dead" while the fight goes on means the hero was revived. Clearing reviveChosen_
    // makes the next death ask the policy anew, and videoAsked_ tells whether this revive came
    // from a video.
    if (lastPhase_ == "dead" && b->phase != "dead") {
      reviveChosen_ = false;
      ++out_.revivesUsed;
      if (videoAsked_) ++out_.revivesByVideo;
      videoAsked_ = false;
    }
    fightHealthNow_ = g->playerHealthCurrent;
    lastPhase_ = b->phase;
  }

  // A lost fight costs all the health it began with: started at 30, lost 30. A won one costs the
  // difference: 30 down to 12 gives 18, and a hero healed above the start gives a negative number.
  // The health is read from the game when it can be found, else from the last frame seen in the
  // fight.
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

  // A piece by its saved values but "isNew", which changes once the list has shown it.
  static std::vector<std::string> pieceOf(const item& it) {
    std::vector<std::string> f = it.savedForm();
    // The guard matters because pop_back on an empty vector is undefined.
    if (!f.empty()) f.pop_back();
    return f;
  }

  // Compares the two lists as counted sets, since equal pieces can occur more than once. With two
  // equal hoods before and three now, the first two use up the count and the third is new. New
  // pieces wait in newItems_ until the map is open.
  void foundItems(const std::vector<item>& now) {
    std::map<std::vector<std::string>, int> before;
    for (const auto& f : inventory_) ++before[f];
    for (const item& it : now) {
      auto f = pieceOf(it);
      auto hit = before.find(f);
      if (hit != before.end() && hit->second > 0) {
        --hit->second;
        continue;
      }
      // Rarities 1 to 7 go to places 0 to 6; a piece outside that range is not counted but is
      // still queued.
      if (it.rarity >= 1 && it.rarity <= 7) ++out_.itemsByRarity[std::size_t(it.rarity - 1)];
      newItems_.push_back(it);
    }
  }

  // ---- choices ------------------------------------------------------------------------
  void choose() {
    // The topmost mode decides who handles the choice, so a window opened over the map or the shop
    // is dealt with first. A mode not named here gets no tap, and if it stays the stall limit ends
    // the run.
    GameLoop* g = game();
    if (!g) return;
    const std::string top = g->modes().top();
    if (top == "gemStore") {
      hands_.tapNamed("StoreExitButton");
    } else if (top == "login") {
      if (!hands_.tapNamed("openFreeButton")) hands_.tapNamed("closeBTN");
    } else if (top == "shopCompare") {
      hands_.tapNamed("compareCloseBTN");
    } else if (top == "battle") {
      chooseInBattle(*g);
    } else if (top == "gamble") {
      chooseInGamble(*g);
    } else if (top == "shop") {
      chooseInShop(*g);
    } else if (top == "inventory") {
      leaveInventory(hands_, *g);  // left open by a visit that did not go as planned
    } else if (top == "map") {
      if (!newItems_.empty()) {
        // The piece is copied and removed from the queue before the visit, so the copy stays valid
        // if observe adds finds meanwhile. One piece is handled per call, and no node is chosen
        // until the queue is empty.
        const item found = newItems_.front();
        newItems_.erase(newItems_.begin());
        const VisitResult r = visitInventory(hands_, policy_, *g, found);
        out_.upgrades += r.upgrades;
        // An upgrade or a change of wear can alter a piece's saved values. Without a refresh, the
        // altered piece would look new at the next find.
        equipDirty_ = equipDirty_ || r.changedWear || r.upgrades > 0;
      } else
        chooseNode(*g);
    }
  }

  void chooseNode(GameLoop& g) {
    if (g.mapInputLocked()) return;
    MapView v;
    v.health = g.playerHealthCurrent;
    v.healthMax = g.playerHealthMax;
    v.gems = g.gemCount;
    // nodes and v.open are filled side by side, so the policy's index into the view also picks the
    // node to tap.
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
    // An index past the end becomes the last node. The empty check above must stay first, because
    // size() - 1 would wrap around on an empty list.
    std::size_t pick = std::min(policy_.node(v), nodes.size() - 1);
    hands_.tap(&nodes[pick]->gameObject(), true);
  }

  void chooseInBattle(GameLoop& g) {
    BattleBarManager* b = g.theBattleScript.get();
    if (!b) return;
    if (b->phase == "dead") {
      chooseRevive(g, *b);
      return;
    }
    // The hero throws at most two dice a round, and only in the "player" phase.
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
    // Runs parallel to v.hand. Only unlocked, active slots numbered 1 to 5 that hold a die get in,
    // and their places in the hand need not match their slot numbers.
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
    // When the tap on the ultimate or the redraw does not succeed, the choice falls through to the
    // first die in the hand, so the turn still moves on. redrawn_ is set only after a successful
    // tap.
    if (c.move == BattleMove::Ultimate && hands_.tap(b->limitMeter.get())) return;
    if (c.move == BattleMove::Redraw && hands_.tap(g.drawButton.get())) {
      redrawn_ = true;
      return;
    }
    if (c.move != BattleMove::Die) c = {BattleMove::Die, v.hand.front().slot};
    for (std::size_t i = 0; i < v.hand.size(); ++i)
      if (v.hand[i].slot == c.slot) {
        hands_.tap(slots[i]);
        return;
      }
    // Reached when the policy names a slot that is not in the hand.
    hands_.tap(slots.front());
  }

  // Called again on later frames while the hero is dead, so its progress lives in members: the
  // policy is asked once per death, then its move is followed until the phase changes. Nothing
  // happens before the revive window is showing.
  void chooseRevive(GameLoop& g, BattleBarManager& b) {
    GameObject* window = b.reviveWindow.get();
    if (!window || !window->activeInHierarchy()) return;
    if (videoAsked_) {
      // The video plays on its own; one that never comes is given up for the other ways.
      if (engine_.frameCount() < videoAskedAt_ + 20 * Hands::kFps) return;
      // Cleared before the other ways are tried, so a revive paid with gems is not counted as one
      // by video.
      videoAsked_ = false;
      if (g.gemCount >= ReviveButtonBehavior::kReviveGems && hands_.tapNamed("GemReviveButton"))
        return;
      hands_.tapNamed("Restart Button");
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
        // Waits up to ten seconds of frames from the choice for a video to load. After that the
        // move is changed to gems if there are enough, else to declining, and the next call
        // carries it out.
        if (!video || !video->isLoaded()) {
          if (engine_.frameCount() < reviveSince_ + 10 * Hands::kFps) return;
          reviveMove_ = v.gems >= v.gemCost ? ReviveMove::Gems : ReviveMove::Decline;
          return;
        }
        if (hands_.tapNamed("Ad Button")) {
          videoAsked_ = true;
          videoAskedAt_ = engine_.frameCount();
          hands_.acted(Hands::kFps);
        }
        return;
      }
      case ReviveMove::Gems:
        // Too few gems or a failed tap falls through to the restart button.
        if (v.gems >= v.gemCost && hands_.tapNamed("GemReviveButton")) return;
        [[fallthrough]];
      case ReviveMove::Decline:
        hands_.tapNamed("Restart Button");
        return;
    }
  }

  void chooseInGamble(GameLoop& g) {
    GambleLogic* gl = g.theGambleScript.get();
    // No choice is made while a roll, an animation or a button lock is running.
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
    v.worn = wornIn(g, gl->currentPrize.slot);
    v.chancePercent = gl->chancePercent;
    v.rollCost = g.gambleRollCost;
    v.gems = g.gemCount;
    v.boss = gl->isBossGamble;
    // The buttons change meaning with the state. With a prize, left keeps it and right risks it;
    // after a miss, right rolls again and left stops. The policy is not asked at tier 6, where the
    // prize is kept, nor when the gems do not cover another roll. The opening roll is tapped
    // without asking.
    if (gl->hasPrize) {
      const bool keep = gl->lootTier >= 6 || policy_.keepPrize(v);
      hands_.tap(keep ? left : right);
    } else if (gl->gambleRoundStart && gl->lootTier == 1 && gl->firstRoll) {
      hands_.tap(right);
    } else if (!gl->gambleRoundStart && !gl->gambleWinPhase) {
      const bool again = v.gems >= v.rollCost && policy_.rollAgain(v);
      hands_.tap(again ? right : left);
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
    v.worn = wornIn(g, s->shopItem.slot);
    // Allows 16 answers from the policy in one visit; the 17th call leaves whatever the policy
    // wants. This ends a visit in which a chosen purchase never goes through. Leaving resets the
    // count for the next shop.
    ShopMove m = ++shopMoves_ > 16 ? ShopMove::Leave : policy_.shop(v);
    const char* name = m == ShopMove::Refill  ? "health"
                       : m == ShopMove::Boost ? "statboost"
                       : m == ShopMove::Item  ? "shopitem"
                                              : "exit";
    if (m == ShopMove::Leave) shopMoves_ = 0;
    hands_.tapNamed(name);
  }

  // The moment a traced tap is made: the level, the open mode, the hero and the enemy.
  std::string describe() {
    // Without a game loop, only the screen's name can be given.
    GameLoop* g = game();
    if (!g) return engine_.currentScreen();
    std::string d = std::to_string(g->worldLevel) + "-" + std::to_string(g->currentLevel) + " " +
                    g->modes().top() + " hp " + std::to_string(g->playerHealthCurrent) + "/" +
                    std::to_string(g->playerHealthMax) + " power " +
                    std::to_string(g->playerPower) + " gems " + std::to_string(g->gemCount);
    if (const BattleBarManager* b = g->inBattle ? g->theBattleScript.get() : nullptr)
      d += " vs " + b->enemyName + " hp " + std::to_string(b->enemyHealthCurrent) + "/" +
           std::to_string(b->enemyHealthMax) + " power " + std::to_string(b->enemyPower) +
           " rolls " + std::to_string(b->enemyTotal()) + " vs " + std::to_string(b->playerTotal());
    return d;
  }

  const RunSetup& setup_;
  Policy& policy_;
  RunRecord& out_;
  // Must stay declared before hands_, which is built from it; members are initialized in the order
  // of their declaration.
  Engine engine_;
  Hands hands_;
  Ref<GameLoop> game_;
  bool done_ = false;
  int lastGems_ = -1;
  // The pieces as last seen, in pieceOf's form, kept to tell new finds from old ones.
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

// The player is a temporary, so its engine lasts for this one call and nothing in it carries over
// to the next run.
void playRun(const RunSetup& setup, Policy& policy, RunRecord& out) {
  RunPlayer(setup, policy, out).play();
}

}  // namespace tw::sim
