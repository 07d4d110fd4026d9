#include "story/TutorialSteps.h"

namespace {

using S = TutorialShow;
constexpr int kAny = TutorialStepLook::kAnyStep;

// Where the box stands, in the overlay's frame (the middle of the screen): in a fight above the
// roll totals, on the map above the row of nodes and below the level's caption, so that it
// never hides what a step points at.
constexpr tw::Vec2 kBattleBox{0, 1.2f};
constexpr tw::Vec2 kMapBox{0, 0.8f};
// Over the chest panel's title and the chests' lids, clear of their prizes and the roll bar.
constexpr tw::Vec2 kGambleBox{0, 1.2f};

// The hand points down at its target; the circles ring it. Targets are the names one taps
// ("Node 2", "DieSlot 5", "gambleRightBTN") or the label a circle rings ("EnemyRoll").
// clang-format off
const TutorialStepLook kSteps[] = {
    {"overworld", 0, "Tap the enemy to begin your quest.", "1/1", kMapBox, S::Hide,
     {"Node 1", S::On}, {}, {}, false, "map"},

    {"battle", 0, "Damage your enemy by scoring above his roll.", "1/3", kBattleBox, S::On,
     {}, {"EnemyRoll", S::On}, {}, false, "battle"},
    {"battle", 1, "Raise your score by rolling dice.", "2/3", kBattleBox, S::Hide,
     {"DieSlot 5", S::On}, {"PlayerRoll", S::On}, {}, false, "battle"},
    {"battle", 2, "Great! Roll again to finish the round", "3/3", kBattleBox, S::Hide,
     {"DieSlot 4", S::On}, {"PlayerRoll", S::Hide}, {}, false, "battle"},
    {"battle", 3, "Colored dice cast spells after you roll twice.", "1/4", kBattleBox, S::On,
     {"DieSlot 4", S::Hide}, {"PlayerRoll", S::Hide}, {}, false, "battle"},
    {"battle", 6, "Roll your red dice to cast fire.", "4/5", kBattleBox, S::Hide,
     {"DieSlot 5", S::On}, {}, {}, false, "battle"},
    {"battle", 7, "Roll your yellow dice to cast shield.", "5/5", kBattleBox, S::Hide,
     {"DieSlot 4", S::On}, {}, {}, false, "battle"},
    {"battle", 8, "Ahh!! The enemy rolled so high.", "1/3", kBattleBox, S::On,
     {"DieSlot 4", S::Hide}, {"EnemyRoll", S::On}, {}, false, "battle"},
    {"battle", 10, "Bad luck charges your SUPER.\nUse it to win.", "3/3", kBattleBox, S::Hide,
     {"LimitMeter", S::On}, {nullptr, S::Hide}, {}, false, "battle"},

    {"mapGamble", kAny, "On Chance islands you can win powerful loot.", "1/2", kMapBox, S::Hide,
     {"Node 2", S::On}, {}, {}, true, "map"},

    {"gamble", 1, "Win the first item by rolling between the numbers.", "2/4", kGambleBox,
     S::Hide, {"gambleRightBTN", S::On}, {"LootSlot 1", S::On}, {"GoalPlate", S::On}, true,
     "gamble"},
    {"gamble", 3, "Nice Win!\nBut let's try for better loot.", "1/1", kGambleBox, S::Hide,
     {"gambleRightBTN", S::On}, {}, {nullptr, S::Hide}, true, "gamble"},
    {"gamble", 4, "So close! Spend a gem to try again.", nullptr, kGambleBox, S::Hide,
     {"gambleRightBTN", S::On}, {}, {}, false, "gamble"},
    {"gamble", 5, "Nice roll. This item is great. Keep it.", nullptr, kGambleBox, S::Hide,
     {"gambleLeftBTN", S::On}, {}, {}, false, "gamble"},

    {"battle2", 0, "You can also use gems to draw a new hand of dice, try that now.", "1/2",
     kBattleBox, S::Hide, {"drawButton", S::On}, {}, {}, false, "battle"},
    // The hand points at the big new dice, which the lesson says to tap.
    {"battle2", 1, "Tap your big new dice to defeat your enemy!", "2/4", kBattleBox, S::Hide,
     {"DieSlot 1", S::On}, {}, {}, false, "battle"},

    {"map2", kAny, "Defeat enemies for more damage, health and gems.", "1/2", kMapBox, S::Hide,
     {"Node 3", S::On}, {}, {}, false, "map"},
    {"map3", kAny, "Beat the boss to move on to the next level!", "1/2", kMapBox, S::Hide,
     {"Node 4", S::On}, {}, {}, true, "map"},
};
// clang-format on

}  // namespace

std::span<const TutorialStepLook> tutorialSteps() {
  return kSteps;
}

const TutorialStepLook* findTutorialStep(const std::string& phase, int step) {
  for (const TutorialStepLook& s : kSteps)
    if (phase == s.phase && (s.step == kAny || s.step == step)) return &s;
  return nullptr;
}
