// The boss card: a boss's figure with its name, its title and what it says before the fight of
// a level. The eight records are screen values, one per enemy type.
#pragma once

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"
#include "story/BossCard.h"

namespace tw {
class TextLabel;
}

struct BossSpeechData {
  std::string bossType;
  std::string bossObject;  // template path of the figure
  std::string bossName, bossTitle;
  std::string level1Dialog, level2Dialog, level3Dialog;
};

class BossSpeechBehavior : public tw::Component, public tw::StateSource, public BossCard {
 public:
  tw::GameObject& gameObject() const override { return Component::gameObject(); }
  // The cutscene that calls the card, where there is one.
  tw::ObjectRef cutsceneData;
  tw::Ref<tw::TextLabel> bossNameText, bossTitleText, bossSpeechText;
  std::array<BossSpeechData, 8> bosses;
  // Where the figure stands on the card, and how big (it faces the card's texts).
  static constexpr float kFigureX = 1.66f, kFigureY = -1.66f;
  float figureScale = 1;
  // The sorting layer the figure's sprites are moved to, so it stands over the card's
  // backdrop; "" keeps the figure's own.
  std::string figureLayer;
  // How long the card stays up once shown; 0 keeps it until HideBoss.
  float showSeconds = 0;

  // Which record a boss type uses: 7 "Beholder", 6 "Snakeman", 5 "Ent", 4 "Golem",
  // 3 "Skeleton", 2 "Knight", 1 "Zombie", 0 "Ogre" and any other name.
  static int recordIndex(const std::string& boss);
  // Puts the boss's figure and texts on the card; the speech is that of level 1, 2 or 3 (any
  // other level keeps the speech shown). A figure shown before is replaced.
  // The card's object shows while a boss is on it.
  void ShowBoss(const std::string& boss, int level) override;
  void HideBoss();

  TW_STATE(BossSpeechBehavior, shown, shownBoss, shownFigure, bossName, bossTitle, bossSpeech)

 private:
  bool shown = false;
  std::string shownBoss, bossName, bossTitle, bossSpeech;
  tw::ObjectRef shownFigure;
};
