/*
 * Fills and shows the large view of one item and hides it again. A badge tap finds the view in the
 * scene and hands `open` the card's item and texts; `open` writes the labels, compares the bonus
 * with the worn item and opens a mode, which `close` ends. The backdrop, the close button and the
 * back handler set in `start` all go through `close`, which keeps the view and its mode in step.
 */
#include "loot/ItemDetailBehavior.h"

#include <cmath>

#include "loot/ItemNumbers.h"
#include "loot/itemObjectBehavior.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/ModeStack.h"
#include "platform/Scene.h"

TW_STATE_DEFINE(ItemDetailBehavior)

namespace {

constexpr const char* kMode = "itemDetail";

// What the hero wears in `slot`.
const item* worn(LootHost* host, const std::string& slot) {
  if (!host) return nullptr;
  // The returned pointer outlives this local because its members are references to items held
  // elsewhere, not copies. A slot name other than head, body or book yields the weapon.
  RunItems run = host->runItems();
  return slot == "head"   ? &run.headSlot
         : slot == "body" ? &run.bodySlot
         : slot == "book" ? &run.spellBook
                          : &run.weaponSlot;
}

void setText(tw::Ref<tw::TextLabel>& l, const std::string& text) {
  if (tw::TextLabel* t = l.get()) t->text = text;
}

}  // namespace

ItemDetailBehavior* ItemDetailBehavior::find(tw::Scene& scene) {
  auto all = scene.findComponents<ItemDetailBehavior>();
  return all.empty() ? nullptr : all.front();
}

void ItemDetailBehavior::start() {
  if (LootHost* h = host.get()) h->modes().onBack(kMode, lifeHandle(), [this] { close(); });
  // A view that `open` has already shown before this runs stays visible.
  if (tw::GameObject* v = view.get(); v && !shown) v->setActive(false);
}

void ItemDetailTapCatcher::onPress() {
  if (ItemDetailBehavior* d = detail.get()) d->close();
}

void ItemDetailBehavior::open(const item& it, const std::string& cardTitle,
                              const std::string& cardPerk) {
  shown = true;
  shownTitle = cardTitle;
  // A spellbook's card shows its spells instead of a perk; the view gives the book's words.
  shownPerk = cardPerk.empty() ? itemObjectBehavior::perkText(it) : cardPerk;
  // A damage bonus of zero marks a health item. The same flag later picks which bonus of the worn
  // item is read, so health is never set against power.
  const bool health = it.damageBonus == 0;
  const float bonus = health ? it.healthBonus : it.damageBonus;
  setText(title, shownTitle);
  setText(rarityLine, itemObjectBehavior::rarityWord(it.rarity) + "   Level " +
                          std::to_string(int(it.itemLevel)));
  setText(statLine, "+" + itemNumber(bonus) + (health ? " health" : " power"));
  setText(perk, shownPerk.empty() ? "No perk" : shownPerk);
  if (tw::SpriteRenderer* s = statIcon.get()) s->sprite = health ? healthIcon : damageIcon;
  if (tw::SpriteRenderer* s = icon.get()) s->sprite = it.myIcon;

  // Against what is worn there, in the same bonus.
  const item* on = worn(host.get(), it.slot);
  // An equal number means the card is the worn item itself, which leaves nothing to compare.
  compared = on && on->IDnumber != it.IDnumber;
  statDelta = 0;
  // Rounds to a whole number, halves away from zero: 5.5 against 3 shows "+3 vs worn", while 3.4
  // against 3 gives 0, which hides the arrow and reads "same as worn".
  if (compared) statDelta = int(std::lround(bonus - (health ? on->healthBonus : on->damageBonus)));
  tw::SpriteRenderer* arrow = deltaArrow.get();
  if (arrow) arrow->gameObject().setActive(compared && statDelta != 0);
  if (tw::TextLabel* d = deltaText.get()) {
    d->gameObject().setActive(compared);
    if (statDelta > 0) {
      d->text = "+" + std::to_string(statDelta) + " vs worn";
      d->color = {60, 200, 90, 255};
    } else if (statDelta < 0) {
      d->text = std::to_string(statDelta) + " vs worn";
      d->color = {235, 80, 80, 255};
    } else {
      d->text = "same as worn";
      d->color = {230, 230, 240, 255};
    }
    if (arrow) {
      arrow->color = d->color;
      // The arrow art points down: turned over for a gain.
      arrow->transform().localRotation = statDelta > 0 ? 180.0f : 0.0f;
    }
  }
  if (tw::GameObject* v = view.get()) {
    // In front of whatever the camera looks at: the login chests stand away from the map.
    if (const tw::Camera* cam = engine().mainCamera()) {
      // Only x and y follow the camera; the view keeps its own z.
      const tw::Vec3 c = cam->transform().position();
      v->transform().setPosition({c.x, c.y, v->transform().position().z});
    }
    v->setActive(true);
  }
  if (LootHost* h = host.get()) h->modes().open(kMode);
}

void ItemDetailBehavior::close() {
  // Repeated calls stop here, so the mode is closed once for a shown view.
  if (!shown) return;
  shown = false;
  if (tw::GameObject* v = view.get()) v->setActive(false);
  if (LootHost* h = host.get()) h->modes().close(kMode);
}

void ItemDetailCloseButton::onPress() {
  if (ItemDetailBehavior* d = detail.get()) d->close();
}

void ItemInfoBadge::onPress() {
  // The badge must be a direct child of the card. Without that parent, its item component or a
  // view in the scene, the tap does nothing.
  const tw::GameObject* card = transform().parent();
  auto* b = card ? card->getComponent<itemObjectBehavior>() : nullptr;
  ItemDetailBehavior* d = ItemDetailBehavior::find(scene());
  if (b && d) d->open(b->myItemData, b->shownTitle, b->shownPerk);
}
