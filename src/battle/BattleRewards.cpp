// The end of a won fight: the node cleared, the enemy gone, the reward chest and its tokens,
// then back to the run.
#include "battle/BattleBarManager.h"
#include "battle/HealthBarBehavior.h"
#include "battle/RewardTable.h"
#include "battle/statRewardBehavior.h"
#include "items/SaveKeys.h"
#include "map/NodeBehavior.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "presentation/AudioManager.h"

namespace {

// Accepts null, so a chest that failed to spawn just plays nothing.
void playState(tw::GameObject* o, const char* state) {
  if (auto* anim = o ? o->getComponent<tw::Animator>() : nullptr) anim->play(state);
}

// A token flies from the chest to its stat and raises it when it arrives.
void dropToken(BattleBarManager& b, int amount, const std::string& kind) {
  // The fallback is the spot where endBattle puts the chest, so a token still starts in the right
  // place if the chest is gone.
  tw::Vec3 from{1.2f, -0.7f, 0};
  if (tw::GameObject* chest = b.rewardChest.get()) from = chest->transform().position();
  tw::GameObject* token = b.spawn("statReward", {from.x, from.y + 0.2f, 0});
  if (auto* t = token ? token->getComponent<statRewardBehavior>() : nullptr)
    t->setUp(amount, kind, from.x, from.y + 0.2f);
  else
    tw::log::error("Reward token missing: {} {} not paid", amount, kind);
}

}  // namespace

// First step of a timed chain: dropRewards follows after one second, schedules the tokens, and
// rewardDropComplete ends it. The batch made here is held in winSave through the whole chain, so
// it spans the room flag, the tokens and battleWon.
void BattleBarManager::endBattle() {
  winSave = std::make_unique<tw::Database::Batch>(engine().database());
  BattleHost* g = gameLoop.get();
  if (NodeBehavior* node = g ? g->currentNode() : nullptr)
    engine().save().setBool(keys::saveRoom(node->nodeNumber, keys::roomCleared), true);
  // Read before killEnemy lets go of the actor, so the death effect appears where the enemy stood.
  // Without an actor the stored start position serves.
  const float enemyX = enemyActor ? enemyActor->transform().position().x : enemyActorPosition.x;
  if (!deathEffect.empty()) spawn(deathEffect, {enemyX, -0.25f, 0});
  if (battleTutorialOngoing)
    if (BattleTutorial* t = vsliceInstructions.get()) t->battleTutorialWon();
  prepareForRewards();
  killEnemy();
  // Made where the chest stands (its behaviour places it there too, for any other maker).
  rewardChest = spawn("postBattleChest", {1.2f, -0.7f, 0});
  if (isBoss) playState(rewardChest.get(), "RareChestDrop");
  if (AudioManager* a = g ? g->audio() : nullptr) a->playChestLand();
  clearRollText();
  playActor(playerActor, "victory");
  invoke("dropRewards", 1.0f, [this] { dropRewards(); });
}

void BattleBarManager::prepareForRewards() {
  if (HealthBarBehavior* bar = enemyHealthBar.get()) bar->gameObject().setActive(false);
  // In this phase dieClicked ignores the hand and drawDie refuses to draw.
  phase = "rewards";
  updateUIstats();
}

void BattleBarManager::killEnemy() {
  if (tw::GameObject* e = enemyActor.get()) scene().destroy(e);
  enemyActor.reset();
}

// Schedules the tokens one second apart. A boss pays power, health and gems; another enemy pays
// power or health on an even chance, plus gems one time in five.
void BattleBarManager::dropRewards() {
  playState(rewardChest.get(), isBoss ? "RareChestOpen" : "CommonChestOpen");
  auto& random = engine().random();
  if (isBoss) {
    invoke("dropPower", 1.0f, [this] { dropPower(); });
    invoke("dropHealth", 2.0f, [this] { dropHealth(); });
    invoke("dropGemsBoss", 3.0f, [this] { dropGemsBoss(); });
    // The end must come after the last token is dropped and has had time to arrive: 2.5 seconds
    // here, and 2 seconds in both of the ordinary cases below.
    invoke("rewardDropComplete", 5.5f, [this] { rewardDropComplete(); });
    return;
  }
  if (random.range(1, 2) == 1)
    invoke("dropPower", 1.0f, [this] { dropPower(); });
  else
    invoke("dropHealth", 1.0f, [this] { dropHealth(); });
  if (random.range(1, 5) == 1) {
    invoke("dropGems", 2.0f, [this] { dropGems(); });
    invoke("rewardDropComplete", 4.0f, [this] { rewardDropComplete(); });
  } else {
    invoke("rewardDropComplete", 3.0f, [this] { rewardDropComplete(); });
  }
}

// The amount is worked out when the token drops, from the world and level at that moment.
void BattleBarManager::dropPower() {
  BattleHost* g = gameLoop.get();
  if (!g) return;
  BattleRun run = g->battleRun();
  dropToken(*this, rewards::powerDrop(run.worldLevel, run.currentLevel), "power");
}

void BattleBarManager::dropHealth() {
  BattleHost* g = gameLoop.get();
  if (!g) return;
  BattleRun run = g->battleRun();
  dropToken(*this, rewards::healthDrop(run.worldLevel, run.currentLevel), "health");
}

void BattleBarManager::dropGems() {
  dropToken(*this, rewards::kGemDrop, "gems");
}

void BattleBarManager::dropGemsBoss() {
  BattleHost* g = gameLoop.get();
  if (!g) return;
  dropToken(*this, rewards::bossGems(g->battleRun().currentLevel, g->gambleRollPrice()), "gems");
}

// Closes the chain begun in endBattle. The chest has to last until now because dropToken reads its
// position for each token.
void BattleBarManager::rewardDropComplete() {
  if (tw::GameObject* chest = rewardChest.get()) scene().destroy(chest);
  rewardChest.reset();
  killCharacterActors();
  // "setup" is one of the phases in which drawDie works, so a hand can be drawn for the next
  // fight.
  phase = "setup";
  if (!isBoss) setOutOfBattle();
  if (BattleHost* g = gameLoop.get()) g->battleWon(isBoss, false);
  // Released last, so that battleWon still runs while the batch is open.
  winSave.reset();
}

// The references are cleared along with the objects. After a win enemyActor is already empty,
// since killEnemy ran earlier, and is simply passed over.
void BattleBarManager::killCharacterActors() {
  for (tw::ObjectRef* actor : {&playerActor, &enemyActor}) {
    if (tw::GameObject* a = actor->get()) scene().destroy(a);
    actor->reset();
  }
}
