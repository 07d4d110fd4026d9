// The guided first run's script as data: one row per step of each phase, with its message, its
// counter, where the text box stands, whether NEXT shows, and what the pointing hand and the
// two highlight circles point at (by the name of the object one would tap). What a step does
// besides showing itself (the flags it stores, the locks it opens) is in VsliceInstructions.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Math.h"

enum class TutorialShow : std::uint8_t { Keep, Hide, On };

struct TutorialAim {
  const char* target = nullptr;  // object name; null leaves the target as it was
  TutorialShow show = TutorialShow::Keep;
};

struct TutorialStepLook {
  static constexpr int kAnyStep = -1;
  const char* phase;
  int step;             // kAnyStep: every step of the phase
  const char* text;     // the message
  const char* counter;  // the step counter ("2/4"); null leaves it
  tw::Vec2 box;         // the text box's place, in the overlay's frame
  TutorialShow next;    // the NEXT button
  TutorialAim pointer, circle, circle2;
  bool gambleStart = false;  // shows the gamble's start button
  const char* mode = "";     // the screen mode the step belongs to
};

// Every step, in the order a first run meets them.
std::span<const TutorialStepLook> tutorialSteps();
// The row for `phase` at `step`, or null when the phase has no such step.
const TutorialStepLook* findTutorialStep(const std::string& phase, int step);
