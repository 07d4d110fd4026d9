// The gem store's layer: a cosy gem shop with its mascot, the video offer and the exit,
// waiting out of view until a screen that ran short of gems opens it; and the map's gem
// counter with its plus, which opens it from the map and from the revive window.
#include "loot/GemStore.h"
#include "loot/MapStoreButton.h"
#include "loot/StoreButton.h"
#include "loot/StoreMascotAnimation.h"
#include "platform/Animator.h"
#include "platform/ScreenAnchor.h"
#include "presentation/ButtonEffects.h"
#include "screens/Build.h"
#include "screens/GameplayLayers.h"
#include "screens/ReviveWindow.h"

namespace {

const tw::Color kInk{40, 44, 80, 255};

// Pip stands on the counter and idles; every pass ends with RandomIdle, and a few of its
// values play a blink, a hop or a wave before the idle comes back.
void addMascot(tw::Engine& e, tw::GameObject* store) {
  // Feet on the counter top, in front of the round window.
  auto* mascot = build::object(e, "StoreMascot", {-1.3f, -0.2f, 0}, store);
  mascot->transform().localScale = {0.85f, 0.85f, 1};
  auto* figure = build::object(e, "Figure", {}, mascot);
  build::sprite(figure, "store/mascot_body", "Popup", 4);
  auto* blink = build::object(e, "Blink", {}, figure);
  build::sprite(blink, "store/mascot_blink", "Popup", 5);
  blink->setActive(false);
  auto* arm = build::object(e, "Arm", {0.4f, -0.06f, 0}, figure);
  auto* armSprite = build::sprite(arm, "store/mascot_arm", "Popup", 3);
  armSprite->pivot = {0.5f, 0.05f};
  arm->transform().localRotation = -35;

  auto* idle = mascot->addComponent<StoreMascotAnimation>();
  auto* anim = mascot->addComponent<tw::Animator>();
  anim->idleLoop = true;
  using P = tw::AnimProperty;
  tw::AnimClip breathe{"idle", 1.6f, false, {}, {}};
  breathe.tracks.push_back({"Figure", P::ScaleY, {{0, 1}, {0.8f, 1.04f}, {1.6f, 1}}, {}, false});
  breathe.tracks.push_back({"Figure", P::ScaleX, {{0, 1}, {0.8f, 0.98f}, {1.6f, 1}}, {}, false});
  breathe.events.push_back({1.6f, [idle] { idle->RandomIdle(); }});
  anim->addClip(std::move(breathe));

  tw::AnimClip blinkClip{"blink", 0.5f, false, {}, {}};
  blinkClip.tracks.push_back(
      {"Figure/Blink", P::Active, {{0, 1}, {0.14f, 0}, {0.26f, 1}, {0.38f, 0}}, {}, true});
  anim->addClip(std::move(blinkClip));

  tw::AnimClip hop{"hop", 0.7f, false, {}, {}};
  hop.tracks.push_back({"Figure",
                        P::PosY,
                        {{0, 0}, {0.1f, -0.04f}, {0.35f, 0.22f}, {0.6f, 0}, {0.7f, 0}},
                        {},
                        false});
  hop.tracks.push_back({"Figure",
                        P::ScaleY,
                        {{0, 1}, {0.1f, 0.88f}, {0.3f, 1.06f}, {0.6f, 0.9f}, {0.7f, 1}},
                        {},
                        false});
  anim->addClip(std::move(hop));

  tw::AnimClip wave{"wave", 1.2f, false, {}, {}};
  wave.tracks.push_back({"Figure/Arm",
                         P::Rotation,
                         {{0, -35}, {0.2f, 25}, {0.4f, -5}, {0.6f, 25}, {0.8f, -5}, {1.2f, -35}},
                         {},
                         false});
  anim->addClip(std::move(wave));

  using W = tw::AnimTransition::When;
  // Idle values 10, 11 and 12 pick the blink, the hop and the wave; the rest idle on.
  const char* variants[] = {"blink", "hop", "wave"};
  for (int i = 0; i < 3; ++i)
    anim->addTransition({"idle", variants[i], W::IntEquals, "Idle", float(10 + i), 0.99f});
  anim->addTransition({"idle", "idle", W::Finished, "", 0, -1});
  for (const char* v : variants) anim->addTransition({v, "idle", W::Finished, "", 0, -1});
}

tw::GameObject* buildMapStoreButton(tw::Engine& e, GemStoreLayer& layer) {
  auto* b = build::object(e, "MapStoreButton", {2.25f, 1.35f, 0});
  build::sprite(b, "ui/gem_counter_bg", "UI", 10);
  auto* gem = build::sprite(build::object(e, "Gem", {-0.38f, 0, 0}, b), "ui/gem", "UI", 11);
  auto* count = build::label(build::object(e, "Count", {0.02f, 0.01f, 0}, b), "0", 0.17f, "UI", 12);
  auto* plus =
      build::sprite(build::object(e, "Plus", {0.4f, 0, 0}, b), "store/icon_plus", "UI", 11);
  // No press bounce: the counter hides itself (scale 0) when it opens the store.
  b->addComponent<tw::BoxCollider>(tw::Vec2{1.1f, 0.42f});
  b->addComponent<tw::ScreenAnchor>(tw::Vec2{1, 1}, tw::Vec2{0.6f, 0.25f});
  auto* script = b->addComponent<MapStoreButton>();
  script->gemText = count;
  script->gemSpriteRenderer = gem;
  script->plusIconSpriteRenderer = plus;
  layer.mapStoreButtonScript = script;
  return b;
}

}  // namespace

GemStoreLayer buildGemStoreLayer(tw::Engine& e) {
  GemStoreLayer store;
  auto* root = build::object(e, "GemStore", {0, -6, 0});
  store.root = root;
  auto* gs = root->addComponent<GemStore>();
  store.script = gs;

  auto* backdrop = build::object(e, "Backdrop", {}, root);
  build::sprite(backdrop, "store/store_backdrop", "Popup", 0);
  // The backdrop takes the taps that would otherwise fall through to what lies behind it.
  backdrop->addComponent<tw::BoxCollider>(tw::Vec2{8, 3.6f});

  // The top row: the purse in the left corner, the exit in the right one and the title's
  // banner between them, narrowed to fit at 4:3.
  auto* title = build::object(e, "Title", {0, 1.3f, 0}, root);
  build::sprite(title, "ui/caption_banner", "Popup", 6);
  build::label(build::object(e, "Text", {0, 0.02f, 0}, title), "Gem Store", 0.2f, "Popup", 7);
  auto* titleAnchor = title->addComponent<tw::ScreenAnchor>(tw::Vec2{0, 1}, tw::Vec2{0, 0.24f});
  titleAnchor->inParent = true;
  titleAnchor->fitWidth = 2.13f;
  titleAnchor->fitInsets = {1.2f, 1.2f};

  auto* purse = build::object(e, "StoreGemCount", {-1.55f, 1.3f, 0}, root);
  auto* purseAnchor = purse->addComponent<tw::ScreenAnchor>(tw::Vec2{-1, 1}, tw::Vec2{0.6f, 0.3f});
  purseAnchor->inParent = true;
  build::sprite(purse, "ui/gem_counter_bg", "Popup", 6);
  build::sprite(build::object(e, "Gem", {-0.38f, 0, 0}, purse), "ui/gem", "Popup", 7);
  gs->storeGemCountText =
      build::label(build::object(e, "Count", {0.08f, 0.01f, 0}, purse), "0", 0.17f, "Popup", 8);

  auto* exit = build::object(e, "StoreExitButton", {1.85f, 1.3f, 0}, root);
  exit->addComponent<tw::ScreenAnchor>(tw::Vec2{1, 1}, tw::Vec2{0.34f, 0.3f})->inParent = true;
  build::sprite(exit, "store/button_exit", "Popup", 8);
  exit->addComponent<tw::BoxCollider>(tw::Vec2{0.56f, 0.56f});
  exit->addComponent<ButtonEffects>();
  exit->addComponent<StoreExitButton>()->gemStore = gs;

  addMascot(e, root);

  // The offer: watch a video, get 4 gems. The button's parent is where the fanfare plays.
  auto* offer = build::object(e, "AdOffer", {0.75f, 0.12f, 0}, root);
  build::sprite(offer, "store/offer_card", "Popup", 4);
  build::label(build::object(e, "Caption", {0, 0.03f, 0}, offer), "Watch a video", 0.12f, "Popup",
               5, kInk, 0);
  auto* bigGem = build::object(e, "Gem", {-0.32f, -0.34f, 0}, offer);
  build::sprite(bigGem, "ui/gem", "Popup", 5);
  bigGem->transform().localScale = {1.9f, 1.9f, 1};
  build::label(build::object(e, "Amount", {0.3f, -0.34f, 0}, offer),
               "+" + std::to_string(GemStore::kVideoGems), 0.3f, "Popup", 6, {255, 214, 90, 255},
               0.16f);
  auto* ad = build::object(e, "StoreAdButton", {0, -0.95f, 0}, offer);
  gs->storeAdButtonRenderer = build::sprite(ad, gs->greyBTN, "Popup", 6);
  gs->storeAdButtonText =
      build::label(build::object(e, "Text", {0, 0.05f, 0}, ad), "Ad  Loading", 0.15f, "Popup", 7);
  ad->addComponent<tw::BoxCollider>(tw::Vec2{1.7f, 0.56f});
  ad->addComponent<ButtonEffects>();
  auto* adButton = ad->addComponent<StoreButton>();
  adButton->gemStore = gs;
  adButton->buttonName = "ad";

  store.mapStoreButton = buildMapStoreButton(e, store);
  buildReviveWindow(e, store);
  return store;
}
