// The two dice games, each on its own screen, opened from the pause menu. Neither touches the
// run: leaving loads the game screen again, which rebuilds the run from the stores.
#include <string>

#include "loot/DicePickLogic.h"
#include "loot/DiceTumble.h"
#include "loot/GambleHighRoll.h"
#include "loot/SideGameButton.h"
#include "screens/Build.h"
#include "screens/Frame.h"
#include "screens/Screens.h"

namespace {

const tw::Color kGold{255, 226, 122, 255};

tw::TextLabel* button(tw::Engine& e, const std::string& name, tw::Vec3 at, const std::string& art,
                      const std::string& caption, float width = 1.3f) {
  auto* b = build::object(e, name, at);
  build::sprite(b, art, "UI", 2)->size = {width, width * 56.0f / 170.0f};
  auto* text = build::label(build::object(e, "Label", {0, 0.05f, 0}, b), caption, 0.1f, "UI", 3);
  text->fitSize = {width * 0.82f, width * 0.25f};  // on the button in either text size
  b->addComponent<tw::BoxCollider>(tw::Vec2{width, width * 0.33f});
  return text;
}

// Backdrop, title, the way back and the way to the other game.
void frameOf(tw::Engine& e, const std::string& title, const std::string& otherName,
             const std::string& otherScreen) {
  addCamera(e);
  build::sprite(build::object(e, "Backdrop"), "gamble/bg_dicegames", "Background")->size =
      frame::kBleed;
  // Between the two buttons in either text size.
  build::label(build::object(e, "Title", {0, 1.3f, 0}), title, 0.24f, "UI", 1, kGold)->fitSize = {
      2.0f, 0.44f};
  button(e, "diceGamesBackBTN", {-1.55f, 1.3f, 0}, "gamble/button_stop", "BACK", 0.9f);
  auto* back = e.scene().find("diceGamesBackBTN")->addComponent<SideGameButton>();
  back->screenName = "Gameplay";
  back->onBackKey = true;
  button(e, otherName, {1.55f, 1.3f, 0}, "gamble/button_roll",
         otherScreen == "HighRoll" ? "HIGH ROLL" : "DICE PICK", 0.9f);
  e.scene().find(otherName)->addComponent<SideGameButton>()->screenName = otherScreen;
}

// A line of text with its room on the screen (it shrinks to stay inside it in large text).
tw::TextLabel* text(tw::Engine& e, const std::string& name, tw::Vec3 at, float size, tw::Vec2 room,
                    tw::Color c = {255, 255, 255, 255}) {
  auto* l = build::label(build::object(e, name, at), "", size, "UI", 4, c);
  l->fitSize = room;
  return l;
}

}  // namespace

void buildDicePickScreen(tw::Engine& e) {
  frameOf(e, "Dice Pick", "highRollBTN", "HighRoll");
  auto* root = build::object(e, "DicePick");
  auto* logic = root->addComponent<DicePickLogic>();
  logic->dicePickParent = root;
  logic->markerScale = 2;  // the markers are made for the gamble's half-size frame
  logic->markerLean = 0.26f;
  auto* bar = build::object(e, "DicePickBar", {0, 0.45f, 0}, root);
  logic->sizeRefDicePick = build::sprite(bar, "gamble/roll_bar", "UI", 1);
  logic->sizeRefDicePick->size = {3.8f, 0.4f};
  auto* band = build::object(e, "DicePickGoal", {0, 0.45f, 0}, root);
  logic->goalBand = build::sprite(band, "gamble/goal_band", "UI", 2, {255, 255, 255, 230});
  logic->goalBand->size = {0.4f, 0.3f};
  auto* pointer = build::object(e, "DicePickPointer", {-1.8f, 0.5f, 0}, root);
  build::sprite(pointer, "gamble/pointer", "UI", 6)->size = {0.2f, 0.33f};
  logic->dicePickCurrentThreshold = pointer;
  for (int v = 0; v <= 44; v += 4)
    build::label(build::object(e, "Tick " + std::to_string(v),
                               {-1.8f + 3.6f * float(v) / 44.0f, 0.17f, 0}, root),
                 std::to_string(v), 0.08f, "UI", 2, {220, 228, 255, 255}, 0.1f);
  logic->gemsText = text(e, "Gems", {1.6f, 0.92f, 0}, 0.11f, {0.9f, 0.24f});
  // The total stands between the bar's numbers and the dice.
  logic->dicePickCurrentRollTextUi = text(e, "Total", {0, -0.005f, 0}, 0.16f, {1.2f, 0.28f}, kGold);
  // The fight's own dice, so the side game looks like the rest of the game.
  const struct {
    const char* name;
    const char* art;
    int faces;
    float x;
    tw::Ref<tw::TextLabel>* label;
    tw::Ref<DiceTumble>* die;
  } dice[] = {{"D6 Pick", "dice/d6", 6, -1.35f, &logic->d6Text, &logic->d6Die},
              {"D8 Pick", "dice/d8", 8, -0.45f, &logic->d8Text, &logic->d8Die},
              {"D10 Pick", "dice/d10", 10, 0.45f, &logic->d10Text, &logic->d10Die},
              {"D20 Pick", "dice/d20", 20, 1.35f, &logic->d20Text, &logic->d20Die}};
  for (const auto& d : dice) {
    auto* o = build::object(e, d.name, {d.x, -0.42f, 0});
    // The die turns as it tumbles; its caption under it stays still.
    auto* body = build::object(e, "Die", {}, o);
    build::sprite(body, std::string(d.art) + "_plain", "UI", 2)->size = {0.6f, 0.6f};
    build::sprite(build::object(e, "Shine", {}, body), std::string(d.art) + "_shine", "UI", 3)
        ->size = {0.6f, 0.6f};
    tw::TextLabel* value =
        build::label(build::object(e, "Value", {0, 0.01f, 0}, body), "?", 0.2f, "UI", 4);
    *d.label = value;
    auto* tumble = body->addComponent<DiceTumble>();
    tumble->faces = d.faces;
    tumble->spins = d.faces >= 10 ? 3 : 2;
    tumble->showFace = [l = tw::Ref<tw::TextLabel>(value)](int f) {
      if (tw::TextLabel* t = l.get()) t->text = std::to_string(f);
    };
    *d.die = tumble;
    build::label(build::object(e, "Caption", {0, -0.42f, 0}, o), std::string(d.name).substr(0, 3),
                 0.1f, "UI", 3);
    o->addComponent<tw::BoxCollider>(tw::Vec2{0.6f, 0.6f});
    o->addComponent<DiceTumble>();  // a tap rattles the die's object
    PickClick* click = nullptr;
    const std::string n = d.name;
    if (n == "D6 Pick")
      click = o->addComponent<PickClick>();
    else if (n == "D8 Pick")
      click = o->addComponent<D8PickClick>();
    else if (n == "D10 Pick")
      click = o->addComponent<D10PickClick>();
    else
      click = o->addComponent<D20PickClick>();
    click->dicePickLogic = logic;
  }
  // Before the first throw the message line says how to win.
  logic->playerMSGText = text(e, "Message", {0, -1.06f, 0}, 0.13f, {3.6f, 0.26f}, kGold);
  logic->playerMSGText->text = "A total in the goal wins";
  logic->startAndQuitButton =
      button(e, "startAndQuitBTN", {0, -1.38f, 0}, "gamble/button_keep", "START", 1.1f);
  e.scene().find("startAndQuitBTN")->addComponent<StartPickClick>()->dicePickLogic = logic;
}

void buildHighRollScreen(tw::Engine& e) {
  frameOf(e, "High Roll", "dicePickBTN", "DicePick");
  auto* root = build::object(e, "HighRoll");
  auto* logic = root->addComponent<GambleHighRoll>();
  // Three in a row, each inside its third of the 4:3 frame.
  logic->goalText = text(e, "Goal", {0, 0.85f, 0}, 0.16f, {1.3f, 0.34f}, kGold);
  logic->lootTierText = text(e, "LootLevel", {-1.45f, 0.85f, 0}, 0.12f, {1.2f, 0.28f});
  logic->gemsText = text(e, "Gems", {1.45f, 0.85f, 0}, 0.12f, {1.2f, 0.28f});
  for (int v = 1; v <= 6; ++v) logic->sideSprites[v - 1] = "gamble/die_face" + std::to_string(v);
  for (int i = 0; i < 2; ++i) {
    auto* d = build::object(e, i == 0 ? "HighRollDie1" : "HighRollDie2",
                            {i == 0 ? -0.45f : 0.45f, 0.1f, 0});
    auto* s = build::sprite(d, "gamble/die_face6", "UI", 2);
    s->size = {0.7f, 0.7f};
    (i == 0 ? logic->die1 : logic->die2) = s;
    auto* tumble = d->addComponent<DiceTumble>();
    tumble->spins = i == 0 ? 2 : 3;
    tumble->hop = 0.28f;
    tumble->showFace = [logic, s = tw::Ref<tw::SpriteRenderer>(s)](int f) {
      if (tw::SpriteRenderer* r = s.get()) r->sprite = logic->sideSprites[f - 1];
    };
    (i == 0 ? logic->tumble1 : logic->tumble2) = tumble;
  }
  logic->currentRollText = text(e, "CurrentRoll", {0, -0.5f, 0}, 0.14f, {3.6f, 0.3f});
  logic->playerMSGText = text(e, "Message", {0, -0.85f, 0}, 0.16f, {3.6f, 0.34f}, kGold);
  button(e, "highRollRollBTN", {0, -1.3f, 0}, "gamble/button_keep", "ROLL", 1.1f);
  e.scene().find("highRollRollBTN")->addComponent<HighRollButton>()->highRoll = logic;
}
