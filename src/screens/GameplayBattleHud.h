// The battle's HUD, built under the battle controller's object (see GameplayBattleHud.cpp).
#pragma once

namespace tw {
class Engine;
class GameObject;
}  // namespace tw
class BattleBarManager;
class BossSpeechBehavior;
class HealthBarBehavior;

struct BattleHud {
  tw::GameObject* root = nullptr;
  HealthBarBehavior* playerHealthBar = nullptr;
  HealthBarBehavior* enemyHealthBar = nullptr;
  BossSpeechBehavior* bossSpeech = nullptr;
  // The spell-die chances' tab; the battle layer hangs it on the dice tray's rim.
  tw::GameObject* spellChances = nullptr;
};
// Builds the HUD and sets the controller's display references (bars, labels, bubbles, the
// tip lines).
BattleHud buildBattleHud(tw::Engine& e, BattleBarManager& battle);
// The boss card (hidden until ShowBoss) with the eight bosses' records, under parent; the
// battle and the level intro between levels show it.
BossSpeechBehavior* buildBossCard(tw::Engine& e, tw::GameObject* parent);
// Draws `widget` only while the fight goes on (see BattleWidgetGate); a `keepForRewards`
// widget stays until the reward is paid.
void gateToFight(tw::GameObject* widget, BattleBarManager& battle, bool keepForRewards);
