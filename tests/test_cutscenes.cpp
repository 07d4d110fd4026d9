// The cutscene screen: which scene and vignette play for each "playScene", how the level
// intro dresses itself for a world number, the game intro's lines, the ending's restart and
// the skip after the first second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "battle/BossSpeechBehavior.h"
#include "platform/Animator.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "screens/Screens.h"
#include "story/CutSceneManager.h"
#include "story/CutsceneCustomizer.h"
#include "story/CutsceneIntro.h"

namespace {

class Cutscenes : public ::testing::Test {
 protected:
  Cutscenes() { registerGame(*e); }
  tw::Preferences& prefs() { return e->prefs(); }
  // Loads the screen for a scene, with the stored world and level.
  void play(const std::string& scene, int world = 1, int level = 1) {
    prefs().setString("playScene", scene);
    prefs().setInt("worldLevel", world);
    prefs().setInt("currentLevel", level);
    e->loadScreen("Cutscenes");
    e.frames(2);
    found();
  }
  // The screen's components, while it is on.
  void found() {
    tw::GameObject* o = e->scene().find("CutSceneManager");
    manager = o ? o->getComponent<CutSceneManager>() : nullptr;
    level_ = manager ? manager->levelCustomizer.get() : nullptr;
    intro = manager ? manager->gameIntro->getComponent<CutsceneIntro>() : nullptr;
  }
  void seconds(float s) { e.frames(int(s * 60.0f + 0.5f)); }
  void tap() {
    e->input().pointerDown({640, 360});
    e.frames(1);
    e->input().pointerUp({640, 360});
    e.frames(1);
  }
  std::string vignette() const { return level_->getComponent<tw::Animator>()->currentState(); }
  std::string figure() const {
    const tw::GameObject* f = level_->bossObject.get();
    return f ? f->name : "";
  }
  std::string screen() {
    return e->pendingScreen().empty() ? e->currentScreen() : e->pendingScreen();
  }
  TestEngine e;
  CutSceneManager* manager = nullptr;
  CutsceneCustomizer* level_ = nullptr;
  CutsceneIntro* intro = nullptr;
};

TEST_F(Cutscenes, TheLevelIntroPlaysByHowTheLevelEndedAndAlwaysEnds) {
  const struct {
    const char* scene;
    int world, level;
    const char* vignette;  // right after the start ("" = none: straight on)
    int lookIndex;
    const char* number;
    const char* storedAfter;
    const char* then;  // the screen it leads to, untouched
    float within;      // seconds
  } rows[] = {
      {"worldIntro", 2, 1, "Vignette_Intro", 1, "WORLD 2", "worldIntro", "Gameplay", 3.1f},
      {"levelComplete", 3, 2, "Vignette_LevelTrans1", 2, "WORLD 3", "levelComplete", "Gameplay",
       4.5f},
      {"levelComplete", 3, 3, "Vignette_LevelTrans2", 2, "WORLD 3", "levelComplete", "Gameplay",
       4.5f},
      {"levelComplete", 3, 4, "Vignette_LevelTrans3", 2, "WORLD 3", "levelComplete", "Gameplay",
       4.5f},
      // No transition exists for these: the screen goes on instead of waiting forever.
      {"levelComplete", 3, 1, "", 0, "", "levelComplete", "Gameplay", 0.1f},
      {"levelComplete", 3, 5, "", 0, "", "levelComplete", "Gameplay", 0.1f},
      // The world just won (the flow has already moved the number on).
      {"worldComplete", 3, 1, "Vignette_Win", 1, "WORLD 2", "worldIntro", "Gameplay", 6.3f},
      {"gameOver", 4, 2, "Vignette_GameOver", 0, "", "gameOver", "Title", 2.05f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message()
                 << row.scene << " world " << row.world << " level " << row.level);
    play(row.scene, row.world, row.level);
    EXPECT_EQ(prefs().getString("playScene"), row.storedAfter);
    if (*row.vignette) {
      ASSERT_TRUE(manager);
      EXPECT_EQ(manager->scene(), "levelIntro");
      EXPECT_EQ(vignette(), row.vignette);
      EXPECT_EQ(level_->levelNumberText->text, row.number);
      if (*row.number) {
        EXPECT_EQ(level_->world, row.lookIndex);
      }
      seconds(row.within - 0.2f);
      EXPECT_EQ(screen(), "Cutscenes");
    }
    seconds(0.2f);
    EXPECT_EQ(screen(), row.then);
  }
}

TEST_F(Cutscenes, ALevelTransitionLetsTheWorldsBossSpeakForTheLevel) {
  const BossSpeechBehavior* card = nullptr;
  for (int level = 2; level <= 4; ++level) {
    play("levelComplete", 5, level);
    card = level_->bossSpeech->gameObject().getComponent<BossSpeechBehavior>();
    seconds(2.1f);
    const BossSpeechData& golem = card->bosses[4];
    EXPECT_EQ(card->bossSpeechText->text, level == 2   ? golem.level1Dialog
                                          : level == 3 ? golem.level2Dialog
                                                       : golem.level3Dialog);
    EXPECT_EQ(card->bossNameText->text, golem.bossName);
  }
}

TEST_F(Cutscenes, UpdateSceneDressesTheLookAndBossOfAWorldNumber) {
  play("worldIntro", 1);
  const struct {
    int worldID;
    int world;
    const char* boss;
    const char* name;
    int continent, bg1, bg2;  // -1: nothing shown
  } rows[] = {
      {1, 0, "Ogre", "PUFFCLOUD MEADOWS", 0, 1, 2},
      {2, 1, "Zombie", "GLOOMWATER MARSH", 1, 2, 3},
      {6, 5, "Ent", "AMBERLEAF WOODS", 5, 6, 7},
      {7, 6, "Snakeman", "SUNSCORCH DUNES", 6, 7, -1},
      {8, 7, "Beholder", "GLIMMERDEEP CAVES", 7, -1, -1},
      {16, 7, "Beholder", "GLIMMERDEEP CAVES", 7, -1, -1},
      {9, 0, "Ogre", "PUFFCLOUD MEADOWS", 0, 1, 2},  // the ninth world looks like the first
      {-8, 7, "Beholder", "GLIMMERDEEP CAVES", 7, -1, -1},
      // A negative number: the last look, and the figure is swapped for the boss after the
      // stored world's (world 1: the Zombie).
      {-3, -4, "Zombie", "GLIMMERDEEP CAVES", 7, -1, -1},
  };
  auto art = [](int i) {
    return i < 0 ? std::string() : "cutscenes/continent_e" + std::to_string(i);
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.worldID);
    level_->UpdateScene(row.worldID);
    EXPECT_EQ(level_->world, row.world);
    EXPECT_EQ(level_->bossType, row.boss);
    EXPECT_EQ(level_->levelNameText->text, row.name);
    EXPECT_EQ(level_->levelNumberText->text, "WORLD " + std::to_string(row.worldID));
    EXPECT_EQ(level_->continent->sprite, art(row.continent));
    EXPECT_EQ(level_->bgContinent1->sprite, art(row.bg1));
    EXPECT_EQ(level_->bgContinent2->sprite, art(row.bg2));
    EXPECT_EQ(level_->bossNodeSprite->sprite,
              "nodes/node_e" + std::to_string(row.world < 0 ? 7 : row.world) + "_boss");
  }
  // One figure on the boss node, standing still: its own emitters are off.
  tw::GameObject* node = level_->bossNode.get();
  int figures = 0;
  for (tw::GameObject* c : node->transform().children())
    if (!c->destroyed()) ++figures;
  EXPECT_EQ(figures, 1);
  std::vector<tw::ParticleEmitter*> emitters;
  level_->bossObject->getComponentsInChildren(emitters);
  for (const tw::ParticleEmitter* p : emitters) EXPECT_FALSE(p->emitting);
}

TEST_F(Cutscenes, SetBossFollowsTheOrderOfTheWorldsLastBosses) {
  const char* order[] = {"Ogre",  "Ogre", "Zombie",   "Knight",   "Skeleton",
                         "Golem", "Ent",  "Snakeman", "Beholder", "Ogre"};
  for (int w = 0; w <= 9; ++w) EXPECT_EQ(CutsceneCustomizer::bossForWorld(w), order[w]) << w;
}

TEST_F(Cutscenes, ANewGameTalksThroughTheIntroThenShowsWorldOneAndTheBossAfterIt) {
  play("intro", 1);
  EXPECT_EQ(manager->scene(), "gameIntro");
  EXPECT_EQ(prefs().getString("playScene"), "worldIntro");
  seconds(2.0f);
  ASSERT_TRUE(intro->dialogShown);
  EXPECT_EQ(intro->enemyText->text, "Halt! No tiny wizards\npast this island!");
  EXPECT_TRUE(intro->enemySpeech->activeSelf());
  seconds(1.0f);
  EXPECT_TRUE(intro->tapContinue->activeSelf());
  // Each press answers the line that waits; the bubbles take turns.
  for (std::size_t line = 1; line < 5; ++line) {
    SCOPED_TRACE(line);
    tap();
    EXPECT_EQ(manager->scene(), "gameIntro");  // a press on a line does not skip
    EXPECT_FALSE(intro->dialogShown);
    seconds(0.8f);
    ASSERT_TRUE(intro->dialogShown);
    const bool enemy = line % 2 == 0;
    EXPECT_EQ(intro->enemySpeech->activeSelf(), enemy);
    EXPECT_EQ(intro->mageSpeech->activeSelf(), !enemy);
    EXPECT_NE((enemy ? intro->enemyText : intro->mageText)->text.find('\n'), std::string::npos);
  }
  tap();
  // The intro walks off, then hands over to world 1's intro with its own boss...
  int guard = 0;
  while (manager->scene() == "gameIntro" && ++guard < 300) e.frames(1);
  EXPECT_EQ(manager->scene(), "levelIntro");
  EXPECT_EQ(level_->levelNumberText->text, "WORLD 1");
  EXPECT_EQ(level_->world, 0);
  EXPECT_NE(figure().find("Ogre"), std::string::npos) << figure();
  // ...which 0.01 s later makes way for the boss after world 1's.
  e.frames(1);
  EXPECT_NE(figure().find("Zombie"), std::string::npos) << figure();
  seconds(3.1f);
  EXPECT_EQ(screen(), "Gameplay");
}

TEST_F(Cutscenes, TheEndingWaitsForItsPromptThenTheStoryStartsAgainInWorldNine) {
  play("ending", 9);
  EXPECT_EQ(manager->scene(), "ending");
  tap();  // the prompt is not up yet
  EXPECT_EQ(screen(), "Cutscenes");
  EXPECT_EQ(prefs().getString("playScene"), "ending");
  seconds(6);
  EXPECT_EQ(screen(), "Cutscenes");
  EXPECT_TRUE(manager->tapToContinue->activeSelf());
  tap();  // stores "intro" and loads the screen again: the game intro plays
  e.frames(1);
  found();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->scene(), "gameIntro");
  // The skip button leaves the intro at once, even while a line waits.
  seconds(2.0f);
  e->scene().find("skipButton")->getComponent<CutsceneSkipButton>()->onPress();
  EXPECT_EQ(manager->scene(), "levelIntro");
  EXPECT_EQ(level_->levelNumberText->text, "WORLD 9");
  EXPECT_EQ(level_->world, 0);
  EXPECT_EQ(level_->continent->sprite, "cutscenes/continent_e0");
  EXPECT_EQ(prefs().getInt("worldLevel"), 9);
}

TEST_F(Cutscenes, APressAfterTheFirstSecondSkipsToWhereTheSceneLeads) {
  const struct {
    const char* scene;
    int level;
    const char* leadsTo;  // a screen, or the scene shown next on this screen
  } rows[] = {
      {"worldIntro", 1, "Gameplay"},    {"levelComplete", 3, "Gameplay"},
      {"worldComplete", 1, "Gameplay"}, {"gameOver", 1, "Title"},
      {"intro", 1, "levelIntro"},  // before the first line waits
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.scene);
    play(row.scene, 2, row.level);
    const std::string first = manager->scene();
    seconds(0.6f);
    tap();  // too early: nothing
    EXPECT_EQ(screen(), "Cutscenes");
    EXPECT_EQ(manager->scene(), first);
    seconds(0.4f);
    tap();
    if (std::string(row.leadsTo) == "levelIntro") {
      EXPECT_EQ(screen(), "Cutscenes");
      EXPECT_EQ(manager->scene(), "levelIntro");
      // The level intro has its own first second, then a press goes on to the game.
      tap();
      EXPECT_EQ(screen(), "Cutscenes");
      seconds(1.0f);
      tap();
      EXPECT_EQ(screen(), "Gameplay");
    } else {
      EXPECT_EQ(screen(), row.leadsTo);
    }
    e.frames(1);
  }
}

}  // namespace
