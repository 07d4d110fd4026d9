#include "screens/GambleTemplates.h"

#include "loot/GambleMarkerScript.h"
#include "platform/Registry.h"
#include "screens/Build.h"

namespace {

// A tab with the bound's number on a stem that stands on the roll bar.
tw::GameObject* gambleMarker(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "gambleMarker(Clone)", {}, parent);
  auto* art = build::object(e, "Art", {0, 0.1f, 0}, o);
  build::sprite(art, "gamble/marker", "Popup", 8)->size = {0.19f, 0.2f};
  auto* script = o->addComponent<GambleMarkerScript>();
  // The number sits in the middle of the tab and stays inside it in either text size.
  script->myText = build::label(build::object(e, "Value", {0, 0.128f, 0}, o), "", 0.065f, "Popup",
                                9, {60, 40, 10, 255}, 0);
  script->myText->fitSize = {0.15f, 0.11f};
  script->myValue =
      build::label(build::object(e, "Caption", {0, 0.25f, 0}, o), "", 0.06f, "Popup", 9);
  script->scale = 1;
  return o;
}

}  // namespace

void registerGambleTemplates(tw::Engine& engine) {
  engine.templates().add("gambleMarker", gambleMarker);
}
