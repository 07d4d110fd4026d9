/*
 * Turns the gamble's state into button labels, and presses into gamble actions. On each update the
 * two main buttons read the shared GambleLogic and refresh what they show; a press then relies on
 * what that update stored, canContinue on the right and the shown text on the left. A right press
 * passes the lockouts and the gem check before it rolls or moves on. The right button is hidden by
 * a zero scale, not by deactivating it.
 */
#include "loot/GambleButtons.h"

#include "loot/GambleLogic.h"
#include "platform/Animator.h"
#include "platform/ModeStack.h"
#include "platform/Scene.h"
#include "story/VsliceInstructions.h"

TW_STATE_DEFINE(RightButtonGambleScript)
TW_STATE_DEFINE(LeftButtonGambleScript)

namespace {

// The text is also kept in shown, even without a label, because the left button's press decides by
// it.
void show(tw::Ref<tw::TextLabel>& label, std::string& shown, const std::string& text) {
  shown = text;
  if (tw::TextLabel* l = label.get()) l->text = text;
}

void endTutorialMessage(GambleLogic& g) {
  if (!g.gambleTutorialOn) return;
  if (VsliceInstructions* v = g.vsliceInstructions.get()) v->TutorialEnd();
}

}  // namespace

void RightButtonGambleScript::update(float) {
  GambleLogic* g = gambleLogic.get();
  if (!g) return;
  tw::Vec3& scale = transform().localScale;
  auto setIcon = [this](bool on) {
    if (tw::GameObject* i = gemIcon.get()) i->setActive(on);
  };
  if (g->hasPrize || g->gambleWinPhase) {
    if (g->lootTier < 6) {
      scale = {1, 1, 1};
      show(buttonText, shownText, "NEXT PRIZE");
      setIcon(false);
      canContinue = true;
      goTapFlag = false;
    } else {
      scale = {0, 0, 1};
    }
  } else if (!g->gambleRoundStart) {
    // Only a hidden button is restored, so a scale that is being animated stays as it is.
    if (scale.x == 0) scale = {1, 1, 1};
    // Four spaces leave room for the gem icon before the price.
    show(buttonText, shownText,
         "AGAIN    " + std::to_string(g->gameLoop ? g->gameLoop->rollCost() : 0));
    setIcon(true);
    goTapFlag = true;
  } else if (g->lootTier == 1) {
    show(buttonText, shownText, "ROLL!");
    setIcon(false);
    goTapFlag = false;
  } else {
    scale = {0, 0, 1};  // chests 2..6 roll by themselves
  }
}

void RightButtonGambleScript::onPress() {
  GambleLogic* g = gambleLogic.get();
  LootHost* host = g ? g->gameLoop.get() : nullptr;
  if (!g || !host) return;
  // A reference, so the subtraction below changes the run's own gem count.
  int& gems = host->runItems().gemCount;
  const int cost = host->rollCost();
  const bool affordable = gems >= cost;
  // Must be read before gambleWinPhase is cleared below. A prize on offer lifts the gem check, as
  // moving on to the next chest takes no gems here.
  const bool prizeOnOffer = g->hasPrize || g->gambleWinPhase;
  // The first roll is free, so the price matters only afterwards: with 5 gems and a cost of 10, a
  // first roll goes ahead, while a later one without a prize opens the store.
  if (g->buttonsLockedOut || g->rightButtonLockedOut ||
      (!g->firstRoll && !affordable && !prizeOnOffer)) {
    // Short of gems for another roll: off to the gem store, the gamble waits.
    if (!g->firstRoll && !affordable && !prizeOnOffer && !g->buttonsLockedOut &&
        !g->rightButtonLockedOut)
      g->GambleStoreOpen();
    return;
  }
  endTutorialMessage(*g);
  // Set before the roll or the next round begins, so a second tap is turned away above.
  g->buttonsLockedOut = true;
  g->gambleWinPhase = false;
  if (!canContinue) {
    g->gambleRollDice();
    if (g->firstRoll)
      g->firstRoll = false;
    else
      gems -= cost;
    host->refreshWidgets();
    if (auto* fx = getComponent<GambleButtonEffects>()) fx->validTap();
  } else {
    transform().localScale = {0, 0, 1};
    canContinue = false;
    g->continueToNextRound();
  }
}

void LeftButtonGambleScript::start() {
  GambleLogic* g = gambleLogic.get();
  LootHost* host = g ? g->gameLoop.get() : nullptr;
  if (!host) return;
  host->modes().onBack("gamble", lifeHandle(), [this] {
    const tw::GameObject* shown = gambleLogic ? gambleLogic->leftButtonParent.get() : nullptr;
    // An active button can still be scaled to nothing, so its width counts too.
    if (shown && shown->activeInHierarchy() && shown->transform().localScale.x > 0) onPress();
  });
}

void LeftButtonGambleScript::update(float) {
  GambleLogic* g = gambleLogic.get();
  if (!g) return;
  const std::string want = g->hasPrize ? "KEEP" : "STOP";
  if (want != shownText) show(buttonText, shownText, want);
}

void LeftButtonGambleScript::onPress() {
  GambleLogic* g = gambleLogic.get();
  if (!g || g->leftButtonLockedOut) return;
  endTutorialMessage(*g);
  // A press during a roll or a locking animation still ends the tutorial message, but does nothing
  // more.
  if (g->currentlyRolling || g->animationLockOut) return;
  // Decided by the text last shown, not by hasPrize, so the press does what the player read on the
  // button.
  if (shownText == "KEEP")
    g->claimedItem();
  else
    g->closeGamble();
}

void GambleShopButton::onPress() {
  if (GambleLogic* g = gambleLogic.get()) g->GambleStoreOpen();
}

void GambleButtonEffects::validTap() {
  if (auto* a = getComponent<tw::Animator>(); a && a->hasState("gambleButtonPress"))
    a->play("gambleButtonPress");
}

void GambleButtonEffects::returnToScale(float time) {
  scene().tweens().scale(gameObject(), {1, 1, transform().localScale.z}, time,
                         tw::eased(tw::Ease::OutQuad));
}

void GambleButtonEffects::EmitParticleA(int particles) {
  if (tw::ParticleEmitter* p = particleA.get()) p->emit(particles);
}

void GambleButtonEffects::EmitParticleB(int particles) {
  if (tw::ParticleEmitter* p = particleB.get()) p->emit(particles);
}
