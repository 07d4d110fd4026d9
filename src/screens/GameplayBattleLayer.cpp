// The battle layer: the battle controller with its tuning, the fighters' templates, its HUD,
// the dice bar that anchors the hand and the super-attack meter.
#include "battle/BattleBarManager.h"
#include "battle/CharacterData.h"
#include "battle/EnemySpellIconBehavior.h"
#include "battle/EnemySpellRoller.h"
#include "battle/HealthBarBehavior.h"
#include "battle/LimitMeterLogic.h"
#include "battle/ProcMasterScript.h"
#include "platform/ScreenAnchor.h"
#include "presentation/ButtonEffects.h"
#include "screens/BattlefieldBackdrop.h"
#include "screens/Build.h"
#include "screens/DiceTemplates.h"
#include "screens/GameplayBattleHud.h"
#include "screens/GameplayLayers.h"
#include "screens/MagicTemplates.h"

namespace {

void fillCharacterData(CharacterData& c) {
  c.mage = "Prefabs/Characters/Mage";
  auto tiers = [](const char* type, std::string& normal, std::string& elite, std::string& boss) {
    const std::string base = std::string("Prefabs/Enemies/") + type + "/" + type;
    normal = base;
    elite = base + "2";
    boss = base + "Boss";
  };
  tiers("Ogre", c.ogre, c.ogreElite, c.ogreBoss);
  tiers("Skeleton", c.skeleton, c.skeletonElite, c.skeletonBoss);
  tiers("Zombie", c.ghoul, c.ghoulElite, c.ghoulBoss);
  tiers("Golem", c.rockMan, c.rockManElite, c.rockManBoss);
  tiers("Knight", c.armor, c.armorElite, c.armorBoss);
  tiers("Ent", c.treeMan, c.treeManElite, c.treeManBoss);
  tiers("Snakeman", c.snake, c.snakeElite, c.snakeBoss);
  tiers("Beholder", c.gazer, c.gazerElite, c.gazerBoss);
}

// The hand's tray along the bottom edge, between the super-attack meter and the draw button;
// on narrow screens it shrinks to stay clear of both. The slots and their dice, and the
// spell-die chances' tab on its rim, are its children and are shown and hidden with it (tag
// "DiceBarUI"); it stands apart from the
// controller's object, which shrinks to nothing between fights.
tw::GameObject* diceBar(tw::Engine& e) {
  auto* bar = build::object(e, "diceBar", {-0.3f, -1.24f, 0});
  bar->tag = "DiceBarUI";
  build::sprite(build::object(e, "Tray", {0, 0, 0}, bar), "hand/dice_tray", "Battle", 40);
  auto* anchor = bar->addComponent<tw::ScreenAnchor>(tw::Vec2{0, -1}, tw::Vec2{0, 0.36f});
  anchor->fitWidth = 3.0f;             // the tray's art
  anchor->fitInsets = {0.66f, 0.74f};  // the meter's and the draw button's columns
  return bar;
}

// The super-attack meter in the bottom-left corner: fills upwards, glows when full. It rides
// with the dice bar.
tw::GameObject* limitMeter(tw::Engine& e, tw::GameObject* parent, BattleBarManager& battle) {
  auto* meter = build::object(e, "LimitMeter", {-1.8f, -1.2f, 0}, parent);
  meter->addComponent<tw::ScreenAnchor>(tw::Vec2{-1, -1}, tw::Vec2{0.36f, 0.49f});
  auto* glow = build::object(e, "Glow", {0, 0, 0}, meter);
  build::sprite(glow, "hand/meter_glow", "UI", 9);
  build::sprite(build::object(e, "Back", {}, meter), "hand/meter_back", "UI", 10);
  // The fill's pivot is its bottom edge, so a vertical scale raises it from there.
  auto* fill = build::object(e, "Fill", {0, -0.28f, 0}, meter);
  build::sprite(build::object(e, "Bar", {0, 0.28f, 0}, fill), "hand/meter_fill", "UI", 11);
  build::sprite(build::object(e, "Frame", {}, meter), "hand/meter_frame", "UI", 12);
  build::sprite(build::object(e, "Star", {0, 0.02f, 0}, meter), "hand/star", "UI", 13);
  build::label(build::object(e, "Label", {0, -0.42f, 0}, meter), "SUPER", 0.1f, "UI", 14);
  meter->addComponent<tw::BoxCollider>(tw::Vec2{0.5f, 0.8f});
  auto* logic = meter->addComponent<LimitMeterLogic>();
  logic->battleBarManager = &battle;
  logic->buttonEffects = meter->addComponent<ButtonEffects>();
  logic->fill = fill;
  logic->glow = glow;
  fill->transform().localScale = {1, 0, 1};
  glow->transform().localScale = {1, 0, 1};
  return meter;
}

// A spell symbol that rides on a rolled die; hidden on the battle bar until then.
EnemySpellIconBehavior* spellIcon(tw::Engine& e, tw::GameObject* bar, const std::string& name) {
  auto* o = build::object(e, name, {}, bar);
  auto* icon = o->addComponent<EnemySpellIconBehavior>();
  icon->spellIcon = build::sprite(o, "", "Effects", 0);
  icon->spellIcon->size = {0.22f, 0.22f};
  diceSpellIcons(icon->icons);
  return icon;
}

}  // namespace

BattleLayer buildBattleLayer(tw::Engine& e) {
  BattleLayer battle;
  battle.root = build::object(e, "BattleBar");
  BattleBarManager* b = battle.script = battle.root->addComponent<BattleBarManager>();
  // Tuning of the draw: a d20 grows 5 % likelier and a d10 8 % with every die of another
  // size; one die in five that misses both is a d8.
  b->pseudoD20Constant = 0.05f;
  b->pseudoD10Constant = 0.08f;
  b->d8Chance = 20;
  b->spaceBetweenDieInHand = 0.46f;
  b->superAttackArt = superAttackArt();
  auto* chars = build::object(e, "CharacterData", {}, battle.root)->addComponent<CharacterData>();
  fillCharacterData(*chars);
  b->characterDataScript = chars;
  buildBattlefield(e, battle.root, b);
  BattleHud hud = buildBattleHud(e, *b);
  battle.healthBar = hud.playerHealthBar;
  battle.diceBar = diceBar(e);
  hud.spellChances->transform().setParent(battle.diceBar);
  hud.spellChances->transform().localPosition = {0, 0.41f, 0};
  b->diceBar = battle.diceBar;
  gateToFight(battle.diceBar, *b, false);
  b->limitMeter = limitMeter(e, battle.diceBar, *b);
  b->playerSpellIcon1 = spellIcon(e, battle.root, "playerSpellIcon1");
  b->playerSpellIcon2 = spellIcon(e, battle.root, "playerSpellIcon2");
  b->enemySpellIcon1 = spellIcon(e, battle.root, "enemySpellIcon1");
  b->enemySpellIcon2 = spellIcon(e, battle.root, "enemySpellIcon2");
  auto* roller =
      build::object(e, "EnemySpellRoller", {}, battle.root)->addComponent<EnemySpellRoller>();
  roller->battleBarScript = b;
  roller->allowTwoSpells = true;
  b->enemySpellRollerScript = roller;
  // The round's quest on a scroll under the hero's luck meter, clear of the roll totals and
  // the hero's hood. The battle shows the scroll with its label only while a quest is up.
  auto* quest = build::object(e, "QuestLabel", {-2.3f, 0.3f, 0}, battle.root);
  quest->addComponent<tw::ScreenAnchor>(tw::Vec2{-1, 1}, tw::Vec2{0.95f, 1.25f});
  auto* scroll = build::object(e, "QuestScroll", {}, quest);
  build::sprite(scroll, "battle/quest_plaque", "UI", 21)->size = {1.5f, 0.4f};
  b->questText = build::label(scroll, "", 0.086f, "UI", 22, {255, 255, 255, 255}, 0.18f);
  b->questText->fitSize = {1.44f, 0.42f};  // on the scroll in either text size
  scroll->setActive(false);
  gateToFight(quest, *b, false);
  // Equipment procs; their callouts rise over the hero.
  auto* procs = build::object(e, "ProcMaster")->addComponent<ProcMasterScript>();
  procs->battle = b;
  return battle;
}
