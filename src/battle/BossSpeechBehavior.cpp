/*
 * Fills the boss card from one of eight records and shows or hides the card's object. ShowBoss
 * picks the record, replaces the figure, copies the texts and activates the object; HideBoss
 * removes the figure and deactivates it, by a timer if showSeconds is above 0. The texts are kept
 * in fields as well as in the labels, so a level outside 1 to 3 repeats the last speech.
 */
#include "battle/BossSpeechBehavior.h"

#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Scene.h"

TW_STATE_DEFINE(BossSpeechBehavior)

int BossSpeechBehavior::recordIndex(const std::string& boss) {
  static const std::array<const char*, 8> order = {"Ogre",  "Zombie", "Knight",   "Skeleton",
                                                   "Golem", "Ent",    "Snakeman", "Beholder"};
  // Starts at 1 because 0 is also the fallback: "Golem" gives 4, while "Ogre" and an unknown name
  // both give 0.
  for (std::size_t i = 1; i < order.size(); ++i)
    if (boss == order[i]) return int(i);
  return 0;
}

void BossSpeechBehavior::ShowBoss(const std::string& boss, int level) {
  const BossSpeechData& data = bosses[std::size_t(recordIndex(boss))];
  shownBoss = data.bossType;
  if (tw::GameObject* old = shownFigure.get()) scene().destroy(old);
  shownFigure = engine().instantiate(data.bossObject, {}, &gameObject());
  // On the card, wherever the card itself is.
  if (tw::GameObject* f = shownFigure.get()) {
    f->transform().localPosition = {kFigureX, kFigureY, 0};
    f->transform().localRotation = 0;
    f->transform().localScale = {-figureScale, figureScale, 1};
    if (!figureLayer.empty()) tw::moveToSortingLayer(*f, figureLayer);
  }

  bossName = data.bossName;
  bossTitle = data.bossTitle;
  if (level == 1) bossSpeech = data.level1Dialog;
  if (level == 2) bossSpeech = data.level2Dialog;
  if (level == 3) bossSpeech = data.level3Dialog;
  if (tw::TextLabel* t = bossNameText.get()) t->text = bossName;
  if (tw::TextLabel* t = bossTitleText.get()) t->text = bossTitle;
  if (tw::TextLabel* t = bossSpeechText.get()) t->text = bossSpeech;
  shown = true;
  gameObject().setActive(true);
  if (showSeconds > 0) invoke("HideBoss", showSeconds, [this] { HideBoss(); });
}

void BossSpeechBehavior::HideBoss() {
  // A card hidden early may still have its timer pending, which would otherwise close the next
  // card too soon.
  cancelInvoke("HideBoss");
  if (tw::GameObject* old = shownFigure.get()) scene().destroy(old);
  shownFigure = nullptr;
  shown = false;
  gameObject().setActive(false);
}
