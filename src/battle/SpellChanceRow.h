// The spell-die chances as a player reads them: a row of the spell icons a drawn die can take
// (the equipped spellbook's four spells, and the buff chance as a shield), each with its
// chance, on a tab on the dice tray's rim. Only chances above 0 are shown, and the tab goes
// away while all are 0. The battle's own chances label (`buffsText`) keeps its text for the
// state but is not drawn.
#pragma once

#include <array>
#include <string>

#include "battle/SpellFamily.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class SpriteRenderer;
class TextLabel;
}  // namespace tw
class BattleBarManager;

class SpellChanceRow : public tw::Component, public tw::StateSource {
 public:
  static constexpr int kChances = 5;  // damage, heal, draw, action, buff
  struct Entry {
    tw::ObjectRef root;
    tw::Ref<tw::SpriteRenderer> icon;
    tw::Ref<tw::TextLabel> number;
  };
  tw::Ref<BattleBarManager> battle;
  tw::Ref<tw::SpriteRenderer> tab;
  std::array<Entry, kChances> entries;
  DiceSpellIcons icons;
  // The icon the buff chance shows (no spell of the book stands for it).
  std::string buffIcon;
  float spacing = 0.5f;    // between the entries' centres
  float tabMargin = 0.3f;  // added to the tab's width around the entries

  // What the row shows, for the state: each shown chance as "icon value", left to right.
  std::vector<std::string> shownChances;

  void update(float dt) override;
  // Lays the row out for these chances and spell names (spell1 ... spell4 of the book).
  void show(const std::array<int, kChances>& chances,
            const std::array<std::string, kChances - 1>& spells);

  TW_STATE(SpellChanceRow, shownChances)

 private:
  std::array<int, kChances> last_{-1, -1, -1, -1, -1};
  std::array<std::string, kChances - 1> lastSpells_;
};
