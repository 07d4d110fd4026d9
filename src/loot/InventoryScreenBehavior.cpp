/*
 * Runs the items screen: a view of the four equipped items, a scrolling list of stored items for
 * one slot, the upgrade animation and the tutorials. Opening builds the slot cards,
 * openItemSelection replaces them with the list, and equipping swaps the chosen item into its slot
 * and returns through closeEquipSubMenu, which rebuilds the slots view and saves. Item numbers tie
 * cards, list and storage together, so they are renewed whenever stored items move or leave.
 * Update handles touches only while the inventory is the top mode.
 */
#include "loot/InventoryScreenBehavior.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "items/SaveKeys.h"
#include "items/itemSavedForm.h"
#include "loot/InventoryButtonBehavior.h"
#include "loot/ItemNumbers.h"
#include "loot/MageAnimation.h"
#include "loot/SpellInfoScript.h"
#include "loot/itemObjectBehavior.h"
#include "platform/Animator.h"
#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ModeStack.h"
#include "platform/Preferences.h"
#include "platform/ReviewPrompt.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/UsageEvents.h"
#include "presentation/AudioManager.h"
#include "story/popupHelper.h"

TW_STATE_DEFINE(InventoryScreenBehavior)

namespace {

void show(const tw::ObjectRef& o, bool on) {
  if (tw::GameObject* g = o.get()) g->setActive(on);
}
void setText(const tw::Ref<tw::TextLabel>& l, const std::string& text) {
  if (tw::TextLabel* t = l.get()) t->text = text;
}
tw::Vec3 at(tw::Vec2 p) {
  return {p.x, p.y, 0};
}

// Gives a reference into the run, so assigning to the result replaces the equipped item. A slot
// name other than body, weapon or book gives the head slot.
item& slotOf(RunItems& g, const std::string& slot) {
  if (slot == "body") return g.bodySlot;
  if (slot == "weapon") return g.weaponSlot;
  if (slot == "book") return g.spellBook;
  return g.headSlot;
}

// The stored item numbered idNumber, or end() with a log line naming what wanted it.
std::vector<item>::iterator storedItem(std::vector<item>& list, int idNumber, const char* action) {
  // Stored items are numbered 1..n in list order (setUniqueIDs): that place first.
  if (idNumber >= 1 && std::size_t(idNumber) <= list.size() &&
      list[std::size_t(idNumber - 1)].IDnumber == idNumber)
    return list.begin() + (idNumber - 1);
  // Numbers and places can differ until the next setUniqueIDs, so the whole list is searched when
  // the direct lookup misses.
  auto it =
      std::find_if(list.begin(), list.end(), [&](const item& i) { return i.IDnumber == idNumber; });
  if (it == list.end()) tw::log::warn("{}: no stored item numbered {}", action, idNumber);
  return it;
}

}  // namespace

LootHost* InventoryScreenBehavior::host() {
  return gameLoop.get();
}

// Both labels belong to the item list, so they stay hidden until openItemSelection shows them.
void InventoryScreenBehavior::awake() {
  if (tw::TextLabel* t = typeText.get()) t->gameObject().setActive(false);
  if (tw::TextLabel* t = equipped.get()) t->gameObject().setActive(false);
}

void InventoryScreenBehavior::reportEvent(const std::string& name, const std::string& slot) {
  if (auto& u = engine().services().usageEvents) u->report(name, {{"slot", slot}});
}

// Gives null when the prefab cannot be made, and callers must check for it. The name matters
// beyond display: the tutorials find their target by "Card 1" or by a slot card's name.
tw::GameObject* InventoryScreenBehavior::makeCard(const item& it, const std::string& status,
                                                  tw::Vec3 pos, tw::GameObject* parent,
                                                  const std::string& cardName) {
  tw::GameObject* card = engine().instantiate("itemObjectNew", {}, parent);
  if (!card) return nullptr;
  card->transform().setPosition(pos);
  card->name = cardName;
  if (auto* b = card->getComponent<itemObjectBehavior>()) {
    b->nameButtons(cardName);
    b->setUp(it, status);
  }
  return card;
}

// The division is done in float, so 30 of 120 health fills a quarter of healthBarWidth. A maximum
// of 0 gives an empty bar, and the clamp keeps health above the maximum from drawing past the end.
void InventoryScreenBehavior::refreshStats() {
  LootHost* g = host();
  if (!g) return;
  RunStats s = g->runStats();
  setText(damage, std::to_string(s.playerPower));
  setText(hp, std::to_string(s.playerHealthMax));
  if (tw::SpriteRenderer* fill = healthBarFill.get()) {
    float share = s.playerHealthMax > 0 ? float(s.playerHealthCurrent) / s.playerHealthMax : 0;
    fill->size.x = healthBarWidth * std::clamp(share, 0.0f, 1.0f);
  }
  setText(healthBarText,
          std::to_string(s.playerHealthCurrent) + "/" + std::to_string(s.playerHealthMax));
}

// Only one hint stands at a time, so the previous bubble and pointer go first. That call also
// clears pointerTarget, which is why the new target's name is set after it. A null target leaves
// the name empty.
void InventoryScreenBehavior::hintAt(const std::string& text, tw::Vec3 bubbleAt,
                                     const tw::GameObject* target, tw::Vec3 pointerAt) {
  killTutorialObjects();
  pointerTarget = target ? target->name : "";
  if (tw::GameObject* tip = engine().instantiate("Prefabs/UI/Tutorial Dialog", bubbleAt)) {
    toolTipObject = tip;
    if (auto* p = tip->getComponent<popupHelper>()) p->setText(text);
  }
  if (tw::GameObject* hand = engine().instantiate("Prefabs/UI/PointerObject", pointerAt)) {
    hand->transform().localScale = {2, 2, 1};
    pointerObject = hand;
  }
}

// Also runs while the screen is already open, from closeEquipSubMenu and the dev key in update, so
// it clears the old cards and flags before building anything.
void InventoryScreenBehavior::inventoryOpened() {
  LootHost* g = host();
  if (!g) {
    tw::log::error("No Game Loop Found");
    return;
  }
  auto& prefs = engine().prefs();
  show(g->pauseButton(), false);
  if (AudioManager* a = g->audio()) a->playButtonPressed();
  g->killToolTips();

  gameObject().transform().setPosition({0, 0, 0});
  if (tw::GameObject* s = sliderObject.get()) s->transform().setPosition({0, 0, 0});
  g->modes().open("inventory");
  shownSlot.clear();

  if (MageAnimation* m = mage.get()) m->UpdatePlayer();
  refreshStats();

  show(backButton, false);
  killAllItems();
  // closeEquipSubMenu reopens the slots view through here, so it has to set newItemEquipped after
  // this call, not before.
  newItemEquipped = lockedOutForUpgrade = spellInfoOpen = false;
  show(spellInfoObject, false);

  // Fresh numbers, so every card names its own item, and set lines that match the equipment.
  setUniqueIDs();
  checkSetStatus();
  RunItems run = g->runItems();
  // Looks at stored items only: the note on a slot card says that something new for that slot
  // waits in storage, not that the equipped item is new.
  auto hasNew = [&](const char* slot) {
    return std::any_of(run.playerInventory.begin(), run.playerInventory.end(),
                       [&](const item& it) { return it.slot == slot && it.isNew == "yes"; });
  };
  struct SlotCard {
    const char* slot;
    const item& it;
    tw::Vec2 pos;
    const char* name;
  };
  const SlotCard slots[] = {{"weapon", run.weaponSlot, weaponPosition, "Weapon Card"},
                            {"body", run.bodySlot, bodyPosition, "Body Card"},
                            {"head", run.headSlot, headPosition, "Head Card"},
                            {"book", run.spellBook, bookPosition, "Book Card"}};
  for (const SlotCard& s : slots) {
    tw::GameObject* card = makeCard(s.it, "equipped", at(s.pos), &gameObject(), s.name);
    if (!card || !hasNew(s.slot)) continue;
    if (auto* b = card->getComponent<itemObjectBehavior>()) {
      show(b->newNoteObject, true);
      b->newShown = true;
    }
  }

  // The slot of the first stored item is used because its list is then sure to have something to
  // equip.
  if (prefs.getInt(keys::InventoryTutorialFinished) == 0 && !run.playerInventory.empty()) {
    if (auto& u = engine().services().usageEvents) u->report("inventoryTutorialStarted");
    const std::string& slot = run.playerInventory.front().slot;
    // The bubble takes the position of a card other than the one pointed at: for a head item it
    // stands at weaponPosition, for a weapon item at headPosition.
    tw::Vec2 bubble = slot == "head" || slot == "book" ? weaponPosition : headPosition;
    tw::Vec2 card = slot == "head"     ? headPosition
                    : slot == "body"   ? bodyPosition
                    : slot == "weapon" ? weaponPosition
                                       : bookPosition;
    const char* cardName = slot == "head"     ? "Head Card"
                           : slot == "body"   ? "Body Card"
                           : slot == "weapon" ? "Weapon Card"
                                              : "Book Card";
    hintAt("Tap an item to equip a new one in its slot", at(bubble),
           gameObject().findChild(cardName), at(card));
  }

  // Has to come after the cards are built, since it hides the upgrade button on the cards it finds
  // in the scene.
  upgradesToggled(true);
  show(upgradeToggleButton, prefs.getInt(keys::craftingTutorialViewed) == 1);
  show(spellInfoButton, true);
  updateResourceCounters();

  // craftingTutorialViewed is set as soon as the tutorial appears, so it is not shown again on the
  // next opening. The toggle button was decided above from the old value, so it stays hidden until
  // update sees the tutorial dismissed. Touches do nothing while canCloseUpgradeTutorial is false.
  if (prefs.getInt(keys::craftingTutorialViewed) == 0 &&
      prefs.getInt(keys::craftingTutorialReady) == 1) {
    show(craftingTutorial, true);
    upgradeTutorialOpen = true;
    canCloseUpgradeTutorial = false;
    prefs.setInt(keys::craftingTutorialViewed, 1);
    invoke("allowTutorialClose", kTutorialCloseDelay, [this] { allowTutorialClose(); });
  }
  show(spellInfoBTN, prefs.getInt(keys::InventoryTutorialFinished) != 0);
}

// The screen is moved to kClosedPosition, not deactivated; closing its mode is what stops update
// from handling touches. The cards are destroyed before saveInventory, which renumbers the items
// they were built from.
void InventoryScreenBehavior::closeInventory() {
  if (busy()) return;
  LootHost* g = host();
  checkSetStatus();
  killTutorialObjects();
  if (g)
    if (AudioManager* a = g->audio()) a->playButtonPressed();
  gameObject().transform().setPosition(kClosedPosition);
  if (g) g->modes().close("inventory");
  if (g)
    if (tw::GameObject* hero = g->mapHero())
      if (auto* m = hero->getComponentInChildren<MageAnimation>()) m->UpdatePlayer();
  if (tw::TextLabel* t = typeText.get()) t->gameObject().setActive(false);
  if (tw::TextLabel* t = equipped.get()) t->gameObject().setActive(false);
  killAllItems();
  shownSlot.clear();
  saveInventory();
  // The flag comes from closeEquipSubMenu, so the prompt needs a visit to the item list since the
  // screen was opened, and a worldLevel of at least 2.
  if (newItemEquipped && g && g->runStats().worldLevel > 1)
    if (auto& r = engine().services().reviewPrompt) r->request();
  if (g) show(g->pauseButton(), true);
}

// Replaces the slots view with the chosen item and the stored items of its slot. The ITEMS button
// is hidden meanwhile; closeEquipSubMenu brings it back.
void InventoryScreenBehavior::openItemSelection(const item& itemSelected) {
  LootHost* g = host();
  if (busy() || !g) return;
  show(upgradeToggleButton, false);
  show(spellInfoButton, false);
  killTutorialObjects();
  upgradesToggled(true);
  if (AudioManager* a = g->audio()) a->playButtonPressed();
  tw::GameObject* slider = sliderObject.get();
  if (slider) slider->transform().setPosition({0, 0, 0});
  show(backButton, true);
  killAllItems();

  makeCard(itemSelected, "selected", kSelectedPosition, &gameObject(), "Selected Card");
  std::string slotName = itemSelected.slot;
  for (char& c : slotName) c = char(std::toupper(static_cast<unsigned char>(c)));
  setText(typeText, slotName);
  if (tw::TextLabel* t = typeText.get()) t->gameObject().setActive(true);
  if (tw::TextLabel* t = equipped.get()) t->gameObject().setActive(true);
  show(g->itemsButton(), false);
  shownSlot = itemSelected.slot;

  setUniqueIDs();
  RunItems run = g->runItems();
  std::vector<int> listed;
  // An item counts as seen once it is listed, even if its card is too far down to be built yet.
  // The cleared mark reaches the save with the next saveInventory.
  for (item& it : run.playerInventory) {
    if (it.slot != itemSelected.slot || it.IDnumber == itemSelected.IDnumber) continue;
    listed.push_back(it.IDnumber);
    it.isNew = "no";  // seen now
  }
  // killAllItems closes list_, so the new list can be opened only after it. fillList then builds
  // the first cards at once, which the tutorial below relies on to find "Card 1".
  list_.open(std::move(listed));
  fillList();
  tw::GameObject* first = scene().find("Card 1");

  auto& prefs = engine().prefs();
  // With no card to point at, the tutorial is not marked finished and starts again on a later
  // opening.
  if (first && prefs.getInt(keys::InventoryTutorialFinished) == 0) {
    hintAt("Scroll through your items here. Tap to equip.", {1.021f, -0.71f, 0}, first,
           first->transform().position());
    if (auto& u = engine().services().usageEvents) u->report("inventoryTutorialFinished");
    prefs.setInt(keys::InventoryTutorialFinished, 1);
  }
}

// Swaps a stored item with the equipped one. With A, B and C stored and D equipped, equipping B
// stores A, C and D. The item is copied before the erase, which would otherwise invalidate it, and
// the old equipment is stored before its slot is overwritten. closeEquipSubMenu then renumbers,
// recalculates the stats and saves.
void InventoryScreenBehavior::equipStoredItem(int idNumber) {
  LootHost* g = host();
  if (!g) return;
  RunItems run = g->runItems();
  auto it = storedItem(run.playerInventory, idNumber, "Equip");
  if (it == run.playerInventory.end()) return;
  item chosen = *it;
  run.playerInventory.erase(it);
  item& slot = slotOf(run, chosen.slot);
  run.playerInventory.push_back(slot);
  slot = chosen;
  reportEvent("itemEquipped", chosen.slot);
  closeEquipSubMenu();
}

// Removes the item and closes the gap in the numbering. If 3 of 5 stored items is sold, 4 and 5
// become 3 and 4, and the equipped items drop from 6 to 9 to 5 to 8. Cards hold their own copy of
// the number, so they must be lowered in the same step, or a later tap on one would look up the
// wrong item.
void InventoryScreenBehavior::itemSold(int idNumber) {
  LootHost* g = host();
  if (!g) return;
  RunItems run = g->runItems();
  auto it = storedItem(run.playerInventory, idNumber, "Sale");
  if (it == run.playerInventory.end()) return;
  run.playerInventory.erase(it);
  // Every later number moves down by one, on the items and on the cards that show them.
  setUniqueIDs();
  list_.sold(idNumber);
  for (tw::GameObject* o : scene().findAllWithTag("inventoryItem"))
    if (auto* b = o->getComponent<itemObjectBehavior>(); b && b->myItemData.IDnumber > idNumber)
      --b->myItemData.IDnumber;
}

// Order matters here: calculateStats runs before inventoryOpened, which displays the stats, and
// newItemEquipped is set last because inventoryOpened clears it.
void InventoryScreenBehavior::closeEquipSubMenu() {
  LootHost* g = host();
  checkSetStatus();
  killTutorialObjects();
  if (tw::TextLabel* t = typeText.get()) t->gameObject().setActive(false);
  if (tw::TextLabel* t = equipped.get()) t->gameObject().setActive(false);
  if (g) show(g->itemsButton(), true);
  if (tw::GameObject* s = sliderObject.get()) s->transform().setPosition({0, 0, 0});
  killAllItems();
  if (g) g->calculateStats();
  inventoryOpened();
  saveInventory();
  newItemEquipped = true;
}

// True means the key is used up; false lets the ITEMS button treat it as a tap. The upgrade
// animation and the crafting tutorial swallow the key. An active backButton is the sign that the
// item list is showing, as inventoryOpened hides it and openItemSelection shows it.
bool InventoryScreenBehavior::backKey() {
  if (spellInfoOpen) {
    spellInfoToggled();
    return true;
  }
  if (lockedOutForUpgrade || upgradeTutorialOpen) return true;  // a touch dismisses those
  if (tw::GameObject* b = backButton.get(); b && b->activeSelf()) {
    closeEquipSubMenu();
    return true;
  }
  return false;
}

// The mode is checked after the call because the store may not have opened; the screen then stays
// where it is. Otherwise it moves aside without closing its own mode, and update brings it back
// once the store's mode is gone.
void InventoryScreenBehavior::sentToGemStore() {
  LootHost* g = host();
  if (!g) return;
  g->openGemStore("inventory");
  if (!g->modes().isOpen("gemStore")) return;
  gameObject().transform().setPosition(kClosedPosition);
  awayAtGemStore_ = true;
}

void InventoryScreenBehavior::upgradesToggled(bool forceClose) {
  if (busy()) return;
  if (LootHost* g = host())
    if (AudioManager* a = g->audio()) a->playButtonPressed();
  // forceClose gives off whatever the current state; without it the state flips.
  const bool off = upgradeToggleOn || forceClose;
  upgradeToggleOn = !off;
  for (tw::GameObject* o : scene().findAllWithTag("inventoryItem"))
    if (auto* b = o->getComponent<itemObjectBehavior>()) {
      if (off) {
        b->hideUpgradeButton();
      } else {
        b->showUpgradeButton();
        b->updateUpgradeInformation();
      }
    }
}

void InventoryScreenBehavior::spellInfoToggled() {
  if (lockedOutForUpgrade) return;
  LootHost* g = host();
  if (g)
    if (AudioManager* a = g->audio()) a->playButtonPressed();
  spellInfoOpen = !spellInfoOpen;
  show(spellInfoObject, spellInfoOpen);
  if (SpellInfoScript* s = spellInfo.get(); s && g) s->setTextColor(g->runItems().spellBook);
}

// Raises the equipped item of this class by one baseLevel, keeping its rarity and roll. The slot
// is a reference, so initialItem must be copied before the assignment for the animation to show
// the old values. The save comes before the animation, so closing the game during it does not lose
// the upgrade. No payment is taken here.
void InventoryScreenBehavior::itemUpgraded(const std::string& itemClass) {
  LootHost* g = host();
  if (busy() || !g) return;
  if (AudioManager* a = g->audio()) a->playUltimateCast();
  RunItems run = g->runItems();
  item& slot = slotOf(run, itemClass);
  initialItem = slot;
  slot = item(itemClass, slot.baseLevel + 1, slot.rarity, slot.itemRoll, 0, 0, "no");
  postUpgradeItem = slot;
  g->calculateStats();
  refreshStats();
  saveInventory();
  updateResourceCounters();
  // From here update ignores touches until updateUpgradeStatText sets upgradeComplete.
  lockedOutForUpgrade = true;
  upgradeComplete = false;
  startUpgradeAnimation();
  for (tw::GameObject* o : scene().findAllWithTag("inventoryItem"))
    if (auto* b = o->getComponent<itemObjectBehavior>()) b->updateUpgradeInformation();
}

// Starts with the values from before the upgrade; updateUpgradeLevelText and updateUpgradeStatText
// put in the new ones. An item with a damageBonus other than 0 shows the sword and that bonus, and
// the rest show the heart and healthBonus.
void InventoryScreenBehavior::startUpgradeAnimation() {
  show(upgradeAnimation, true);
  if (tw::Animator* a = upgradeAnimator.get()) a->play("upgtade_screenOpen");
  setText(upgradeAnimationLvlText, "LVL" + itemNumber(initialItem.itemLevel));
  const bool power = initialItem.damageBonus != 0;
  if (tw::SpriteRenderer* r = upgradeAnimationStatIconRenderer.get())
    r->sprite = power ? swordIcon : heartIcon;
  setText(upgradeAnimationStatText,
          "+" + itemNumber(power ? initialItem.damageBonus : initialItem.healthBonus));
  if (tw::SpriteRenderer* r = animationIconRederer.get()) r->sprite = initialItem.myIcon;
}

void InventoryScreenBehavior::updateUpgradeLevelText() {
  setText(upgradeAnimationLvlText, "LVL" + itemNumber(postUpgradeItem.itemLevel));
  if (tw::SpriteRenderer* r = upgradeAnimationStatIconRenderer.get())
    r->sprite = postUpgradeItem.damageBonus != 0 ? swordIcon : heartIcon;
}

// Setting upgradeComplete along with the final number means a touch cannot dismiss the animation
// before the new stat has been shown.
void InventoryScreenBehavior::updateUpgradeStatText() {
  const bool power = postUpgradeItem.damageBonus != 0;
  setText(upgradeAnimationStatText,
          "+" + itemNumber(power ? postUpgradeItem.damageBonus : postUpgradeItem.healthBonus));
  upgradeComplete = true;
}

// A negative stored balance counts as 0, so adding 10 to -5 gives 10.
void InventoryScreenBehavior::increaseDustAmount(int amount) {
  auto& prefs = engine().prefs();
  prefs.setInt(keys::dust, std::max(0, prefs.getInt(keys::dust)) + amount);
  updateResourceCounters();
}

// The result may dip below 0 until updateResourceCounters writes 0 back: taking 5 from 3 stores
// -2, then 0.
void InventoryScreenBehavior::decreaseDustAmount(int amount) {
  auto& prefs = engine().prefs();
  prefs.setInt(keys::dust, prefs.getInt(keys::dust) - amount);
  updateResourceCounters();
}

// Gems are read from the preferences, not from the run's gemCount, so a change to the run's purse
// shows here only after it is saved.
void InventoryScreenBehavior::updateResourceCounters() {
  auto& prefs = engine().prefs();
  int dust = prefs.getInt(keys::dust);
  if (dust <= 0) {
    dust = 0;
    prefs.setInt(keys::dust, 0);
  }
  setText(dustText, std::to_string(dust));
  setText(gemsText, std::to_string(prefs.getInt(keys::gems)));
}

// Counts matching pairs among head, body and weapon; the spell book takes no part. Two pieces of
// one set make one pair and give setBonus1. Three pieces make three pairs, passing through the
// second match, and give setBonus2 as well. Only items of rarity 7 count, and the fields go back
// to "none" first so that a broken set leaves nothing behind.
void InventoryScreenBehavior::checkSetStatus() {
  setBonus1 = setBonus2 = setBonus3 = setName = "none";
  LootHost* g = host();
  if (!g) return;
  RunItems run = g->runItems();
  const item* pairs[][2] = {{&run.headSlot, &run.bodySlot},
                            {&run.headSlot, &run.weaponSlot},
                            {&run.bodySlot, &run.weaponSlot}};
  int matches = 0;
  for (auto& p : pairs) {
    const item& a = *p[0];
    const item& b = *p[1];
    if (a.rarity != 7 || b.rarity != 7 || a.setName != b.setName) continue;
    if (++matches == 1) {
      setBonus1 = a.set1Power;
      setName = a.setName;
    } else if (matches == 2) {
      setBonus2 = a.set2Power;
    }
  }
}

// Goes by tag, so slot cards, the selected card and list cards all go. list_ is closed with them,
// or the next fillList would build its cards again.
void InventoryScreenBehavior::killAllItems() {
  for (tw::GameObject* o : scene().findAllWithTag("inventoryItem")) scene().destroy(o);
  list_.close();
  listedItems = listCardsBuilt = 0;
}

// Runs on opening the list and then each frame from update, so it returns at once when nothing is
// listed.
void InventoryScreenBehavior::fillList() {
  LootHost* g = host();
  if (!g || list_.listed() == 0) return;
  tw::GameObject* parent = sliderObject.get() ? sliderObject.get() : &gameObject();
  // The screen shows 1.6 units above and below the camera; one card more is built each side.
  tw::Camera* cam = engine().mainCamera();
  const float mid = cam ? cam->gameObject().transform().position().y : 0;
  const float reach = 1.6f + yDistBetweenItems;
  std::vector<item>& stored = g->runItems().playerInventory;
  // Looks the item up by number on each build, because a sale shifts the places in storage while
  // the list keeps its own. Card names count from 1, so place 0 is "Card 1".
  auto make = [&](int k, int id) -> tw::GameObject* {
    auto it = storedItem(stored, id, "List");
    const tw::Vec3 pos{row2StartPosition.x, row2StartPosition.y - float(k) * yDistBetweenItems, 0};
    tw::GameObject* card = it == stored.end() ? nullptr
                                              : makeCard(*it, "forReplace", pos, parent,
                                                         "Card " + std::to_string(k + 1));
    if (!card) return nullptr;
    card->transform().localPosition = pos;  // rides on the list as it scrolls
    if (auto* b = card->getComponent<itemObjectBehavior>()) b->setForSale();
    return card;
  };
  // The first card's height includes the parent's current position, so dragging the parent is what
  // brings other places into view.
  list_.fill(parent->transform().position().y + row2StartPosition.y, yDistBetweenItems, mid - reach,
             mid + reach, scene(), make);
  listedItems = list_.listed();
  listCardsBuilt = list_.built();
}

void InventoryScreenBehavior::killTutorialObjects() {
  if (tw::GameObject* t = toolTipObject.get()) scene().destroy(t);
  if (tw::GameObject* p = pointerObject.get()) scene().destroy(p);
  toolTipObject.reset();
  pointerObject.reset();
  pointerTarget.clear();
}

// The return from the store is handled before the top-mode check. After that the tutorial, the
// upgrade animation and the spell page each return early, so a touch meant for them never starts a
// drag of the list.
void InventoryScreenBehavior::update(float) {
  LootHost* g = host();
  if (g && awayAtGemStore_ && !g->modes().isOpen("gemStore")) {
    awayAtGemStore_ = false;
    gameObject().transform().setPosition({0, 0, 0});
    updateResourceCounters();
    for (tw::GameObject* o : scene().findAllWithTag("inventoryItem"))
      if (auto* b = o->getComponent<itemObjectBehavior>()) b->updateUpgradeInformation();
  }
  if (!g || g->modes().top() != "inventory") return;
  tw::Input& in = engine().input();

  if (upgradeTutorialOpen) {
    if (canCloseUpgradeTutorial && in.pointerPressed()) {
      auto& prefs = engine().prefs();
      prefs.setInt(keys::craftingTutorialViewed, 1);
      prefs.setInt(keys::craftingTutorialReady, 0);
      show(upgradeToggleButton, true);
      show(craftingTutorial, false);
      upgradeTutorialOpen = false;
    }
    return;
  }
  if (lockedOutForUpgrade) {
    if (upgradeComplete && in.pointerPressed()) {
      if (tw::Animator* a = upgradeAnimator.get()) a->play("upgrade_screenOpen");
      show(upgradeAnimation, false);
      lockedOutForUpgrade = false;
    }
    return;
  }
  if (spellInfoOpen) return;

  // Closing first saves the upgraded head item, and the stats are recalculated before the screen
  // reopens to show them.
  if (engine().config().devKeys && in.keyPressed("u")) {
    RunItems run = g->runItems();
    item& head = run.headSlot;
    head = item("head", head.baseLevel + 1, head.rarity, head.itemRoll, 0, 0, "no");
    closeInventory();
    g->calculateStats();
    inventoryOpened();
    return;
  }

  tw::GameObject* slider = sliderObject.get();
  const float y = engine().pointerWorld().y;
  // Until the pointer has moved more than kDragThreshold from the press, the list stays still.
  // origY follows the list during that time and is frozen once dragging starts.
  if (!dragging) {
    if (in.pointerPressed()) dragStartY = y;
    if (in.pointerHeld()) {
      if (slider) origY = slider->transform().position().y;
      if (std::abs(y - dragStartY) > kDragThreshold) dragging = true;
    }
  }
  // Measured from the start of the press, not from the last frame: pressed at 0.2 with the list at
  // 1.0, a pointer at 0.9 puts the list at 1.7.
  if (dragging && slider) {
    tw::Vec3 p = slider->transform().position();
    slider->transform().setPosition({p.x, origY + (y - dragStartY), p.z});
  }
  if (in.pointerReleased()) dragging = false;
  // Comes after the move, so cards entering the view are built in the same frame.
  fillList();
}

// Passes on the flag that saveInventory and loadInventory work out from the stored items.
void InventoryScreenBehavior::setInventoryButtonStatus() {
  if (LootHost* g = gameLoop.get()) g->showNewItemBadge(inventoryHasNewItem);
}
