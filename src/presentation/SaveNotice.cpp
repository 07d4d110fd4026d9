#include "presentation/SaveNotice.h"

#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

TW_STATE_DEFINE(SaveNotice)

std::string SaveNotice::textFor(const std::string& reason) {
  return reason.empty() ? "" : "Progress will not be saved: " + reason;
}

void SaveNotice::start() {
  text = textFor(engine().database().savingDisabled());
  if (tw::TextLabel* l = label.get()) l->text = text;
  if (tw::GameObject* shown = label ? &label->gameObject() : nullptr)
    shown->setActive(!text.empty());
}
