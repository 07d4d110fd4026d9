// The one visible word on saving: when the stores cannot reach the save file (read-only
// folder, save in use by another copy, full disk), a short line at the bottom of the screen
// tells the player that progress will not be saved. When a damaged save was replaced by its
// last-good copy, the line says so, and what was lost, for the first seconds of the game.
// Hidden while saves work.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class TextLabel;
}

class SaveNotice : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<tw::TextLabel> label;
  std::string text;  // what the label shows, "" while saves work

  void start() override;
  void update(float dt) override;

  TW_STATE(SaveNotice, text)

  // The line shown for a reason the database gives.
  static std::string textFor(const std::string& reason);
  // The line shown after the last-good copy made at `when` replaced a damaged save.
  static std::string restoredText(const std::string& when);
  // Real seconds from the game's start during which that line shows.
  static constexpr double kRestoredSeconds = 12;
};
