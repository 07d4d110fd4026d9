// The battle's HUD, under the battle controller's object so that it shows only in a fight:
// both health bars with the attack plaques under them (top corners), the luck meter under the
// hero's plaque, the spell-die chances (for the dice tray's rim), the roll totals and their "vs"
// between the fighters, the tip bubbles with their tap areas and the boss card.
#include "screens/GameplayBattleHud.h"

#include <string>

#include "battle/BattleBarManager.h"
#include "battle/BattleHudState.h"
#include "battle/BattleWidgetGate.h"
#include "battle/BossSpeechBehavior.h"
#include "battle/HealthBarBehavior.h"
#include "battle/LuckMeterLogic.h"
#include "battle/NarrowScreenPlace.h"
#include "battle/PlayerThoughtBubble.h"
#include "battle/SpellChanceRow.h"
#include "platform/Graphics.h"
#include "platform/ScreenAnchor.h"
#include "presentation/ButtonEffects.h"
#include "screens/Build.h"
#include "screens/DiceTemplates.h"
#include "story/DialogData.h"

namespace {

constexpr tw::Color kNavy{27, 35, 64, 255};
constexpr float kBarScale = 0.64f;
constexpr float kRollTextUnit = 0.13f;
// The bar art: 2 x 0.3 units, the fill 1.86 x 0.18 inside it.
constexpr float kFillHalfWidth = 0.93f;
const tw::Vec3 kHidden{-6, 5, 0};

tw::GameObject* anchored(tw::Engine& e, const std::string& name, tw::GameObject* parent,
                         tw::Vec2 anchor, tw::Vec2 inset) {
  auto* o = build::object(e, name, {}, parent);
  o->addComponent<tw::ScreenAnchor>(anchor, inset);
  return o;
}

// A tap area that asks for the next tip of its kind.
void tipArea(tw::GameObject* o, const char* kind, tw::Vec2 size, tw::Vec2 offset,
             BattleBarManager& battle) {
  o->addComponent<tw::BoxCollider>(size, offset);
  auto* tip = o->addComponent<PlayerThoughtBubble>();
  tip->colliderType = kind;
  tip->_BattleBarManager = &battle;
}

// side -1: the hero's bar, drained towards its heart on the left; +1: the enemy's, drained
// towards its skull on the right.
HealthBarBehavior* healthBar(tw::Engine& e, tw::GameObject* parent, const std::string& name,
                             float side, tw::Color fillColor) {
  const tw::Vec2 anchor{side, 1};
  auto* root = anchored(e, name, parent, anchor, {0.78f, 0.3f});
  root->transform().localScale = {kBarScale, kBarScale, 1};
  auto* bar = root->addComponent<HealthBarBehavior>();
  build::sprite(build::object(e, "Trough", {}, root), "battle/hp_trough", "UI", 20);
  const tw::Vec2 pivot{side < 0 ? 0.0f : 1.0f, 0.5f};
  auto* back = build::object(e, "TempFill", {side * kFillHalfWidth, 0, 0}, root);
  build::sprite(back, "battle/hp_fill", "UI", 21, {255, 238, 160, 255})->pivot = pivot;
  auto* front = build::object(e, "Fill", {side * kFillHalfWidth, 0, 0}, root);
  build::sprite(front, "battle/hp_fill", "UI", 22, fillColor)->pivot = pivot;
  build::sprite(build::object(e, "Frame", {}, root), "battle/hp_frame", "UI", 23);
  build::sprite(build::object(e, "Cap", {side * 1.0f, 0.02f, 0}, root),
                side < 0 ? "battle/hp_heart" : "battle/hp_skull", "UI", 24);
  auto* text = build::object(e, "Text", {0, 0.005f, 0}, root);
  bar->myText = build::label(text, "0 / 0", 0.16f, "UI", 25, {255, 255, 255, 255}, 0.18f);
  bar->fill = front;
  bar->tempFill = back;
  return bar;
}

// A dark plaque with a sword and the attack power.
tw::TextLabel* powerPlaque(tw::Engine& e, tw::GameObject* parent, const std::string& name,
                           float side) {
  auto* root = anchored(e, name, parent, {side, 1}, {0.62f, 0.64f});
  build::sprite(root, "battle/stat_plaque", "UI", 20)->size = {1.0f, 0.26f};
  build::sprite(build::object(e, "Sword", {-0.36f, 0.01f, 0}, root), "battle/icon_sword", "UI", 21)
      ->size = {0.3f, 0.3f};
  auto* text = build::object(e, "Power", {0.08f, 0.005f, 0}, root);
  return build::label(text, "0", 0.15f, "UI", 22, {255, 255, 255, 255}, 0.16f);
}

// The luck meter under the hero's attack plaque: a clover and six pips, one lit for each
// sixth of the super attack's charge; a tap casts the super attack.
void luckMeter(tw::Engine& e, tw::GameObject* parent, BattleBarManager& battle) {
  auto* root = anchored(e, "LuckMeter", parent, {-1, 1}, {0.62f, 0.92f});
  build::sprite(root, "hand/luck_plaque", "UI", 20)->size = {0.86f, 0.22f};
  build::sprite(build::object(e, "Clover", {-0.32f, 0, 0}, root), "hand/luck_clover", "UI", 21)
      ->size = {0.24f, 0.24f};
  auto* logic = root->addComponent<LuckMeterLogic>();
  tw::Ref<tw::SpriteRenderer>* const pips[] = {&logic->meter0, &logic->meter1, &logic->meter2,
                                               &logic->meter3, &logic->meter4, &logic->meter5};
  for (int i = 0; i < 6; ++i) {
    auto* pip =
        build::object(e, "Pip" + std::to_string(i), {-0.15f + 0.094f * float(i), 0, 0}, root);
    build::sprite(pip, "hand/luck_socket", "UI", 21)->size = {0.13f, 0.13f};
    auto* lit = build::sprite(build::object(e, "Lit", {}, pip), "hand/luck_pip", "UI", 22);
    lit->size = {0.13f, 0.13f};
    lit->color.a = 0;
    *pips[i] = lit;
  }
  root->addComponent<tw::BoxCollider>(tw::Vec2{0.86f, 0.26f});
  logic->_BattleBarManger = &battle;
  logic->_ButtonEffects = root->addComponent<ButtonEffects>();
}

// The spell-die chances on a tab for the dice tray's rim: a row of the spells a drawn die can
// take, each icon with its chance. The battle's chances label is kept, undrawn, for the state.
tw::GameObject* spellChances(tw::Engine& e, tw::GameObject* parent, BattleBarManager& battle) {
  auto* root = build::object(e, "SpellChances", {}, parent);
  auto* row = root->addComponent<SpellChanceRow>();
  row->battle = &battle;
  auto* tab = build::object(e, "SpellChanceTab", {}, root);
  row->tab = build::sprite(tab, "battle/spell_tab", "UI", 18);
  row->tab->size = {2.3f, 0.3f};
  tab->setActive(false);
  diceSpellIcons(row->icons);
  row->buffIcon = row->icons.spellIconArmor;
  row->spacing = 0.44f;
  for (int i = 0; i < SpellChanceRow::kChances; ++i) {
    auto* entry = build::object(e, "Chance " + std::to_string(i + 1), {}, root);
    auto* icon = build::object(e, "Icon", {-0.1f, 0.01f, 0}, entry);
    build::sprite(icon, "", "UI", 19)->size = {0.24f, 0.24f};
    auto* number = build::object(e, "Number", {0.04f, 0.005f, 0}, entry);
    tw::TextLabel* l = build::label(number, "", 0.12f, "UI", 20, {255, 244, 214, 255}, 0.14f);
    l->align = tw::TextAlign::Left;
    row->entries[std::size_t(i)] = {entry, icon->getComponent<tw::SpriteRenderer>(), l};
    entry->setActive(false);
  }
  auto* text = build::object(e, "Text", {}, root);
  battle.buffsText = build::label(text, "", 0.072f, "UI", 20, {255, 244, 214, 255}, 0.14f);
  text->setActive(false);
  return root;
}

// A bubble waiting out of view; its art stands beside the bubble's origin, so the spot the
// battle moves it to is the bubble's tail end.
tw::TextLabel* bubble(tw::Engine& e, tw::GameObject* parent, const std::string& name,
                      const char* art, tw::Vec3 artAt, bool flip, const std::string& text) {
  auto* root = build::object(e, name, kHidden, parent);
  auto* art_ = build::object(e, "Bubble", artAt, root);
  auto* s = build::sprite(art_, art, "Popup", 30);
  s->size = {1.5f, 0.65f};
  s->flipX = flip;
  auto* label = build::object(e, "Text", {artAt.x, artAt.y + 0.04f, 0}, root);
  auto* l = build::label(label, text, 0.1f, "Popup", 31, kNavy, 0);
  l->maxWidth = 1.2f;
  return l;
}

}  // namespace

BossSpeechBehavior* buildBossCard(tw::Engine& e, tw::GameObject* parent) {
  auto* root = build::object(e, "bossSpeech", {}, parent);
  auto* dim = build::object(e, "Dim", {}, root);
  build::sprite(dim, "battle/dim", "Overlay", 0, {255, 255, 255, 150})->size = {9, 4};
  auto* card = build::object(e, "Card", {-0.85f, 0.15f, 0}, root);
  build::sprite(card, "battle/boss_card", "Overlay", 1)->size = {2.6f, 1.43f};
  auto* boss = root->addComponent<BossSpeechBehavior>();
  boss->bossNameText =
      build::label(build::object(e, "Name", {0, 0.47f, 0}, card), "", 0.17f, "Overlay", 2);
  boss->bossTitleText = build::label(build::object(e, "Title", {0, 0.16f, 0}, card), "", 0.1f,
                                     "Overlay", 2, {124, 20, 36, 255}, 0);
  auto* speech = build::label(build::object(e, "Speech", {0, -0.2f, 0}, card), "", 0.1f, "Overlay",
                              2, kNavy, 0);
  speech->maxWidth = 2.3f;
  boss->bossSpeechText = speech;
  boss->figureScale = 1.35f;
  boss->figureLayer = "Overlay";
  // Type, figure, name, title, and what it says before the fights of levels 1, 2 and 3.
  const std::string p = "Prefabs/Enemies/";
  boss->bosses = {{
      {"Ogre", p + "Ogre/OgreBoss", "GRUMBLEGUT", "King of the Sky Meadows",
       "Little wizard, big mistake.", "You again? My belly is still rumbling.",
       "This time I sit on your dice!"},
      {"Zombie", p + "Zombie/ZombieBoss", "MOULDERWICK", "Lord of the Haunted Marsh",
       "Braaains... and dice.", "Your luck smells as stale as I do.",
       "Stay a while. Stay forever."},
      {"Knight", p + "Knight/KnightBoss", "SIR RATTLECASE", "Warden of the Grasslands",
       "Halt! None roll past me.", "My armour has never been dented.",
       "Kneel, and I may let you keep one die."},
      {"Skeleton", p + "Skeleton/SkeletonBoss", "BONEWHISTLE", "Captain of the Snowfields",
       "I have a bone to pick with you.", "Cold dice, colder heart.",
       "You will rattle like me soon."},
      {"Golem", p + "Golem/GolemBoss", "MAGMAROCK", "Heart of the Volcano", "Rock beats dice.",
       "I was here before your dice were carved.", "Crumble, tiny mage."},
      {"Ent", p + "Ent/EntBoss", "OLD BARKSPINE", "Keeper of the Autumn Forest",
       "Hrrm. You tread on my roots.", "Leaves fall. So will you.",
       "A thousand years of patience ends today."},
      {"Snakeman", p + "Snakeman/SnakemanBoss", "SSSALAZEL", "Sultan of the Desert",
       "Sssuch shiny dice you carry.", "The sand swallows the unlucky.",
       "Roll, little mage. I am alwaysss faster."},
      {"Beholder", p + "Beholder/BeholderBoss", "THE ALL-SEEING", "Eye of the Crystal Caves",
       "I have seen every roll you will make.", "Your next number? I know it already.",
       "Look into my eye and lose."},
  }};
  root->setActive(false);
  return boss;
}

void gateToFight(tw::GameObject* widget, BattleBarManager& battle, bool keepForRewards) {
  if (!widget) return;
  auto* gate = widget->addComponent<BattleWidgetGate>();
  gate->battle = &battle;
  gate->keepForRewards = keepForRewards;
}

BattleHud buildBattleHud(tw::Engine& e, BattleBarManager& battle) {
  BattleHud hud;
  auto* root = build::object(e, "BattleHud", {}, &battle.gameObject());
  hud.root = root;
  auto* state = root->addComponent<BattleHudState>();
  state->battle = &battle;

  // The health bars and the attack plaques under them.
  hud.playerHealthBar = healthBar(e, root, "HealthBar", -1, {118, 224, 92, 255});
  hud.enemyHealthBar = healthBar(e, root, "EnemyHealthBar", 1, {240, 78, 72, 255});
  battle.playerHealthBar = hud.playerHealthBar;
  battle.enemyHealthBar = hud.enemyHealthBar;
  tipArea(&hud.playerHealthBar->gameObject(), "playerhpbar", {2.2f, 0.5f}, {}, battle);
  tipArea(&hud.enemyHealthBar->gameObject(), "enemyhpbar", {2.2f, 0.5f}, {}, battle);
  battle.playerPowerText = powerPlaque(e, root, "PlayerPower", -1);
  battle.enemyPowerText = powerPlaque(e, root, "EnemyPower", 1);
  tipArea(battle.playerPowerText->gameObject().transform().parent(), "playerad", {1.0f, 0.3f}, {},
          battle);
  tipArea(battle.enemyPowerText->gameObject().transform().parent(), "enemyad", {1.0f, 0.3f}, {},
          battle);
  // Beside its power plaque; on a narrow screen under it, where the raised roll totals would
  // meet it.
  auto* info = anchored(e, "EnemyInfo", root, {1, 1}, {1.2f, 0.64f});
  auto* infoPlace = info->addComponent<NarrowScreenPlace>();
  infoPlace->wideInset = {1.2f, 0.64f};
  infoPlace->narrowInset = {0.13f, 0.97f};
  auto* infoText = build::label(info, "", 0.14f, "UI", 22, {255, 255, 255, 255}, 0.16f);
  infoText->align = tw::TextAlign::Right;
  infoText->fitSize = {0, 0.26f};  // large text grows no taller, clear of the roll totals
  battle.enemyInfoText = infoText;
  luckMeter(e, root, battle);
  hud.spellChances = spellChances(e, root, battle);

  // The roll totals between the fighters; their sizes are set by the battle in the labels'
  // own scale (1.2 to 1.6), drawn at kRollTextUnit world units per size unit.
  auto* rolls = build::object(e, "RollTexts", {0, 0.56f, 0}, root);
  // On a narrow screen the quest scroll's end reaches under the hero's total: the row rises.
  auto* rollsPlace = rolls->addComponent<NarrowScreenPlace>();
  rollsPlace->widePosition = {0, 0.56f, 0};
  rollsPlace->narrowPosition = {0, 0.7f, 0};
  // The medallion shows only while it has its "vs".
  auto* vs = build::object(e, "Vs", {}, rolls);
  build::sprite(vs, "battle/vs_medallion", "UI", 10)->size = {0.36f, 0.36f};
  battle.rollText = build::label(vs, "", 0.13f, "UI", 11);
  vs->setActive(false);
  for (float side : {-1.0f, 1.0f}) {
    auto* o = build::object(e, side < 0 ? "PlayerRoll" : "EnemyRoll", {side * 0.62f, 0, 0}, rolls);
    o->transform().localScale = {kRollTextUnit, kRollTextUnit, 1};
    auto* l = build::label(o, "", battle.minTextSize, "UI", 12,
                           side < 0 ? tw::Color{190, 236, 255, 255} : tw::Color{255, 206, 190, 255},
                           0.16f);
    (side < 0 ? battle.playerRollText : battle.enemyRollText) = l;
  }

  // The tip bubbles and the tap areas on the fighters.
  battle.playerDialogText =
      bubble(e, root, "PlayerDialog", "battle/bubble_hero", {0.78f, 0.36f, 0}, true, "");
  battle.playerDialog = battle.playerDialogText->gameObject().transform().parent();
  bubble(e, root, "EnemyDialog", "battle/bubble_enemy", {-0.78f, 0.22f, 0}, true,
         "Grrr... stop poking me and roll!");
  battle.enemyDialog = root->findChild("EnemyDialog");
  tipArea(build::object(e, "PlayerTapArea", battle.playerActorPosition, root), "player",
          {0.7f, 1.0f}, {0, 0.45f}, battle);
  tipArea(build::object(e, "EnemyTapArea", battle.enemyActorPosition, root), "enemy", {0.8f, 1.0f},
          {0, 0.45f}, battle);
  auto* dialog = root->addComponent<DialogData>();
  battle.dialogData = dialog;

  // What belongs to the fight's rounds goes as the enemy falls; the hero's health and power
  // stay for the reward tokens that fly to them.
  for (const char* name : {"EnemyHealthBar", "EnemyPower", "EnemyInfo", "LuckMeter", "RollTexts"})
    gateToFight(root->findChild(name), battle, false);
  for (const char* name : {"HealthBar", "PlayerPower"})
    gateToFight(root->findChild(name), battle, true);

  hud.bossSpeech = buildBossCard(e, root);
  state->bossSpeech = hud.bossSpeech;
  return hud;
}
