// The art of what the map opens next, named while the hero walks there, so that its first
// frame draws without decoding.
#include "battle/BattleBarManager.h"
#include "core/GameLoop.h"
#include "platform/ArtAhead.h"
#include "platform/Assets.h"
#include "platform/Engine.h"

void GameLoop::artAheadFor(const std::string& nodeType) {
  std::vector<tw::GameObject*> roots;
  if (nodeType == "enemy" || nodeType == "boss") {
    if (BattleBarManager* b = theBattleScript.get()) {
      roots.push_back(&b->gameObject());
      roots.push_back(b->diceBar.get());
    }
    roots.push_back(battleGemCounter.get());
    roots.push_back(drawButton.get());
  } else if (nodeType == "gamble") {
    roots.push_back(gambleObject.get());
  } else if (nodeType == "shop") {
    roots.push_back(shopObject.get());
  }
  std::vector<std::string> names;
  if (!transitionArt.empty()) names.push_back(transitionArt);
  for (tw::GameObject* r : roots)
    if (r) tw::collectArt(*r, names);
  if (!names.empty()) engine().assets().wantAhead(names);
}
