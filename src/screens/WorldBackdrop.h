// The sky behind the map: gradient halves, lit and plain backgrounds, near and far cloud and
// island layers, and the colour grader that tints them all.
#pragma once

namespace tw {
class Engine;
class GameObject;
}  // namespace tw
class GameLoop;

// Builds the backdrop under mapObject and registers the island and cloud templates it uses.
// The map creates the islands when it prepares a level (IslandGenerator.CreateIslands).
void buildWorldBackdrop(tw::Engine& e, tw::GameObject* mapObject, GameLoop* game);
