/*
 * Opens and closes the pause menu and carries out its buttons. The map button, the back key and a
 * focus change all pass allowed() before they reach pressed(), which has the menu move its panel
 * into view, open the "pause" mode and hide the map; resumePushed() reverses those three. The
 * menu's buttons share one class that picks its action by object name.
 */
#include "story/PauseMenu.h"

#include "items/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/GameSpeed.h"
#include "platform/Log.h"
#include "platform/ModeStack.h"
#include "platform/Preferences.h"
#include "presentation/AudioManager.h"
#include "presentation/ButtonEffects.h"

void PauseMenuBehavior::describe(tw::StateWriter& w) const {
  describeFields(*this, w);
  w.field("audioMuted", audioMuted());
}

namespace {

void showMap(PauseHost& g, bool on) {
  if (tw::GameObject* m = g.mapLayer()) m->setActive(on);
}

// Keeps the object's own z, so moving the panel does not change its depth.
void placeAt(tw::GameObject& o, float x, float y) {
  tw::Vec3 p = o.transform().position();
  o.transform().setPosition({x, y, p.z});
}

}  // namespace

void PauseMenuBehavior::pausePushed() {
  PauseHost* g = gameLoop.get();
  if (!g) {
    tw::log::error("Pause menu: no game loop");
    return;
  }
  // Returns before the panel is moved or the mode opened, so no menu appears over the won level.
  if (g->cheatsOn()) {
    // The developer switch: the pause button wins the level at once.
    g->battleWon(true, true);
    return;
  }
  placeAt(gameObject(), 0, 0);
  g->modes().open("pause");
  showMap(*g, false);
}

void PauseMenuBehavior::resumePushed() {
  // Done before the host check, so the panel leaves the screen even when there is no game loop. x
  // = -8 is its parking place, x = 0 its shown one.
  placeAt(gameObject(), -8, 0);
  PauseHost* g = gameLoop.get();
  if (!g) {
    tw::log::error("Pause menu: no game loop");
    return;
  }
  g->modes().close("pause");
  showMap(*g, true);
}

void PauseMenuBehavior::mutePushed(bool adMute) {
  AudioManager* a = gameLoop ? gameLoop->audio() : nullptr;
  if (!a) {
    tw::log::warn("Pause menu: no audio manager to mute");
    return;
  }
  a->muteToggled(adMute);
}

void PauseMenuBehavior::exitPushed() {
  engine().loadScreen("Title");
}

void PauseMenuBehavior::speedPushed() {
  engine().setGameSpeed(tw::gameSpeed::next(engine().gameSpeedPercent()));
}

void PauseMenuBehavior::textSizePushed() {
  tw::Preferences& prefs = engine().prefs();
  // Any stored value other than 1 counts as normal and becomes 1; 1 goes back to 0.
  prefs.setInt(keys::textSize, prefs.getInt(keys::textSize) == 1 ? 0 : 1);
}

void PauseMenuBehavior::diceGamesPushed() {
  engine().loadScreen("DicePick");
}

bool PauseMenuBehavior::audioMuted() const {
  AudioManager* a = gameLoop ? gameLoop->audio() : nullptr;
  // Without an audio manager this is false, so the button's label then reads "MUTE".
  return a && a->muted;
}

bool PauseButtonBehavior::allowed() const {
  PauseHost* g = theGameScript.get();
  if (!g) return false;
  // Nothing above the map holds the player: no inventory, gamble, gem store, shop, node visit,
  // hint, login screen or battle (each of those is a mode over "map"); the menu itself may be
  // open, so that the back key can resume.
  const std::string top = g->modes().top();
  if ((top != "map" && top != "pause") || g->storeWaiting()) return false;
  // The boss hint, or the first boss itself: a player who beat it has nothing left to learn.
  auto& prefs = engine().prefs();
  // One flag is enough: a player with the hint unseen but the first boss beaten may pause.
  return prefs.getInt(keys::Map3TutorialFinished) == 1 || prefs.getInt(keys::beatFirstBoss) == 1;
}

void PauseButtonBehavior::start() {
  PauseHost* g = theGameScript.get();
  if (!g) {
    tw::log::error("Pause button: no game loop");
    return;
  }
  // The back key on the map opens the menu, and in the menu resumes.
  for (const char* mode : {"map", "pause"})
    g->modes().onBack(mode, lifeHandle(), [this] { backPressed(); });
}

void PauseButtonBehavior::backPressed() {
  // allowed() is false without a host, which is what lets the next line use theGameScript
  // unchecked.
  if (!gameObject().activeInHierarchy() || !allowed()) return;
  if (theGameScript->modes().isOpen("pause")) {
    if (PauseMenuBehavior* m = pauseMenuScript.get()) m->resumePushed();
  } else {
    pressed();
  }
}

void PauseButtonBehavior::onPress() {
  // Tested before the effect, so a refused tap gives no feedback at all.
  if (!allowed()) return;
  if (auto* fx = getComponent<ButtonEffects>()) fx->validTap();
  pressed();
}

// The argument is ignored: losing focus opens the menu, and regaining it then finds "pause" open
// and does nothing.
void PauseButtonBehavior::onFocus(bool) {
  // Either way round, the player comes back to a paused game.
  if (!gameObject().activeInHierarchy() || !allowed() || theGameScript->modes().isOpen("pause"))
    return;
  pressed();
}

// Does not test allowed() itself; its callers do so first.
void PauseButtonBehavior::pressed() {
  // Resuming only moves the panel away, so this matters when the object has been left inactive. It
  // is activated before pausePushed() places it.
  if (tw::GameObject* menu = pauseMenuObject.get()) menu->setActive(true);
  if (PauseMenuBehavior* m = pauseMenuScript.get())
    m->pausePushed();
  else
    tw::log::error("Pause button: no pause menu");
}

void MenuButtonBehavior::start() {
  // Labels are filled here so that they match the stored settings before the first tap.
  if (gameObject().name == "muteBTN") showMuteState();
  if (gameObject().name == "speedBTN") showSpeed();
  if (gameObject().name == "textSizeBTN") showTextSize();
}

void MenuButtonBehavior::onPress() {
  PauseMenuBehavior* menu = menuScript.get();
  if (!menu) {
    tw::log::error("Menu button {}: no pause menu", gameObject().name);
    return;
  }
  if (auto* fx = getComponent<ButtonEffects>()) fx->validTap();
  // The object's name selects the action, so renaming a button in the scene means changing it here
  // and in start().
  const std::string& name = gameObject().name;
  if (name == "resumeBTN") {
    menu->resumePushed();
  } else if (name == "muteBTN") {
    menu->mutePushed(false);
    // The label is refreshed after the change because it reads the new state back; speed and text
    // size follow the same order.
    showMuteState();
  } else if (name == "speedBTN") {
    menu->speedPushed();
    showSpeed();
  } else if (name == "textSizeBTN") {
    menu->textSizePushed();
    showTextSize();
  } else if (name == "diceGamesBTN") {
    menu->diceGamesPushed();
  } else if (name == "quitBTN") {
    menu->exitPushed();
  } else {
    tw::log::warn("Menu button with unknown name {}", name);
  }
}

void MenuButtonBehavior::showMuteState() {
  PauseMenuBehavior* menu = menuScript.get();
  if (tw::TextLabel* t = myText.get()) t->text = menu && menu->audioMuted() ? "UNMUTE" : "MUTE";
}

void MenuButtonBehavior::showTextSize() {
  if (tw::TextLabel* t = myText.get())
    t->text = engine().prefs().getInt(keys::textSize) == 1 ? "Text: Large" : "Text: Normal";
}

void MenuButtonBehavior::showSpeed() {
  if (tw::TextLabel* t = myText.get())
    t->text = tw::gameSpeed::caption(engine().gameSpeedPercent());
}
