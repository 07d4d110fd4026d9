// How fast the game's time runs against real time, a player's setting. The engine scales each
// frame's time step by it in one place, so every timed thing (tweens, scheduled calls,
// sequences, animations, particles) keeps its proportions; sound is never resampled.
#pragma once

#include <string>

namespace tw {

class Preferences;

namespace gameSpeed {

// Preference (int): the speed in percent of real time, 100, 150 or 200; missing reads 100.
inline constexpr const char* kKey = "gameSpeed";
inline constexpr int kNormal = 100;

// Whether percent is one of the speeds offered.
bool offered(int percent);
// The speed after percent, wrapping from the fastest back to 100.
int next(int percent);
// The button's caption for a speed: "Speed 1×", "Speed 1.5×", "Speed 2×".
std::string caption(int percent);

}  // namespace gameSpeed
}  // namespace tw
