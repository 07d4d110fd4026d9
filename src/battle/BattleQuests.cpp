// The round's quest: a small condition on the hero's two dice, offered when the hero's turn
// begins (so it can steer which dice are tapped) and paid into the hero's total when met.
#include "battle/BattleBarManager.h"
#include "battle/DieBehavior.h"
#include "battle/DieSlotBehavior.h"
#include "battle/NewDieBehavior.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

// Passes the largest die size in the hand to setUpQuest. The size comes from the die object, or
// from the slot's own record if the die is gone; an empty hand gives 0 and so no quest.
void BattleBarManager::offerQuest() {
  int largest = 0;
  for (tw::GameObject* o : handSlots()) {
    auto* slot = o->getComponent<DieSlotBehavior>();
    tw::GameObject* d = slot ? slot->dieActor.get() : nullptr;
    auto* handDie = d ? d->getComponent<DieBehavior>() : nullptr;
    const int size = handDie ? handDie->dieSize : slot ? slot->myDie.size : 0;
    largest = std::max(largest, size);
  }
  setUpQuest(largest);
}

void BattleBarManager::setUpQuest(int sizeRolled) {
  // A hand of nothing but d6 gets no quest.
  if (sizeRolled < 7) return;
  const int reward = sizeRolled == 10 ? 5 : 10;
  // A quest already on offer keeps its kind and only its reward grows: 10 raised by a largest die
  // of 10 becomes 15.
  if (!currentQuest.empty()) {
    questRollReward += reward;
  } else {
    static const char* const kinds[] = {"Roll Between", "Roll A D10", "Roll A D20",
                                        "Roll No Spells", "Roll Two Spells"};
    const int k = engine().random().range(1, 5);
    currentQuest = kinds[k - 1];
    if (k == 1) {
      questValue1 = 1;
      questValue2 = 6;
    }
    questRollReward = reward;
  }
  setQuestText();
}

void BattleBarManager::setQuestText() {
  tw::TextLabel* label = questText.get();
  if (!label) return;
  std::string text = "QUEST \n" + currentQuest;
  // This kind alone shows its bounds, as in "Roll Between 1-6".
  if (currentQuest == "Roll Between")
    text += " " + std::to_string(questValue1) + "-" + std::to_string(questValue2);
  label->text = text + "\nREWARD: ROLL +" + std::to_string(questRollReward);
  label->gameObject().setActive(true);  // the label's scroll shows with it
}

// Sizes are compared, not rolls, so a d20 that lands on 3 still meets "Roll A D20". A missing die
// has no size and counts as not magic.
bool BattleBarManager::questMet() const {
  const NewDieBehavior* a = player1Die.get();
  const NewDieBehavior* b = player2Die.get();
  auto sized = [&](int s) { return (a && a->size == s) || (b && b->size == s); };
  const bool magicA = a && a->dieIsMagic, magicB = b && b->dieIsMagic;
  if (currentQuest == "Roll Between") return playerTotal() <= questValue2;
  if (currentQuest == "Roll A D10") return sized(10);
  if (currentQuest == "Roll A D20") return sized(20);
  if (currentQuest == "Roll No Spells") return !magicA && !magicB;
  if (currentQuest == "Roll Two Spells") return magicA && magicB;
  return false;
}

// dieRollReturned runs this once two dice are thrown and before it schedules the comparison, so
// the reward is already in playerBonusRoll when the totals are weighed. Spells cast later in the
// round come too late to change the verdict. The label stays up in green or red until clearQuest.
void BattleBarManager::checkQuest() {
  if (currentQuest.empty()) return;
  const bool met = questMet();
  if (met) playerBonusRoll += questRollReward;
  if (tw::TextLabel* label = questText.get())
    label->color = met ? tw::Color{90, 230, 110, 255} : tw::Color{255, 80, 80, 255};
  updateRollText();
}

// Called by rollBattleBar at the start of a round. An empty currentQuest is what lets setUpQuest
// pick a new kind instead of adding to the old reward, and the white colour keeps the last verdict
// from tinting the next offer.
void BattleBarManager::clearQuest() {
  currentQuest.clear();
  if (tw::TextLabel* label = questText.get()) {
    label->text = "";
    label->color = tw::Color{255, 255, 255, 255};
    label->gameObject().setActive(false);
  }
  questType.clear();
  questValue1 = questValue2 = questRollReward = 0;
}
