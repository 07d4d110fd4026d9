/*
 * Picks one line about the state of the save when the component starts, and hides the label when
 * there is none. The reason saving is disabled wins over the restored-copy notice, which is chosen
 * only before kRestoredSeconds. After that update only takes the restore line away; it never puts
 * a new one up.
 */
#include "presentation/SaveNotice.h"

#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

TW_STATE_DEFINE(SaveNotice)

std::string SaveNotice::textFor(const std::string& reason) {
  return reason.empty() ? "" : "Progress will not be saved: " + reason;
}

std::string SaveNotice::restoredText(const std::string& when) {
  return "Save damaged: restored the last good one (" + when + "); progress since then is lost";
}

void SaveNotice::start() {
  const tw::Database& db = engine().database();
  text = textFor(db.savingDisabled());
  if (text.empty() && !db.restoredLastGood().empty() && engine().time() < kRestoredSeconds)
    text = restoredText(db.restoredLastGood());
  if (tw::TextLabel* l = label.get()) l->text = text;
  if (tw::GameObject* shown = label ? &label->gameObject() : nullptr)
    shown->setActive(!text.empty());
}

void SaveNotice::update(float) {
  // Only the restore line goes away; a save that cannot be written stays said.
  if (text.empty() || !engine().database().savingDisabled().empty() ||
      engine().time() < kRestoredSeconds)
    return;
  // Clearing the text also makes the first test above return early on later frames, so this runs
  // once.
  text.clear();
  engine().activity().motion("notice gone");
  if (tw::TextLabel* l = label.get()) l->gameObject().setActive(false);
}
