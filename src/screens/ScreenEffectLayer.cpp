#include "screens/ScreenEffectLayer.h"

#include "presentation/ScreenEffect.h"
#include "screens/Build.h"

void addScreenEffectLayer(tw::Engine& e) {
  // Larger than the 16:9 frame so a shaken or tilted camera never sees an edge.
  const tw::Vec2 cover{9.6f, 5.4f};
  auto* fillObj = build::object(e, "Screen Fill");
  auto* fill = build::sprite(fillObj, "ui/white_square", "Overlay", 0, {0, 0, 0, 0});
  fill->size = cover;
  fillObj->setActive(false);

  auto* flashObj = build::object(e, "Screen Flash");
  auto* flash = build::sprite(flashObj, "ui/white_square", "Overlay", 1, {255, 255, 255, 0});
  flash->size = cover;
  flashObj->setActive(false);

  auto* fx = build::object(e, "Screen Effects")->addComponent<ScreenEffect>();
  fx->fill = fill;
  fx->flash = flash;
}
