#include "story/VsliceInstructions.h"

#include <nlohmann/json.hpp>

#include "items/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ModeStack.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/UsageEvents.h"
#include "story/TutorialSteps.h"

namespace {

// The fingertip rests just above the middle of what the hand points at; on a map node, where
// the map puts it.
constexpr tw::Vec2 kFingertip{0, 0.1f};
constexpr tw::Vec2 kOnNode{0.02f, 0};
// The message's width in the box, beside NEXT and without it.
constexpr float kTextWide = 2.4f, kTextBesideNext = 1.9f, kTextBesideNextX = -0.3f;

bool under(const tw::GameObject* o, const tw::GameObject* root) {
  for (; o; o = o->transform().parent())
    if (o == root) return true;
  return false;
}

}  // namespace

void VsliceInstructions::describe(tw::StateWriter& w) const {
  describeFields(*this, w);
  w.field("stackDiceRefresh", stackDiceRefreshOn);
  w.field("shownText", shownText());
  w.field("fraction", shownCounter());
  w.field("boxShown", boxShown());
  w.field("nextShown", nextShown());
  const std::string target = pointerTarget();
  if (target.empty())
    w.field("pointerTarget", nullptr);
  else
    w.field("pointerTarget", target);
}

void VsliceInstructions::start() {
  // The flow may have run it already, this frame.
  if (tutorialRuns == 0) runTutorial();
}

void VsliceInstructions::runTutorial() {
  ++tutorialRuns;
  // Past the first boss the first map's lesson is never due, whatever the stores say.
  auto& prefs = engine().prefs();
  if (prefs.getInt(keys::movementTutorialFinished) == 0 && prefs.getInt(keys::beatFirstBoss) == 0) {
    tutorialStep = 0;
    BeginTutorial("overworld");
    return;
  }
  // A returning player: the box goes out of sight (a parked box would still be on a wide
  // screen), and nothing waits for a tap.
  setShown(textAndButton, false);
  gateMode_.clear();
}

void VsliceInstructions::BeginTutorial(const std::string& phase) {
  phasesBegun.push_back(phase);
  if (phase != "next") tutorialPhase = phase;
  // The battle's step 4 is step 6 shown at once, under step 4's counter.
  const bool skipToSix = tutorialPhase == "battle" && tutorialStep == 4;
  if (skipToSix) tutorialStep = 6;
  const TutorialStepLook* look = findTutorialStep(tutorialPhase, tutorialStep);
  if (!look) return;  // a phase or step the script does not have changes nothing
  report(skipToSix ? 4 : tutorialStep);
  if (tutorialPhase == "battle" || tutorialPhase == "gamble") {
    setShown(textAndButton, true);
    setShown(continueButton, true);
  }
  apply(*look);
  if (skipToSix) setCounter("2/4");
  stepEffects(tutorialStep);
}

void VsliceInstructions::apply(const TutorialStepLook& look) {
  if (tw::TextLabel* t = tutorialText.get()) t->text = look.text;
  if (look.counter) setCounter(look.counter);
  if (tw::GameObject* box = textAndButton.get()) {
    box->transform().localPosition = {look.box.x, look.box.y, box->transform().localPosition.z};
    setShown(textAndButton, true);
  }
  if (look.next != TutorialShow::Keep) setShown(continueButton, look.next == TutorialShow::On);
  fitText();
  setShown(arrowPointer, false);
  place(pointerObject, pointerFollow_, look.pointer.target, kFingertip);
  place(tutorialCircle, circleFollow_, look.circle.target, {});
  place(tutorialCircle2, circle2Follow_, look.circle2.target, {});
  const std::pair<tw::ObjectRef*, TutorialShow> shows[] = {{&pointerObject, look.pointer.show},
                                                           {&tutorialCircle, look.circle.show},
                                                           {&tutorialCircle2, look.circle2.show}};
  for (auto [o, show] : shows)
    if (show != TutorialShow::Keep) setShown(*o, show == TutorialShow::On);
  if (look.gambleStart) setShown(gambleStartButton, true);
  gateMode_ = look.mode;
}

// What a step does besides showing itself: the chapter flags and the locks it opens.
void VsliceInstructions::stepEffects(int step) {
  auto& prefs = engine().prefs();
  TutorialBattle* b = battleBarManager.get();
  TutorialGamble* g = gambleLogic.get();
  if (tutorialPhase == "battle") {
    prefs.setInt(keys::movementTutorialFinished, 1);
    if (step == 1 && b) b->unlockDieSlots(1, 5);
    if (step == 6 && b) b->unlockDieSlots(5, 5);
    if (step == 7 && b) b->unlockDieSlots(4, 4);
    if (step == 8) tutorialStep = 9;
    if (step == 10) prefs.setInt(keys::battleTutorialFinished, 1);
  } else if (tutorialPhase == "gamble") {
    if (step == 1) {
      if (tw::TextLabel* l = tutorialButtonText.get()) l->text = "NEXT";
      tutorialStep = 2;
    }
    if ((step == 3 || step == 4) && g) g->lockGambleButtons(true, false);
    if (step == 5) {
      prefs.setInt(keys::gambleTutorialFinished, 1);
      if (g) {
        g->lockGambleButtons(false, true);
        g->endGuidedGamble();
      }
    }
  } else if (tutorialPhase == "battle2") {
    if (step == 0) stackDiceRefreshOn = true;
    if (step == 1) {
      if (b) b->unlockDieSlots(1, 5);
      startMapBoss = true;
      prefs.setInt(keys::Battle2TutorialFinished, 1);
      if (tw::TextLabel* l = tutorialButtonText.get()) l->text = "NEXT";
    }
  } else if (tutorialPhase == "map2") {
    prefs.setInt(keys::Map2TutorialFinished, 1);
  } else if (tutorialPhase == "map3") {
    prefs.setInt(keys::Map3TutorialFinished, 1);
  }
}

void VsliceInstructions::TutorialEnd() {
  ++tutorialEnds;
  for (tw::ObjectRef* o : {&textAndButton, &arrowPointer, &pointerObject, &tutorialCircle})
    setShown(*o, false);
  gateMode_.clear();
  if (TutorialGamble* g = gambleLogic.get()) g->lockGambleButtons(false, false);
}

bool VsliceInstructions::runThisTutorialPhase(const std::string& phase) {
  auto& prefs = engine().prefs();
  if (phase == "battle") return prefs.getInt(keys::battleTutorialFinished) == 0;
  if (phase == "gamble") return prefs.getInt(keys::gambleTutorialFinished) == 0;
  return false;
}

// A new hero's strike can end the guided fight before its last lesson; it still counts as
// done, or every later fight would replay the lesson's scripted dice.
void VsliceInstructions::battleTutorialWon() {
  engine().prefs().setInt(keys::battleTutorialFinished, 1);
}

void VsliceInstructions::nextPressed() {
  ++tutorialStep;
  BeginTutorial("next");
  tw::log::info("Next Button Clicked");
}

// ---- the tap gate ----------------------------------------------------------------------------

bool VsliceInstructions::acceptsPress(const tw::GameObject& o) const {
  if (gateMode_.empty() || !host) return true;
  if (host->modes().top() != gateMode_) return true;  // a store or menu over the step
  if (nextShown()) return under(&o, continueButton.get());
  if (o.tag == "Dice") return true;  // the hand: the battle's own locks decide, and show
  if (!shown(pointerObject) || pointerFollow_.target.empty()) return true;
  const tw::GameObject* target = scene().find(pointerFollow_.target);
  // Never a trap: with its target gone, the step holds nothing back.
  if (!target || !target->activeInHierarchy()) return true;
  return under(&o, target);
}

// ---- what the player sees --------------------------------------------------------------------

std::string VsliceInstructions::pointerTarget() const {
  if (shown(pointerObject) && !pointerFollow_.target.empty()) return pointerFollow_.target;
  if (shown(tutorialCircle) && !circleFollow_.target.empty()) return circleFollow_.target;
  return "";
}

std::string VsliceInstructions::shownText() const {
  const tw::TextLabel* t = tutorialText.get();
  return boxShown() && t ? t->text : "";
}

std::string VsliceInstructions::shownCounter() const {
  const tw::TextLabel* t = fraction.get();
  return boxShown() && t ? t->text : "";
}

bool VsliceInstructions::boxShown() const {
  return shown(textAndButton);
}

bool VsliceInstructions::nextShown() const {
  return boxShown() && shown(continueButton);
}

void VsliceInstructions::setShown(tw::ObjectRef& o, bool on) {
  if (tw::GameObject* g = o.get()) {
    const float z = g->transform().localScale.z;
    g->transform().localScale = on ? tw::Vec3{1, 1, z} : tw::Vec3{0, 0, z};
  }
}

bool VsliceInstructions::shown(const tw::ObjectRef& o) {
  const tw::GameObject* g = o.get();
  return g && g->transform().localScale.x != 0;
}

// The message keeps clear of NEXT while it shows, and uses the whole box when it does not.
void VsliceInstructions::fitText() {
  tw::TextLabel* t = tutorialText.get();
  if (!t) return;
  const bool next = shown(continueButton);
  t->maxWidth = next ? kTextBesideNext : kTextWide;
  tw::Vec3& at = t->transform().localPosition;
  at.x = next ? kTextBesideNextX : 0;
}

void VsliceInstructions::setCounter(const char* text) {
  if (tw::TextLabel* f = fraction.get()) f->text = text;
}

void VsliceInstructions::report(int step) {
  if (auto& u = engine().services().usageEvents)
    u->report("tutorialStep", {{"phase", tutorialPhase}, {"step", step}});
}

bool VsliceInstructions::mapPhase() const {
  return tutorialPhase == "overworld" || tutorialPhase == "mapGamble" || tutorialPhase == "map2" ||
         tutorialPhase == "map3";
}

// ---- following what is pointed at ------------------------------------------------------------

// On the map the hand rides on the node it points at (and hides with the map); elsewhere it
// stays on the overlay and follows its target, which may move (a hand's slots close up) or go.
void VsliceInstructions::place(tw::ObjectRef& o, Follow& f, const char* target, tw::Vec2 offset) {
  if (!o || !target) return;
  f = {target, mapPhase() ? kOnNode : offset};
  follow(o, f);
}

void VsliceInstructions::follow(tw::ObjectRef& o, const Follow& f) {
  tw::GameObject* g = o.get();
  if (!g || f.target.empty()) return;
  // The map hands the node over as the hand's parent; a name may be found twice.
  tw::GameObject* t = scene().find(f.target);
  if (tw::GameObject* p = g->transform().parent(); mapPhase() && p && p->name == f.target) t = p;
  g->setActive(t != nullptr);
  if (!t) return;
  tw::Transform& tr = g->transform();
  // On the map the hand points up at the node from below, so the figure on it stays in sight.
  if (mapPhase()) {
    if (tr.parent() != t) tr.setParent(t);
    tr.localPosition = {f.offset.x, f.offset.y, tr.localPosition.z};
    tr.localRotation = &o == &pointerObject ? 180.0f : 0.0f;
    return;
  }
  if (tr.parent() != &gameObject()) tr.setParent(&gameObject());
  tr.localRotation = 0;
  const tw::Vec3 at = t->transform().position();
  tr.setPosition({at.x + f.offset.x, at.y + f.offset.y, tr.position().z});
}

void VsliceInstructions::update(float) {
  if (shown(pointerObject)) follow(pointerObject, pointerFollow_);
  if (shown(tutorialCircle)) follow(tutorialCircle, circleFollow_);
  if (shown(tutorialCircle2)) follow(tutorialCircle2, circle2Follow_);
}
