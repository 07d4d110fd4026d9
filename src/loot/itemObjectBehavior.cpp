/*
 * Fills an item card from a copy of an item and turns its taps into inventory, sale and upgrade
 * actions. setUp comes first, since the other calls work from the myItemData and myCurrentStatus
 * it stores; besides the labels and sprites it writes the shown... strings that are exposed as
 * state. A sale takes two steps, sellButtonPressed and then sellButtonConfirm. An upgrade pays,
 * lets the inventory raise the item and runs setUp again with the result. The game loop and the
 * inventory are found through the scene, and either may be missing.
 */
#include "loot/itemObjectBehavior.h"

#include <nlohmann/json.hpp>

#include "items/SaveKeys.h"
#include "loot/InventoryScreenBehavior.h"
#include "loot/ItemCardText.h"
#include "loot/ItemNumbers.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/TextLayout.h"
#include "platform/UsageEvents.h"
#include "presentation/AudioManager.h"

TW_STATE_DEFINE(itemObjectBehavior)

namespace {

constexpr tw::Color kWhite{255, 255, 255, 255};
// Tint of a price the player cannot pay.
constexpr tw::Color kShort{235, 70, 60, 255};

// Like the two helpers below, it skips an empty reference, so a card may lack a part without any
// check by the caller.
void setText(const tw::Ref<tw::TextLabel>& l, const std::string& text) {
  if (tw::TextLabel* t = l.get()) t->text = text;
}
void setSprite(const tw::Ref<tw::SpriteRenderer>& r, const std::string& sprite) {
  if (tw::SpriteRenderer* s = r.get()) s->sprite = sprite;
}
void show(const tw::ObjectRef& o, bool on) {
  if (tw::GameObject* g = o.get()) g->setActive(on);
}

// The set lines of a set item: green while that set's bonus is active on the hero.
std::string setLine(bool active, const char* text) {
  return std::string(active ? "<color=green>" : "<#4D4D4DFF>") + text + "</color>";
}

}  // namespace

// Puts the line into the label for a moment, so that the label's own font and size apply, then
// restores the old text. A missing label, or one without a width limit, accepts any line. With a
// fitSize.x of 2 the measured width may be at most 2 * 300 = 600.
bool itemObjectBehavior::fitsOneLine(tw::TextLabel* label, const std::string& line) {
  if (!label || label->fitSize.x <= 0) return true;
  constexpr float kPpu = 300;
  const std::string text = label->text;
  label->text = line;
  const tw::LabelSize size = tw::measureLabel(engine().assets(), *label, kPpu);
  label->text = text;
  // No font (a test without the art) measures nothing: everything fits.
  return float(size.w) <= label->fitSize.x * kPpu;
}

// Finds the game loop on first use and keeps the reference, searching again whenever it is empty.
// The result can still be null, so callers check it.
LootHost* itemObjectBehavior::host() {
  if (!theGameScript)
    if (tw::GameObject* g = scene().find("Game Loop")) theGameScript = tw::roleOf<LootHost>(*g);
  return theGameScript.get();
}

// Searches the scene at each call and takes the first match; null where no inventory exists.
InventoryScreenBehavior* itemObjectBehavior::inventory() const {
  auto all = scene().findComponents<InventoryScreenBehavior>();
  return all.empty() ? nullptr : all.front();
}

// Legendary is 4 and epic 5. A set relic (7) shares the relic art with 6, and any value outside 2
// to 7 falls back to common.
const RarityArt& itemObjectBehavior::artFor(int rarity) const {
  switch (rarity) {
    case 2:
      return uncommonArt;
    case 3:
      return rareArt;
    case 4:
      return legendaryArt;
    case 5:
      return epicArt;
    case 6:
    case 7:
      return relicArt;
    default:
      return commonArt;
  }
}

// Groups rarities exactly as artFor does, so frame and mark agree; a new rarity needs a case in
// both and in rarityWord.
const std::string& itemObjectBehavior::markFor(int rarity) const {
  switch (rarity) {
    case 2:
      return uncommonMark;
    case 3:
      return rareMark;
    case 4:
      return legendaryMark;
    case 5:
      return epicMark;
    case 6:
    case 7:
      return relicMark;
    default:
      return commonMark;
  }
}

// Unlike the art and the mark, the word tells a set relic (7) from a plain relic (6).
std::string itemObjectBehavior::rarityWord(int rarity) {
  switch (rarity) {
    case 2:
      return "UNCOMMON";
    case 3:
      return "RARE";
    case 4:
      return "LEGENDARY";
    case 5:
      return "EPIC";
    case 6:
      return "RELIC";
    case 7:
      return "SET RELIC";
    default:
      return "COMMON";
  }
}

// The item's own perk wins; the slot's stock line serves only when perkDescription is empty, and
// an unknown slot then gives an empty text. A Gambler item is answered before that, from its
// suffix alone: "D20" gives "Gain +3 roll when rolling a D20".
std::string itemObjectBehavior::perkText(const item& it) {
  std::string slotDefault;
  if (it.slot == "head") slotDefault = "A fine hood";
  if (it.slot == "body") slotDefault = "Standard robes for a Mage";
  if (it.slot == "weapon") slotDefault = "A trusty magic staff";
  if (it.slot == "book") slotDefault = "The Tumblewick's standard spellbook";
  // Any other die than a D10 or D20 is worth +1 to a gambler.
  if (it.prefix == "Gambler")
    return "Gain +" +
           std::string(it.suffix == "D20"   ? "3"
                       : it.suffix == "D10" ? "2"
                                            : "1") +
           " roll when rolling a " + it.suffix;
  const std::string perk = it.perkDescription();
  return perk.empty() ? slotDefault : perk;
}

// Accepts a level only as a last character after a space: "Fire 3" gives "3", while "Fire", "Fire
// 4" and an empty name give "1". The size test keeps the index of the character before the last in
// range.
std::string itemObjectBehavior::spellLevelMark(const std::string& spell) {
  if (spell.size() >= 2 && spell[spell.size() - 2] == ' ') {
    char c = spell.back();
    if (c == '2' || c == '3') return std::string(1, c);
  }
  return "1";
}

// Compares whole names, so "Fire" and "Fire 2" match but "Fire 4" does not. level is written only
// on a match; an unknown spell returns an empty string, which showSpells takes as a sign to skip
// the place.
std::string itemObjectBehavior::spellIconFor(const std::string& spell, std::string& level) const {
  struct Kind {
    const char* name;
    const std::string* icon;
  };
  const Kind kinds[] = {
      {"Ice", &iceIcon},       {"Fire", &fireIcon},          {"Lightning", &lightningIcon},
      {"Heal", &healIcon},     {"Attack Up", &attackUpIcon}, {"Roll Up", &rollUpIcon},
      {"Shield", &shieldIcon}, {"Reflect", &reflectIcon},    {"Vamp", &vampIcon},
      {"Crit", &critIcon}};
  for (const Kind& k : kinds) {
    const std::string n = k.name;
    if (spell == n || spell == n + " 2" || spell == n + " 3") {
      level = spellLevelMark(spell);
      return *k.icon;
    }
  }
  return {};
}

// Shows a book's four spells in place of its perk text.
void itemObjectBehavior::showSpells() {
  show(spellInfoHolder, true);
  setText(spellDescription, "");
  shownPerk.clear();
  // The three arrays run in parallel: index i is the spell, the icon and the level label of the
  // same place.
  const std::string* spells[] = {&myItemData.spell1, &myItemData.spell2, &myItemData.spell3,
                                 &myItemData.spell4};
  const tw::Ref<tw::SpriteRenderer>* renderers[] = {&spell1Renderer, &spell2Renderer,
                                                    &spell3Renderer, &spell4Renderer};
  const tw::Ref<tw::TextLabel>* levels[] = {&spell1LevelText, &spell2LevelText, &spell3LevelText,
                                            &spell4LevelText};
  for (int i = 0; i < 4; ++i) {
    std::string level;
    std::string art = spellIconFor(*spells[i], level);
    if (art.empty()) continue;  // a spell of no known kind leaves its place as it was
    setSprite(*renderers[i], art);
    setText(*levels[i], level);
  }
}

// The card works on its own copy, so clearing isNew here does not reach the item stored in the
// run.
void itemObjectBehavior::setUp(const item& itemToDisplay, const std::string& status) {
  myItemData = itemToDisplay;
  myCurrentStatus = status;
  // A card may be set up again: start from its plain face.
  show(newNoteObject, false);
  show(setIconObject, false);
  show(spellInfoHolder, false);
  newShown = false;

  const std::string& slot = myItemData.slot;
  // The head's art is the default, so an unknown slot shows the helm.
  const std::string* placeholder = &helm;
  const std::string* statusIcon = &headIcon;
  if (slot == "body") placeholder = &chest, statusIcon = &bodyIcon;
  if (slot == "weapon") placeholder = &staff, statusIcon = &weaponIcon;
  if (slot == "book") placeholder = &book, statusIcon = &bookIcon;
  setSprite(icon, *placeholder);
  setSprite(equipmentStatus, *statusIcon);
  // The placeholder stays only for an item without art of its own.
  if (!myItemData.myIcon.empty()) setSprite(icon, myItemData.myIcon);

  // Must follow the slot icons above, because it replaces the status icon just written.
  if (status == "selected") {
    setSprite(equipmentStatus, equippedIcon);
    myItemData.isNew = "no";
  }
  if (status == "equipped") {
    myItemData.isNew = "no";
    showUpgradeButton();
  }

  const RarityArt& art = artFor(myItemData.rarity);
  setSprite(rarityBG, art.bg);
  setSprite(rarityGlow, art.glow);
  setSprite(background, art.panel);
  setSprite(rarityMark, markFor(myItemData.rarity));
  shownRarity = rarityWord(myItemData.rarity);
  // An unnamed card's badge is renamed at each set-up, since the status may have changed.
  if (tw::GameObject* b = infoBadge.get(); b && !named_)
    b->name = status == "preview" ? "Offered Info" : "Worn Info";
  setText(rarityText, shownRarity);

  // A book goes by its name, other items by their parts: prefix "Gambler", itemName "Staff" and
  // suffix "D20" give "Gambler Staff of the D20".
  shownTitle = slot == "book"
                   ? myItemData.name
                   : myItemData.prefix + " " + myItemData.itemName + " of the " + myItemData.suffix;

  // The card has room for one bonus: health is shown only when the damage bonus is zero, so an
  // item with both shows its damage.
  if (myItemData.damageBonus == 0) {
    shownStat = "+ " + itemNumber(myItemData.healthBonus);
    setSprite(statIconRenderer, healthIcon);
  } else {
    shownStat = "+ " + itemNumber(myItemData.damageBonus);
    setSprite(statIconRenderer, damageIcon);
  }
  setText(statDescription, shownStat);

  std::string perk = perkText(myItemData);
  // The card has room for a short form; the detail view shows the whole of it.
  std::string cardPerk = cardtext::perk(myItemData);
  // A set item gets a title of its own, and its set lines are added to the full perk but replace
  // the card's short one. A line is green only if the inventory's set name matches this item's and
  // that bonus is neither empty nor "none"; without an inventory both stay grey.
  if (myItemData.rarity == 7) {
    shownTitle = myItemData.setName + "'s Set " + myItemData.slotFlavorName;
    show(setIconObject, true);
    InventoryScreenBehavior* inv = inventory();
    const bool ours = inv && inv->setName == myItemData.setName;
    const bool first = inv && ours && !inv->setBonus1.empty() && inv->setBonus1 != "none";
    const bool second = inv && ours && !inv->setBonus2.empty() && inv->setBonus2 != "none";
    perk += setLine(first, "\n\n2/3 Pieces: +1 roll per piece of set.");
    perk += setLine(second, "\n3/3 Pieces: Increase power of all spells.");
    cardPerk = cardtext::setLines(first, second);
  }
  // The callback lets a line be tried against this label's own width. The label gets its final
  // text only after the title has been built.
  setText(name, cardtext::title(myItemData, [this](const std::string& line) {
            return fitsOneLine(name.get(), line);
          }));
  // shownPerk keeps the full text while the label gets the short one. For a book showSpells clears
  // both, so it has to run after these two writes.
  shownPerk = perk;
  setText(spellDescription, cardPerk);
  if (slot == "book") showSpells();

  if ((status == "preview" || status == "forReplace") && myItemData.isNew == "yes") {
    show(newNoteObject, true);
    newShown = true;
  }

  // updateUpgradeInformation compares against these fields, while upgradeButtonPressed charges the
  // constants; setting them here keeps the shown price and the price taken equal.
  dustUpgradeCost = kDustUpgradeCost;
  gemUpgradeCost = kGemUpgradeCost;
  setText(itemLevelText, "LVL" + itemNumber(myItemData.itemLevel));
  setText(gemCostText, std::to_string(gemUpgradeCost));
  setText(dustCostText, std::to_string(dustUpgradeCost));
}

// Does nothing until the tutorial's flag is 1. The price is read from the item now and paid later
// by sellButtonConfirm, so setUp must have run.
void itemObjectBehavior::setForSale() {
  if (engine().prefs().getInt(keys::InventoryTutorialFinished) != 1) return;
  show(sellButton, true);
  sellValue = myItemData.sellValue;
  sellOffered = true;
}

// First step of a sale: shows the price and asks for confirmation, with nothing removed or paid
// yet.
void itemObjectBehavior::sellButtonPressed() {
  setText(sellValueText, std::to_string(sellValue));
  if (tw::Animator* a = animator.get()) a->play("itemObjectSellButton");
  myItemData.isNew = "no";
  // The card holds only a copy, so the new mark is also cleared on the run's item with the same
  // IDnumber.
  if (LootHost* g = host())
    for (item& it : g->runItems().playerInventory)
      if (it.IDnumber == myItemData.IDnumber) it.isNew = "no";
  sellConfirming = true;
}

// Second step of a sale. sold is set before anything is paid, so a repeated confirm returns at
// once, and onRelease ignores the card from then on.
void itemObjectBehavior::sellButtonConfirm() {
  if (sold) return;
  LootHost* g = host();
  InventoryScreenBehavior* inv = inventory();
  auto& prefs = engine().prefs();
  // Without a game loop the run counts as world 1, level 1.
  const int world = g ? g->runStats().worldLevel : 1, level = g ? g->runStats().currentLevel : 1;
  // World 2 level 1 is too early for the crafting tutorial; world 2 level 2 and anything in world
  // 3 make it ready.
  if (world >= 3 || (world == 2 && level >= 2)) prefs.setInt(keys::craftingTutorialReady, 1);
  sold = true;
  show(sellButton, false);
  show(setIconObject, false);
  show(spellInfoHolder, false);
  show(newNoteObject, false);
  if (tw::Animator* a = animator.get()) a->play("itemObjectExplode");
  // The item leaves the list before the gems are paid: paying saves the inventory, so the sale
  // and its price reach the save together and a restart never brings the item back.
  if (inv) inv->itemSold(myItemData.IDnumber);
  if (g) g->increaseGems(sellValue);
  if (inv) inv->increaseDustAmount(kDustPerSale);
  if (g)
    if (AudioManager* a = g->audio()) a->playItemFound();
  engine().instantiate("Prefabs/UI/itemSellParticles", gameObject().transform().position());
  if (auto& u = engine().services().usageEvents)
    u->report("itemSold", {{"slot", myItemData.slot}, {"rarity", myItemData.rarity}});
  // Refreshed last, when both the gems and the dust have been added.
  if (inv) inv->updateResourceCounters();
}

// setUp calls this for an equipped card, so the animation plays again after an upgrade. The ready
// look and the price colours are left to updateUpgradeInformation.
void itemObjectBehavior::showUpgradeButton() {
  show(upgradeButton, true);
  upgradeShown = true;
  if (tw::Animator* a = animator.get()) a->play("itemObjectUpgradeButton");
}

void itemObjectBehavior::hideUpgradeButton() {
  show(upgradeButton, false);
  upgradeShown = false;
}

// Starts from affordable and lets each shortage take that back, so both prices can be red at once.
// Exactly enough counts as enough: 3 gems and 2 dust against costs of 4 and 2 turn only the gem
// price red. This sets the look only; upgradeButtonPressed makes its own checks.
void itemObjectBehavior::updateUpgradeInformation() {
  auto& prefs = engine().prefs();
  upgradeReady = true;
  setSprite(upgradeBTNrenderer, upgradeBTNReady);
  if (tw::TextLabel* l = gemCostText.get()) l->color = kWhite;
  if (tw::TextLabel* l = dustCostText.get()) l->color = kWhite;
  if (prefs.getInt(keys::gems) < gemUpgradeCost) {
    upgradeReady = false;
    setSprite(upgradeBTNrenderer, upgradeBTNNotReady);
    if (tw::TextLabel* l = gemCostText.get()) l->color = kShort;
  }
  if (prefs.getInt(keys::dust) < dustUpgradeCost) {
    upgradeReady = false;
    setSprite(upgradeBTNrenderer, upgradeBTNNotReady);
    if (tw::TextLabel* l = dustCostText.get()) l->color = kShort;
  }
}

// All checks come before the first payment, and dust is tested before gems: 1 dust and no gems
// does nothing, while 2 dust and 3 gems opens the gem store.
void itemObjectBehavior::upgradeButtonPressed() {
  LootHost* g = host();
  InventoryScreenBehavior* inv = inventory();
  if (!g || !inv) {
    tw::log::error("Upgrade: no game loop or inventory");
    return;
  }
  // Payment is taken only when the upgrade can run: never while the overlay or the spell page
  // is up, where the inventory refuses it.
  if (inv->lockedOutForUpgrade || inv->spellInfoOpen) return;
  auto& prefs = engine().prefs();
  if (prefs.getInt(keys::dust) < kDustUpgradeCost) return;
  // Short of gems only: the gem store opens over the inventory, and the upgrade waits.
  if (prefs.getInt(keys::gems) < kGemUpgradeCost) {
    inv->sentToGemStore();
    return;
  }
  g->decreaseGems(kGemUpgradeCost);
  inv->decreaseDustAmount(kDustUpgradeCost);
  inv->updateResourceCounters();
  // A copy, so the slot stays the same even if myItemData changes during the upgrade.
  const std::string slot = myItemData.slot;
  inv->itemUpgraded(slot);
  // Read after itemUpgraded so that the card shows the raised item. The reference below points
  // into this local copy, which therefore has to live until setUp returns.
  RunItems run = g->runItems();
  const item& now = slot == "head"   ? run.headSlot
                    : slot == "body" ? run.bodySlot
                    : slot == "book" ? run.spellBook
                                     : run.weaponSlot;
  setUp(now, "equipped");
}

// A status not named here, such as "preview", falls through and the tap has no effect.
void itemObjectBehavior::objectTapped() {
  if (!canTap) return;
  InventoryScreenBehavior* inv = inventory();
  if (myCurrentStatus == "equipped") {
    if (inv) inv->openItemSelection(myItemData);
  } else if (myCurrentStatus == "forReplace") {
    if (inv) inv->equipStoredItem(myItemData.IDnumber);
  } else if (myCurrentStatus == "selected") {
    // From here on a tap on this card lists its slot.
    myCurrentStatus = "equipped";
    if (inv) inv->closeEquipSubMenu();
  }
}

// Disabling the collider lets a press through to what lies beneath; canTap also stops a direct
// call to objectTapped.
void itemObjectBehavior::showOnly() {
  canTap = false;
  if (auto* c = gameObject().getComponent<tw::BoxCollider>()) c->enabled = false;
}

void itemObjectBehavior::setAsEquipped() {
  setSprite(equipmentStatus, equippedIcon);
}

void itemObjectBehavior::DestroySelf() {
  scene().destroy(&gameObject());
}

// Acts on release so that a drag can be told from a tap: while the inventory is being dragged,
// letting go over a card does nothing.
void itemObjectBehavior::onRelease() {
  if (!canTap || sold) return;
  if (InventoryScreenBehavior* inv = inventory(); inv && inv->dragging) return;
  objectTapped();
}

// Works before or after setUp: an earlier badge name is overwritten here, and named_ keeps a later
// setUp from replacing this one.
void itemObjectBehavior::nameButtons(const std::string& cardName) {
  gameObject().name = cardName;
  named_ = true;
  if (tw::GameObject* b = infoBadge.get()) b->name = cardName + " Info";
  if (tw::GameObject* b = sellButton.get()) b->name = cardName + " Sell";
  if (tw::GameObject* b = upgradeButton.get()) b->name = cardName + " Upgrade";
}
