#include "screens/SaveNoticeLayer.h"

#include "presentation/SaveNotice.h"
#include "screens/Build.h"

void addSaveNotice(tw::Engine& e) {
  auto* notice = build::object(e, "Save Notice")->addComponent<SaveNotice>();
  // Two short lines at the bottom centre, clear of the corner buttons at every shape.
  auto* line = build::object(e, "Save Notice Text", {0, -1.36f, 0}, &notice->gameObject());
  notice->label = build::label(line, "", 0.07f, "Overlay", 20, {255, 236, 196, 255}, 0.18f);
  notice->label->maxWidth = 2.4f;
}
