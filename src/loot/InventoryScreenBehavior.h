// The inventory screen: the four equipped items as cards around the dressed hero, the list of
// stored items of one slot (scrolled by dragging), equipping and swapping, upgrades with gems
// and dust, selling, the set bonuses of the equipped pieces and the spellbook's spell page. It
// also saves the purse, the item list and the four slots, and restores them for a run.
#pragma once

#include <string>

#include "items/item.h"
#include "loot/InventoryList.h"
#include "loot/LootHost.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class GameObject;
class SpriteRenderer;
class TextLabel;
class Animator;
}  // namespace tw
class MageAnimation;
class SpellInfoScript;
class InventoryButtonBehavior;

class InventoryScreenBehavior : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<LootHost> gameLoop;

  // Screen layout.
  tw::Vec2 weaponPosition, headPosition, bodyPosition, bookPosition;
  tw::Vec2 row2StartPosition;
  float yDistBetweenItems = 1.4f;
  tw::ObjectRef sliderObject;

  // Scrolling the list.
  bool dragging = false;
  float dragStartY = 0, origY = 0;

  bool inventoryHasNewItem = false;
  // "bonusRoll" / "bonusSpellPower" while active, else "none" (empty before the first check).
  std::string setBonus1, setBonus2, setBonus3, setName;
  bool newItemEquipped = false;
  bool lockedOutForUpgrade = false;
  bool upgradeComplete = false;
  item initialItem, postUpgradeItem;
  bool spellInfoOpen = false;
  bool upgradeToggleOn = false;
  bool upgradeTutorialOpen = false, canCloseUpgradeTutorial = false;
  bool craftingSystemAvailalble = true;

  // Labels.
  tw::Ref<tw::TextLabel> damage, hp, typeText, equipped, gemsText, dustText,
      upgradeAnimationLvlText, upgradeAnimationStatText;
  // The hero's health bar on the screen: its fill is scaled to current over maximum.
  tw::Ref<tw::SpriteRenderer> healthBarFill;
  tw::Ref<tw::TextLabel> healthBarText;
  float healthBarWidth = 1;
  tw::Ref<MageAnimation> mage;
  tw::ObjectRef backButton, upgradeToggleButton, spellInfoButton, spellInfoBTN, spellInfoObject,
      craftingTutorial, upgradeAnimation;
  tw::Ref<SpellInfoScript> spellInfo;
  tw::Ref<tw::Animator> upgradeAnimator;
  tw::Ref<tw::SpriteRenderer> animationIconRederer, upgradeAnimationStatIconRenderer;
  std::string swordIcon, heartIcon;
  tw::Ref<InventoryButtonBehavior> invButtonScript;
  tw::ObjectRef toolTipObject, pointerObject;

  // Where the screen waits while closed.
  static inline const tw::Vec3 kClosedPosition{0, -4, 0};
  // Where the equipped item of the chosen slot shows above the list.
  static inline const tw::Vec3 kSelectedPosition{-1, -0.3f, 0};
  // How far a touch must move before it scrolls the list.
  static constexpr float kDragThreshold = 0.2f;
  static constexpr float kTutorialCloseDelay = 0.1f;

  // Builds the slots view (also used to rebuild it).
  void inventoryOpened();
  // Leaves the screen; refused while the overlay or the spell page is up.
  void closeInventory();
  // Lists the stored items of the tapped equipped item's slot.
  void openItemSelection(const item& itemSelected);
  // Back from the list (also after equipping).
  void closeEquipSubMenu();
  // Equips the stored item with this number in its slot; the old one goes to the list's end.
  void equipStoredItem(int idNumber);
  // Takes a sold item out of the list; the other cards keep pointing at their own items.
  void itemSold(int idNumber);
  // Short of gems for an upgrade: the screen steps aside for the gem store and comes back,
  // with fresh counters, when the store closes.
  void sentToGemStore();
  void upgradesToggled(bool forceClose);
  void spellInfoToggled();
  void allowTutorialClose() { canCloseUpgradeTutorial = true; }

  // Replaces the equipped item of the slot by its next level and plays the upgrade overlay.
  void itemUpgraded(const std::string& itemClass);
  void startUpgradeAnimation();
  void updateUpgradeLevelText();
  void updateUpgradeStatText();
  void endUpgradeAnimation() { upgradeComplete = true; }

  // Dust lives only in the preferences; a value at or below 0 is stored back as 0.
  void increaseDustAmount(int amount);
  void decreaseDustAmount(int amount);
  void updateResourceCounters();

  void checkSetStatus();
  // Stored items get 1..n in list order, then head n+1, body n+2, weapon n+3, book n+4.
  void setUniqueIDs();
  // Stores "gems", "inventorySave" (seven strings per unequipped item) and the four slots.
  void saveInventory();
  // Rebuilds the item list and the four slots from the save file.
  void loadInventory();
  void setInventoryButtonStatus();
  // Destroys every card (every object tagged "inventoryItem").
  void killAllItems();
  void killTutorialObjects();
  // The back key while the screen is on top: closes the spell page, or leaves the list.
  // Returns false when neither is up (the items button then closes the screen).
  bool backKey();

  void awake() override;
  void update(float dt) override;

  // What the hint's hand points at, by the name one taps ("" when no hint shows).
  std::string pointerTarget;
  TW_STATE(InventoryScreenBehavior, dragging, inventoryHasNewItem, setBonus1, setBonus2, setBonus3,
           setName, newItemEquipped, lockedOutForUpgrade, upgradeComplete, initialItem,
           postUpgradeItem, spellInfoOpen, upgradeToggleOn, upgradeTutorialOpen,
           canCloseUpgradeTutorial, shownSlot, listedItems, listCardsBuilt, pointerTarget)

  // The slot whose stored items are listed; "" in the slots view.
  std::string shownSlot;
  // Items in the open list, and how many of their cards are built now (those in view).
  int listedItems = 0, listCardsBuilt = 0;

 private:
  LootHost* host();
  tw::GameObject* makeCard(const item& it, const std::string& status, tw::Vec3 at,
                           tw::GameObject* parent, const std::string& name);
  void refreshStats();
  // A hint bubble and the hand on `target` (the name one taps, kept in pointerTarget).
  void hintAt(const std::string& text, tw::Vec3 bubbleAt, const tw::GameObject* target,
              tw::Vec3 pointerAt);
  void reportEvent(const std::string& name, const std::string& slot);
  bool busy() const { return lockedOutForUpgrade || spellInfoOpen; }
  // Builds the list's cards that are in view now and drops those that left it.
  void fillList();
  bool awayAtGemStore_ = false;
  InventoryList list_;
};
