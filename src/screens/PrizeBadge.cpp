/*
 * Assembles a prize badge from stacked sprites and hands its parts and art names to a
 * prizePreviewBehavior. The background and the collider sit on the root; glow, icon and set badge
 * are children.
 */
#include "screens/PrizeBadge.h"

#include "loot/prizePreviewBehavior.h"
#include "screens/Build.h"

tw::GameObject* buildPrizeBadge(tw::Engine& e, const std::string& name, tw::GameObject* parent,
                                float x, float y, int order) {
  auto* root = build::object(e, name, {x, y, 0}, parent);
  auto* p = root->addComponent<prizePreviewBehavior>();
  p->rarityGlow =
      build::sprite(build::object(e, "Glow", {}, root), "gamble/badge_glow1", "Popup", order);
  p->rarityGlow->additive = true;
  p->rarityBG = build::sprite(root, "gamble/badge_bg1", "Popup", order + 1);
  p->icon = build::sprite(build::object(e, "Icon", {0, 0.03f, 0}, root), "", "Popup", order + 2);
  p->icon->size = {0.34f, 0.34f};
  auto* set = build::object(e, "SetIcon", {0.2f, 0.2f, 0}, root);
  build::sprite(set, "gamble/badge_set", "Popup", order + 3);
  // Hidden from the start; the behavior keeps the holder, so the set badge can be switched on as
  // one object.
  set->setActive(false);
  p->setIconHolder = set;
  p->hiddenHead = "gamble/hidden_head";
  p->hiddenBody = "gamble/hidden_body";
  p->hiddenWeapon = "gamble/hidden_weapon";
  p->hiddenBook = "gamble/hidden_book";
  for (int r = 1; r <= 6; ++r) {
    // Art names count from 1 but the arrays from 0: "gamble/badge_bg1" goes to slot 0 and
    // "gamble/badge_bg6" to slot 5.
    p->colorBG[std::size_t(r - 1)] = "gamble/badge_bg" + std::to_string(r);
    p->glowBG[std::size_t(r - 1)] = "gamble/badge_glow" + std::to_string(r);
  }
  root->addComponent<tw::BoxCollider>(tw::Vec2{0.5f, 0.5f});
  return root;
}
