// The item card template "itemObjectNew" with its sell and upgrade buttons and animations, the
// compare backdrop "Prefabs/UI/ItemCompareBG" and the sale's burst "Prefabs/UI/itemSellParticles".
//
// A card is 0.9 wide and 1.3 tall around its origin: the icon window on top, the rarity ribbon
// (mark and word) across the middle, the name, main bonus and perk or spells on the text panel
// below. It draws on "Popup" from order 2 up, so it sits on any panel of the game screen.
#include "loot/ItemDetailBehavior.h"
#include "loot/ItemObjectAnimation.h"
#include "loot/SellButtonBehavior.h"
#include "loot/UpgradeButtonBehavior.h"
#include "loot/itemObjectBehavior.h"
#include "platform/Animator.h"
#include "platform/Registry.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "presentation/ButtonEffects.h"
#include "presentation/RemovalComponents.h"
#include "screens/Build.h"
#include "screens/Screens.h"

namespace {

constexpr const char* kLayer = "Popup";
constexpr tw::Color kInk{40, 44, 80, 255};
constexpr tw::Color kSoftInk{78, 70, 92, 255};
constexpr tw::Color kWhite{255, 255, 255, 255};

// Spell icons by kind, in the order the spell art is numbered.
std::string spellArt(int n) {
  return "spells/spell0" + std::to_string(n) + "_icon1";
}

tw::SpriteRenderer* art(tw::Engine& e, tw::GameObject* parent, const char* name, tw::Vec3 at,
                        const std::string& sprite, int order, tw::Vec2 size = {}) {
  auto* s = build::sprite(build::object(e, name, at, parent), sprite, kLayer, order);
  s->size = size;
  return s;
}

tw::TextLabel* text(tw::Engine& e, tw::GameObject* parent, const char* name, tw::Vec3 at,
                    float size, int order, tw::Color color, float outline = 0) {
  return build::label(build::object(e, name, at, parent), "", size, kLayer, order, color, outline);
}

void addAnimations(tw::Engine& e, tw::GameObject* card, itemObjectBehavior* b,
                   ItemObjectAnimation* fx) {
  auto* a = card->addComponent<tw::Animator>();
  b->animator = a;
  a->addClip({"itemObjectIdle", 1, true, {}, {}});
  // The buttons are renamed after their card for taps, so their clips reach them by reference.
  tw::Tweens& tweens = e.scene().tweens();
  tw::ObjectRef upgrade = b->upgradeButton, sell = b->sellButton;

  tw::AnimClip up{"itemObjectUpgradeButton", 0.3f, false, {}, {}};
  up.events.push_back({0, [&tweens, upgrade] {
                         if (tw::GameObject* o = upgrade.get()) {
                           o->transform().localScale = {0.4f, 0.4f, 1};
                           tweens.scale(*o, {1, 1, 1}, 0.3f, tw::eased(tw::Ease::OutBack));
                         }
                       }});
  a->addClip(std::move(up));

  // The sell face turns over to its confirm face with the price.
  tw::AnimClip turn{"itemObjectSellButton", 0.3f, false, {}, {}};
  turn.events.push_back({0, [&tweens, sell] {
                           if (tw::GameObject* o = sell.get()) tweens.scaleX(*o, 0, 0.12f);
                         }});
  turn.events.push_back({0.12f, [&tweens, sell] {
                           tw::GameObject* o = sell.get();
                           if (!o) return;
                           if (tw::GameObject* f = o->findChild("SellFace")) f->setActive(false);
                           if (tw::GameObject* f = o->findChild("ConfirmFace")) f->setActive(true);
                           tweens.scaleX(*o, 1, 0.18f, tw::eased(tw::Ease::OutBack));
                         }});
  a->addClip(std::move(turn));

  // A sold card shakes, swells and bursts into paper, gems and dust.
  tw::AnimClip boom{"itemObjectExplode", 0.9f, false, {}, {}};
  boom.tracks.push_back(
      {"Face",
       tw::AnimProperty::PosX,
       {{0, 0}, {0.05f, 0.03f}, {0.1f, -0.03f}, {0.15f, 0.03f}, {0.2f, -0.03f}, {0.25f, 0}},
       {},
       false});
  for (auto p : {tw::AnimProperty::ScaleX, tw::AnimProperty::ScaleY})
    boom.tracks.push_back({"Face", p, {{0, 1}, {0.3f, 1.12f}, {0.38f, 0}}, {}, false});
  boom.events.push_back({0.36f, [fx] {
                           fx->EmitChunkParticles(16);
                           fx->EmitExplodeParticles(24);
                           fx->EmitGemParticles(8);
                           fx->EmitDustParticles(10);
                         }});
  boom.events.push_back({0.9f, [b] { b->DestroySelf(); }});
  a->addClip(std::move(boom));
}

tw::ParticleEmitter* burst(tw::Engine& e, tw::GameObject* parent, const char* name,
                           const std::string& sprite, tw::Color color, float size, float speed) {
  auto* o = build::object(e, name, {}, parent);
  auto* p = o->addComponent<tw::ParticleEmitter>();
  p->sprite = sprite;
  p->sortingLayer = kLayer;
  p->sortingOrder = 12;
  p->startColor = color;
  p->endColor = {color.r, color.g, color.b, 0};
  p->startSize = size;
  p->endSize = size * 0.4f;
  p->speedMin = speed * 0.4f;
  p->speedMax = speed;
  p->lifetime = 0.45f;
  p->lifetimeJitter = 0.1f;
  p->gravity = {0, -2.5f};
  p->spin = 360;
  p->area = {0.5f, 0.7f};
  return p;
}

void buildSellButton(tw::Engine& e, tw::GameObject* card, itemObjectBehavior* b) {
  // A disc a thumb can hit beside the card, and its confirmation in the same place.
  auto* sell = build::object(e, "SellButton", {0.76f, 0, 0}, card);
  sell->addComponent<tw::BoxCollider>(tw::Vec2{0.62f, 0.62f});
  auto* s = sell->addComponent<SellButtonBehavior>();
  s->theItemHolderScript = b;
  b->sellButton = sell;
  b->sellButtonScript = s;

  auto* face = build::object(e, "SellFace", {}, sell);
  art(e, face, "Disc", {}, "cards/btn_sell", 20, {0.6f, 0.6f});
  art(e, face, "Gem", {0, 0.1f, 0}, "ui/gem", 21, {0.18f, 0.18f});
  build::label(build::object(e, "Label", {0, -0.1f, 0}, face), "SELL", 0.09f, kLayer, 22, kWhite,
               0.14f)
      ->fitSize = {0.5f, 0.16f};

  auto* confirm = build::object(e, "ConfirmFace", {}, sell);
  art(e, confirm, "Disc", {}, "cards/btn_confirm", 20, {0.6f, 0.6f});
  build::label(build::object(e, "Label", {0, 0.1f, 0}, confirm), "SURE?", 0.085f, kLayer, 22,
               kWhite, 0.14f)
      ->fitSize = {0.5f, 0.15f};
  art(e, confirm, "Gem", {-0.08f, -0.1f, 0}, "ui/gem", 21, {0.15f, 0.15f});
  b->sellValueText = text(e, confirm, "SellValue", {0.08f, -0.1f, 0}, 0.09f, 22, kWhite, 0.14f);
  b->sellValueText->fitSize = {0.26f, 0.15f};
  confirm->setActive(false);
  sell->setActive(false);
}

void buildUpgradeButton(tw::Engine& e, tw::GameObject* card, itemObjectBehavior* b) {
  auto* up = build::object(e, "UpgradeButton", {0, -0.5f, 0}, card);
  up->addComponent<tw::BoxCollider>(tw::Vec2{0.8f, 0.32f});
  up->addComponent<UpgradeButtonBehavior>()->theItemHolderScript = b;
  up->addComponent<ButtonEffects>();
  b->upgradeButton = up;
  b->upgradeBTNrenderer = art(e, up, "Face", {}, b->upgradeBTNReady, 20);
  art(e, up, "Hammer", {-0.28f, 0.01f, 0}, "cards/hammer", 21, {0.22f, 0.22f});
  art(e, up, "Gem", {-0.07f, 0.01f, 0}, "ui/gem", 21, {0.11f, 0.11f});
  b->gemCostText = text(e, up, "GemCost", {0.03f, 0, 0}, 0.075f, 22, kWhite, 0.16f);
  art(e, up, "Dust", {0.17f, 0.01f, 0}, "cards/stat_dust", 21, {0.12f, 0.12f});
  b->dustCostText = text(e, up, "DustCost", {0.27f, 0, 0}, 0.075f, 22, kWhite, 0.16f);
  up->setActive(false);
}

void setArtNames(itemObjectBehavior* b) {
  auto rarity = [](const char* r) {
    const std::string n = r;
    return RarityArt{"cards/card_bg_" + n, "cards/card_glow_" + n, "cards/card_panel_" + n};
  };
  b->commonArt = rarity("common");
  b->uncommonArt = rarity("uncommon");
  b->rareArt = rarity("rare");
  b->legendaryArt = rarity("legendary");
  b->epicArt = rarity("epic");
  b->relicArt = rarity("relic");
  b->commonMark = "cards/mark_common";
  b->uncommonMark = "cards/mark_uncommon";
  b->rareMark = "cards/mark_rare";
  b->legendaryMark = "cards/mark_legendary";
  b->epicMark = "cards/mark_epic";
  b->relicMark = "cards/mark_relic";
  b->helm = "items/hood/hood00_icon";
  b->chest = "items/robe/robe00_icon";
  b->staff = "items/staff/staff00_icon";
  b->book = "items/book/book00_icon";
  b->headIcon = "cards/slot_head";
  b->bodyIcon = "cards/slot_body";
  b->weaponIcon = "cards/slot_weapon";
  b->bookIcon = "cards/slot_book";
  b->equippedIcon = "cards/slot_equipped";
  b->damageIcon = "cards/stat_power";
  b->healthIcon = "cards/stat_health";
  b->fireIcon = spellArt(0);
  b->attackUpIcon = spellArt(1);
  b->rollUpIcon = spellArt(2);
  b->healIcon = spellArt(3);
  b->iceIcon = spellArt(4);
  b->lightningIcon = spellArt(5);
  b->vampIcon = spellArt(6);
  b->reflectIcon = spellArt(7);
  b->shieldIcon = spellArt(8);
  b->critIcon = spellArt(9);
  b->equippedBG = "cards/card_panel_common";
  b->upgradeBTNReady = "cards/btn_upgrade_ready";
  b->upgradeBTNNotReady = "cards/btn_upgrade_notready";
}

tw::GameObject* itemCard(tw::Engine& e, tw::GameObject* parent) {
  auto* card = build::object(e, "itemObjectNew(Clone)", {}, parent);
  card->tag = "inventoryItem";
  card->addComponent<tw::BoxCollider>(tw::Vec2{0.9f, 1.3f});
  auto* b = card->addComponent<itemObjectBehavior>();
  setArtNames(b);

  auto* face = build::object(e, "Face", {}, card);
  b->rarityBG = art(e, face, "Frame", {0, 0, 0}, "", 2, {0.92f, 1.32f});
  b->rarityGlow = art(e, face, "Glow", {0, 0.36f, 0}, "", 3, {0.58f, 0.58f});
  b->icon = art(e, face, "Icon", {0, 0.36f, 0}, "", 4, {0.44f, 0.44f});
  // Few lines, each at a size a phone shows clearly: level, rarity, name (two lines), the
  // main bonus, and the perk in two short lines (the detail view has the whole of it).
  art(e, face, "LevelPill", {-0.22f, 0.52f, 0}, "cards/level_pill", 5, {0.42f, 0.21f});
  // Each line has its room on the card: large text grows only as far as it fits.
  b->itemLevelText = text(e, face, "LevelText", {-0.22f, 0.52f, 0}, 0.08f, 6, kWhite);
  b->itemLevelText->fitSize = {0.38f, 0.19f};
  b->equipmentStatus = art(e, face, "Status", {0.3f, 0.53f, 0}, "", 5, {0.2f, 0.2f});

  // The ribbon sits high so the panel under it has room for three rows with clear gaps
  // between them: a two-line name, the main bonus (with the info badge) and a two-line perk.
  b->background = art(e, face, "Panel", {0, -0.28f, 0}, "", 3, {0.84f, 0.73f});
  art(e, face, "Ribbon", {0, 0.155f, 0}, "cards/ribbon", 5, {0.9f, 0.17f});
  b->rarityMark = art(e, face, "RarityMark", {-0.385f, 0.155f, 0}, "", 6, {0.1f, 0.1f});
  b->rarityText = text(e, face, "RarityText", {0.05f, 0.155f, 0}, 0.08f, 6, kWhite);
  b->rarityText->fitSize = {0.78f, 0.17f};

  // The name and perk come in their own lines (the card picks where they break), so large
  // text shrinks back into the room instead of wrapping into more lines.
  b->name = text(e, face, "Name", {0, -0.08f, 0}, 0.08f, 6, kInk);
  b->name->fitSize = {0.83f, 0.25f};
  b->statIconRenderer = art(e, face, "StatIcon", {-0.17f, -0.285f, 0}, "", 6, {0.12f, 0.12f});
  b->statDescription = text(e, face, "Stat", {0.03f, -0.285f, 0}, 0.08f, 6, kInk);
  b->statDescription->fitSize = {0.36f, 0.13f};
  // Full line spacing here and in the name: a closer one cuts the last line's descenders.
  b->spellDescription = text(e, face, "Perk", {0, -0.49f, 0}, 0.08f, 6, kSoftInk);
  b->spellDescription->fitSize = {0.76f, 0.25f};

  auto* setBadge =
      art(e, face, "SetBadge", {-0.32f, 0.33f, 0}, "cards/badge_set", 7, {0.2f, 0.22f});
  b->setIconObject = &setBadge->gameObject();
  setBadge->gameObject().setActive(false);

  // On the icon's right, clear of the level, the slot and a set item's badge.
  auto* badge = build::object(e, "NewBadge", {0.24f, 0.33f, 0}, face);
  badge->transform().localRotation = 12;
  art(e, badge, "Burst", {}, "cards/badge_new", 8, {0.42f, 0.26f});
  build::label(build::object(e, "Label", {0, 0.005f, 0}, badge), "NEW", 0.08f, kLayer, 9, kInk)
      ->fitSize = {0.34f, 0.2f};
  b->newNoteObject = badge;
  badge->setActive(false);

  auto* spells = build::object(e, "SpellInfo", {0, -0.5f, 0}, face);
  tw::Ref<tw::SpriteRenderer>* icons[] = {&b->spell1Renderer, &b->spell2Renderer,
                                          &b->spell3Renderer, &b->spell4Renderer};
  tw::Ref<tw::TextLabel>* levels[] = {&b->spell1LevelText, &b->spell2LevelText, &b->spell3LevelText,
                                      &b->spell4LevelText};
  for (int i = 0; i < 4; ++i) {
    const float x = -0.27f + 0.18f * float(i);
    *icons[i] = art(e, spells, "Spell", {x, 0.02f, 0}, "", 6, {0.16f, 0.16f});
    *levels[i] = text(e, spells, "Level", {x + 0.06f, -0.07f, 0}, 0.08f, 7, kWhite, 0.2f);
    (*levels[i])->fitSize = {0.16f, 0.2f};
  }
  b->spellInfoHolder = spells;
  spells->setActive(false);

  // The info badge opens the large detail view: at the main bonus's right, no taller than
  // that row so it never touches the name above or the perk below (its collider is larger).
  auto* info = build::object(e, "Info", {0.34f, -0.285f, 0}, card);
  art(e, info, "Disc", {}, "ui/button_round", 14, {0.15f, 0.15f});
  build::label(build::object(e, "Label", {0, 0.006f, 0}, info), "i", 0.09f, kLayer, 15, kWhite,
               0.14f);
  info->addComponent<tw::BoxCollider>(tw::Vec2{0.26f, 0.26f});
  info->addComponent<ItemInfoBadge>();
  b->infoBadge = info;

  buildSellButton(e, card, b);
  buildUpgradeButton(e, card, b);

  auto* fx = card->addComponent<ItemObjectAnimation>();
  fx->chunkParticles =
      burst(e, card, "ChunkParticles", "cards/chunk", {255, 246, 224, 255}, 0.08f, 1.6f);
  fx->explodeParticles =
      burst(e, card, "ExplodeParticles", "ui/soft_particle", {255, 230, 150, 255}, 0.22f, 1.0f);
  fx->explodeParticles->additive = true;
  fx->gemParticles = burst(e, card, "GemParticles", "ui/gem", {255, 255, 255, 255}, 0.1f, 1.4f);
  fx->dustParticles =
      burst(e, card, "DustParticles", "cards/stat_dust", {230, 215, 255, 255}, 0.09f, 1.2f);
  addAnimations(e, card, b, fx);
  return card;
}

// The panel two cards are compared on: the offered item on the left, the equipped one on the
// right.
tw::GameObject* compareBackdrop(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "ItemCompareBG(Clone)", {}, parent);
  build::sprite(o, "cards/compare_bg", kLayer, 1)->size = {3.6f, 1.96f};
  build::label(build::object(e, "NewLabel", {-1.08f, 0.78f, 0}, o), "NEW ITEM", 0.08f, kLayer, 2,
               {255, 236, 160, 255}, 0.14f);
  build::label(build::object(e, "EquippedLabel", {1.08f, 0.78f, 0}, o), "EQUIPPED", 0.08f, kLayer,
               2, {190, 230, 255, 255}, 0.14f);
  build::label(build::object(e, "Vs", {0, -0.05f, 0}, o), "VS", 0.07f, kLayer, 2, kWhite, 0.16f);
  return o;
}

// Gems fly up and dust sparkles where a card was sold.
tw::GameObject* sellParticles(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "itemSellParticles(Clone)", {}, parent);
  auto* gems = burst(e, o, "Gems", "ui/gem", {255, 255, 255, 255}, 0.13f, 1.8f);
  gems->sortingLayer = "Overlay";
  gems->angle = 90;
  gems->spread = 100;
  gems->lifetime = 0.9f;
  gems->gravity = {0, -3.5f};
  gems->emit(10);
  auto* dust = burst(e, o, "Dust", "cards/stat_dust", {230, 215, 255, 255}, 0.1f, 0.9f);
  dust->sortingLayer = "Overlay";
  dust->gravity = {0, 0.4f};
  dust->lifetime = 1.0f;
  dust->emit(14);
  o->addComponent<KillAfterTime>();
  return o;
}

}  // namespace

void registerItemCardTemplates(tw::Engine& engine) {
  auto& t = engine.templates();
  t.add("itemObjectNew", itemCard);
  t.add("Prefabs/UI/ItemCompareBG", compareBackdrop);
  t.add("Prefabs/UI/itemSellParticles", sellParticles);
}
