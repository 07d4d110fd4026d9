// The inventory layer: a dressing room with the hero on a rug in the middle, the four equipped
// cards around him (hood and robe on the left, staff and spellbook on the right), his power,
// health and purse, the upgrade and spell-page buttons on the left edge, the list column on the
// right, and over it all the spell page, the upgrade overlay and the upgrade explanation.
//
// The screen draws on "UI" below the HUD's items button (orders -30 to 9); its cards draw on
// "Popup", and the three overlays on "Overlay".
#include "loot/InventoryBackButtonBehavior.h"
#include "loot/InventoryScreenBehavior.h"
#include "loot/ItemDetailBehavior.h"
#include "loot/MageAnimation.h"
#include "loot/SpellInfoScript.h"
#include "loot/SpellToggleBTNBehavior.h"
#include "loot/UpgradeAnimation.h"
#include "loot/UpgradeToggleBTNBehavior.h"
#include "platform/Animator.h"
#include "platform/ScreenAnchor.h"
#include "presentation/ButtonEffects.h"
#include "screens/Build.h"
#include "screens/GameplayLayers.h"
#include "screens/MageFigure.h"

namespace {

// The screen behind the overlays draws on this one layer, and the order number settles what covers
// what: backdrop -30, rug -29, mage from -28, counters and stats from -12, edge buttons and
// headings 6 to 8.
constexpr const char* kLayer = "UI";
// The three overlays share this layer in separate order bands: the spell page 0 to 4, the upgrade
// overlay 10 to 15, the upgrade explanation 20 to 22. A new part has to stay inside its own band,
// or it shows through the overlay above it.
constexpr const char* kOver = "Overlay";
constexpr tw::Color kWhite{255, 255, 255, 255};
constexpr tw::Color kGold{255, 226, 140, 255};
constexpr tw::Color kInk{40, 44, 80, 255};

// Returns the renderer, not the object, so a caller can go on to set its pivot, as the health bar
// does, or keep it in a script's field, as the upgrade overlay does with its icons.
tw::SpriteRenderer* art(tw::Engine& e, tw::GameObject* parent, const char* name, tw::Vec3 at,
                        const std::string& sprite, const char* layer, int order,
                        tw::Vec2 size = {}) {
  auto* s = build::sprite(build::object(e, name, at, parent), sprite, layer, order);
  s->size = size;
  return s;
}

// A round button on the screen's left edge with its caption under it.
tw::GameObject* edgeButton(tw::Engine& e, tw::GameObject* parent, const char* name, tw::Vec2 inset,
                           tw::Vec2 anchor, const char* sprite, const char* caption) {
  // No position is given here because the ScreenAnchor below places the button: anchor {-1, 1} is
  // the top left corner and {-1, 0} the middle of the left edge, with the inset measured from
  // there.
  auto* b = build::object(e, name, {}, parent);
  build::sprite(b, sprite, kLayer, 6)->size = {0.5f, 0.52f};
  build::label(build::object(e, "Label", {0, -0.34f, 0}, b), caption, 0.085f, kLayer, 7, kWhite,
               0.16f)
      ->fitSize = {0.72f, 0.16f};
  // Slightly larger than the 0.5 by 0.52 picture. It reaches 0.27 below the centre, so the caption
  // at -0.34 lies outside the tap area.
  b->addComponent<tw::BoxCollider>(tw::Vec2{0.54f, 0.54f});
  b->addComponent<ButtonEffects>();
  b->addComponent<tw::ScreenAnchor>(anchor, inset);
  return b;
}

// A full-screen dim that also takes every tap made while it shows.
void dim(tw::Engine& e, tw::GameObject* parent, int order) {
  // This object only draws. The taps are taken by the 8 by 3.6 collider that each caller adds to
  // the parent, so a new overlay that calls dim needs that collider too.
  auto* d = build::object(e, "Dim", {}, parent);
  build::sprite(d, "ui/white_square", kOver, order, {10, 12, 30, 190})->size = {8, 3.6f};
}

// Only the two number labels go to the screen script, which writes the real counts over the "0".
// The captions are fixed text and no one keeps a pointer to them.
void buildCounters(tw::Engine& e, tw::GameObject* root, InventoryScreenBehavior* inv) {
  auto* c = build::object(e, "Counters", {0, 1.33f, 0}, root);
  art(e, c, "Pill", {}, "inventory/counter", kLayer, -12, {1.6f, 0.3f});
  art(e, c, "GemIcon", {-0.5f, 0, 0}, "ui/gem", kLayer, -11, {0.2f, 0.2f});
  inv->gemsText = build::label(build::object(e, "gemsText", {-0.25f, 0, 0}, c), "0", 0.1f, kLayer,
                               -10, kWhite, 0.14f);
  art(e, c, "DustIcon", {0.22f, 0, 0}, "cards/stat_dust", kLayer, -11, {0.2f, 0.2f});
  inv->dustText = build::label(build::object(e, "dustText", {0.47f, 0, 0}, c), "0", 0.1f, kLayer,
                               -10, kWhite, 0.14f);
  // What the two counts are, under the pill (between the top cards).
  build::label(build::object(e, "gemsCaption", {-0.3f, -0.26f, 0}, c), "GEMS", 0.085f, kLayer, -10,
               kGold, 0.14f)
      ->fitSize = {0.42f, 0.2f};
  build::label(build::object(e, "dustCaption", {0.3f, -0.26f, 0}, c), "DUST", 0.085f, kLayer, -10,
               kGold, 0.14f)
      ->fitSize = {0.42f, 0.2f};
}

void buildStats(tw::Engine& e, tw::GameObject* root, InventoryScreenBehavior* inv) {
  auto* s = build::object(e, "Stats", {0, -1.16f, 0}, root);
  art(e, s, "Plaque", {}, "inventory/plaque", kLayer, -12, {1.04f, 0.44f});
  art(e, s, "Sword", {-0.36f, 0.08f, 0}, "cards/stat_power", kLayer, -11, {0.16f, 0.16f});
  inv->damage = build::label(build::object(e, "damage", {-0.18f, 0.08f, 0}, s), "0", 0.09f, kLayer,
                             -10, kWhite, 0.14f);
  art(e, s, "Heart", {0.1f, 0.08f, 0}, "cards/stat_health", kLayer, -11, {0.16f, 0.16f});
  inv->hp = build::label(build::object(e, "hp", {0.3f, 0.08f, 0}, s), "0", 0.09f, kLayer, -10,
                         kWhite, 0.14f);
  // The bar is tall enough for its numbers at a size a phone shows clearly.
  art(e, s, "BarFrame", {0, -0.11f, 0}, "inventory/health_frame", kLayer, -11, {0.9f, 0.17f});
  // This is the width of a full bar and has to match the fill built below: 0.84 wide, starting at
  // x -0.42, so a full bar ends at 0.42 and leaves 0.03 of the 0.9 frame free at each end.
  inv->healthBarWidth = 0.84f;
  auto* fill = art(e, s, "BarFill", {-0.42f, -0.11f, 0}, "inventory/health_fill", kLayer, -10,
                   {0.84f, 0.11f});
  // With the pivot on its left edge, the fill keeps its left end in place when its width changes.
  // With a centred pivot it would shrink from both ends.
  fill->pivot = {0, 0.5f};
  inv->healthBarFill = fill;
  // Order -9 puts the numbers over the fill at -10, and the fit box of 0.8 keeps them inside the
  // 0.84 bar.
  inv->healthBarText = build::label(build::object(e, "healthBarText", {0, -0.11f, 0}, s), "",
                                    0.085f, kLayer, -9, kWhite, 0.2f);
  inv->healthBarText->fitSize = {0.8f, 0.16f};
}

void buildSpellPage(tw::Engine& e, tw::GameObject* root, InventoryScreenBehavior* inv) {
  auto* page = build::object(e, "spellInfoObject", {}, root);
  dim(e, page, 0);
  page->addComponent<tw::BoxCollider>(tw::Vec2{8, 3.6f});
  art(e, page, "Book", {0, -0.05f, 0}, "inventory/spell_page", kOver, 1, {3.84f, 2.56f});
  // On a banner of its own, clear of the items screen's ribbons behind the dim.
  auto* title = build::object(e, "Title", {0, 1.36f, 0}, page);
  build::sprite(title, "ui/caption_banner", kOver, 2);
  build::label(build::object(e, "Text", {0, 0.02f, 0}, title), "YOUR SPELLBOOK", 0.12f, kOver, 3,
               kGold, 0.14f);
  auto* info = page->addComponent<SpellInfoScript>();
  inv->spellInfo = info;
  // One line of the spell page. The label member points at a field of SpellInfoScript, so the loop
  // below can build the text and store it in the right field without a case for each spell.
  struct Row {
    tw::Ref<tw::TextLabel>* label;
    const char* text;
    // The number in the icon's file name, not the row's place on the page: Crit stands in row 3
    // but uses art 9.
    int art;
  };
  // Art numbers follow the spell icons: fire 0, attack up 1, roll up 2, heal 3, ice 4,
  // lightning 5, vamp 6, reflect 7, shield 8, crit 9.
  const Row rows[] = {{&info->fireText, "Fire", 0},           {&info->iceText, "Ice", 4},
                      {&info->lightningText, "Lightning", 5}, {&info->critText, "Crit", 9},
                      {&info->vampText, "Vamp", 6},           {&info->attackUpText, "Attack Up", 1},
                      {&info->reflectText, "Reflect", 7},     {&info->rollUpText, "Roll Up", 2},
                      {&info->healText, "Heal", 3},           {&info->shieldText, "Shield", 8}};
  // Five rows to a column, the left one at x -1.45 and the right one at 0.3. Roll Up is i = 7, so
  // x is 0.3 and, as 7 % 5 is 2, y is 0.72 - 0.72 = 0. The count of 10 has to match the table.
  for (int i = 0; i < 10; ++i) {
    const float x = i < 5 ? -1.45f : 0.3f;
    const float y = 0.72f - 0.36f * float(i % 5);
    auto* row = build::object(e, rows[i].text, {x, y, 0}, page);
    // The "0" is part of the fixed text, so this works for one-digit art numbers only: 9 gives
    // "spells/spell09_icon1".
    art(e, row, "Icon", {}, "spells/spell0" + std::to_string(rows[i].art) + "_icon1", kOver, 2,
        {0.3f, 0.3f});
    auto* l = build::label(build::object(e, "Name", {0.22f, 0, 0}, row), rows[i].text, 0.1f, kOver,
                           3, kInk, 0);
    l->align = tw::TextAlign::Left;
    *rows[i].label = l;
    auto* tick = build::object(e, "Tick", {1.05f, 0, 0}, row);
    build::sprite(tick, "inventory/tick", kOver, 3)->size = {0.18f, 0.18f};
    tick->setActive(false);
    // Ticks are stored by row number, not by art number: 0 is Fire, 1 Ice, 2 Lightning, up to 9
    // for Shield. Reordering the table therefore also changes which spell each entry of marks
    // stands for.
    info->marks[i] = tick;
  }
  build::label(build::object(e, "Hint", {0, -1.18f, 0}, page),
               "Spell dice you draw carry the spells of your book", 0.085f, kOver, 2, kWhite,
               0.16f);
  auto* close = build::object(e, "spellCloseBTN", {1.78f, 1.1f, 0}, page);
  build::sprite(close, "inventory/btn_back", kOver, 4)->size = {0.42f, 0.44f};
  close->addComponent<tw::BoxCollider>(tw::Vec2{0.46f, 0.46f});
  // The same script sits on the SPELLS button at the screen's edge, so a change to it affects both
  // buttons.
  close->addComponent<SpellToggleBTNBehavior>()->inventory = inv;
  page->setActive(false);
  inv->spellInfoObject = page;
}

void buildUpgradeOverlay(tw::Engine& e, tw::GameObject* root, InventoryScreenBehavior* inv) {
  auto* o = build::object(e, "upgradeAnimation", {}, root);
  dim(e, o, 10);
  o->addComponent<tw::BoxCollider>(tw::Vec2{8, 3.6f});
  // Everything but the dim hangs under Panel, so the clips can scale the panel while the dim and
  // the tap collider keep covering the whole screen.
  auto* panel = build::object(e, "Panel", {}, o);
  art(e, panel, "Frame", {}, "inventory/upgrade_panel", kOver, 11, {3.04f, 2.14f});
  build::label(build::object(e, "Title", {0, 0.78f, 0}, panel), "UPGRADE!", 0.15f, kOver, 12, kGold,
               0.14f);
  art(e, panel, "Glow", {-0.65f, -0.02f, 0}, "cards/card_glow_legendary", kOver, 12, {1.1f, 1.1f});
  inv->animationIconRederer =
      art(e, panel, "ItemIcon", {-0.65f, -0.02f, 0}, "", kOver, 13, {0.75f, 0.75f});
  auto* hammer = build::object(e, "Hammer", {-0.3f, 0.35f, 0}, panel);
  build::sprite(hammer, "cards/hammer", kOver, 14)->size = {0.5f, 0.5f};
  inv->upgradeAnimationLvlText = build::label(build::object(e, "LvlText", {0.6f, 0.25f, 0}, panel),
                                              "", 0.16f, kOver, 12, kWhite, 0.14f);
  inv->upgradeAnimationStatIconRenderer =
      art(e, panel, "StatIcon", {0.35f, -0.2f, 0}, "", kOver, 12, {0.24f, 0.24f});
  inv->upgradeAnimationStatText = build::label(
      build::object(e, "StatText", {0.75f, -0.2f, 0}, panel), "", 0.15f, kOver, 12, kWhite, 0.14f);
  build::label(build::object(e, "Hint", {0, -0.78f, 0}, panel), "Tap to continue", 0.07f, kOver, 12,
               {200, 210, 240, 255}, 0.14f);
  inv->swordIcon = "cards/stat_power";
  inv->heartIcon = "cards/stat_health";

  auto* fx = o->addComponent<UpgradeAnimation>();
  fx->inventory = inv;
  // Both emitters sit where the item icon is and draw at order 15, over the hammer at 14, so the
  // burst appears to come out of the struck item. The end colour is the start colour with alpha 0,
  // which makes particles fade out without changing hue. At 0.6 to 1.6 units a second for half a
  // second they travel about 0.3 to 0.8 units.
  auto emitter = [&](const char* name, const char* sprite, tw::Color c, float size) {
    auto* p =
        build::object(e, name, {-0.65f, -0.02f, 0}, panel)->addComponent<tw::ParticleEmitter>();
    p->sprite = sprite;
    p->sortingLayer = kOver;
    p->sortingOrder = 15;
    p->startColor = c;
    p->endColor = {c.r, c.g, c.b, 0};
    p->startSize = size;
    p->speedMin = 0.6f;
    p->speedMax = 1.6f;
    p->lifetime = 0.5f;
    p->additive = true;
    return p;
  };
  fx->impactParticles = emitter("ImpactParticles", "ui/soft_particle", {255, 220, 120, 255}, 0.25f);
  fx->sparkParticles = emitter("SparkParticles", "ui/tap_spark", {255, 255, 220, 255}, 0.1f);

  // The tracks below find their targets by object names counted from this object, such as
  // "Panel/Hammer". Renaming Panel, Hammer or ItemIcon means changing the paths here as well.
  auto* a = o->addComponent<tw::Animator>();
  inv->upgradeAnimator = a;
  // Two hammer blows: the first raises the level, the second the bonus.
  tw::AnimClip open{"upgtade_screenOpen", 2.0f, false, {}, {}};
  // Scale has one track per axis, so the same keys are added twice to keep the panel's
  // proportions. It grows from 0.3, overshoots to 1.05 and settles at 1 by 0.3 s, before the first
  // blow.
  for (auto p : {tw::AnimProperty::ScaleX, tw::AnimProperty::ScaleY})
    open.tracks.push_back({"Panel", p, {{0, 0.3f}, {0.2f, 1.05f}, {0.3f, 1}}, {}, false});
  // The hammer draws back to -40 degrees and lands at 50 degrees, at 0.5 s and again at 1.2 s. The
  // impact events further down use those same two times, so keys and events have to move together.
  open.tracks.push_back(
      {"Panel/Hammer",
       tw::AnimProperty::Rotation,
       {{0, 0}, {0.35f, -40}, {0.5f, 50}, {0.65f, 0}, {1.05f, -40}, {1.2f, 50}, {1.35f, 0}},
       {},
       false});
  // The icon swells 0.08 s after each blow, to 1.2 at 0.58 s and to 1.25 at 1.28 s, so the second
  // hit looks heavier. Its burst is larger too, 24 particles against 18.
  for (auto p : {tw::AnimProperty::ScaleX, tw::AnimProperty::ScaleY})
    open.tracks.push_back(
        {"Panel/ItemIcon",
         p,
         {{0, 1}, {0.5f, 1}, {0.58f, 1.2f}, {0.7f, 1}, {1.2f, 1}, {1.28f, 1.25f}, {1.4f, 1}},
         {},
         false});
  // The callbacks run long after this function has returned, so they copy the fx and inv pointers.
  // Capturing by reference would leave them pointing at dead locals.
  open.events.push_back({0.5f, [fx] {
                           fx->EmitImpactParticles(18);
                           fx->playAudioForHammerHit();
                         }});
  // The new level appears 0.1 s after the first blow lands, and the new bonus, with its sound, 0.1
  // s after the second, so each change reads as the result of a hit.
  open.events.push_back({0.6f, [fx] { fx->updateLevelText(); }});
  open.events.push_back({1.2f, [fx] {
                           fx->EmitImpactParticles(24);
                           fx->playAudioForHammerHit();
                         }});
  open.events.push_back({1.3f, [fx] {
                           fx->updateStatText();
                           fx->playAudioForStatUpgrade();
                         }});
  // This event sits at the very end of the 2 second clip and hands control back to the screen
  // script. If the clip's length changes, this time has to change with it.
  open.events.push_back({2.0f, [inv] { inv->endUpgradeAnimation(); }});
  a->addClip(std::move(open));
  // The two clip names differ by a single letter: "upgtade_screenOpen" brings the panel in, and
  // "upgrade_screenOpen" shrinks it to 0.2. Code that plays them has to use these exact spellings.
  // This clip has no events, so it does not hide the overlay by itself.
  tw::AnimClip close{"upgrade_screenOpen", 0.2f, false, {}, {}};
  for (auto p : {tw::AnimProperty::ScaleX, tw::AnimProperty::ScaleY})
    close.tracks.push_back({"Panel", p, {{0, 1}, {0.2f, 0.2f}}, {}, false});
  a->addClip(std::move(close));
  o->setActive(false);
  inv->upgradeAnimation = o;
}

// Unlike the other two overlays, this one carries no script of its own. It is a dim, a collider
// and fixed text, and the screen script gets the object alone.
void buildCraftingTutorial(tw::Engine& e, tw::GameObject* root, InventoryScreenBehavior* inv) {
  auto* o = build::object(e, "craftingTutorial", {}, root);
  dim(e, o, 20);
  o->addComponent<tw::BoxCollider>(tw::Vec2{8, 3.6f});
  art(e, o, "Frame", {}, "inventory/upgrade_panel", kOver, 21, {3.3f, 1.7f});
  art(e, o, "Hammer", {-1.2f, 0.45f, 0}, "cards/hammer", kOver, 22, {0.4f, 0.4f});
  build::label(build::object(e, "Title", {0.1f, 0.5f, 0}, o), "UPGRADES", 0.13f, kOver, 22, kGold,
               0.14f);
  auto* l = build::label(build::object(e, "Text", {0, -0.05f, 0}, o),
                         "Selling an item gives you dust. Tap the hammer button, then spend "
                         "gems and dust to raise an equipped item's level.",
                         0.075f, kOver, 22, kWhite, 0.14f);
  // Holds the text to 2.8 of the frame's 3.3 width, which leaves a margin of 0.25 on each side.
  l->maxWidth = 2.8f;
  build::label(build::object(e, "Hint", {0, -0.62f, 0}, o), "Tap to continue", 0.065f, kOver, 22,
               {200, 210, 240, 255}, 0.14f);
  o->setActive(false);
  inv->craftingTutorial = o;
}

}  // namespace

// The item detail view: a dimmed screen with a large panel, hidden until a card's info badge
// opens it. It takes every tap while it shows (a tap closes it).
ItemDetailBehavior* buildItemDetail(tw::Engine& e) {
  // A layer apart from "Overlay", so the orders 0 to 4 used here have nothing to do with the bands
  // of the inventory's overlays.
  constexpr const char* kTop = "Top";
  // The script stays active (cards find it); its view shows only while open.
  auto* holder = build::object(e, "ItemDetail");
  auto* d = holder->addComponent<ItemDetailBehavior>();
  auto* root = build::object(e, "ItemDetailView", {}, holder);
  d->view = root;
  // The view and its close button carry different scripts, but both are given the same detail
  // object, so a tap on either reaches the one ItemDetailBehavior.
  root->addComponent<ItemDetailTapCatcher>()->detail = d;
  build::sprite(root, "ui/white_square", kTop, 0, {10, 12, 30, 200})->size = {8, 3.6f};
  root->addComponent<tw::BoxCollider>(tw::Vec2{8, 3.6f});
  build::sprite(build::object(e, "Panel", {0, 0, 0}, root), "ui/panel", kTop, 1)->size = {4.0f,
                                                                                          2.9f};
  auto* icon = build::sprite(build::object(e, "Icon", {-1.35f, 0.6f, 0}, root), "", kTop, 2);
  icon->size = {0.85f, 0.85f};
  d->icon = icon;
  // Makes the panel's text lines, all at order 3, each with the box its text has to fit. They
  // start empty, and the pointers stored in d are how the script fills them in.
  auto label = [&](const char* name, tw::Vec3 at, float size, tw::Color c, tw::Vec2 fit) {
    auto* l = build::label(build::object(e, name, at, root), "", size, kTop, 3, c, 0);
    l->fitSize = fit;
    return l;
  };
  d->title = label("Title", {0.4f, 0.98f, 0}, 0.13f, kInk, {2.7f, 0.36f});
  // The line width is kept just inside the fit box, 2.6 of 2.7 here and 3.5 of 3.6 for the perk.
  // Change the two values together.
  d->title->maxWidth = 2.6f;
  d->rarityLine = label("Rarity", {0.4f, 0.6f, 0}, 0.1f, {120, 90, 160, 255}, {2.7f, 0.2f});
  auto* statIcon =
      build::sprite(build::object(e, "StatIcon", {-0.5f, 0.2f, 0}, root), "", kTop, 3);
  statIcon->size = {0.22f, 0.22f};
  d->statIcon = statIcon;
  d->statLine = label("Stat", {-0.3f, 0.2f, 0}, 0.12f, kInk, {1.4f, 0.26f});
  auto* arrow = build::sprite(build::object(e, "DeltaArrow", {-0.5f, -0.16f, 0}, root),
                              "gamble/tier_arrow", kTop, 3);
  arrow->size = {0.2f, 0.2f};
  d->deltaArrow = arrow;
  d->deltaText = label("Delta", {-0.3f, -0.16f, 0}, 0.11f, kWhite, {2.2f, 0.24f});
  // The change line is the only label on this panel set in white, so it gets an outline that the
  // darker ones do without.
  d->deltaText->outline = 0.16f;
  // Left alignment makes both lines start at x -0.3 whatever their length, just clear of the stat
  // icon and the arrow, which share the column at -0.5.
  d->statLine->align = d->deltaText->align = tw::TextAlign::Left;
  d->perk = label("Perk", {0, -0.72f, 0}, 0.1f, kInk, {3.6f, 0.8f});
  d->perk->maxWidth = 3.5f;
  auto* close = build::object(e, "itemDetailCloseBTN", {1.8f, 1.3f, 0}, root);
  build::sprite(close, "store/button_exit", kTop, 4)->size = {0.5f, 0.5f};
  close->addComponent<tw::BoxCollider>(tw::Vec2{0.54f, 0.54f});
  close->addComponent<ItemDetailCloseButton>()->detail = d;
  return d;
}

InventoryLayer buildInventoryLayer(tw::Engine& e) {
  InventoryLayer layer;
  // The detail view has its own holder outside the inventory's root, so switching the root off
  // does not switch off the detail script.
  layer.detail = buildItemDetail(e);
  auto* root = build::object(e, "Inventory");
  layer.root = root;
  // Components first, so that the screen's awake sees its labels.
  root->setActive(false);
  auto* inv = root->addComponent<InventoryScreenBehavior>();
  layer.script = inv;

  art(e, root, "Backdrop", {}, "inventory/backdrop", kLayer, -30, {8, 3.6f});
  art(e, root, "Rug", {0, -0.7f, 0}, "inventory/rug", kLayer, -29, {1.5f, 0.44f});
  auto* mage = buildMageFigure(e, root, "InventoryMage", kLayer, -28);
  mage->transform().localPosition = {0, -0.68f, 0};
  mage->transform().localScale = {0.78f, 0.78f, 1};
  // Fetched, not added: buildMageFigure has to put the MageAnimation on the very object it
  // returns.
  inv->mage = mage->getComponent<MageAnimation>();

  // Card places for the script: hood and robe at x -1, staff and spellbook at x 1, with 1.40
  // between the upper and lower one. The list column starts exactly at the staff's place, and its
  // spacing of 1.42 is close to that same gap, so moving the right-hand cards means moving the
  // list start as well.
  inv->headPosition = {-1.0f, 0.62f};
  inv->bodyPosition = {-1.0f, -0.78f};
  inv->weaponPosition = {1.0f, 0.62f};
  inv->bookPosition = {1.0f, -0.78f};
  inv->row2StartPosition = {1.0f, 0.62f};
  inv->yDistBetweenItems = 1.42f;
  inv->sliderObject = build::object(e, "ItemList", {}, root);

  buildCounters(e, root, inv);
  buildStats(e, root, inv);

  inv->typeText = build::label(build::object(e, "typeText", {-1.0f, 0.55f, 0}, root), "", 0.13f,
                               kLayer, 8, kGold, 0.14f);
  inv->equipped = build::label(build::object(e, "equipped", {-1.0f, -1.1f, 0}, root), "EQUIPPED",
                               0.08f, kLayer, 8, {160, 240, 170, 255}, 0.14f);
  // Both headings stand in the left cards' column and start hidden, as do the back and upgrade
  // buttons below. Of the edge buttons only SPELLS starts switched on.
  inv->typeText->gameObject().setActive(false);
  inv->equipped->gameObject().setActive(false);

  auto* back =
      edgeButton(e, root, "backButton", {0.36f, 0.36f}, {-1, 1}, "inventory/btn_back", "BACK");
  back->addComponent<InventoryBackButtonBehavior>()->inventory = inv;
  back->setActive(false);
  inv->backButton = back;
  auto* toggle = edgeButton(e, root, "upgradeToggleButton", {0.36f, -0.4f}, {-1, 0},
                            "inventory/btn_upgrades", "UPGRADE");
  toggle->addComponent<UpgradeToggleBTNBehavior>()->inventory = inv;
  toggle->setActive(false);
  inv->upgradeToggleButton = toggle;
  // The spell button sits in a holder, and the script gets both: spellInfoButton is the holder,
  // spellInfoBTN the button itself. Switching the holder off hides the button whatever the
  // button's own state, so the two similar names must not be swapped.
  auto* spellHolder = build::object(e, "spellInfoButton", {}, root);
  auto* spells = edgeButton(e, spellHolder, "spellInfoBTN", {0.36f, 0.4f}, {-1, 0},
                            "inventory/btn_spells", "SPELLS");
  spells->addComponent<SpellToggleBTNBehavior>()->inventory = inv;
  inv->spellInfoButton = spellHolder;
  inv->spellInfoBTN = spells;

  // These three fill in fields of inv, so they have to run after the script is added. Which
  // overlay covers which is set by their order bands, not by the order of these calls.
  buildSpellPage(e, root, inv);
  buildUpgradeOverlay(e, root, inv);
  buildCraftingTutorial(e, root, inv);
  // The root is still inactive when the layer is returned, so nothing of the screen shows until
  // the root is switched on.
  return layer;
}
