// The game-facing constructor: the catalogue and the random come from the running engine.
#include <utility>

#include "items/item.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace {

const ItemSpriteData* sceneCatalogue() {
  tw::Engine* engine = tw::Engine::current();
  if (!engine) return nullptr;
  tw::GameObject* holder = engine->scene().find("ItemDatas");
  return holder ? holder->getComponent<ItemSpriteData>() : nullptr;
}

tw::Random& engineRandom() {
  if (tw::Engine* engine = tw::Engine::current()) return engine->random();
  static tw::Random fallback;  // tools and tests that build items with no engine running
  return fallback;
}

}  // namespace

item::item(std::string itemSlot, int level, int rarityValue, int roll, int spellLevelSet,
           int spellSet, std::string aNewItem)
    : item(sceneCatalogue(), engineRandom(), std::move(itemSlot), level, rarityValue, roll,
           spellLevelSet, spellSet, std::move(aNewItem)) {}
