// How large the game's text is drawn, a player's setting: normal, or large (every label 1.25
// times its size). The engine reads it every frame and hands it to the drawing through
// Assets::textZoom, so it applies at once on every screen.
#pragma once

namespace tw::textSize {

// Preference (int): 0 or missing for normal text, 1 for large.
inline constexpr const char* kKey = "textSize";
inline constexpr float kLargeZoom = 1.25f;

// The zoom of a stored setting: any value but 1 draws normal text.
inline float zoomFor(int stored) {
  return stored == 1 ? kLargeZoom : 1.0f;
}

}  // namespace tw::textSize
