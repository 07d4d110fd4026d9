// The animations of the cutscene screen's three scenes, built in code: the game intro's
// exchange (its lines are data here), the level intro's vignettes and the ending. The clips
// address the scenes' parts by the names CutscenesScreen.cpp gives them and call the scenes'
// components at their key frames.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace tw {
class Animator;
class GameObject;
}  // namespace tw
class CutsceneAnimation;
class CutsceneCustomizer;
class CutsceneIntro;

// Who says a line of the game intro, and the line ("\n" as two characters breaks it).
struct IntroLine {
  bool enemy;
  std::string text;
};
const std::vector<IntroLine>& introLines();

// The game intro's parts: "Mage", "Enemy" (holders of the two figures).
void addIntroClips(tw::Animator& anim, CutsceneIntro& intro);

// Where the level intro's pieces stand, in the level intro's own space.
namespace cutscene {
inline constexpr float kLandY = -0.42f;  // the continent's rest height
inline constexpr float kLandBelow = -2.9f;
inline constexpr float kBannerY = 1.22f;
// The level nodes and the boss node on the continent, in the continent's space.
inline constexpr tw::Vec2 kNodes[4] = {
    {-1.32f, 0.18f}, {-0.56f, 0.38f}, {0.2f, 0.22f}, {1.08f, 0.44f}};
}  // namespace cutscene

// The level intro's vignettes: "Vignette_Intro" (a world entered), "Vignette_LevelTrans1" to
// "Vignette_LevelTrans3" (levels 2 to 4 reached), "Vignette_Win" (then playNextWorld and
// "Vignette_Start"), "Vignette_GameOver". Parts: "Far", "Land" (with "Path/Node1".."Node3",
// their "Glow", "BossNode", "Hero"), "Banner", "WinText", "GameOver" (with "Hat", "Sign"),
// and the four emitters.
void addLevelIntroClips(tw::Animator& anim, CutsceneCustomizer& level, CutsceneAnimation& fx);

// The ending: "Banner", "Subtitle", "Mage"; it shows `tap` (the prompt) after a second and
// then celebrates in a loop with fireworks from `fx`.
void addEndingClips(tw::Animator& anim, tw::GameObject* tap, CutsceneAnimation& fx,
                    tw::Animator* mageAnim);
