// The text of a hint bubble.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Graphics.h"

class popupHelper : public tw::Component {
 public:
  void setText(const std::string& text) {
    if (auto* l = gameObject().getComponentInChildren<tw::TextLabel>()) l->text = text;
  }
};
