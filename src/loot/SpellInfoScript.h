// The inventory's spell page: the ten spell kinds, those the equipped spellbook carries in
// green with a tick beside them (so the colour is never the only cue).
#pragma once

#include <string>

#include "items/item.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class TextLabel;
}

class SpellInfoScript : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<tw::TextLabel> fireText, iceText, lightningText, critText, vampText, attackUpText,
      reflectText, rollUpText, healText, shieldText;
  // The tick beside each label, in the same order as the labels above.
  tw::ObjectRef marks[10];

  void setTextColor(const item& spellbook);

  // The spell kinds the book shown carries, in the page's order.
  std::vector<std::string> carried;
  TW_STATE(SpellInfoScript, carried)
};
