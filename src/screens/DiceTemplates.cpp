/*
 * Builds the dice object trees in code and registers each builder under a template name. The
 * builders hang named children under a root and store pointers to those children in the behaviour
 * components, which work on the parts through them. Hand dice are plain sprites under a slot or a
 * "Look" node, while thrown dice and effects also carry an Animator whose clips move children and
 * fire particle events. Colours and icon names come from one pair of helpers, so a hand die and
 * its thrown counterpart agree.
 */
#include "screens/DiceTemplates.h"

#include "battle/DiceAnimation.h"
#include "battle/DieBehavior.h"
#include "battle/DieSlotBehavior.h"
#include "battle/EffectHelper.h"
#include "battle/NewDieBehavior.h"
#include "platform/Animator.h"
#include "platform/Registry.h"
#include "presentation/ParticleComponents.h"
#include "screens/Build.h"
#include "screens/DiceClips.h"

namespace {

// Unpacks 0xRRGGBB by keeping the low byte of each shift: 0xf0402e gives 240, 64, 46. Alpha is a
// separate argument, so bits above the lowest 24 are dropped.
constexpr tw::Color rgb(std::uint32_t v, std::uint8_t a = 255) {
  return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v), a};
}

// Fire dice are red and shield dice yellow, as the tutorial says; every family has its own.
void spellColors(DiceSpellColors& c) {
  // Each family sets a body colour and a lighter or brighter partner for its glow. Both basicDie
  // and thrownDie fill their component here, so a change shows on both.
  c.fireColor = rgb(0xf0402e);
  c.fireGlowColor = rgb(0xff9a3c);
  c.iceColor = rgb(0x58c4f4);
  c.iceGlowColor = rgb(0xc4f2ff);
  c.lightningColor = rgb(0x8a4cf0);
  c.lightningGlowColor = rgb(0xfff06a);
  c.healColor = rgb(0x42c255);
  c.healGlowColor = rgb(0xb8ff9e);
  c.actionColor = rgb(0xf4862a);
  c.actionGlowColor = rgb(0xffd08a);
  c.drawColor = rgb(0x1fb5ac);
  c.drawGlowColor = rgb(0x8ff5e8);
  c.vampColor = rgb(0xa0163a);
  c.vampGlowColor = rgb(0xff5a78);
  c.reflectColor = rgb(0xb8c2d2);
  c.reflectGlowColor = rgb(0xffffff);
  c.armorColor = rgb(0xf6c820);
  c.armorGlowColor = rgb(0xfff2a0);
  c.critColor = rgb(0xff5f9a);
  c.critGlowColor = rgb(0xffc2dc);
  c.badDieColor = rgb(0x5a2040);
  c.badDieGlowColor = rgb(0xff3b3b);
}

// Sets art names only and loads nothing. basicDie and the public diceSpellIcons both go through
// it, which keeps the symbols on dice and elsewhere the same.
void spellIcons(DiceSpellIcons& i) {
  i.spellIconFire = "dice/icon_fire";
  i.spellIconIce = "dice/icon_ice";
  i.spellIconLightning = "dice/icon_lightning";
  i.spellIconHeal = "dice/icon_heal";
  i.spellIconAction = "dice/icon_attack";
  i.spellIconDraw = "dice/icon_rollup";
  i.spellIconVamp = "dice/icon_vamp";
  i.spellIconReflect = "dice/icon_reflect";
  i.spellIconArmor = "dice/icon_shield";
  i.spellIconCrit = "dice/icon_crit";
  i.enemyAttackIcon = "dice/icon_enemy_attack";
}

// ---- the hand

tw::GameObject* dieSlot(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "DieSlot", {}, parent);
  o->tag = "Dice";
  // Order 5 keeps the well under the die's own layers, which basicDie puts at 10 to 14. The lock
  // veil at 15 and the padlock at 16 then cover the die, so a new die layer has to stay below 15.
  build::sprite(build::object(e, "Well", {}, o), "dice/slot", "UI", 5);
  // Over the die while the slot takes no tap: a navy veil and a padlock in its corner.
  auto* lock = build::object(e, "Lock", {}, o);
  build::sprite(lock, "tutorial/lock_veil", "UI", 15)->size = {0.5f, 0.5f};
  build::sprite(build::object(e, "Padlock", {0.15f, -0.14f, 0}, lock), "tutorial/lock_mark", "UI",
                16)
      ->size = {0.2f, 0.23f};
  // Switching the parent off hides veil and padlock together, so one call is enough to lock or
  // unlock the slot.
  lock->setActive(false);
  o->addComponent<tw::BoxCollider>(tw::Vec2{0.48f, 0.48f});
  o->addComponent<DieSlotBehavior>();
  return o;
}

// The root carries the behaviour and all art sits under "Look", so the enlargement to 1.12 applies
// to the picture and leaves the root's own scale alone.
tw::GameObject* basicDie(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "BasicDie", {}, parent);
  auto* look = build::object(e, "Look", {}, o);
  look->transform().localScale = {1.12f, 1.12f, 1};
  auto* d = o->addComponent<DieBehavior>();
  spellColors(*d);
  spellIcons(*d);
  // Fills sixteen art names from one pattern. For size 10 the prefix is "dice/d10_" and the row is
  // 2, so d10Sprite becomes "dice/d10_plain" and d10GlowSprite "dice/d10_glow".
  for (int size : {6, 8, 10, 20}) {
    const std::string p = "dice/d" + std::to_string(size) + "_";
    // Pointers to the component's own strings; rows go by die size and columns by plain, dark,
    // magic, glow. The row order must match the mapping below and the column order the four
    // assignments.
    std::string* slots[4][4] = {
        {&d->d6Sprite, &d->d6DarkSprite, &d->d6MagicSprite, &d->d6GlowSprite},
        {&d->d8Sprite, &d->d8DarkSprite, &d->d8MagicSprite, &d->d8GlowSprite},
        {&d->d10Sprite, &d->d10DarkSprite, &d->d10MagicSprite, &d->d10GlowSprite},
        {&d->d20Sprite, &d->d20DarkSprite, &d->d20MagicSprite, &d->d20GlowSprite}};
    // Any size other than 6, 8 or 10 lands in the d20 row, so a new size needs its own row and its
    // own case here.
    const int row = size == 6 ? 0 : size == 8 ? 1 : size == 10 ? 2 : 3;
    *slots[row][0] = p + "plain";
    *slots[row][1] = p + "dark";
    *slots[row][2] = p + "magic";
    *slots[row][3] = p + "glow";
  }
  // The body starts without art; the names filled in above are what the behaviour has to choose
  // from.
  d->mySprite = build::sprite(build::object(e, "Die", {}, look), "", "UI", 10);
  d->magicSprite =
      build::sprite(build::object(e, "Magic", {}, look), "", "UI", 11, {255, 255, 255, 0});
  // A d8 keeps its plain body; its spell shows as this rim of light in the spell's glow.
  auto* glow = build::sprite(build::object(e, "Glow", {}, look), "dice/d8_glow", "UI", 12,
                             {255, 255, 255, 0});
  // Additive blending brightens what lies beneath instead of covering it. The rim starts at alpha
  // 0, so it adds nothing until its alpha is raised.
  glow->additive = true;
  d->glowSprite = glow;
  d->myText = build::label(build::object(e, "Size", {}, look), "", 0.15f, "UI", 13);
  auto* icon = build::object(e, "SpellIcon", {0.16f, 0.15f, 0}, look);
  icon->transform().localScale = {0.62f, 0.62f, 1};
  d->spellIcon = build::sprite(icon, "", "UI", 14);
  // The behaviour gets the object as well as its sprite, so the icon can be hidden whole. It
  // starts hidden because a fresh die has no icon art yet.
  d->spellIconObject = icon;
  icon->setActive(false);
  return o;
}

// ---- thrown dice

tw::ParticleEmitter* emitter(tw::Engine& e, const char* name, tw::GameObject* parent,
                             const char* art, int order) {
  // Sets only what the dice emitters share; callers fill in motion, size and colour, and barPop
  // also replaces the layer.
  auto* p = build::object(e, name, {}, parent)->addComponent<tw::ParticleEmitter>();
  p->sprite = art;
  p->sortingLayer = "Effects";
  p->sortingOrder = order;
  return p;
}

// Nests root, "DiceAnimations", "Visual" and then the sprite layers. Clips can thus move the
// picture while the root keeps its own position. The hero flag changes only the body art, the
// shard colours and the clip settings.
tw::GameObject* thrownDie(tw::Engine& e, tw::GameObject* parent, const char* name, bool hero) {
  auto* root = build::object(e, name, {}, parent);
  root->tag = "BattleDice";
  auto* die = root->addComponent<NewDieBehavior>();
  spellColors(*die);
  auto* anims = build::object(e, "DiceAnimations", {}, root);
  auto* calls = anims->addComponent<DiceAnimation>();
  auto* animator = anims->addComponent<tw::Animator>();
  auto* visual = build::object(e, "Visual", {}, anims);
  // Every layer gets sorting order 0, so the number does not rank them; the calls below run from
  // the back glow to the front glow.
  auto layer = [&](const char* n, const char* art, bool additive = false, tw::Color tint = {}) {
    auto* s = build::sprite(build::object(e, n, {}, visual), art, "Effects", 0, tint);
    s->additive = additive;
    return s;
  };
  die->critBackGlowRenderer = layer("CritBackGlow", "dice/crit_glow", true, {255, 160, 50, 210});
  die->critBackRenderer = layer("CritBack", "dice/crit_back");
  die->dieRenderer = layer("Die", hero ? "dice/d6_plain" : "dice/d6_enemy");
  die->glowRenderer = layer("Glow", "dice/d6_shine");
  die->magicRenderer = layer("Magic", "dice/d6_magic");
  die->magicGlowRenderer = layer("MagicGlow", "dice/d6_glow", true);
  die->numberRenderer = layer("Number", "");
  die->critRenderer = layer("Crit", "dice/crit_sparks");
  die->critGlowRenderer = layer("CritGlow", "dice/crit_glow", true, {255, 236, 180, 40});
  // The four crit layers start switched off, so an ordinary throw shows none of them.
  for (auto* r : {die->critBackGlowRenderer.get(), die->critBackRenderer.get(),
                  die->critRenderer.get(), die->critGlowRenderer.get()})
    r->gameObject().setActive(false);
  // The spell layers show only on a magic die.
  die->magicRenderer->gameObject().setActive(false);
  die->magicGlowRenderer->gameObject().setActive(false);
  die->critGlowRenderer->transform().localScale = {0.75f, 0.75f, 1};

  // A low puff for landing: angle 90 sends it upwards and the wide spread flattens it. Start and
  // end colour differ only in alpha, so the puff fades without changing hue.
  auto* impact = emitter(e, "ImpactParticles", anims, "ui/soft_particle", 30);
  impact->lifetime = 0.35f;
  impact->lifetimeJitter = 0.1f;
  impact->speedMin = 0.3f;
  impact->speedMax = 0.8f;
  impact->angle = 90;
  impact->spread = 150;
  impact->area = {0.3f, 0.04f};
  impact->gravity = {0, -1.5f};
  impact->startSize = 0.09f;
  impact->endSize = 0.03f;
  impact->startColor = {255, 248, 230, 200};
  impact->endColor = {255, 248, 230, 0};
  impact->transform().localPosition = {0, -0.17f, 0};

  auto* shards = emitter(e, "ExplodeParticles", anims, "dice/shard", 30);
  shards->lifetime = 0.6f;
  shards->speedMin = 0.9f;
  shards->speedMax = 2.2f;
  shards->spread = 360;
  shards->gravity = {0, -4.5f};
  shards->startSize = 0.12f;
  shards->endSize = 0.05f;
  shards->spin = 540;
  // Shards match the side that lost the die: blue for the hero, red for the enemy, each fading to
  // a darker shade at alpha 0.
  shards->startColor = hero ? tw::Color{150, 185, 255, 255} : tw::Color{255, 140, 150, 255};
  shards->endColor = hero ? tw::Color{90, 120, 220, 0} : tw::Color{200, 60, 80, 0};

  auto* sparks = emitter(e, "CritParticles", anims, "dice/spark", 31);
  sparks->additive = true;
  sparks->lifetime = 0.6f;
  sparks->speedMin = 0.6f;
  sparks->speedMax = 1.5f;
  sparks->spread = 360;
  sparks->startSize = 0.1f;
  sparks->endSize = 0.0f;
  sparks->spin = 300;
  sparks->startColor = {255, 230, 120, 255};
  sparks->endColor = {255, 120, 40, 0};

  calls->dieNums.reserve(20);
  // Face n sits at index n - 1, so "dice/num_7" is element 6. Code that picks a number must
  // subtract one.
  for (int n = 1; n <= 20; ++n) calls->dieNums.push_back("dice/num_" + std::to_string(n));
  calls->dieNumber = die->numberRenderer;
  calls->magicColorRender = die->magicRenderer;
  calls->magicGlowRender = die->magicGlowRenderer;
  calls->impactParticles = impact;
  calls->explodeParticles = shards;
  calls->critParticles = sparks;
  // The clips are added once the component holds its emitters and renderers. The last argument
  // tells the sides apart by a name and by a sign, 1 for the hero and -1 for the enemy.
  addDiceClips(*animator, *calls, {hero ? "plain" : "enemy", hero ? 1.0f : -1.0f});
  die->myAnimator = animator;
  die->myDieAnimations = calls;
  return root;
}

// ---- effects

// A ring that bursts outward with a few sparks, where a spell icon was.
tw::GameObject* barPop(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "BarPop(Clone)", {}, parent);
  o->addComponent<EffectHelper>();
  auto* pop = o->addComponent<BarPopAnimation>();
  auto* ring = build::object(e, "Ring", {}, o);
  build::sprite(ring, "dice/pop_ring", "Popup", 40, {255, 246, 200, 255})->additive = true;
  auto* sparks = emitter(e, "PopParticles", o, "dice/spark", 41);
  // Replaces the "Effects" layer set by the helper; the sparks must share the ring's layer for
  // their order 41 to put them above its 40.
  sparks->sortingLayer = "Popup";
  sparks->additive = true;
  sparks->lifetime = 0.45f;
  sparks->speedMin = 0.5f;
  sparks->speedMax = 1.2f;
  sparks->spread = 360;
  sparks->startSize = 0.08f;
  sparks->endSize = 0;
  sparks->startColor = {255, 240, 170, 255};
  sparks->endColor = {255, 200, 90, 0};
  pop->popParticles = sparks;
  auto* a = o->addComponent<tw::Animator>();
  tw::AnimClip c{"pop", 0.4f, false, {}, {}};
  c.tracks.push_back({"Ring", tw::AnimProperty::ScaleX, {{0, 0.3f}, {0.3f, 1.3f}}, {}, false});
  c.tracks.push_back({"Ring", tw::AnimProperty::ScaleY, {{0, 0.3f}, {0.3f, 1.3f}}, {}, false});
  // The ring stays opaque for the first 0.1 s and is gone by 0.35 s, just after it reaches full
  // size at 0.3 s and before the clip ends at 0.4 s.
  c.tracks.push_back({"Ring", tw::AnimProperty::TintA, {{0, 1}, {0.1f, 1}, {0.35f, 0}}, {}, false});
  // The raw pointer is sound because the component and the Animator that holds this clip sit on
  // the same object.
  c.events.push_back({0, [pop] { pop->EmitPopParticles(10); }});
  a->addClip(std::move(c));
  return o;
}

// Shards of a broken die thrown up and away from the striker.
tw::GameObject* dieBreakParticles(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "DieBreakParticles(Clone)", {}, parent);
  o->addComponent<EffectHelper>();
  auto* fx = o->addComponent<DiceImpactAnimation>();
  auto* shards = emitter(e, "Shards", o, "dice/shard", 32);
  shards->lifetime = 0.8f;
  shards->lifetimeJitter = 0.25f;
  shards->speedMin = 1.2f;
  shards->speedMax = 2.6f;
  // Angles count from the right towards up, so 55 points up and to the right; gravity then pulls
  // the shards back down.
  shards->angle = 55;
  shards->spread = 90;
  shards->area = {0.2f, 0.1f};
  shards->gravity = {0, -6};
  shards->startSize = 0.1f;
  shards->endSize = 0.05f;
  shards->spin = 600;
  shards->startColor = {235, 238, 255, 255};
  shards->endColor = {160, 170, 220, 0};
  shards->transform().localPosition = {0, 0.3f, 0};
  fx->explodeParticles = shards;
  auto* a = o->addComponent<tw::Animator>();
  // The clip has no tracks and serves only to fire the burst at time 0. The shards live about 0.8
  // s, far longer than the clip's 0.1 s.
  tw::AnimClip c{"break", 0.1f, false, {}, {}};
  c.events.push_back({0, [fx] { fx->EmitExplodeParticles(22); }});
  a->addClip(std::move(c));
  return o;
}

}  // namespace

void diceSpellIcons(DiceSpellIcons& icons) {
  spellIcons(icons);
}

// The strings are the keys by which templates are asked for, so they must match their callers
// exactly.
void registerDiceTemplates(tw::Engine& engine) {
  auto& t = engine.templates();
  t.add("DieSlot", dieSlot);
  t.add("BasicDie", basicDie);
  // thrownDie takes two arguments more than a template builder, so a small lambda fixes the name
  // and the side.
  t.add("DieHolder",
        [](tw::Engine& e, tw::GameObject* p) { return thrownDie(e, p, "DieHolder", true); });
  t.add("EnemyDieHolder",
        [](tw::Engine& e, tw::GameObject* p) { return thrownDie(e, p, "EnemyDieHolder", false); });
  t.add("Prefabs/Effects/BarPop", barPop);
  t.add("Prefabs/Effects/DieBreakParticles", dieBreakParticles);
}
