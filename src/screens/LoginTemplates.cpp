/*
 * Builds the login reward screen, with a free chest and a paid one, and the login timer shown on
 * the map. The screen is a template: its builder makes the object tree and stores the parts in
 * LoginBehavior, while the buttons hold a pointer back to that same component. Each chest has its
 * own animator, whose clips find the chest's children by name, so object names and track targets
 * must change together. The timer is built separately, straight into a loginRewardHolder, and
 * starts hidden.
 */
#include "screens/LoginTemplates.h"

#include <initializer_list>
#include <string>

#include "login/LoginBehavior.h"
#include "login/TimeStampLogic.h"
#include "login/loginRewardHolder.h"
#include "loot/MapStoreButton.h"
#include "platform/Animator.h"
#include "platform/Graphics.h"
#include "platform/Registry.h"
#include "platform/ScreenAnchor.h"
#include "screens/Build.h"

namespace {

using tw::AnimProperty;

// Within this layer the sorting order decides what covers what: backdrop 0, chest glow and sign 1,
// stand 2, chest 3, button faces 4, their texts 5, close button 6, sparkles 14.
const char* kLayer = "Popup";

tw::AnimTrack keys(const std::string& target, AnimProperty p,
                   std::initializer_list<tw::AnimKey> k) {
  return {target, p, k, {}, false};
}

// Switches the chest picture between frame 0, shut, and frame 1, open. A negative openAt leaves
// out the second key, so the chest stays shut. The key at time 0 shuts it again whenever the clip
// starts over.
tw::AnimTrack lid(const std::string& kind, float openAt) {
  tw::AnimTrack t{"Art", AnimProperty::SpriteFrame, {{0, 0}}, {}, true};
  if (openAt >= 0) t.keys.push_back({openAt, 1});
  t.frames = {"login/chest_" + kind + "_close", "login/chest_" + kind + "_open"};
  return t;
}

// "<Kind>ChestIdle": the shut chest rocks and its glow breathes.
tw::AnimClip idleClip(const std::string& state, const std::string& kind) {
  // Every track below that moves ends at 2 s on the value it had at 0, so the loop repeats without
  // a jump.
  tw::AnimClip c{state, 2.0f, true, {}, {}};
  c.tracks.push_back(lid(kind, -1));
  c.tracks.push_back(keys("Art", AnimProperty::Rotation, {{0, 0}, {0.5f, -3}, {1.5f, 3}, {2, 0}}));
  c.tracks.push_back(keys("Art", AnimProperty::ScaleX, {{0, 1}, {1, 0.98f}, {2, 1}}));
  c.tracks.push_back(keys("Art", AnimProperty::ScaleY, {{0, 1}, {1, 1.04f}, {2, 1}}));
  c.tracks.push_back(keys("Glow", AnimProperty::TintA, {{0, 0.35f}, {1, 0.75f}, {2, 0.35f}}));
  for (auto axis : {AnimProperty::ScaleX, AnimProperty::ScaleY})
    c.tracks.push_back(keys("Glow", axis, {{0, 0.9f}, {1, 1.0f}, {2, 0.9f}}));
  return c;
}

// "<Kind>ChestOpen": a squash, the lid flies open with a burst of sparkles, the glow flares
// and stays.
tw::AnimClip openClip(const std::string& state, const std::string& kind,
                      tw::ParticleEmitter* sparkles) {
  // Used for both the lid's frame change and the sparkle event, so the two cannot drift apart. It
  // falls between the squash at 0.12 s and the stretch at 0.25 s.
  constexpr float kLidOpens = 0.2f;
  tw::AnimClip c{state, 1.0f, false, {}, {}};
  c.tracks.push_back(lid(kind, kLidOpens));
  // The idle clip may be interrupted while the chest is tilted up to 3 degrees; this single key
  // sets it upright for the opening.
  c.tracks.push_back(keys("Art", AnimProperty::Rotation, {{0, 0}}));
  // Width and height move against each other: 1.16 wide by 0.84 high at 0.12 s, then 0.9 by 1.14
  // at 0.25 s. Change both tracks together to keep the squash.
  c.tracks.push_back(keys("Art", AnimProperty::ScaleX,
                          {{0, 1}, {0.12f, 1.16f}, {0.25f, 0.9f}, {0.4f, 1.05f}, {0.55f, 1}}));
  c.tracks.push_back(keys("Art", AnimProperty::ScaleY,
                          {{0, 1}, {0.12f, 0.84f}, {0.25f, 1.14f}, {0.4f, 0.97f}, {0.55f, 1}}));
  c.tracks.push_back(keys("Glow", AnimProperty::TintA, {{0, 0.5f}, {0.25f, 1}, {1, 0.85f}}));
  for (auto axis : {AnimProperty::ScaleX, AnimProperty::ScaleY})
    c.tracks.push_back(keys("Glow", axis, {{0, 0.9f}, {0.3f, 1.45f}, {1, 1.25f}}));
  // The clip outlives this function, so the event captures the reference by value, and it checks
  // the emitter before use in case that is gone by then.
  tw::Ref<tw::ParticleEmitter> fx = sparkles;
  c.events.push_back({kLidOpens, [fx] {
                        if (auto* p = fx.get()) p->emit(36);
                      }});
  return c;
}

// Only sets the emitter up; the burst of 36 comes from the event in openClip. The fastest
// sparkles, at 2.2 upward against a pull of 2.6, reach their peak after about 0.85 s, just inside
// the 0.9 s lifetime.
tw::ParticleEmitter* sparkleBurst(tw::Engine& e, tw::GameObject* parent, tw::Color colour) {
  auto* p =
      build::object(e, "Sparkles", {0, 0.15f, 0}, parent)->addComponent<tw::ParticleEmitter>();
  p->sortingLayer = kLayer;
  p->sortingOrder = 14;
  p->sprite = "ui/tap_spark";
  p->speedMin = 0.9f;
  p->speedMax = 2.2f;
  p->angle = 90;
  p->spread = 160;
  p->gravity = {0, -2.6f};
  p->lifetime = 0.9f;
  p->startSize = 0.11f;
  p->endSize = 0.02f;
  p->startColor = colour;
  p->endColor = {255, 255, 255, 0};
  p->spin = 260;
  p->area = {0.5f, 0.1f};
  return p;
}

// A chest on its stand with its glow; the animator on the chest object plays its states.
tw::Animator* chest(tw::Engine& e, tw::GameObject* root, const char* name, float x,
                    const std::string& kind, const std::string& prefix, tw::Color sparkle) {
  // Low enough that the item card rising over the opened chest leaves its body in view.
  auto* o = build::object(e, name, {x, -0.28f, 0}, root);
  // The clips look for children called "Glow" and "Art", so renaming either here would leave its
  // tracks without a target.
  auto* glow =
      build::sprite(build::object(e, "Glow", {0, 0.05f, 0}, o), "login/glow_" + kind, kLayer, 1);
  glow->size = {1.6f, 1.6f};
  build::sprite(build::object(e, "Stand", {0, -0.38f, 0}, o), "gamble/slot_stand", kLayer, 2)
      ->size = {1.05f, 0.33f};
  build::sprite(build::object(e, "Art", {0, 0, 0}, o), "login/chest_" + kind + "_close", kLayer, 3)
      ->size = {0.95f, 0.88f};
  // Must exist before the clips are made, because openClip keeps a reference to it.
  auto* fx = sparkleBurst(e, o, sparkle);
  auto* anim = o->addComponent<tw::Animator>();
  // The prefix names the clip and the kind picks the art: "Common" and "common" give
  // CommonChestIdle showing login/chest_common_close. Code that plays a clip needs that exact
  // name.
  anim->addClip(idleClip(prefix + "ChestIdle", kind));
  anim->addClip(openClip(prefix + "ChestOpen", kind, fx));
  return anim;
}

// Leaves the text to the caller, since the free button shows a word and the set button a price
// with a gem.
tw::GameObject* button(tw::Engine& e, tw::GameObject* root, const char* name, tw::Vec3 at,
                       const char* art, LoginBehavior* screen) {
  auto* b = build::object(e, name, at, root);
  build::sprite(b, art, kLayer, 4)->size = {1.05f, 0.35f};
  b->addComponent<tw::BoxCollider>(tw::Vec2{1.05f, 0.36f});
  b->addComponent<LoginBTNbehavior>()->loginBehavior = screen;
  return b;
}

// Both axes finish at 1, so a press leaves the button at its normal size. The empty target names
// no child: the scaling is meant for the button itself, which carries the animator.
tw::AnimClip pressClip() {
  tw::AnimClip c{"gambleButtonPress", 0.3f, false, {}, {}};
  for (auto axis : {AnimProperty::ScaleX, AnimProperty::ScaleY})
    c.tracks.push_back(keys("", axis, {{0, 1}, {0.08f, 0.86f}, {0.2f, 1.08f}, {0.3f, 1}}));
  return c;
}

// The screen's own gem counter: the map's counter look, opening the store from here.
void gemCounter(tw::Engine& e, tw::GameObject* root) {
  // The gem, count and plus are children of this object, so its 0.9 scale shrinks the whole
  // counter evenly.
  auto* b = build::object(e, "LoginStoreButton", {-1.52f, 1.3f, 0}, root);
  b->transform().localScale = {0.9f, 0.9f, 1};
  build::sprite(b, "ui/gem_counter_bg", kLayer, 4);
  auto* gem = build::sprite(build::object(e, "Gem", {-0.38f, 0, 0}, b), "ui/gem", kLayer, 5);
  auto* count =
      build::label(build::object(e, "Count", {0.02f, 0.01f, 0}, b), "0", 0.17f, kLayer, 6);
  auto* plus =
      build::sprite(build::object(e, "Plus", {0.4f, 0, 0}, b), "store/icon_plus", kLayer, 5);
  b->addComponent<tw::BoxCollider>(tw::Vec2{1.1f, 0.42f});
  auto* s = b->addComponent<MapStoreButton>();
  s->onRewardScreen = true;
  s->gemText = count;
  s->gemSpriteRenderer = gem;
  s->plusIconSpriteRenderer = plus;
}

// LoginBehavior is added before the rest because the buttons need its pointer, and its fields are
// filled as each part is made.
tw::GameObject* loginRewardScreen(tw::Engine& e, tw::GameObject* parent) {
  auto* root = build::object(e, "LoginRewardScreen", {}, parent);
  auto* screen = root->addComponent<LoginBehavior>();

  auto* back = build::object(e, "Backdrop", {}, root);
  build::sprite(back, "login/backdrop", kLayer, 0)->size = {8, 3.6f};
  // Takes the taps that would otherwise reach what lies behind the screen.
  back->addComponent<tw::BoxCollider>(tw::Vec2{8, 3.6f});

  // The streak on a sign at the top, clear of the item cards that rise over the chests.
  auto* sign = build::object(e, "Sign", {0, 1.3f, 0}, root);
  build::sprite(sign, "login/sign", kLayer, 1)->size = {2.0f, 0.56f};
  screen->streakText = build::label(build::object(e, "Streak", {0, 0.01f, 0}, sign),
                                    "Login Streak 1/6", 0.14f, kLayer, 2);
  screen->streakText->fitSize = {1.8f, 0.4f};  // on the sign in either text size

  // Each chest shares its x with its button, -1.07 for the free one and 1.07 for the set, so move
  // them in pairs.
  screen->treasureChestAnimator =
      chest(e, root, "FreeChest", -1.07f, "common", "Common", {190, 255, 170, 255});
  screen->setChestAnimator =
      chest(e, root, "SetChest", 1.07f, "rare", "Rare", {255, 226, 122, 255});

  auto* free = button(e, root, "openFreeButton", {-1.07f, -1.08f, 0}, "gamble/button_keep", screen);
  build::label(build::object(e, "Text", {0, 0.02f, 0}, free), "FREE", 0.16f, kLayer, 5);
  screen->freeBTN = free;

  auto* set = button(e, root, "OpenSetButton", {1.07f, -1.08f, 0}, "gamble/button_roll", screen);
  // The price sits in a holder of its own, right of centre to leave room for the gem on the left.
  // The number is taken from kSetPrice, so the label follows the constant.
  auto* holder = build::object(e, "TextHolder", {0.12f, 0.02f, 0}, set);
  screen->setButtonText = build::label(build::object(e, "Text", {}, holder),
                                       std::to_string(LoginBehavior::kSetPrice), 0.16f, kLayer, 5);
  screen->setButtonTextHolder = holder;
  auto* gem = build::object(e, "GemIcon", {-0.18f, 0.01f, 0}, set);
  build::sprite(gem, "ui/gem", kLayer, 5)->size = {0.2f, 0.2f};
  screen->gemIcon = gem;
  screen->setBTN = set;
  auto* press = set->addComponent<tw::Animator>();
  press->addClip(pressClip());
  screen->setButtonAnimator = press;

  auto* close = build::object(e, "closeBTN", {1.78f, 1.3f, 0}, root);
  build::sprite(close, "login/close", kLayer, 6)->size = {0.2f, 0.2f};
  close->addComponent<tw::BoxCollider>(tw::Vec2{0.22f, 0.22f});
  close->addComponent<LoginBTNbehavior>()->loginBehavior = screen;
  // Zero width and height keep the close button out of sight at first; the screen receives it
  // below and can scale it up from there.
  close->transform().localScale = {0, 0, 1};
  screen->closeBTN = close;

  gemCounter(e, root);
  return root;
}

}  // namespace

// The path is the lookup key, so code that creates the screen must use the same string, and only
// after this has run.
void registerLoginTemplates(tw::Engine& engine) {
  engine.templates().add("Prefabs/UI/LoginRewardScreen", loginRewardScreen);
}

// Call it once per holder: another call would add a second TimeStampLogic and a second plate. The
// logic goes on the holder's object, not on the plate, so hiding the plate does not switch it off.
void buildLoginWidget(tw::Engine& e, loginRewardHolder& holder) {
  holder.timerLogic = holder.gameObject().addComponent<TimeStampLogic>();
  // Bottom left of the map: clear of the pause button and level caption above and of the
  // items button in the other bottom corner, at every shape.
  auto* w = build::object(e, "LoginTimer");
  build::sprite(w, "login/timer_plate", "UI", 10)->size = {1.2f, 0.4f};
  holder.timeRemainingText =
      build::label(build::object(e, "Time", {0.15f, 0.02f, 0}, w), "00:00:00", 0.135f, "UI", 11);
  // Ties the plate to the bottom left corner. With half sizes of 0.6 and 0.2, the offset of 0.64
  // and 0.27 leaves gaps of 0.04 and 0.07 to the edges.
  w->addComponent<tw::ScreenAnchor>(tw::Vec2{-1, -1}, tw::Vec2{0.64f, 0.27f});
  w->setActive(false);
  holder.UIelement = w;
}
