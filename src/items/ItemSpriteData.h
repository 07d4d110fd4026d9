// The picture catalogue items copy their looks from. Pictures are sprite names (the art path
// under assets/art without extension, e.g. "items/hood/hood07_icon"); "" draws nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

struct HeadSpriteHolder {
  std::string name, icon, headSprite, hatSprite, eyesSprite, eyesHurtSprite, eyesAngrySprite,
      eyesBlinkSprite;
};
struct BodySpriteHolder {
  std::string name, icon, bodySprite, sleeveRSprite, sleeveLSprite, handRSprite, handLSprite,
      shoulderRSprite, shoulderLSprite;
};
struct WeaponSpriteHolder {
  std::string name, icon, staffSprite, staffJewelSprite, staffGlowSprite;
};
struct ItemSpriteHolder {
  std::string name, icon;
};
struct SpellSpriteHolder {
  std::string name, icon1, icon2, icon3;
};

// Lives on the scene object "ItemDatas". Sizes: 24 head, body and weapon entries, 20 books,
// 10 spells (one per preset spell number 1..10, in that order).
class ItemSpriteData : public tw::Component {
 public:
  std::vector<HeadSpriteHolder> headSprites;
  std::vector<BodySpriteHolder> bodySprites;
  std::vector<WeaponSpriteHolder> weaponSprites;
  std::vector<ItemSpriteHolder> bookSprites;
  std::vector<SpellSpriteHolder> spellSprites;
};

// Fills the catalogue with the game's art (src/screens, next to the screen that owns it).
void fillItemCatalogue(ItemSpriteData& data);
