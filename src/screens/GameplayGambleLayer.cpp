// The gamble layer: the chest of a chance island or a boss. It is laid out in half-size units
// and shown at scale 2 (a boss gamble grows into it), so the positions below are those of the
// gamble's own frame: 2.85 wide at 16:9, 1.6 high.
#include <string>

#include "loot/GambleButtons.h"
#include "loot/GambleLogic.h"
#include "loot/prizePreviewBehavior.h"
#include "platform/Animator.h"
#include "screens/Build.h"
#include "screens/Frame.h"
#include "screens/GameplayLayers.h"
#include "screens/PrizeBadge.h"
#include "story/RoomForTutorialBox.h"

namespace {

// Six chests and their prize badges fit the 4:3 frame's width (2.13 gamble units).
constexpr float kSlotSpacing = 0.33f;
// Centre height of the chest row in gamble units; the frame reaches 0.8 up and down from the
// middle, and the title row sits above the chests at 0.69.
constexpr float kSlotY = 0.4f;

// Both tracks hold one key at time 0, so entering this state puts out the glow and sets the chest
// back to full height, even when it was caught in mid-breath.
tw::AnimClip chestIdle() {
  return {"PrizeChestIdle",
          1,
          true,
          {{"Glow", tw::AnimProperty::Active, {{0, 0}}, {}, true},
           {"Chest", tw::AnimProperty::ScaleY, {{0, 1}}, {}, false}},
          {}};
}

// The current chest glows and breathes.
tw::AnimClip chestActive() {
  // The first and last keys of each scale track match, so the 1.2 second loop repeats without a
  // jump.
  return {"PrizeChestActive",
          1.2f,
          true,
          {{"Glow", tw::AnimProperty::Active, {{0, 1}}, {}, true},
           {"Glow", tw::AnimProperty::ScaleX, {{0, 0.9f}, {0.6f, 1.1f}, {1.2f, 0.9f}}, {}, false},
           {"Glow", tw::AnimProperty::ScaleY, {{0, 0.9f}, {0.6f, 1.1f}, {1.2f, 0.9f}}, {}, false},
           {"Chest", tw::AnimProperty::ScaleY, {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}}, {}, false}},
          {}};
}

// Builds chest n, counted from 1 to 6, and files its parts in the GambleLogic arrays at index n -
// 1. The caller drops the returned slot and reads it back from lootSlots.
tw::GameObject* lootSlot(tw::Engine& e, GambleLogic* g, tw::GameObject* root, int n) {
  const std::size_t i = std::size_t(n - 1);
  // The 3.5 centres six slots on the frame: chest 1 lands at -0.825 and chest 6 at 0.825. With its
  // glow at the widest, 0.42 x 1.1, an outer slot reaches 1.056, just inside the 4:3 edge at
  // 1.065.
  auto* slot = build::object(e, "LootSlot " + std::to_string(n),
                             {(float(n) - 3.5f) * kSlotSpacing, kSlotY, 0}, root);
  build::sprite(build::object(e, "Stand", {0, -0.12f, 0}, slot), "gamble/slot_stand", "Popup", 2)
      ->size = {0.34f, 0.1f};
  auto* glow = build::object(e, "Glow", {0, 0.01f, 0}, slot);
  build::sprite(glow, "gamble/slot_glow", "Popup", 3)->size = {0.42f, 0.42f};
  // Agrees with the state each chest starts in, so only the first is lit.
  glow->setActive(n == 1);
  auto* chest = build::object(e, "Chest", {0, 0.02f, 0}, slot);
  g->chestOpen[i] = "gamble/chest" + std::to_string(n) + "_open";
  g->chestClose[i] = "gamble/chest" + std::to_string(n) + "_close";
  auto* art = build::sprite(chest, g->chestClose[i], "Popup", 4);
  art->size = {0.3f, 0.276f};
  g->chestSprites[i] = art;
  // The Animator sits on the slot because the clips address "Glow" and "Chest" as its children;
  // renaming either child breaks the tracks.
  auto* anim = slot->addComponent<tw::Animator>();
  // The first chest starts lit: its first state is the active one.
  if (n == 1) anim->addClip(chestActive());
  anim->addClip(chestIdle());
  if (n != 1) anim->addClip(chestActive());
  // The hidden prize's badge sits in front of the chest, under its lock.
  auto* badgeHolder = build::object(e, "Prize", {0.07f, -0.07f, 0}, slot);
  // The scale is on a holder of its own, which shrinks the whole badge without touching the
  // badge's own transform. With the layer's scale of 2 it shows at 0.6 of its built size.
  badgeHolder->transform().localScale = {0.3f, 0.3f, 1};
  auto* badge = buildPrizeBadge(e, "PrizePreview " + std::to_string(n), badgeHolder, 0, 0, 6);
  auto* p = badge->getComponent<prizePreviewBehavior>();
  // The preview keeps the number counted from 1, while the array slot beside it counts from 0:
  // chest 3 is stored at index 2.
  p->chestNumber = n;
  g->prizePreviews[i] = p;
  g->lootSlots[i] = slot;
  return slot;
}

// Two full turns, 720 degrees, bring the die back upright at 0.35 s; the last 0.1 s holds that
// angle while the size settles from its overshoot to 1. The empty target name means the object
// that carries the Animator.
tw::AnimClip dieRoll() {
  return {"GambleDieRoll",
          0.45f,
          false,
          {{"", tw::AnimProperty::Rotation, {{0, 0}, {0.35f, 720}, {0.45f, 720}}, {}, false},
           {"", tw::AnimProperty::ScaleX, {{0, 0.6f}, {0.3f, 1.25f}, {0.45f, 1}}, {}, false},
           {"", tw::AnimProperty::ScaleY, {{0, 0.6f}, {0.3f, 1.25f}, {0.45f, 1}}, {}, false}},
          {}};
}

// Sets up one die showing a six; x places it left or right of the rolled total. The renderer is
// returned, not the object, so that its face can be changed.
tw::SpriteRenderer* gambleDie(tw::Engine& e, const std::string& name, float x,
                              tw::GameObject* parent) {
  auto* d = build::object(e, name, {x, -0.27f, 0}, parent);
  auto* s = build::sprite(d, "gamble/die_face6", "Popup", 12);
  s->size = {0.2f, 0.2f};
  d->addComponent<tw::Animator>()->addClip(dieRoll());
  return s;
}

// "New State" hides both banners; the others pop one in.
tw::Animator* resultsBanner(tw::Engine& e, tw::GameObject* root) {
  auto* b = build::object(e, "ResultsBanner", {0, 0.1f, 0}, root);
  for (auto [name, art, text] : {std::tuple{"Win", "gamble/banner_win", "YOU WIN!"},
                                 std::tuple{"Lose", "gamble/banner_lose", "MISSED!"}}) {
    // A miss shows under the dice, keeping the bar and its pointer in sight.
    auto* o = build::object(e, name, {0, name[0] == 'L' ? -0.53f : 0.0f, 0}, b);
    build::sprite(o, art, "Popup", 14)->size = {0.66f, 0.18f};
    build::label(build::object(e, "Text", {0, 0.025f, 0}, o), text, 0.075f, "Popup", 15);
    o->setActive(false);
  }
  auto* a = b->addComponent<tw::Animator>();
  // Added first, so it is the state the banner starts in, with neither result showing.
  a->addClip({"New State",
              1,
              false,
              {{"Win", tw::AnimProperty::Active, {{0, 0}}, {}, true},
               {"Lose", tw::AnimProperty::Active, {{0, 0}}, {}, true}},
              {}});
  // Each result state also switches the other banner off, so going straight from one result to the
  // other never leaves both on screen. The banner grows from 0.2 past full size to 1.15 and
  // settles at 1.
  auto pop = [](const char* state, const char* on, const char* off) {
    return tw::AnimClip{
        state,
        0.35f,
        false,
        {{on, tw::AnimProperty::Active, {{0, 1}}, {}, true},
         {off, tw::AnimProperty::Active, {{0, 0}}, {}, true},
         {on, tw::AnimProperty::ScaleX, {{0, 0.2f}, {0.2f, 1.15f}, {0.35f, 1}}, {}, false},
         {on, tw::AnimProperty::ScaleY, {{0, 0.2f}, {0.2f, 1.15f}, {0.35f, 1}}, {}, false}},
        {}};
  };
  a->addClip(pop("ResultWinner", "Win", "Lose"));
  a->addClip(pop("ResultLose", "Lose", "Win"));
  return a;
}

tw::ParticleEmitter* sparkles(tw::Engine& e, tw::GameObject* parent, tw::Color c) {
  auto* p = build::object(e, "Sparkles", {}, parent)->addComponent<tw::ParticleEmitter>();
  p->sortingLayer = "Popup";
  // Order 11 draws over the pointer at 10 but behind the button faces at 16, so a button's
  // sparkles show only where they fly out past its edge.
  p->sortingOrder = 11;
  p->rate = 30;
  p->startSize = 0.05f;
  p->speedMin = 0.1f;
  p->speedMax = 0.35f;
  p->lifetime = 0.5f;
  p->startColor = c;
  p->additive = true;
  return p;
}

// The tracks end squashed, at 0.9 wide and 1.1 high, and the last event hands the way back to
// normal size to returnToScale; without it the art would stay out of shape. The events keep the
// bare fx pointer, so fx must live as long as the clip can play.
tw::AnimClip buttonPress(GambleButtonEffects* fx) {
  return {"gambleButtonPress",
          0.2f,
          false,
          {{"", tw::AnimProperty::ScaleX, {{0, 1}, {0.08f, 1.2f}, {0.2f, 0.9f}}, {}, false},
           {"", tw::AnimProperty::ScaleY, {{0, 1}, {0.08f, 0.8f}, {0.2f, 1.1f}}, {}, false}},
          {{0.0f, [fx] { fx->EmitParticleA(12); }},
           {0.1f, [fx] { fx->EmitParticleB(6); }},
           {0.2f, [fx] { fx->returnToScale(0.15f); }}}};
}

// A button: its tap area and script on `name`, its art and caption on the child "Art".
tw::GameObject* button(tw::Engine& e, const std::string& name, const std::string& art,
                       tw::GameObject* root, tw::TextLabel** text) {
  // The tap area belongs to the outer object and the art to a child, so a press animation can
  // squash the art while the area under the finger keeps its size. The label is handed back
  // through `text`.
  auto* b = build::object(e, name, {}, root);
  auto* face = build::object(e, "Art", {}, b);
  build::sprite(face, art, "Popup", 16)->size = {0.62f, 0.2f};
  *text = build::label(build::object(e, "Label", {0, 0.022f, 0}, face), "", 0.065f, "Popup", 17);
  (*text)->fitSize = {0.5f, 0.17f};
  b->addComponent<tw::BoxCollider>(tw::Vec2{0.62f, 0.2f});
  return b;
}

}  // namespace

// Builds the layer hidden and fills GambleLogic's references as it goes. The script is added
// before the chests because lootSlot writes into it, and the chests come before the tier marker
// because the marker hangs on the first one.
GambleLayer buildGambleLayer(tw::Engine& e) {
  GambleLayer layer;
  auto* root = build::object(e, "Gamble", {2, 5, 0});
  root->transform().localScale = {2, 2, 1};
  root->setActive(false);
  layer.root = root;
  auto* g = root->addComponent<GambleLogic>();
  layer.script = g;

  // Halved because the root doubles everything: 8 x 3.6 world units become 4 x 1.8 here.
  const tw::Vec2 bleed{frame::kBleed.x * 0.5f, frame::kBleed.y * 0.5f};
  auto* bg = build::object(e, "BG", {}, root);
  build::sprite(bg, "gamble/bg_chance", "Popup", -10)->size = bleed;
  g->BG = bg;
  auto* bossBg = build::object(e, "bossBG", {}, root);
  build::sprite(bossBg, "gamble/bg_boss", "Popup", -10)->size = bleed;
  // Both backdrops share one drawing order and cover the same area, so just one should be active
  // at a time; the chance backdrop is the one that starts on.
  bossBg->setActive(false);
  g->bossBG = bossBg;

  auto* title = build::object(e, "Title", {0, 0.69f, 0}, root);
  build::label(title, "Chance Island", 0.085f, "Popup", 1, {255, 226, 122, 255});

  for (int n = 1; n <= 6; ++n) lootSlot(e, g, root, n);
  // The marker's position is local to its slot: 0.22 above a slot at 0.4 puts it at 0.62 in the
  // gamble's frame. The bob below sets the same local height outright, so a new resting height
  // must be changed in both places.
  auto* marker = build::object(e, "LootTierMarker", {0, 0.22f, 0}, g->lootSlots[0].get());
  build::sprite(marker, "gamble/tier_arrow", "Popup", 7)->size = {0.1f, 0.1f};
  auto* bob = marker->addComponent<tw::Animator>();
  bob->addClip(
      {"bob",
       0.8f,
       true,
       {{"", tw::AnimProperty::PosY, {{0, 0.22f}, {0.4f, 0.25f}, {0.8f, 0.22f}}, {}, false}},
       {}});
  g->lootTierMarker = marker;

  // The bar, the dice, and the goal with the chance of the next roll either side of them:
  // hidden together while a prize shows, so the two cards have the room.
  auto* holder = build::object(e, "BarAndDice", {}, root);
  g->barAndDiceHolder = holder;
  auto* goal = build::object(e, "GoalPlate", {-0.66f, -0.26f, 0}, holder);
  build::sprite(goal, "gamble/gem_plate", "Popup", 5)->size = {0.6f, 0.17f};
  g->goalText =
      build::label(build::object(e, "Text", {0, 0.017f, 0}, goal), "", 0.068f, "Popup", 6);
  g->goalText->fitSize = {0.54f, 0.15f};
  auto* chance = build::object(e, "ChancePlate", {0.66f, -0.26f, 0}, holder);
  build::sprite(chance, "gamble/chance_plate", "Popup", 5)->size = {0.66f, 0.21f};
  g->chanceText = build::label(build::object(e, "Text", {0.07f, -0.012f, 0}, chance), "", 0.046f,
                               "Popup", 6, {40, 44, 80, 255}, 0);
  g->chanceText->lineSpacing = 1.25f;
  g->chanceText->fitSize = {0.5f, 0.19f};

  auto* barObj = build::object(e, "RollBar", {0, 0.04f, 0}, holder);
  auto* bar = build::sprite(barObj, "gamble/roll_bar", "Popup", 5);
  // The bar runs from -0.95 to 0.95. Its width is written out again in the goal band and in the
  // tick positions, so all three must change together.
  bar->size = {1.9f, 0.2f};
  g->sizeRefGamble = bar;
  auto* goalBar = build::object(e, "GoalBar", {}, holder);
  auto* band = build::sprite(goalBar, "gamble/goal_band", "Popup", 6, {255, 255, 255, 230});
  // Twelve points take 360 of the bar art's 380 parts, which makes the band 1.8 wide, or 0.15 a
  // point. The ticks use the same ratio: 0 stands at -0.905, 6 at -0.005 and 12 at 0.895.
  band->size = {1.9f * 360.0f / 380.0f, 0.11f};
  // With the pivot on the left edge, the band's position is its start, and a horizontal scale
  // moves only its right end.
  band->pivot = {0, 0.5f};
  g->goalBar = goalBar;
  auto* pointer = build::object(e, "CurrentThreshold", {0, 0.06f, 1}, holder);
  build::sprite(pointer, "gamble/pointer", "Popup", 10)->size = {0.1f, 0.17f};
  g->gambleCurrentThreshold = pointer;
  // Both emitters are children of the pointer, so their sparkles start wherever it stands on the
  // bar.
  g->thresholdParticles = sparkles(e, pointer, {255, 236, 150, 255});
  g->thresholdParticles2 = sparkles(e, pointer, {170, 220, 255, 255});
  // The totals under the bar's ticks.
  for (int v = 0; v <= 12; v += 2)
    build::label(
        build::object(e, "Tick " + std::to_string(v),
                      {-0.95f + 1.9f * float(v) / 12.0f * 360.0f / 380.0f + 0.045f, -0.1f, 0},
                      holder),
        std::to_string(v), 0.045f, "Popup", 6, {220, 228, 255, 255}, 0.1f);
  // The total sits in the 0.2 wide gap between the dice, whose centres are at -0.2 and 0.2 and
  // whose faces are 0.2 wide.
  g->currentRollText = build::label(build::object(e, "CurrentRoll", {0, -0.27f, 0}, holder), "0",
                                    0.1f, "Popup", 12, {255, 236, 150, 255});
  g->gambleDie1 = gambleDie(e, "GambleDie1", -0.2f, holder);
  g->gambleDie2 = gambleDie(e, "GambleDie2", 0.2f, holder);
  for (int v = 1; v <= 6; ++v)
    g->sideSprites[std::size_t(v - 1)] = "gamble/die_face" + std::to_string(v);

  // A child of the root and not of the bar's holder, so hiding the bar and dice does not hide the
  // result with them.
  g->resultsBanner = resultsBanner(e, root);

  // One variable serves both buttons: the right button's script must take its label before the
  // second button() call overwrites the pointer.
  tw::TextLabel* text = nullptr;
  auto* right = button(e, "gambleRightBTN", "gamble/button_roll", root, &text);
  auto* rs = right->addComponent<RightButtonGambleScript>();
  rs->gambleLogic = g;
  rs->buttonText = text;
  // A child of the art, so the gem squashes together with the caption on a press.
  auto* gem = build::object(e, "GemIcon", {0.09f, 0.022f, 0}, right->findChild("Art"));
  build::sprite(gem, "ui/gem", "Popup", 18)->size = {0.07f, 0.07f};
  rs->gemIcon = gem;
  // The effects script shares the "Art" object with the Animator, whose clip scales that same
  // object. The emitters hang on the button itself, so the squash does not distort them.
  auto* fx = right->findChild("Art")->addComponent<GambleButtonEffects>();
  fx->particleA = sparkles(e, right, {255, 214, 102, 255});
  fx->particleB = sparkles(e, right, {255, 255, 255, 255});
  // Turns off the steady stream of sparkles; the press clip asks for counted bursts instead, 12 at
  // the start and 6 after 0.1 s. Both emitters must be assigned before this line.
  fx->particleA->emitting = fx->particleB->emitting = false;
  right->findChild("Art")->addComponent<tw::Animator>()->addClip(buttonPress(fx));
  g->rightButtonParent = right;

  auto* left = button(e, "gambleLeftBTN", "gamble/button_stop", root, &text);
  auto* ls = left->addComponent<LeftButtonGambleScript>();
  ls->gambleLogic = g;
  ls->buttonText = text;
  // By now `text` points at the left button's label, so this caption does not touch the right
  // button's.
  text->text = "STOP";
  g->leftButtonParent = left;

  // The purse and the way to the gem store, top right, beside the title inside the 4:3 frame.
  auto* purse = build::object(e, "GemPurse", {0.66f, 0.69f, 0}, root);
  // The purse spans 0.48 to 0.84 and the store's tap area starts at 0.85, so the two do not
  // overlap; the store's area ends at 1.03, inside the 4:3 edge at 1.065.
  build::sprite(purse, "gamble/gem_plate", "Popup", 5)->size = {0.36f, 0.15f};
  build::sprite(build::object(e, "Gem", {-0.11f, 0.01f, 0}, purse), "ui/gem", "Popup", 6)->size = {
      0.08f, 0.08f};
  g->gemsText =
      build::label(build::object(e, "Text", {0.04f, 0.015f, 0}, purse), "0", 0.07f, "Popup", 6);
  auto* store = build::object(e, "gambleStoreBTN", {0.94f, 0.69f, 0}, root);
  build::sprite(store, "gamble/button_store", "Popup", 6)->size = {0.16f, 0.16f};
  store->addComponent<tw::BoxCollider>(tw::Vec2{0.18f, 0.18f});
  store->addComponent<GambleShopButton>()->gambleLogic = g;
  // The guide's box stands where the title row is; the row steps aside while it shows (its
  // store button takes no tap during the guide anyway).
  auto* room = root->addComponent<RoomForTutorialBox>();
  room->covered = {title, purse, store};
  // The root is still inactive here, so whoever opens the gamble has to activate it.
  return layer;
}
