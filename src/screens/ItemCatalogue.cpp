// The looks of every item entry: sprite names of the art under assets/art (made by
// tools/make_item_art.py). Index numbers match the item tables, so the order here matters.
#include <array>
#include <cstdio>
#include <string>

#include "items/ItemSpriteData.h"

namespace {

// Eye colour per hood entry; the eye sprites are shared between hoods.
constexpr std::array<const char*, 24> kHoodEyes = {
    "brown", "violet", "green",  "brown", "green", "green",  "brown",  "blue",
    "blue",  "violet", "blue",   "blue",  "green", "violet", "blue",   "blue",
    "brown", "violet", "violet", "brown", "blue",  "brown",  "violet", "green"};

// Hands are shared too: most robes show bare hands, armoured sets wear gloves.
constexpr std::array<const char*, 24> kRobeHands = {
    "skin", "skin", "skin",   "steel", "skin",  "skin",  "skin",  "mitten",
    "skin", "skin", "mitten", "skin",  "skin",  "skin",  "brass", "skin",
    "skin", "skin", "skin",   "skin",  "brass", "steel", "skin",  "skin"};

// The position is the item index: entry i goes with kHoodEyes[i] and the hood art of that number.
// Index 7 is Frost Hood, with blue eyes and items/hood/hood07_icon. A list shorter than 24 still
// compiles and leaves null pointers at the end, so change the 24-entry tables and their loop
// together.
constexpr std::array<const char*, 24> kHoodNames = {
    "Apprentice Hood", "Witch Hat",       "Traveler Hood",    "Warmage Hood",  "Maverick Hat",
    "Leafy Hood",      "Python Hood",     "Frost Hood",       "Moonmage Hat",  "Reaper Cowl",
    "Glacier Crown",   "Eclipse Hat",     "Elder Grove Hood", "Bone Cowl",     "Tinker Hood",
    "Scholar Hood",    "Wanderer Hood",   "Grim Cowl",        "Lich Cowl",     "Basilisk Hood",
    "Clockwork Hood",  "Battlemage Helm", "Coven Hat",        "Stormrider Hat"};

// Shares its index with kRobeHands: index 21, Battlemage Mail, gets the steel gloves. A name
// inserted in the middle would shift the later robes onto another robe's art and hands.
constexpr std::array<const char*, 24> kRobeNames = {
    "Apprentice Robe", "Witch Robe",      "Traveler Robe",    "Warmage Robe",   "Maverick Coat",
    "Leafy Robe",      "Python Robe",     "Frost Robe",       "Moonmage Robe",  "Reaper Shroud",
    "Glacier Mantle",  "Eclipse Robe",    "Elder Grove Robe", "Bone Robe",      "Tinker Coat",
    "Scholar Robe",    "Wanderer Robe",   "Grim Robe",        "Lich Robe",      "Basilisk Robe",
    "Clockwork Coat",  "Battlemage Mail", "Coven Robe",       "Stormrider Coat"};

// Read by the same loop as hoods and robes, so it must keep their length. The name does not choose
// the art: Reaper Scythe at index 9 still uses the staff09 sprites.
constexpr std::array<const char*, 24> kStaffNames = {
    "Apprentice Staff",  "Witch Staff",      "Traveler Staff",  "Warmage Staff",
    "Maverick Staff",    "Sprout Staff",     "Python Staff",    "Frost Staff",
    "Moonmage Staff",    "Reaper Scythe",    "Glacier Scepter", "Eclipse Staff",
    "Elder Grove Staff", "Bone Staff",       "Tinker Staff",    "Scholar Staff",
    "Wanderer Staff",    "Grim Staff",       "Lich Staff",      "Basilisk Staff",
    "Clockwork Staff",   "Battlemage Staff", "Coven Staff",     "Stormrider Staff"};

constexpr std::array<const char*, 20> kBookNames = {
    "Mage Book",   "Old Book",   "Blitz Book",     "Dark Book",   "Fire Book",
    "Ice Book",    "Vamp Book",  "Lightning Book", "Heal Book",   "Red Book",
    "White Book",  "Black Book", "Blade Book",     "Roll Book",   "Flame Book",
    "Frozen Book", "Lich Book",  "Doom Book",      "Fencer Book", "Hero Book"};

// The order must agree with the spell numbers that setArtNames uses in ItemCardTemplates.cpp: Ice
// is 4 in both, so both arrive at spells/spell04_icon1.
constexpr std::array<const char*, 10> kSpellNames = {"Fire",   "Attack Up", "Roll Up", "Heal",
                                                     "Ice",    "Lightning", "Vamp",    "Reflect",
                                                     "Shield", "Crit"};

// Pads the index to two digits: "items/robe", "robe", 3 and "sleeve_r" give
// items/robe/robe03_sleeve_r.
std::string numbered(const char* dir, const char* stem, int index, const char* part) {
  char buf[96];
  // snprintf cuts an overlong path short instead of writing past the buffer. The longest one built
  // here, items/robe/robe23_shoulder_r, has 28 characters.
  std::snprintf(buf, sizeof buf, "%s/%s%02d_%s", dir, stem, index, part);
  return buf;
}

}  // namespace

// The lists are emptied first, so a second call rebuilds them instead of appending, and position i
// in each list remains item i.
void fillItemCatalogue(ItemSpriteData& data) {
  data.headSprites.clear();
  data.bodySprites.clear();
  data.weaponSprites.clear();
  data.bookSprites.clear();
  data.spellSprites.clear();

  // One pass fills hoods, robes and staffs. The 24 is written out and the arrays are indexed
  // unchecked, so it must not exceed their length.
  for (int i = 0; i < 24; ++i) {
    const std::string eyes = std::string("hero/eyes/eyes_");
    HeadSpriteHolder head;
    head.name = kHoodNames[i];
    head.icon = numbered("items/hood", "hood", i, "icon");
    head.headSprite = numbered("items/hood", "hood", i, "head");
    head.hatSprite = numbered("items/hood", "hood", i, "hat");
    // Only the normal and angry eyes follow the hood's colour: index 1 gives eyes_violet and
    // eyes_angry_violet, while the hurt and blink sprites are the same for every hood.
    head.eyesSprite = eyes + kHoodEyes[i];
    head.eyesHurtSprite = eyes + "hurt";
    head.eyesAngrySprite = eyes + "angry_" + kHoodEyes[i];
    head.eyesBlinkSprite = eyes + "blink";
    data.headSprites.push_back(std::move(head));

    // The side is added below: index 3 is "steel", which becomes hand_steel_r and hand_steel_l.
    const std::string hand = std::string("items/robe/hands/hand_") + kRobeHands[i];
    BodySpriteHolder body;
    body.name = kRobeNames[i];
    body.icon = numbered("items/robe", "robe", i, "icon");
    body.bodySprite = numbered("items/robe", "robe", i, "body");
    body.sleeveRSprite = numbered("items/robe", "robe", i, "sleeve_r");
    body.sleeveLSprite = numbered("items/robe", "robe", i, "sleeve_l");
    body.handRSprite = hand + "_r";
    body.handLSprite = hand + "_l";
    body.shoulderRSprite = numbered("items/robe", "robe", i, "shoulder_r");
    body.shoulderLSprite = numbered("items/robe", "robe", i, "shoulder_l");
    data.bodySprites.push_back(std::move(body));

    WeaponSpriteHolder staff;
    staff.name = kStaffNames[i];
    staff.icon = numbered("items/staff", "staff", i, "icon");
    staff.staffSprite = numbered("items/staff", "staff", i, "staff");
    staff.staffJewelSprite = numbered("items/staff", "staff", i, "jewel");
    staff.staffGlowSprite = numbered("items/staff", "staff", i, "glow");
    data.weaponSprites.push_back(std::move(staff));
  }

  // The bound comes from the table, so adding a book needs a new name and its icon but no change
  // here.
  for (int i = 0; i < static_cast<int>(kBookNames.size()); ++i) {
    data.bookSprites.push_back({kBookNames[i], numbered("items/book", "book", i, "icon")});
  }

  for (int i = 0; i < static_cast<int>(kSpellNames.size()); ++i) {
    SpellSpriteHolder spell;
    spell.name = kSpellNames[i];
    spell.icon1 = numbered("spells", "spell", i, "icon1");
    spell.icon2 = numbered("spells", "spell", i, "icon2");
    spell.icon3 = numbered("spells", "spell", i, "icon3");
    data.spellSprites.push_back(std::move(spell));
  }
}
