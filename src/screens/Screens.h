// Assembly of the game's screens and object templates.
#pragma once

namespace tw {
class Engine;
class GameObject;
}  // namespace tw

// Every screen starts with this camera (half-height 1.6, at z -10).
tw::GameObject* addCamera(tw::Engine& engine);

void buildStartScreen(tw::Engine& engine);
void buildSplashScreen(tw::Engine& engine);
void buildTitleScreen(tw::Engine& engine);
void buildCutscenesScreen(tw::Engine& engine);
void buildGameplayScreen(tw::Engine& engine);
// The dice games, opened from the pause menu.
void buildDicePickScreen(tw::Engine& engine);
void buildHighRollScreen(tw::Engine& engine);

// Registers the game's screens and templates.
void registerGame(tw::Engine& engine);
void registerTemplates(tw::Engine& engine);
void registerNodeTemplate(tw::Engine& engine);
