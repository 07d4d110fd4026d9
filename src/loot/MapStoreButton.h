// The gem counter that opens the gem store: on the map, over the revive window (its revive
// mode) and on the login reward screen (a copy with onRewardScreen set). It finds the store as
// the screen's one GemStore.
#pragma once

#include <string>

#include "loot/LootHost.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class SpriteRenderer;
class TextLabel;
}  // namespace tw
class GemStore;

class MapStoreButton : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<LootHost> gameLoop;
  tw::ObjectRef mapParent;
  bool onRewardScreen = false;
  bool onReviveScreen = false;
  tw::Ref<tw::TextLabel> gemText;
  tw::Ref<tw::SpriteRenderer> gemSpriteRenderer;
  tw::Ref<tw::SpriteRenderer> plusIconSpriteRenderer;
  // The draw layers of the counter over the revive window and on the map.
  std::string reviveLayer = "Overlay";
  std::string mapLayer = "UI";
  // The fight's own gem counter: over the revive window this counter stands in its place and
  // it is hidden, so one purse shows at a time.
  tw::ObjectRef battleCounter;
  // Over the revive window the counter stands at this offset from the window and this size,
  // beside the winged heart on top of its panel, inside the 4:3 frame.
  tw::ObjectRef reviveWindow;
  tw::Vec2 reviveOffset{1.6f, 1.38f};
  float reviveScale = 0.85f;

  TW_STATE(MapStoreButton, mapParent, onRewardScreen, onReviveScreen, gemText)

  // The revive window's copy of the counter: drawn over the window, shown.
  void setUpForRevive();
  // Back on the map: drawn under the panels, hidden until the map shows again.
  void setUpForMap();
  // The revive window's "GemReviveButton" with too few gems.
  void GoToStoreFromRevive();

  void update(float dt) override;
  void onPress() override;

 private:
  GemStore* store();
  void setLayer(const std::string& layer);
  void setShown(bool shown);
  bool battleCounterHidden_ = false;
};
