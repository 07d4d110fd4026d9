#include "screens/SaveNoticeLayer.h"

#include "presentation/SaveNotice.h"
#include "screens/Build.h"

void addSaveNotice(tw::Engine& e) {
  auto* notice = build::object(e, "Save Notice")->addComponent<SaveNotice>();
  auto* line = build::object(e, "Save Notice Text", {0, -1.47f, 0}, &notice->gameObject());
  notice->label = build::label(line, "", 0.085f, "Overlay", 20, {255, 236, 196, 255}, 0.18f);
}
