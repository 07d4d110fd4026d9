// The guided first run's overlay: the text box with its counter and NEXT button, the arrow,
// the pointing hand and the two highlight circles, children of the tutorial's object at the
// middle of the screen. The script places the box in that frame and puts the hand and the
// circles on what each step talks about. All of it starts hidden (scale 0).
#include "platform/Animator.h"
#include "presentation/ButtonEffects.h"
#include "screens/Build.h"
#include "screens/GameplayLayers.h"
#include "story/InstructionContinue.h"
#include "story/VsliceInstructions.h"

namespace {

constexpr const char* kLayer = "Overlay";
constexpr tw::Color kInk{40, 44, 80, 255};

void hide(tw::GameObject* o) {
  o->transform().localScale = {0, 0, 1};
}

// A ring that breathes: a little larger and fainter, then back, once a second.
tw::GameObject* circle(tw::Engine& e, const char* name, const char* art, tw::Vec2 size,
                       tw::GameObject* root) {
  auto* o = build::object(e, name, {}, root);
  auto* ring = build::object(e, "Ring", {}, o);
  build::sprite(ring, art, kLayer, 30)->size = size;
  auto* pulse = o->addComponent<tw::Animator>();
  tw::AnimClip clip{"pulse", 1.1f, true, {}, {}};
  const std::vector<tw::AnimKey> grow{{0, 0.94f}, {0.55f, 1.1f}, {1.1f, 0.94f}};
  clip.tracks.push_back({"Ring", tw::AnimProperty::ScaleX, grow, {}, false});
  clip.tracks.push_back({"Ring", tw::AnimProperty::ScaleY, grow, {}, false});
  clip.tracks.push_back(
      {"Ring", tw::AnimProperty::TintA, {{0, 1}, {0.55f, 0.7f}, {1.1f, 1}}, {}, false});
  pulse->addClip(std::move(clip));
  hide(o);
  return o;
}

// The box: the message, the counter's tag on its top-right corner and NEXT inside its right
// end (the script narrows the message while NEXT shows).
void textBox(tw::Engine& e, VsliceInstructions& v, tw::GameObject* root) {
  auto* box = build::object(e, "textAndButton", {}, root);
  build::sprite(build::object(e, "Panel", {}, box), "tutorial/box", kLayer, 50)->size = {2.9f,
                                                                                         0.64f};
  build::sprite(build::object(e, "Star", {-1.37f, 0.23f, 0}, box), "tutorial/star_badge", kLayer,
                52)
      ->size = {0.34f, 0.34f};
  auto* text = build::label(build::object(e, "tutorialText", {0, 0.03f, 0}, box), "", 0.1f, kLayer,
                            53, kInk, 0);
  text->maxWidth = 2.6f;
  text->lineSpacing = 1.1f;
  v.tutorialText = text;

  auto* tag = build::object(e, "Counter", {1.24f, 0.26f, 0}, box);
  build::sprite(tag, "tutorial/counter_tag", kLayer, 52)->size = {0.5f, 0.27f};
  v.fraction = build::label(build::object(e, "fraction", {0, 0.01f, 0}, tag), "", 0.085f, kLayer,
                            53, {255, 255, 255, 255}, 0.14f);

  auto* next = build::object(e, "continueButton", {1.02f, -0.04f, 0}, box);
  next->addComponent<tw::BoxCollider>(tw::Vec2{0.7f, 0.36f});
  auto* face = build::object(e, "Face", {}, next);
  build::sprite(face, "tutorial/next_button", kLayer, 54)->size = {0.7f, 0.32f};
  v.tutorialButtonText =
      build::label(build::object(e, "tutorialButtonText", {-0.06f, 0.025f, 0}, face), "NEXT", 0.09f,
                   kLayer, 55, {255, 255, 255, 255}, 0.16f);
  auto* cont = next->addComponent<InstructionContinue>();
  cont->vsLiceInstructions = &v;
  cont->buttonEffects = face->addComponent<ButtonEffects>();
  v.continueButton = next;
  v.textAndButton = box;
  hide(box);
}

}  // namespace

void buildTutorialOverlay(tw::Engine& e, VsliceInstructions& v) {
  tw::GameObject* root = &v.gameObject();
  // The first rings a number or a chest; the second the gamble's goal plate, which is wide.
  v.tutorialCircle = circle(e, "tutorialCircle", "tutorial/circle", {0.8f, 0.8f}, root);
  v.tutorialCircle2 = circle(e, "tutorialCircle2", "tutorial/circle2", {1.5f, 0.62f}, root);

  auto* arrow = build::object(e, "arrowPointer", {}, root);
  build::sprite(arrow, "tutorial/arrow", kLayer, 40);
  hide(arrow);
  v.arrowPointer = arrow;

  // The same bobbing hand as the hints' pointer, drawn over the overlay.
  if (tw::GameObject* hand = e.instantiate("Prefabs/UI/PointerObject")) {
    hand->name = "pointerObject";
    hand->transform().setParent(root);
    std::vector<tw::SpriteRenderer*> sprites;
    hand->getComponentsInChildren(sprites);
    for (tw::SpriteRenderer* s : sprites) {
      s->sortingLayer = kLayer;
      s->sortingOrder = 45;
    }
    hide(hand);
    v.pointerObject = hand;
  }
  textBox(e, v, root);
}
