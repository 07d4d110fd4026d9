// The cutscene screen: the game intro, the level intro and the ending, one shown at a time by
// the CutSceneManager. Backdrops bleed to the widest screen; what is read or tapped stays in
// the 4:3 centre.
#include "battle/BossSpeechBehavior.h"
#include "items/ItemData.h"
#include "items/ItemSpriteData.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "screens/Build.h"
#include "screens/CutsceneClips.h"
#include "screens/Frame.h"
#include "screens/GameplayBattleHud.h"
#include "screens/MageFigure.h"
#include "screens/NodeArt.h"
#include "screens/SaveNoticeLayer.h"
#include "screens/ScreenArtAhead.h"
#include "screens/Screens.h"
#include "story/CutSceneManager.h"
#include "story/CutsceneAnimation.h"
#include "story/CutsceneCustomizer.h"
#include "story/CutsceneIntro.h"

namespace {

const tw::Color kCream{255, 244, 214, 255};
const tw::Color kGold{255, 214, 102, 255};
const tw::Color kNavy{27, 35, 64, 255};

// The world looks' names, by world index.
const std::vector<std::string> kWorldNames = {
    "Puffcloud Meadows", "Gloomwater Marsh", "Rollinghill Plains", "Frostpip Fields",
    "Cindercrag Peak",   "Amberleaf Woods",  "Sunscorch Dunes",    "Glimmerdeep Caves"};

// Returned inactive so that it stays out of sight until its scene wants it: the game intro keeps
// it in CutsceneIntro, and the ending hands it to addEndingClips, which shows it after a second.
tw::GameObject* tapPrompt(tw::Engine& e, tw::GameObject* parent, float y) {
  auto* tap = build::object(e, "Tap To Continue", {0, y, 0}, parent);
  build::label(tap, "Tap to continue", 0.12f, "UI", 40, kCream, 0.14f);
  tap->addComponent<tw::Animator>()->addClip(build::pulse("pulse", 1.6f, 1.08f));
  tap->setActive(false);
  return tap;
}

// Gives the common starting values, with emission off so nothing streams by itself. A preset
// (sparks, smoke, reform or fireworks) has to run afterwards, since some of them replace the layer
// or order set here.
tw::ParticleEmitter* emitter(tw::Engine& e, tw::GameObject* parent, const char* name) {
  auto* p = build::object(e, name, {}, parent)->addComponent<tw::ParticleEmitter>();
  p->sortingLayer = "Effects";
  p->sortingOrder = 10;
  p->emitting = false;
  return p;
}

// The order is written after the shared reveal settings, so 12 stands whatever those settings
// contain.
void sparks(tw::ParticleEmitter& p) {
  configureRevealBurst(p);
  p.sortingOrder = 12;
}

// Each puff grows from 0.16 to 0.42 while its alpha falls from 220 to 0, so it thins out instead
// of vanishing at full size.
void smoke(tw::ParticleEmitter& p) {
  p.sprite = "cutscenes/smoke_puff";
  p.lifetime = 1.0f;
  p.speedMin = 0.15f;
  p.speedMax = 0.5f;
  p.angle = 90;
  p.spread = 160;
  p.area = {0.3f, 0.1f};
  p.startSize = 0.16f;
  p.endSize = 0.42f;
  p.startColor = {255, 255, 255, 220};
  p.endColor = {255, 255, 255, 0};
  p.spin = 40;
}

// The area is 3.4 wide, a little less than the continent's 3.9, so the motes rise along nearly its
// whole width. They shrink to nothing as they fade.
void reform(tw::ParticleEmitter& p) {
  p.sprite = "ui/soft_particle";
  p.lifetime = 1.2f;
  p.speedMin = 0.3f;
  p.speedMax = 0.8f;
  p.angle = 90;
  p.spread = 50;
  p.area = {3.4f, 0.5f};
  p.startSize = 0.1f;
  p.endSize = 0;
  p.startColor = {220, 240, 255, 255};
  p.endColor = {170, 200, 255, 0};
  p.additive = true;
}

// Order 30 on the UI layer puts the bursts over the banners and the win text (0 to 5) but under
// the tap prompt at 40, which therefore stays readable in the ending.
void fireworks(tw::ParticleEmitter& p) {
  p.sprite = kRevealSpark;
  p.lifetime = 1.1f;
  p.lifetimeJitter = 0.3f;
  p.speedMin = 0.6f;
  p.speedMax = 1.3f;
  p.spread = 360;
  p.gravity = {0, -0.9f};
  p.startSize = 0.16f;
  p.endSize = 0.04f;
  p.startColor = {255, 236, 140, 255};
  p.endColor = {255, 110, 180, 90};
  p.spin = 180;
  p.sortingLayer = "UI";
  p.sortingOrder = 30;
}

// ------------------------------------------------------------------ game intro

tw::GameObject* speechBubble(tw::Engine& e, tw::GameObject* parent, const char* name, float x,
                             bool tailLeft, tw::Ref<tw::TextLabel>& text) {
  // Hands back two things: the bubble as the result, and its still empty label through `text`,
  // which the caller binds to a CutsceneIntro field. The one flipped picture serves both speakers.
  auto* b = build::object(e, name, {x, 0.72f, 0}, parent);
  auto* s = build::sprite(b, "cutscenes/speech_bubble", "Popup", 0);
  s->size = {2.3f, 1.05f};
  s->flipX = tailLeft;
  auto* l =
      build::label(build::object(e, "Text", {0, 0.07f, 0}, b), "", 0.12f, "Popup", 1, kNavy, 0);
  l->maxWidth = 2.0f;
  l->lineSpacing = 1.15f;
  text = l;
  // The empty track target means the bubble itself. It starts at 0.2 of its size, overshoots to
  // 1.08 at 0.18 s and rests at 1 from 0.3 s; both axes share the keys, so it keeps its
  // proportions.
  tw::AnimClip open{"speechOpen", 0.3f, false, {}, {}};
  const std::vector<tw::AnimKey> k{{0, 0.2f}, {0.18f, 1.08f}, {0.3f, 1}};
  open.tracks.push_back({"", tw::AnimProperty::ScaleX, k, {}, false});
  open.tracks.push_back({"", tw::AnimProperty::ScaleY, k, {}, false});
  b->addComponent<tw::Animator>()->addClip(std::move(open));
  b->setActive(false);
  return b;
}

// Both figures start far out to the sides, at -3.8 and 4.0, and are brought on by the clips, which
// know them only by the holder names "Mage" and "Enemy". Renaming a holder here means changing the
// clips too.
void gameIntro(tw::Engine& e, CutSceneManager* manager) {
  auto* root = build::object(e, "gameIntro");
  build::sprite(build::object(e, "Backdrop", {}, root), "cutscenes/intro_backdrop", "Background", 0)
      ->size = frame::kBleed;
  auto* mage = build::object(e, "Mage", {-3.8f, -1.38f, 0}, root);
  // The figure hangs from the holder and its own position is cleared, so the clips can move the
  // holder without disturbing the figure's scale or inner animation. If no instance comes back,
  // the holder stays empty and the rest of the scene is still built.
  if (auto* m = e.instantiate(kMageTemplate, {}, mage)) {
    m->transform().localPosition = {};
    m->transform().localScale = {1.05f, 1.05f, 1};
  }
  auto* enemy = build::object(e, "Enemy", {4.0f, -1.38f, 0}, root);
  if (auto* o = e.instantiate("Prefabs/Enemies/Ogre/Ogre", {}, enemy)) {
    o->transform().localPosition = {};
    o->transform().localScale = {-1.3f, 1.3f, 1};  // facing the hero
  }
  auto* intro = root->addComponent<CutsceneIntro>();
  intro->enemySpeech = speechBubble(e, root, "enemySpeech", 0.8f, false, intro->enemyText);
  intro->mageSpeech = speechBubble(e, root, "mageSpeech", -0.8f, true, intro->mageText);
  intro->tapContinue = tapPrompt(e, root, -1.45f);
  intro->cutSceneManager = manager;
  auto* anim = root->addComponent<tw::Animator>();
  addIntroClips(*anim, *intro);
  intro->awake();  // the animators exist only now

  auto* skip = build::object(e, "skipButton", {1.72f, 1.36f, 0}, root);
  build::sprite(skip, "ui/button_wide", "UI", 40)->size = {0.72f, 0.3f};
  build::label(build::object(e, "Text", {0, 0.01f, 0}, skip), "SKIP", 0.1f, "UI", 41, kCream,
               0.16f);
  // Same size as the button's picture, so the tappable area runs from x 1.36 to 2.08 and ends
  // where the art ends. Change both sizes together.
  skip->addComponent<tw::BoxCollider>(tw::Vec2{0.72f, 0.3f});
  skip->addComponent<CutsceneSkipButton>()->manager = manager;

  manager->gameIntro = root;
}

// ------------------------------------------------------------------ level intro

void levelIntro(tw::Engine& e, CutSceneManager* manager) {
  // The order here matters: the parts are built and handed to the customizer, then its per-world
  // lists and boss prefabs are filled, then awake() runs, and the boss card and the clips come
  // last.
  auto* root = build::object(e, "levelIntro");
  auto* level = root->addComponent<CutsceneCustomizer>();
  auto* fx = root->addComponent<CutsceneAnimation>();

  auto* sky = build::sprite(build::object(e, "Sky", {}, root), "", "Background", 0);
  sky->size = frame::kBleed;
  level->sky = sky;
  // One holder for both distant islands, so a clip can move them as a pair.
  auto* far = build::object(e, "Far", {}, root);
  const tw::Color haze{196, 212, 255, 210};
  auto* bg1 = build::sprite(build::object(e, "bgContinent1", {-2.55f, 0.42f, 0}, far), "",
                            "Background", 2, haze);
  bg1->size = {1.75f, 0.97f};
  auto* bg2 = build::sprite(build::object(e, "bgContinent2", {2.6f, 0.7f, 0}, far), "",
                            "Background", 1, haze);
  bg2->size = {1.45f, 0.8f};
  bg2->flipX = true;
  level->bgContinent1 = bg1;
  level->bgContinent2 = bg2;

  // Everything that stands on the continent is a child of this object and placed in its space, so
  // moving "Land" carries the dots, nodes, boss and hero along.
  auto* land = build::object(e, "Land", {0, cutscene::kLandY, 0}, root);
  auto* cont = build::sprite(build::object(e, "Continent", {}, land), "", "World", 0);
  cont->size = {3.9f, 2.1f};
  level->continent = cont;
  // The trail of dots between the nodes.
  for (int k = 0; k < 3; ++k) {
    const tw::Vec2 a = cutscene::kNodes[k], b = cutscene::kNodes[k + 1];
    // Four dots at t = 0.2, 0.4, 0.6 and 0.8; t = 0 and t = 1 are left out because the nodes stand
    // there.
    for (int d = 1; d <= 4; ++d) {
      const float t = float(d) / 5;
      // A parabola that is 0 at both nodes and 0.12 halfway, so the trail arches. At t = 0.2 it
      // gives 0.12 * (1 - 0.36) = 0.077; the first dot of the first stretch thus lands at x =
      // -1.32 + 0.76 * 0.2 = -1.168 and y = 0.18 + 0.04 + 0.077 = 0.297.
      const float lift = 0.12f * (1 - (2 * t - 1) * (2 * t - 1));
      auto* dot =
          build::object(e, "Dot", {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + lift, 0}, land);
      build::sprite(dot, "cutscenes/path_dot", "World", 2)->size = {0.07f, 0.07f};
    }
  }
  auto* path = build::object(e, "Path", {}, land);
  for (int k = 0; k < 3; ++k) {
    const tw::Vec2 p = cutscene::kNodes[k];
    // Names count from 1 because the clips look for "Path/Node1" to "Path/Node3", while pathNodes
    // counts from 0: entry 0 is Node1.
    auto* n = build::object(e, "Node" + std::to_string(k + 1), {p.x, p.y, 0}, path);
    auto* glow = build::object(e, "Glow", {0, 0.02f, 0}, n);
    build::sprite(glow, "cutscenes/node_glow", "World", 3)->size = {0.8f, 0.8f};
    glow->setActive(false);
    auto* s = build::sprite(n, "", "World", 4);
    s->size = {0.56f, 0.47f};
    level->pathNodes.push_back(s);
  }
  const tw::Vec2 bp = cutscene::kNodes[3];
  // A sibling of the boss node, not a child like the other glows: the node's scale of -0.42 by
  // 0.42 would shrink and mirror it.
  auto* bossGlow = build::object(e, "BossGlow", {bp.x, bp.y + 0.05f, 0}, land);
  build::sprite(bossGlow, "cutscenes/node_glow", "World", 3)->size = {1.15f, 1.15f};
  bossGlow->setActive(false);
  auto* bossNode = build::object(e, "BossNode", {bp.x, bp.y, 0}, land);
  bossNode->transform().localScale = {-0.42f, 0.42f, 1};
  auto* bossArt = build::sprite(bossNode, "", "World", 5);
  // In the node's own space; after its 0.42 scale the art is about 0.92 by 0.77 on the continent.
  bossArt->size = {2.2f, 1.84f};
  // The figure's feet (the node's origin) on the island's standing surface.
  bossArt->pivot = {0.5f, 0.5f + kBossNodeStandY / 0.56f};
  level->bossNode = bossNode;
  // Left at the continent's origin, as the clips place it. The 0.24 scale goes on the inner
  // "Figure", so the holder keeps a scale of 1 for the clips to work from.
  auto* hero = build::object(e, "Hero", {}, land);
  buildMageFigure(e, hero, "Figure", "Characters", 20);
  if (auto* fig = hero->findChild("Figure")) fig->transform().localScale = {0.24f, 0.24f, 1};

  auto* banner = build::object(e, "Banner", {0, cutscene::kBannerY, 0}, root);
  build::sprite(banner, "cutscenes/name_banner", "UI", 0)->size = {3.4f, 0.64f};
  level->levelNameText = build::label(build::object(e, "Name", {0, 0.06f, 0}, banner), "", 0.15f,
                                      "UI", 2, kCream, 0.14f);
  // Hangs from the banner and moves with it; at rest it stands at 1.22 - 0.42 = 0.8 in the level
  // intro's space. The drawing order runs banner 0, plaque 1, name 2, number 3.
  auto* number = build::object(e, "Number", {0, -0.42f, 0}, banner);
  build::sprite(number, "cutscenes/number_plaque", "UI", 1)->size = {1.1f, 0.3f};
  level->levelNumberText =
      build::label(build::object(e, "Text", {0, 0.0f, 0}, number), "", 0.1f, "UI", 3, kNavy, 0);

  auto* win = build::object(e, "WinText", {0, -0.78f, 0}, root);
  build::sprite(win, "cutscenes/win_burst", "UI", 4)->size = {3.2f, 1.1f};
  build::label(build::object(e, "Text", {0, 0.02f, 0}, win), "WORLD CLEARED!", 0.15f, "UI", 5,
               kGold, 0.16f);
  win->setActive(false);

  // The storm's order of 5 covers the sky and the far islands, which share its layer at 0 to 2.
  // The land is on the World layer, so that number does not hide it.
  auto* over = build::object(e, "GameOver", {}, root);
  build::sprite(build::object(e, "Storm", {}, over), "cutscenes/gameover_backdrop", "Background", 5)
      ->size = frame::kBleed;
  build::sprite(build::object(e, "Hat", {0, -0.95f, 0}, over), "cutscenes/fallen_hat", "World", 10)
      ->size = {1.1f, 0.86f};
  auto* sign = build::object(e, "Sign", {0, 0.5f, 0}, over);
  build::sprite(sign, "cutscenes/gameover_sign", "UI", 0)->size = {2.9f, 1.0f};
  build::label(build::object(e, "Text", {0, -0.05f, 0}, sign), "GAME OVER", 0.24f, "UI", 1, kCream,
               0.16f);
  over->setActive(false);

  auto* nodeP = emitter(e, root, "NodeParticles");
  sparks(*nodeP);
  auto* smokeP = emitter(e, root, "SmokeParticles");
  smoke(*smokeP);
  auto* reformP = emitter(e, root, "ReformParticles");
  reform(*reformP);
  auto* fireP = emitter(e, root, "FireworkParticles");
  fireworks(*fireP);
  fx->nodeParticles = nodeP;
  fx->smokeParticles = smokeP;
  fx->reformParticles = reformP;
  fx->fireworkParticles = fireP;

  level->worldNames = kWorldNames;
  // One index stands for the same world in every list, so the order must match kWorldNames. A
  // ninth world needs a name, pictures and a higher bound here together.
  for (int i = 0; i < 8; ++i) {
    // At least two entries are expected and read without a check: the first is kept for
    // nodeSprites, the second for pathSprites.
    const std::vector<std::string> nodes = fillNodeSprites(i);
    level->continentSprites.push_back("cutscenes/continent_e" + std::to_string(i));
    level->skySprites.push_back("cutscenes/sky_e" + std::to_string(i));
    level->nodeSprites.push_back(nodes[0]);
    level->pathSprites.push_back(nodes[1]);
  }
  const std::string p = "Prefabs/Enemies/";
  level->ogreBoss = p + "Ogre/OgreBoss";
  level->zombieBoss = p + "Zombie/ZombieBoss";
  level->golemBoss = p + "Golem/GolemBoss";
  level->entBoss = p + "Ent/EntBoss";
  level->knightBoss = p + "Knight/KnightBoss";
  level->skeletonBoss = p + "Skeleton/SkeletonBoss";
  level->snakeBoss = p + "Snakeman/SnakemanBoss";
  level->beholderBoss = p + "Beholder/BeholderBoss";
  level->cutSceneManger = manager;
  level->awake();  // the boss node's art exists only now
  BossSpeechBehavior* card = buildBossCard(e, root);
  // Under the world's name and number, which stay in sight while the boss speaks, and inside
  // the 4:3 frame.
  if (tw::GameObject* face = card->gameObject().findChild("Card"))
    face->transform().localPosition = {-0.75f, -0.12f, face->transform().localPosition.z};
  // The link goes both ways: the card gets the level intro's root, and the customizer gets the
  // card.
  card->cutsceneData = root;
  level->bossSpeech = card;

  // The clips hold on to the customizer and the effects by reference; both are components of the
  // object that carries the animator, so they share its lifetime.
  addLevelIntroClips(*root->addComponent<tw::Animator>(), *level, *fx);
  manager->levelIntro = root;
  manager->levelCustomizer = level;
}

// ------------------------------------------------------------------ ending

void ending(tw::Engine& e, CutSceneManager* manager) {
  auto* root = build::object(e, "endingScene");
  build::sprite(build::object(e, "Backdrop", {}, root), "cutscenes/ending_backdrop", "Background",
                0)
      ->size = frame::kBleed;
  auto* banner = build::object(e, "Banner", {0, 1.1f, 0}, root);
  build::sprite(banner, "cutscenes/name_banner", "UI", 0)->size = {3.0f, 0.66f};
  build::label(build::object(e, "Text", {0, 0.06f, 0}, banner), "THE END", 0.2f, "UI", 1, kGold,
               0.16f);
  auto* sub = build::object(e, "Subtitle", {0, 0.56f, 0}, root);
  auto* subText =
      build::label(sub, "Tumblewick saved the realm... for now", 0.12f, "UI", 1, kCream, 0.14f);
  subText->maxWidth = 3.9f;
  auto* mage = build::object(e, "Mage", {-3.6f, -1.3f, 0}, root);
  // Stays null when the figure or its "CharacterHolder" is not found, and is passed on to
  // addEndingClips like that.
  tw::Animator* mageAnim = nullptr;
  if (auto* m = e.instantiate(kMageTemplate, {}, mage)) {
    m->transform().localPosition = {};
    m->transform().localScale = {0.82f, 0.82f, 1};
    if (auto* holder = m->findChild("CharacterHolder"))
      mageAnim = holder->getComponent<tw::Animator>();
  }
  // Only the firework emitter is set in this scene. A clip that wants sparks, smoke or the reform
  // motes here needs their emitters built first.
  auto* fx = root->addComponent<CutsceneAnimation>();
  auto* fire = emitter(e, root, "FireworkParticles");
  fireworks(*fire);
  fx->fireworkParticles = fire;
  // Has to be stored before the clips are added, because the next call reads the prompt back from
  // the manager.
  manager->tapToContinue = tapPrompt(e, root, -1.45f);
  addEndingClips(*root->addComponent<tw::Animator>(), manager->tapToContinue.get(), *fx, mageAnim);
  manager->endingScene = root;
}

}  // namespace

void buildCutscenesScreen(tw::Engine& e) {
  addCamera(e)->getComponent<tw::Camera>()->background = {16, 18, 34, 255};
  // The hero wears the stored equipment here too.
  fillItemCatalogue(*build::object(e, "ItemDatas")->addComponent<ItemSpriteData>());
  build::object(e, "ItemData")->addComponent<ItemData>();
  // Made before the scenes, since each builder stores its root in the manager, and those roots are
  // read back below to hide them.
  auto* manager = build::object(e, "CutSceneManager")->addComponent<CutSceneManager>();
  gameIntro(e, manager);
  levelIntro(e, manager);
  ending(e, manager);
  // Hidden until the manager picks the scene, so none of them starts early.
  manager->gameIntro->setActive(false);
  manager->levelIntro->setActive(false);
  manager->endingScene->setActive(false);
  addSaveNotice(e);
  e.assets().wantAhead(artahead::map(e));  // where a level's intro leads
}
