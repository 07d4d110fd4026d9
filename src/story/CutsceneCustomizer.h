// The level intro: the current world's continent with its name, its number and a boss figure
// on the boss node, dressed for the world by UpdateScene and animated by the vignette the
// stored "playScene" asks for (a level reached, a world won, the hero fallen, or a world
// entered). The vignettes call the operations below at their key frames.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

namespace tw {
class Animator;
class SpriteRenderer;
class TextLabel;
}  // namespace tw
class BossCard;
class CutSceneManager;

class CutsceneCustomizer : public tw::Component, public tw::StateSource {
 public:
  int world = 0;  // index 0 to 7 of the world look shown
  std::string bossType;
  std::string levelName;                                  // not used by any operation
  int levelNumber = 0;                                    // not used by any operation
  tw::Ref<tw::TextLabel> levelNameText, levelNumberText;  // the world's name, "WORLD N"
  tw::Ref<tw::SpriteRenderer> continent, bgContinent1, bgContinent2;
  tw::Ref<tw::SpriteRenderer> bossNodeSprite;  // taken from bossNode when created
  tw::ObjectRef bossNode;                      // where the boss figure stands
  std::vector<std::string> worldNames;         // the eight worlds' names
  std::vector<std::string> continentSprites;   // continent art by world index
  std::vector<std::string> nodeSprites;        // boss node art by world index
  // Boss figure templates by type.
  std::string ogreBoss, zombieBoss, golemBoss, entBoss, knightBoss, skeletonBoss, snakeBoss,
      beholderBoss;
  tw::Ref<BossCard> bossSpeech;
  tw::Ref<CutSceneManager> cutSceneManger;
  tw::ObjectRef bossObject;  // the boss figure shown
  std::string bossHolder;    // the template chosen for bossType
  // The sky behind the continent and the level nodes on it, dressed with the world as well.
  tw::Ref<tw::SpriteRenderer> sky;
  std::vector<std::string> skySprites;  // by world index
  std::vector<tw::Ref<tw::SpriteRenderer>> pathNodes;
  std::vector<std::string> pathSprites;  // level node art by world index

  void awake() override;
  // Plays the vignette that "playScene" asks for.
  void start() override;

  // Dresses the scene for a world number (only worldID is used).
  void UpdateScene(int worldID, int levelNumInt = 0, bool showNextBoss = false);
  // bossType for a world's place in the cycle of eight: 1 "Ogre" ... 8 "Beholder".
  void SetBoss(int worldHolder);
  // Replaces a boss figure shown with that of the boss after the stored world's.
  void destroyBoss();

  // Called by the vignettes.
  void playNextWorld();
  void introComplete();
  void returnToFrontEnd();
  void CallBossSpeech(int level);

  // The boss type a world's last boss has, by its place 1 to 8 (anything else "Ogre").
  static std::string bossForWorld(int worldHolder);
  // The template of a boss type's figure.
  const std::string& templateFor(const std::string& type) const;

  // Also the two texts, the continent's art and the vignette playing.
  TW_STATE(CutsceneCustomizer, world, bossType, bossObject, bossHolder)

 private:
  void createBoss();
  tw::Animator* animator() const;
};
