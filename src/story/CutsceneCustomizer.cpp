/*
 * Turns the stored scene, world number and level into the art, texts, boss figure and vignette of
 * a level cutscene. start() branches on the scene; worlds go through UpdateScene, which derives a
 * list index and a boss type from the number and fills the references that are set. bossType
 * selects bossHolder, and createBoss instantiates bossHolder into bossObject, so the three are
 * refreshed in that order.
 */
#include "story/CutsceneCustomizer.h"

#include <cctype>

#include "items/SaveKeys.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "story/BossCard.h"
#include "story/CutSceneManager.h"

namespace {

std::string upper(std::string s) {
  // toupper is undefined for negative values other than EOF, which a plain char above 127 can
  // become, hence the cast.
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The art at index i, or nothing when the list has no such entry.
std::string artAt(const std::vector<std::string>& list, int i) {
  // The test for i below zero comes before the cast to size_t, which would turn -1 into a huge
  // index.
  return i >= 0 && i < int(list.size()) ? list[std::size_t(i)] : std::string();
}

}  // namespace

void CutsceneCustomizer::describe(tw::StateWriter& w) const {
  describeFields(*this, w);
  w.field("levelNameText", levelNameText ? levelNameText->text : std::string());
  w.field("levelNumberText", levelNumberText ? levelNumberText->text : std::string());
  w.field("continent", continent ? continent->sprite : std::string());
  const tw::Animator* a = animator();
  w.field("vignette", a ? a->currentState() : std::string());
}

tw::Animator* CutsceneCustomizer::animator() const {
  return getComponent<tw::Animator>();
}

void CutsceneCustomizer::awake() {
  if (tw::GameObject* n = bossNode.get()) bossNodeSprite = n->getComponent<tw::SpriteRenderer>();
}

void CutsceneCustomizer::start() {
  tw::Preferences& prefs = engine().prefs();
  const std::string scene = prefs.getString(keys::playScene);
  const int stored = prefs.getInt(keys::worldLevel, 1);
  tw::Animator* anim = animator();
  auto play = [anim](const char* state) {
    if (anim) anim->play(state);
  };
  if (scene == "worldComplete") {
    // scene was copied above, so this write does not affect the branch being taken; the next
    // start() finds "worldIntro" and plays the intro.
    prefs.setString(keys::playScene, "worldIntro");
    UpdateScene(stored - 1);  // the world just won; the flow has moved the number on
    play("Vignette_Win");
  } else if (scene == "levelComplete") {
    const int level = prefs.getInt(keys::currentLevel, 1);
    // The stored level is already the next one: 2 means level 1 was cleared and plays LevelTrans1,
    // 4 plays LevelTrans3.
    if (level >= 2 && level <= 4) {
      UpdateScene(stored);
      play(level == 2   ? "Vignette_LevelTrans1"
           : level == 3 ? "Vignette_LevelTrans2"
                        : "Vignette_LevelTrans3");
    } else {
      // No transition exists for this level; waiting for one would keep the screen forever.
      tw::log::warn("Cutscenes: no level transition for level {}", level);
      introComplete();
    }
  } else if (scene == "gameOver") {
    play("Vignette_GameOver");
    invoke("returnToFrontEnd", 2.0f, [this] { returnToFrontEnd(); });
  } else {
    // The world's intro; its vignette ends by going on to the game, like the others.
    UpdateScene(stored);
    play("Vignette_Intro");
  }
}

std::string CutsceneCustomizer::bossForWorld(int worldHolder) {
  switch (worldHolder) {
    case 2:
      return "Zombie";
    case 3:
      return "Knight";
    case 4:
      return "Skeleton";
    case 5:
      return "Golem";
    case 6:
      return "Ent";
    case 7:
      return "Snakeman";
    case 8:
      return "Beholder";
    // World 1 lands here, as do 0 and negative numbers.
    default:
      return "Ogre";
  }
}

void CutsceneCustomizer::SetBoss(int worldHolder) {
  bossType = bossForWorld(worldHolder);
}

// Returns a reference to a member, valid no longer than this component. An empty or unknown type
// falls through to the Ogre's template.
const std::string& CutsceneCustomizer::templateFor(const std::string& type) const {
  if (type == "Beholder") return beholderBoss;
  if (type == "Snakeman") return snakeBoss;
  if (type == "Skeleton") return skeletonBoss;
  if (type == "Knight") return knightBoss;
  if (type == "Ent") return entBoss;
  if (type == "Golem") return golemBoss;
  if (type == "Zombie") return zombieBoss;
  return ogreBoss;
}

void CutsceneCustomizer::UpdateScene(int worldID, int, bool) {
  tw::log::info("current world in cutscene {}", worldID);
  // worldID 1 gives a = 1 and i = 0; 8 gives a = 0 and i = 7; 9 wraps round to i = 0. -1 gives a =
  // -1 and i = -2, which the i < 0 branch catches.
  const int a = worldID % 8;  // keeps the dividend's sign
  int i = a == 0 ? 7 : a - 1;
  world = i;
  SetBoss(a == 0 ? 8 : a);
  tw::log::info("world ID {}", i);
  if (i < 0) {
    destroyBoss();
    i = 7;
  }
  if (tw::SpriteRenderer* s = continent.get()) s->sprite = artAt(continentSprites, i);
  // With i = 7 these two ask for entries 8 and 9; artAt answers with an empty string when the list
  // is shorter than that.
  if (tw::SpriteRenderer* s = bgContinent1.get()) s->sprite = artAt(continentSprites, i + 1);
  if (tw::SpriteRenderer* s = bgContinent2.get()) s->sprite = artAt(continentSprites, i + 2);
  if (tw::SpriteRenderer* s = bossNodeSprite.get()) s->sprite = artAt(nodeSprites, i);
  if (tw::SpriteRenderer* s = sky.get()) s->sprite = artAt(skySprites, i);
  for (const auto& node : pathNodes)
    if (tw::SpriteRenderer* s = node.get()) s->sprite = artAt(pathSprites, i);

  // Derived only now because destroyBoss above may have changed bossType.
  bossHolder = templateFor(bossType);
  // A figure already standing is kept even if bossType has changed; swapping it is the job of
  // destroyBoss.
  if (!bossObject.get()) createBoss();
  // The figure stands still on the node: no sparkles or embers of its own.
  if (tw::GameObject* f = bossObject.get()) {
    std::vector<tw::ParticleEmitter*> emitters;
    f->getComponentsInChildren(emitters);
    for (tw::ParticleEmitter* p : emitters) p->emitting = false;
  }
  if (tw::TextLabel* t = levelNameText.get()) t->text = upper(artAt(worldNames, i));
  // Uses the unwrapped number: world 9 has the look of world 1 but reads "WORLD 9".
  if (tw::TextLabel* t = levelNumberText.get()) t->text = "WORLD " + std::to_string(worldID);
}

void CutsceneCustomizer::createBoss() {
  tw::GameObject* node = bossNode.get();
  if (!node || bossHolder.empty()) return;
  tw::GameObject* f = engine().instantiate(bossHolder, {}, node);
  if (!f) return;
  // Resets the local pose so that the figure sits on the node whatever pose its template carries.
  f->transform().localPosition = {0, 0, 0};
  f->transform().localRotation = 0;
  f->transform().localScale = {1, 1, 1};
  bossObject = f;
}

void CutsceneCustomizer::destroyBoss() {
  tw::GameObject* shown = bossObject.get();
  if (!shown) return;
  scene().destroy(shown);
  // Cleared first because createBoss sets bossObject only on success; if that fails, the null lets
  // the next UpdateScene try again.
  bossObject = nullptr;
  // The boss after the stored world's (world 1 shows the Zombie, world 8 the Ogre).
  SetBoss(engine().prefs().getInt(keys::worldLevel, 1) % 8 + 1);
  bossHolder = templateFor(bossType);
  createBoss();
}

void CutsceneCustomizer::playNextWorld() {
  UpdateScene(engine().prefs().getInt(keys::worldLevel, 1));
  if (tw::Animator* a = animator()) a->play("Vignette_Start");
  // Comes after UpdateScene, which sets bossType for the stored world; if a figure is shown, this
  // moves both type and figure on to the following boss.
  destroyBoss();
}

void CutsceneCustomizer::introComplete() {
  if (CutSceneManager* m = cutSceneManger.get()) m->levelIntroComplete();
}

void CutsceneCustomizer::returnToFrontEnd() {
  if (CutSceneManager* m = cutSceneManger.get()) m->returnToFrontEnd();
}

void CutsceneCustomizer::CallBossSpeech(int level) {
  // Passes bossType as last set, so the scene has to be dressed before the speech is called.
  if (BossCard* card = bossSpeech.get()) card->ShowBoss(bossType, level);
}
