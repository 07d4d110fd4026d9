// The battle's labels: the two attack powers, the gems and spell-die chances, the hero's health
// bar, the two roll totals with the leader's drawn bigger, and the tap-for-a-tip bubbles.
#include <algorithm>
#include <string>

#include "battle/BattleBarManager.h"
#include "battle/HealthBarBehavior.h"
#include "battle/damageCalloutBehavior.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "story/DialogData.h"

namespace {

// showWithBonus picks among these three by the sign of the bonus: white for none, green for a
// gain, red for a loss.
constexpr tw::Color kWhite{255, 255, 255, 255};
constexpr tw::Color kGreen{128, 236, 96, 255};
constexpr tw::Color kRed{255, 96, 84, 255};
// The flying numbers: hits in red, heals in green.
constexpr tw::Color kHitRed{236, 52, 44, 255};
constexpr tw::Color kHealGreen{96, 222, 80, 255};

// Where the tip bubbles stand when up, and where they wait out of view.
const tw::Vec3 kPlayerDialogShown{-2.14f, 0.22f, 0};
const tw::Vec3 kEnemyDialogShown{2, 0.56f, 0};
// Hiding a bubble means moving it here; the object stays active and keeps its text.
const tw::Vec3 kToolTipHidden{-6, 5, 0};
constexpr float kToolTipSeconds = 1.5f;

// An empty reference is skipped, so a screen may lack any of these labels.
void show(const tw::Ref<tw::TextLabel>& label, const std::string& text, tw::Color color) {
  if (tw::TextLabel* l = label.get()) {
    l->text = text;
    l->color = color;
  }
}

// Leaves the label's colour as it was, unlike the overload above.
void show(const tw::Ref<tw::TextLabel>& label, const std::string& text) {
  if (tw::TextLabel* l = label.get()) l->text = text;
}

// A value with its bonus: "5 + 2" in green, "5 -2" in red, plain "5" in white.
void showWithBonus(const tw::Ref<tw::TextLabel>& label, int value, int bonus) {
  // A negative number brings its own minus sign from to_string, so the loss branch adds just a
  // space, while the gain branch has to write the plus itself.
  const std::string v = std::to_string(value), b = std::to_string(bonus);
  if (bonus > 0)
    show(label, v + " + " + b, kGreen);
  else if (bonus < 0)
    show(label, v + " " + b, kRed);
  else
    show(label, v, kWhite);
}

// Sets the position relative to the parent, so the bubble coordinates above are in the parent's
// space.
void moveTo(const tw::ObjectRef& o, tw::Vec3 at) {
  if (tw::GameObject* g = o.get()) g->transform().localPosition = at;
}

}  // namespace

void BattleBarManager::updateUIstats() {
  // Counted before the host check, so a refresh that stops for lack of a host counts too.
  ++uiRefreshes;
  BattleHost* g = gameLoop.get();
  if (!g) {
    tw::log::warn("No Game Loop Found");
    return;
  }
  // Fetched anew on each refresh, so the labels follow the run's current figures.
  BattleRun run = g->battleRun();
  // Once the enemy is down the round's bonus is spent: the reward's power token flies to the
  // plain figure.
  showWithBonus(playerPowerText, run.playerPower, phase == "rewards" ? 0 : playerBonusDamage);
  // The round's bonus and the lasting one are shown as one number: with power 10, bonuses of 3 and
  // -1 read "10 + 2" in green, while 2 and -2 cancel out to a plain white "10".
  const int enemyBonus = enemyBonusDamage + enemyPermBonusDamage;
  if (enemyBonus == 0)
    show(enemyPowerText, std::to_string(enemyPower + enemyBonus), kWhite);
  else
    showWithBonus(enemyPowerText, enemyPower, enemyBonus);
  show(gemsText, std::to_string(run.gemCount));
  // Used here to bring the bar in line with the current figures; this method does not raise the
  // hero's health.
  if (HealthBarBehavior* bar = playerHealthBar.get())
    bar->healed(run.playerHealthCurrent, run.playerHealthMax);
  show(buffsText, "dmg: " + std::to_string(run.damageDiceDropRate) +
                      " heal: " + std::to_string(run.healDiceDropRate) +
                      " draw: " + std::to_string(run.drawDiceDropRate) +
                      " action: " + std::to_string(run.actionDiceDropRate) +
                      " buff: " + std::to_string(run.buffDiceDropRate));
  show(battleGemText, std::to_string(run.gemCount));
  show(drawGemText, std::to_string(drawCost));
  g->refreshWidgets();
}

void BattleBarManager::updateRollText() {
  show(rollText, "vs");
  // The "vs" sits on a medallion that goes with it.
  if (tw::TextLabel* l = rollText.get()) l->gameObject().setActive(true);
  // The bonus is appended to the raw roll, not added in: a 9 with bonus 2 reads "9+2", with -2 "9
  // -2", and with 0 just "9".
  std::string player = std::to_string(playerRoll);
  if (playerBonusRoll >= 1)
    player += "+" + std::to_string(playerBonusRoll);
  else if (playerBonusRoll < 0)
    player += " " + std::to_string(playerBonusRoll);
  show(playerRollText, player);

  const int enemyBonus = enemyBonusRoll + enemyPermBonusRoll;
  std::string enemy = std::to_string(enemyRoll);
  if (enemyBonusRoll >= 1 || enemyPermBonusRoll >= 1)
    enemy += "+" + std::to_string(enemyBonus);
  else if (enemyBonusRoll < 0 || enemyPermBonusRoll < 0)
    enemy += " " + std::to_string(enemyBonus);
  show(enemyRollText, enemy);

  // The leader's number is drawn big; both are when the raw rolls are level.
  playerWinningTextSize = playerRoll >= enemyRoll ? 1.0f : 0.0f;
  // Bonuses take no part in deciding the leader; they enter only through the growth term in the
  // sizes below.
  enemyWinningTextSize = enemyRoll >= playerRoll ? 1.0f : 0.0f;
  // The size grows by 0.04 per point of the total, up to maxTextSize. With the default limits of
  // 1.2 and 1.6, a trailing total of 5 gives 1.2 + 0.2 = 1.4, and 10 reaches the cap; a leader
  // starts from 2.2, so it is drawn at 1.6 for any total that is not negative.
  const float playerSize = std::min(maxTextSize, playerWinningTextSize + minTextSize +
                                                     float(playerRoll + playerBonusRoll) * 0.04f);
  const float enemySize =
      std::min(maxTextSize, enemyWinningTextSize + minTextSize +
                                float(enemyRoll + enemyBonusRoll + enemyPermBonusRoll) * 0.04f);
  if (tw::TextLabel* l = playerRollText.get()) l->fontSize = playerSize;
  if (tw::TextLabel* l = enemyRollText.get()) l->fontSize = enemySize;

  // Has to stay last: once the round has a winner, it blanks the texts written above and hides the
  // medallion again.
  if (winnerFound) clearRollText();
}

// Deactivates the object of the "vs" label along with its text; updateRollText switches it back
// on.
void BattleBarManager::clearRollText() {
  show(rollText, "");
  if (tw::TextLabel* l = rollText.get()) l->gameObject().setActive(false);
  show(playerRollText, "");
  show(enemyRollText, "");
}

void BattleBarManager::showDamage(int value, tw::Vec3 at, bool heal, bool crit) {
  tw::GameObject* o = spawn("damageCallout", at);
  auto* callout = o ? o->getComponent<damageCalloutBehavior>() : nullptr;
  if (!callout) {
    // An object without the callout component could not be set up as a number, so it is removed at
    // once instead of being left on the screen.
    if (o) scene().destroy(o);
    return;
  }
  callout->setup(value, at, heal ? kHealGreen : kHitRed, crit);
}

// Only "enemy" raises the enemy's bubble. The other items, "enemyad" and "enemyhpbar" included,
// show their line in the player's bubble. "enemy" is handled before the DialogData lookup because
// it takes no line from there, so it works without one.
void BattleBarManager::ToolTipTouch(const std::string& touchedItem) {
  if (touchedItem == "enemy") {
    ++enemyDialogTapCount;
    moveTo(enemyDialog, kEnemyDialogShown);
    invoke("EnemyToolTipHide", kToolTipSeconds, [this] { EnemyToolTipHide(); });
    return;
  }
  DialogData* d = dialogData.get();
  if (!d) {
    tw::log::warn("battle: no DialogData for the tip \"{}\"", touchedItem);
    return;
  }
  // Each branch below sets both pointers together, so past the chain neither is null and one piece
  // of code serves every list.
  const std::vector<std::string>* lines = nullptr;
  int* count = nullptr;
  if (touchedItem == "player") {
    lines = &d->tumblewickLevel1Dialog;
    count = &playerDialogTapCount;
  } else if (touchedItem == "limitbreak") {
    lines = &d->limitTouchTip;
    count = &limitDialogTapCount;
  } else if (touchedItem == "playerad") {
    lines = &d->playerADTouchTip;
    count = &playerADDialogTapCount;
  } else if (touchedItem == "enemyad") {
    lines = &d->enemyADTouchTip;
    count = &enemyADDialogTapCount;
  } else if (touchedItem == "playerhpbar") {
    lines = &d->playerHPBarTouchTip;
    count = &playerHealthTapcount;
  } else if (touchedItem == "enemyhpbar") {
    lines = &d->enemyHPBarTouchTip;
    count = &enemyHealthTapcount;
  } else {
    // An unknown item leaves the counters and the bubble untouched.
    return;
  }
  // Each item has its own counter, raised before use, so the first tap gives n = 1. It rises even
  // when the list turns out to be empty.
  const int n = ++*count;
  // An empty list shows nothing rather than dividing by its length.
  if (lines->empty()) return;
  // Goes through the lines in order and starts over: with three lines, taps 1, 2, 3 and 4 show
  // indices 0, 1, 2 and 0.
  show(playerDialogText, (*lines)[std::size_t((n - 1) % int(lines->size()))]);
  moveTo(playerDialog, kPlayerDialogShown);
  invoke("PlayerToolTipHide", kToolTipSeconds, [this] { PlayerToolTipHide(); });
}

// Serves every tip shown in the player's bubble, whichever item was tapped.
void BattleBarManager::PlayerToolTipHide() {
  moveTo(playerDialog, kToolTipHidden);
}

void BattleBarManager::EnemyToolTipHide() {
  moveTo(enemyDialog, kToolTipHidden);
}
