#include "story/DummySceneBehavior.h"

#include "platform/Engine.h"

void DummySceneBehavior::start() {
  // A screen asked for before this one got going (a driver script, a test) wins.
  if (engine().pendingScreen().empty()) engine().loadScreen("Splash");
}
