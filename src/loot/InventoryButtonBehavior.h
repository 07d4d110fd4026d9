// The map's "ITEMS" / "CLOSE" button.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

class GameLoop;

class InventoryButtonBehavior : public tw::Component {
 public:
  tw::Ref<GameLoop> gameLoop;
  void onPress() override;
  void update(float dt) override;  // Escape closes the open inventory
 private:
  void pressed();
};
