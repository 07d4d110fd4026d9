// The guided first run. This version records which phase was asked for; the tutorial steps
// come with the story work.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class VsliceInstructions : public tw::Component {
 public:
  bool startMapBoss = false;
  tw::ObjectRef pointerObject;  // the tutorial's pointing hand
  std::vector<std::string> phasesBegun;
  int tutorialRuns = 0;
  void runTutorial() { ++tutorialRuns; }
  void BeginTutorial(const std::string& phase) { phasesBegun.push_back(phase); }
};
