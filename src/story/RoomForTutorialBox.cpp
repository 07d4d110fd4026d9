/*
 * Treats a non-empty hidden_ as the sign that the covered objects are already hidden, so update
 * acts on a change; while none was active to hide, it looks again each frame.
 */
#include "story/RoomForTutorialBox.h"

#include "story/VsliceInstructions.h"

void RoomForTutorialBox::update(float) {
  const VsliceInstructions* v = tutorial.get();
  const bool box = v && v->boxShown();
  if (box && hidden_.empty()) {
    for (tw::ObjectRef& o : covered)
      if (tw::GameObject* g = o.get(); g && g->activeSelf()) {
        g->setActive(false);
        hidden_.push_back(o);
      }
  } else if (!box && !hidden_.empty()) {
    for (tw::ObjectRef& o : hidden_)
      if (tw::GameObject* g = o.get()) g->setActive(true);
    hidden_.clear();
  }
}
