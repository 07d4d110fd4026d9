/*
 * Runs a gamble over six chests: each has a goal range, and two dice must total a number inside it
 * to win that chest's item. setupGamble resets the state, rolls all six items and lays out the
 * bar. A throw is then a chain of timed steps from GambleRollDiceOne through GambleRollDiceTwo to
 * determineResults, which ends in a miss or in GambleWinSequence and the prize cards. From there
 * continueToNextRound gives up the prize for the next chest, while claimedItem stores it and
 * closes the screen. lootTier runs from 1 to 6 and indexes the chest arrays after subtracting 1.
 */
#include "loot/GambleLogic.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "loot/GambleMarkerScript.h"
#include "loot/GemStore.h"
#include "loot/itemObjectBehavior.h"
#include "loot/prizePreviewBehavior.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/ModeStack.h"
#include "platform/ReviewPrompt.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "platform/UsageEvents.h"
#include "presentation/AudioManager.h"
#include "story/VsliceInstructions.h"

TW_STATE_DEFINE(GambleLogic)

namespace {

// The gamble lays out at half size, so a card made for the inventory is drawn smaller here.
constexpr float kPrizeCardScale = 0.4f;
// Where the prize and the worn item stand, in the row the hidden bar and dice leave free.
constexpr float kPrizeCardX = 0.5f, kPrizeCardY = -0.02f;

void setLabel(tw::Ref<tw::TextLabel>& l, const std::string& text) {
  if (tw::TextLabel* t = l.get()) t->text = text;
}

void setScale(tw::ObjectRef& o, float s) {
  if (tw::GameObject* g = o.get()) g->transform().localScale = {s, s, s};
}

}  // namespace

// ---- rules -----------------------------------------------------------------------------------

int GambleLogic::waysToRoll(int lo, int hi) {
  // Counts ordered pairs, so 2+6 and 6+2 are two ways. For a goal of 6 to 11 the totals give
  // 5+6+5+4+3+2 = 25 ways. Bounds beyond 2 to 12 simply add nothing.
  int ways = 0;
  for (int a = 1; a <= 6; ++a)
    for (int b = 1; b <= 6; ++b)
      if (a + b >= lo && a + b <= hi) ++ways;
  return ways;
}

// These throws are matched to the fixed ranges in drawGoalRange. Round 0 totals 8, a hit in 6-11;
// in round 1, step 3 totals 11, a miss above 5-10, and step 4 totals 6, a hit. Changing one side
// means checking the other.
std::pair<int, int> GambleLogic::guidedDice(int tutorialRound, int tutorialStep) {
  if (tutorialRound == 0) return {2, 6};
  if (tutorialRound == 1 && tutorialStep == 3) return {5, 6};
  if (tutorialRound == 1 && tutorialStep == 4) return {2, 4};
  return {0, 0};
}

std::pair<int, int> GambleLogic::drawGoalRange(int tier, tw::Random& rng) const {
  // Both guided rounds use fixed ranges, so the outcome of the guided dice is known beforehand.
  // Any other tier or round falls through to the random draw.
  if (gambleTutorialOn && tier <= 2 && gambleTutorialRound <= 1)
    return gambleTutorialRound == 0 ? std::pair{6, 11} : std::pair{5, 10};
  // Each upper limit for lo is 12 minus the tier's spread at its default, so the range never ends
  // above the highest total: tier 3 draws lo up to 9 and adds 3, tier 6 draws up to 11 and adds 1.
  // A larger spread needs a lower limit here.
  int lo = 2;
  switch (tier) {
    case 1:
      lo = rng.range(2, 7);
      return {lo, lo + 5};
    case 2:
      lo = rng.range(2, 9);
      return {lo, lo + lootTier2Spread};
    case 3:
      lo = rng.range(2, 9);
      return {lo, lo + lootTier3Spread};
    case 4:
      lo = rng.range(2, 10);
      return {lo, lo + lootTier4Spread};
    case 5:
      lo = rng.range(2, 10);
      return {lo, lo + lootTier5Spread};
    default:
      lo = rng.range(2, 11);
      return {lo, lo + lootTier6Spread};
  }
}

float GambleLogic::barX(int value) const {
  // The reference bar is centred on refX, so total 0 lies on its left edge, 6 at the centre and 12
  // on the right edge. With refX 0 and barSize 3, a total of 8 lands at -1.5 + 2 = 0.5.
  float refX = sizeRefGamble ? sizeRefGamble->transform().localPosition.x : 0.0f;
  return refX - barSize * 0.5f + barSize * float(value) / 12.0f;
}

// ---- helpers ---------------------------------------------------------------------------------

AudioManager* GambleLogic::audio() const {
  LootHost* g = gameLoop.get();
  return g ? g->audio() : nullptr;
}

void GambleLogic::report(const std::string& name) {
  if (auto& u = engine().services().usageEvents)
    u->report(name, {{"chest", lootTier}, {"boss", isBossGamble}});
}

void GambleLogic::drawCurrentGoal() {
  auto [lo, hi] = drawGoalRange(lootTier, engine().random());
  goalMin = lo;
  goalMax = hi;
}

void GambleLogic::showGoal() {
  setLabel(goalText, "Goal " + std::to_string(goalMin) + "-" + std::to_string(goalMax));
  showChance();
}

void GambleLogic::showChance() {
  chanceWays = waysToRoll(goalMin, goalMax);
  // 25 ways make 69.44, shown as 69%. The label also gives the exact count of ways, so the
  // rounding hides nothing.
  chancePercent = int(tw::roundHalfEven(float(chanceWays) * 100.0f / 36.0f));
  setLabel(chanceText, "Chance " + std::to_string(chancePercent) + "%\n" +
                           std::to_string(chanceWays) + " of 36 rolls");
}

void GambleLogic::showDie(tw::Ref<tw::SpriteRenderer>& die, int value) {
  // The range check keeps the index inside sideSprites; continueToNextRound passes 0 on purpose to
  // show no face.
  if (tw::SpriteRenderer* s = die.get())
    s->sprite = value >= 1 && value <= 6 ? sideSprites[std::size_t(value - 1)] : "";
}

int GambleLogic::rollDie(bool first) {
  // Each die asks guidedDice separately, so the round and step must not change between the two
  // throws, or the dice would come from different pairs. A zero first value means the throw is
  // free and falls through to the random die.
  if (gambleTutorialOn) {
    VsliceInstructions* v = vsliceInstructions.get();
    auto [a, b] = guidedDice(gambleTutorialRound, v ? v->tutorialStep : 0);
    if (a > 0) return first ? a : b;
  }
  return engine().random().range(1, 6);
}

void GambleLogic::playSlot(int slot, const char* state) {
  // Slots count from 1 here, while lootSlots counts from 0.
  if (slot < 1 || slot > 6) return;
  if (tw::GameObject* s = lootSlots[std::size_t(slot - 1)].get())
    if (auto* a = s->getComponent<tw::Animator>()) a->play(state);
}

void GambleLogic::setButton(tw::ObjectRef& button, float x, float y, float s) {
  // A scale of 0 hides the button without deactivating its object. The z is kept, so the drawing
  // depth does not change.
  if (tw::GameObject* b = button.get()) {
    b->transform().localPosition = {x, y, b->transform().localPosition.z};
    b->transform().localScale = {s, s, 1};
  }
}

tw::GameObject* GambleLogic::makeCard(const item& it, const std::string& status, float x) {
  tw::GameObject* card = engine().instantiate("itemObjectNew", {}, &gameObject());
  if (!card) return nullptr;  // logged by the engine; the prize is still kept by KEEP
  card->transform().localPosition = {x, kPrizeCardY, card->transform().localPosition.z};
  card->transform().localScale = {kPrizeCardScale, kPrizeCardScale, 1};
  if (auto* b = card->getComponent<itemObjectBehavior>()) {
    b->setUp(it, status);
    b->showOnly();  // no equip, sell or upgrade here
  }
  return card;
}

void GambleLogic::destroyCards() {
  if (tw::GameObject* p = preview.get()) scene().destroy(p);
  if (tw::GameObject* q = equipped.get()) scene().destroy(q);
  // The references are dropped along with the objects, so a repeated call finds nothing to
  // destroy. That happens when claimedItem clears the cards and then calls closeGamble, which
  // clears them again.
  preview.reset();
  equipped.reset();
}

// ---- setup -----------------------------------------------------------------------------------

void GambleLogic::setupGamble(bool bossGamble) {
  LootHost* g = gameLoop.get();
  if (!g) {
    tw::log::error("Gamble: No Game Loop Found");
    return;
  }
  // The order below matters: the tutorial flag and the tier must be set before the goal is drawn,
  // the bar measured before anything is placed on it, and the items rolled before their previews
  // are filled.
  currentlyRolling = false;
  g->modes().open("gamble");
  isBossGamble = bossGamble;
  firstRoll = true;
  hasPrize = false;
  gambleWinPhase = false;

  VsliceInstructions* v = vsliceInstructions.get();
  // Also false when there is no instructions object, which makes both the goals and the dice
  // random.
  gambleTutorialOn = v && v->runThisTutorialPhase("gamble");
  if (gambleTutorialOn) {
    v->tutorialStep = 1;
    v->BeginTutorial("gamble");
    v->tutorialFinishedGambleStart = true;
  } else if (v) {
    v->TutorialEnd();
  }

  if (tw::GameObject* h = barAndDiceHolder.get()) h->setActive(true);
  lootTier = 1;
  drawCurrentGoal();
  showGoal();
  gemCount = g->runItems().gemCount;
  setLabel(gemsText, std::to_string(gemCount));

  if (tw::GameObject* marker = lootTierMarker.get())
    if (tw::GameObject* slot = lootSlots[0].get()) {
      // The offset is read before the change of parent and written back after it, so the marker
      // sits at the same place relative to its new chest.
      tw::Vec3 local = marker->transform().localPosition;
      marker->transform().setParent(slot);
      marker->transform().localPosition = local;
    }
  buttonsLockedOut = false;
  animationLockOut = false;
  setLabel(currentRollText, "0");

  transform().setPosition({0, 0, transform().position().z});
  resetVisualsForNext();
  // barX works from this width, so it has to be known before the pointer, the markers and the goal
  // bar are placed.
  if (tw::SpriteRenderer* bar = sizeRefGamble.get())
    barSize = bar->size.x * bar->transform().localScale.x;
  for (tw::ObjectRef* m : {&gambleMarkerMin, &gambleMarkerMax}) {
    // Markers left from an earlier opening are removed first, so there is one pair at a time.
    if (tw::GameObject* old = m->get()) scene().destroy(old);
    *m = engine().instantiate("gambleMarker", {}, &gameObject());
  }
  current = 0;
  if (tw::GameObject* p = gambleCurrentThreshold.get())
    p->transform().localPosition = {barX(0), p->transform().localPosition.y, 1};

  positionGambleThresholds();
  rollItems();
  setUpGambleVisuals();

  // The left button starts hidden and the right one stands alone in the middle; a miss later
  // brings both out side by side.
  setButton(leftButtonParent, -0.35f, -0.611f, 0);
  setButton(rightButtonParent, 0, -0.611f, 1);
  gambleRoundStart = true;

  if (tw::GameObject* bg = BG.get()) bg->setActive(!isBossGamble);
  if (tw::GameObject* bg = bossBG.get()) bg->setActive(isBossGamble);
  if (isBossGamble) {
    if (tw::GameObject* ui = battleUI.get()) ui->setActive(false);
    // The boss gamble starts flat, with a y scale of 0, and unfolds to 2 over half a second. The
    // other kind appears at full size at once.
    transform().localScale = {2, 0, 1};
    scene().tweens().scaleY(gameObject(), 2, 0.5f, tw::eased(tw::Ease::OutBack));
  } else {
    transform().localScale = {2, 2, 1};
  }
}

void GambleLogic::rollItems() {
  LootHost* g = gameLoop.get();
  if (!g) return;
  // Each world past the first adds 4 levels: level 2 in world 3 makes 2 + 12 - 4 = 10.
  const int level = g->level() + 4 * g->world() - 4;
  for (int chest = 1; chest <= 5; ++chest)
    items[std::size_t(chest - 1)] = item(g->pickItemClass(false), level, chest, 0, 0, 0, "yes");
  // The world test comes first, so earlier worlds do not use up a random number. From world 3 on,
  // one gamble in four puts a set item in the last chest, made with 7 where the ordinary one gets
  // 6.
  const bool setItem = g->world() >= 3 && engine().random().range(1, 4) == 1;
  items[5] = setItem ? item(g->pickItemClass(true), level, 7, 0, 0, 0, "yes")
                     : item(g->pickItemClass(false), level, 6, 0, 0, 0, "yes");
  if (setItem) report("gambleSetItemOffered");
}

void GambleLogic::setUpGambleVisuals() {
  for (std::size_t i = 0; i < 6; ++i) {
    if (prizePreviewBehavior* p = prizePreviews[i].get()) {
      // NextGambleRoundSetup switches off the previews of chests left behind, so a new gamble has
      // to switch them on again before filling them.
      p->gameObject().setActive(true);
      p->setUp(items[i]);
    }
    if (tw::SpriteRenderer* c = chestSprites[i].get()) c->sprite = chestClose[i];
  }
  if (tw::Animator* b = resultsBanner.get()) b->play("New State");
}

// Undoes what a win did to the screen: GambleWinSequence shrinks the bar holder and markers to
// nothing. The goal bar stays hidden until positionGambleThresholds places it for the new range.
void GambleLogic::resetVisualsForNext() {
  setScale(barAndDiceHolder, 1);
  setScale(gambleMarkerMin, 1);
  setScale(gambleMarkerMax, 1);
  if (tw::Animator* b = resultsBanner.get()) b->play("New State");
  if (tw::GameObject* gb = goalBar.get()) gb->setActive(false);
  destroyCards();
  // Slot 1 is left out here; NextGambleRoundSetup sets it idle when the second chest becomes
  // active.
  for (int slot = 2; slot <= 6; ++slot) playSlot(slot, "PrizeChestIdle");
}

void GambleLogic::positionGambleThresholds() {
  const std::pair<tw::ObjectRef*, int> ends[] = {{&gambleMarkerMin, goalMin},
                                                 {&gambleMarkerMax, goalMax}};
  const float y = sizeRefGamble ? sizeRefGamble->transform().localPosition.y : 0.0f;
  for (auto [marker, value] : ends) {
    tw::GameObject* m = marker->get();
    if (!m) continue;
    // The position must be set before setUp, because the marker works out its pop-in delay from
    // its x.
    m->transform().localPosition = {barX(value), y, 0};
    if (auto* s = m->getComponent<GambleMarkerScript>()) s->setUp(value);
  }
  if (tw::GameObject* gb = goalBar.get()) {
    gb->setActive(true);
    gb->transform().localPosition = {barX(goalMin), y, gb->transform().localPosition.z};
    // The length uses the same twelfths as barX: a goal of 6-11 scales the bar to 5/12, beginning
    // at the position of 6.
    gb->transform().localScale = {float(goalMax - goalMin) / 12.0f, 1, 1};
  }
}

// ---- rolling ---------------------------------------------------------------------------------

void GambleLogic::gambleRollDice() {
  // Set before the first delay, so the waiting time counts as rolling too. The result falls 1.7
  // seconds after the press: 0.5 here and 0.6 after each die.
  currentlyRolling = true;
  if (VsliceInstructions* v = vsliceInstructions.get()) v->TutorialEnd();
  if (AudioManager* a = audio()) a->playButtonPressed();
  current = 0;
  if (tw::GameObject* p = gambleCurrentThreshold.get()) {
    // A slide still running from the last throw would otherwise carry the pointer away from 0
    // again.
    scene().tweens().cancelAll(*p);
    p->transform().localPosition = {barX(0), p->transform().localPosition.y, 1};
  }
  setLabel(currentRollText, "0");
  if (tw::Animator* b = resultsBanner.get()) b->play("New State");
  invoke("GambleRollDiceOne", 0.5f, [this] { GambleRollDiceOne(); });
  report("gambleRolled");
}

void GambleLogic::UpdateGambleCurrentThreshold() {
  tw::GameObject* p = gambleCurrentThreshold.get();
  if (!p) return;
  tw::Vec3 at = p->transform().localPosition;
  // A new slide replaces the old one, so two never pull at the pointer together. Half a second
  // fits within the 0.6 seconds to the next step, so the pointer arrives before it is sent on.
  scene().tweens().cancelAll(*p);
  scene().tweens().move(*p, {barX(current), at.y, 1}, 0.5f, tw::eased(tw::Ease::OutQuad));
}

void GambleLogic::GambleRollDiceOne() {
  // Set again because continueToNextRound schedules this step directly, without going through
  // gambleRollDice.
  currentlyRolling = true;
  if (tw::SpriteRenderer* d = gambleDie1.get())
    if (auto* a = d->getComponent<tw::Animator>()) a->play("GambleDieRoll");
  gambleDice1 = rollDie(true);
  showDie(gambleDie1, gambleDice1);
  // Holds the first die alone for now, so the pointer moves in two stages; the total replaces it
  // in GambleRollDiceTwo.
  current = gambleDice1;
  if (AudioManager* a = audio()) a->playRollPressed();
  UpdateGambleCurrentThreshold();
  setLabel(currentRollText, std::to_string(current));
  for (auto* p : {thresholdParticles.get(), thresholdParticles2.get()})
    if (p) p->emitting = true;
  invoke("GambleRollDiceTwo", 0.6f, [this] { GambleRollDiceTwo(); });
}

void GambleLogic::GambleRollDiceTwo() {
  if (tw::SpriteRenderer* d = gambleDie2.get())
    if (auto* a = d->getComponent<tw::Animator>()) a->play("GambleDieRoll");
  gambleDice2 = rollDie(false);
  showDie(gambleDie2, gambleDice2);
  current = gambleDice1 + gambleDice2;
  if (AudioManager* a = audio()) a->playRollPressed();
  setLabel(currentRollText, std::to_string(current));
  UpdateGambleCurrentThreshold();
  invoke("determineResults", 0.6f, [this] { determineResults(); });
}

void GambleLogic::determineResults() {
  currentlyRolling = false;
  for (auto* p : {thresholdParticles.get(), thresholdParticles2.get()})
    if (p) p->emitting = false;
  setLabel(currentRollText, std::to_string(current));
  VsliceInstructions* v = vsliceInstructions.get();
  // Both ends of the goal count as hits: with 5-10, a 5 and a 10 win and an 11 misses.
  if (current > goalMax || current < goalMin) {
    if (tw::Animator* b = resultsBanner.get()) b->play("ResultLose");
    if (LootHost* g = gameLoop.get()) g->refreshWidgets();
    setButton(leftButtonParent, -0.35f, -0.611f, 1);
    setButton(rightButtonParent, 0.35f, -0.611f, 1);
    gambleRoundStart = false;
    if (AudioManager* a = audio()) a->playVictoryStomp();
    // The scripted miss moves the guide to step 4, for which guidedDice supplies the winning 2 and
    // 4 on the next throw.
    if (gambleTutorialOn && v && v->tutorialStep == 3) {
      v->tutorialStep = 4;
      v->BeginTutorial("gamble");
    }
  } else {
    gambleWinPhase = true;
    GambleWinSequence();
    setButton(leftButtonParent, -0.47f, -0.44f, 1);
    setButton(rightButtonParent, 0, -0.65f, 1);
  }
  buttonsLockedOut = false;
}

void GambleLogic::GambleWinSequence() {
  if (AudioManager* a = audio()) a->playItemFound();
  // Stays on until createItemFromChest has made the cards, although determineResults frees
  // buttonsLockedOut before that.
  animationLockOut = true;
  if (tw::Animator* b = resultsBanner.get()) b->play("ResultWinner");
  const std::size_t i = std::size_t(lootTier - 1);
  if (tw::SpriteRenderer* c = chestSprites[i].get()) c->sprite = chestOpen[i];
  if (prizePreviewBehavior* p = prizePreviews[i].get()) p->reveal(items[i]);
  report("gambleItemEarned");
  if (tw::GameObject* h = barAndDiceHolder.get())
    scene().tweens().scale(*h, {0, 0, 1}, 0.01f, tw::eased(tw::Ease::InBack));
  for (tw::ObjectRef* m : {&gambleMarkerMin, &gambleMarkerMax})
    if (tw::GameObject* g = m->get()) {
      // A marker still waiting to pop in must not grow back over the cards.
      if (auto* s = g->getComponent<GambleMarkerScript>()) s->cancelInvoke("finishReveal");
      scene().tweens().cancelAll(*g);
      g->transform().localScale = {0, 0, g->transform().localScale.z};
    }
  invoke("createItemFromChest", 0.01f, [this] { createItemFromChest(); });
  if (VsliceInstructions* v = vsliceInstructions.get(); gambleTutorialOn && v) {
    // The two cases exclude each other, so one win moves the guide by one step at most. Leaving
    // step 2 also raises the round, which makes the next chest use the fixed 5-10 goal and the
    // round 1 dice.
    if (v->tutorialStep == 4) {
      v->tutorialStep = 5;
      v->BeginTutorial("gamble");
    } else if (v->tutorialStep == 2) {
      v->tutorialStep = 3;
      v->BeginTutorial("gamble");
      ++gambleTutorialRound;
    }
  }
}

// ---- prize -----------------------------------------------------------------------------------

void GambleLogic::createItemFromChest() {
  currentPrize = items[std::size_t(lootTier - 1)];
  hasPrize = true;
  preview = makeCard(currentPrize, "preview", -kPrizeCardX);
  if (LootHost* g = gameLoop.get()) {
    // A copy of the run's items, used only to look up what is worn. Any slot other than head, body
    // or book is compared with the weapon.
    RunItems run = g->runItems();
    const std::string& slot = currentPrize.slot;
    currentPrizeComp = slot == "head"   ? run.headSlot
                       : slot == "body" ? run.bodySlot
                       : slot == "book" ? run.spellBook
                                        : run.weaponSlot;
  }
  equipped = makeCard(currentPrizeComp, "selected", kPrizeCardX);
  animationLockOut = false;
}

void GambleLogic::continueToNextRound() {
  if (AudioManager* a = audio()) a->playButtonPressed();
  current = 0;
  setLabel(currentRollText, "0");
  if (tw::GameObject* p = gambleCurrentThreshold.get()) {
    // The slide back to 0 takes tweenTime, by default 0.5 seconds, and so ends before the first
    // die is thrown 0.75 seconds from now.
    scene().tweens().cancelAll(*p);
    scene().tweens().move(*p, {barX(0), p->transform().localPosition.y, 1}, tweenTime,
                          tw::eased(tw::Ease::OutQuad));
  }
  if (tw::GameObject* card = preview.get())
    if (auto* a = card->getComponent<tw::Animator>(); a && a->hasState("itemObjectExplode"))
      a->play("itemObjectExplode");
  hasPrize = false;  // given up: a later miss and STOP end with nothing
  NextGambleRoundSetup();
  buttonsLockedOut = false;
  showDie(gambleDie1, 0);
  showDie(gambleDie2, 0);
  if (tw::Animator* b = resultsBanner.get()) b->play("New State");
  invoke("GambleRollDiceOne", 0.75f, [this] { GambleRollDiceOne(); });
}

void GambleLogic::NextGambleRoundSetup() {
  setButton(leftButtonParent, -0.35f, -0.611f, 0);
  // Only the position changes here; the button keeps its scale, while the left one is hidden.
  if (tw::GameObject* r = rightButtonParent.get())
    r->transform().localPosition = {0, -0.611f, r->transform().localPosition.z};
  gambleRoundStart = true;
  // Capped at the last chest, so the array indexes below stay valid. After the increase it is at
  // least 2, which is what makes n - 2 a valid index for the chest just left.
  lootTier = std::min(lootTier + 1, 6);
  resetVisualsForNext();
  const int n = lootTier;
  if (tw::GameObject* marker = lootTierMarker.get())
    if (tw::GameObject* slot = lootSlots[std::size_t(n - 1)].get()) {
      tw::Vec3 local = marker->transform().localPosition;
      marker->transform().setParent(slot);
      marker->transform().localPosition = local;
    }
  // Must follow resetVisualsForNext, which sets slots 2 to 6 idle and would undo this animation.
  playSlot(n, "PrizeChestActive");
  if (n == 2) playSlot(1, "PrizeChestIdle");
  if (prizePreviewBehavior* p = prizePreviews[std::size_t(n - 2)].get())
    p->gameObject().setActive(false);
  // The range must be drawn first, since both the marker positions and the labels read goalMin and
  // goalMax.
  drawCurrentGoal();
  positionGambleThresholds();
  showGoal();
}

void GambleLogic::claimedItem() {
  report("gambleItemKept");
  // Asked before the prize is cleared below, while its rarity can still be read.
  if (lootTier == 6 && hasPrize && currentPrize.rarity == 7) report("gambleSetItemKept");
  if (hasPrize) {
    if (AudioManager* a = audio()) a->playButtonPressed();
    if (LootHost* g = gameLoop.get()) {
      auto& inventory = g->runItems().playerInventory;
      // The prize goes to the front of the inventory, ahead of older items. Clearing hasPrize
      // afterwards keeps a second call from adding it again.
      inventory.insert(inventory.begin(), currentPrize);
    }
  }
  hasPrize = false;
  currentPrize = item();
  destroyCards();
  gambleWinPhase = false;
  if (VsliceInstructions* v = vsliceInstructions.get()) v->TutorialEnd();
  if (tw::Animator* b = resultsBanner.get()) b->play("New State");
  LootHost* g = gameLoop.get();
  // The request is made only outside a boss gamble and from the second world on, and is skipped
  // when the platform offers no such service.
  if (g && g->world() > 1 && !isBossGamble)
    if (auto& r = engine().services().reviewPrompt) r->request();
  closeGamble();
}

void GambleLogic::closeGamble() {
  if (!isBossGamble) transform().setPosition({2, 5, transform().position().z});
  for (tw::ObjectRef* m : {&gambleMarkerMin, &gambleMarkerMax}) {
    if (tw::GameObject* g = m->get()) scene().destroy(g);
    m->reset();
  }
  destroyCards();
  if (tw::Animator* b = resultsBanner.get()) b->play("New State");
  if (AudioManager* a = audio()) a->playButtonPressed();
  if (LootHost* g = gameLoop.get()) {
    // The mode is closed before the host is told, so whatever gambleClosed starts no longer finds
    // the gamble open.
    g->modes().close("gamble");
    g->gambleClosed(isBossGamble);
  }
}

void GambleLogic::GambleStoreOpen() {
  GemStore* s = gemStore.get();
  if (!s) {
    tw::log::error("Gamble: no gem store");
    return;
  }
  // The store gives the screen back at (0, 0) when it is left.
  s->StoreSetup("gamble");
  transform().setPosition({-6, 6, transform().position().z});
  report("gambleStoreOpened");
}

void GambleLogic::lockGambleButtons(bool left, bool right) {
  leftButtonLockedOut = left;
  rightButtonLockedOut = right;
}

void GambleLogic::update(float) {
  LootHost* g = gameLoop.get();
  if (!g) return;
  // Read from the run every frame, so gems spent or bought elsewhere show up without a separate
  // notice.
  gemCount = g->runItems().gemCount;
  rollCost = g->rollCost();
  setLabel(gemsText, std::to_string(gemCount));
}
