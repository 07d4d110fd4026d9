// The large view of one item: its name, rarity and level, its bonus with how it compares with
// what the hero wears in that slot (a green arrow up, a red one down), and its whole perk.
// A card's info badge opens it (`Card 2 Info`, `Head Card Info`, `Offered Info` on a gamble's
// or shop's offer); its close button (`itemDetailCloseBTN`), a tap anywhere on it or the back
// key closes it. While it shows it is the mode "itemDetail" on top of the screen's modes.
#pragma once

#include <string>

#include "items/item.h"
#include "loot/LootHost.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class SpriteRenderer;
class TextLabel;
}  // namespace tw

class ItemDetailBehavior : public tw::Component, public tw::StateSource {
 public:
  tw::Ref<LootHost> host;
  tw::ObjectRef view;  // what shows while open; the script's own object stays active
  tw::Ref<tw::TextLabel> title, rarityLine, statLine, deltaText, perk;
  tw::Ref<tw::SpriteRenderer> icon, statIcon, deltaArrow;
  std::string damageIcon = "cards/stat_power", healthIcon = "cards/stat_health";

  // What shows, for the driver: the title and perk as drawn, and the bonus's difference from
  // the worn item's (0 with `compared` false when nothing is worn there or it is that item).
  bool shown = false, compared = false;
  std::string shownTitle, shownPerk;
  int statDelta = 0;
  TW_STATE(ItemDetailBehavior, shown, compared, shownTitle, shownPerk, statDelta)

  void start() override;
  // Shows `it` (a card's item, with the whole title and perk the card stands for).
  void open(const item& it, const std::string& cardTitle, const std::string& cardPerk);
  void close();
  // The view on the current screen, or null.
  static ItemDetailBehavior* find(tw::Scene& scene);
};

// The view's dimmed backdrop: a tap anywhere on it closes the view.
class ItemDetailTapCatcher : public tw::Component {
 public:
  tw::Ref<ItemDetailBehavior> detail;
  void onPress() override;
};

// The detail view's close button.
class ItemDetailCloseButton : public tw::Component {
 public:
  tw::Ref<ItemDetailBehavior> detail;
  void onPress() override;
};

// A card's info badge: opens the detail view on the card's item.
class ItemInfoBadge : public tw::Component {
 public:
  void onPress() override;
};
