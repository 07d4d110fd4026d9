// The map's "ITEMS" / "CLOSE" button. A tap, or the back key while the inventory is the top
// mode, presses it.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

class GameLoop;

class InventoryButtonBehavior : public tw::Component {
 public:
  tw::Ref<GameLoop> gameLoop;
  void onPress() override;
  void start() override;

 private:
  void pressed();
};
