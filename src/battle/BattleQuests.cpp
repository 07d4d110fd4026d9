// The round's quest. No quest is offered yet; the round clears and checks it all the same.
#include "battle/BattleBarManager.h"

void BattleBarManager::setUpQuest(int) {}
void BattleBarManager::setQuestText() {}
void BattleBarManager::checkQuest() {}
void BattleBarManager::clearQuest() {}
