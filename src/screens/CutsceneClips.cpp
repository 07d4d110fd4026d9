#include "screens/CutsceneClips.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "story/CutsceneAnimation.h"
#include "story/CutsceneCustomizer.h"
#include "story/CutsceneIntro.h"

using tw::AnimKey;
using tw::AnimProperty;

namespace {

// A clip under construction.
struct Clip {
  tw::AnimClip c;
  Clip(const std::string& name, float length, bool loop = false) {
    c.name = name;
    c.length = length;
    c.loop = loop;
  }
  Clip& key(const std::string& target, AnimProperty p, std::vector<AnimKey> keys) {
    c.tracks.push_back({target, p, std::move(keys), {}, false});
    return *this;
  }
  // Both axes of the scale together.
  Clip& scale(const std::string& target, std::vector<AnimKey> keys, float signX = 1) {
    std::vector<AnimKey> x = keys;
    for (AnimKey& k : x) k.value *= signX;
    key(target, AnimProperty::ScaleX, std::move(x));
    return key(target, AnimProperty::ScaleY, std::move(keys));
  }
  // Shown or hidden from a moment on (and before it the other way, when `from` > 0).
  Clip& active(const std::string& target, bool on, float from = 0) {
    std::vector<AnimKey> keys;
    if (from > 0) keys.push_back({0, on ? 0.0f : 1.0f});
    keys.push_back({from, on ? 1.0f : 0.0f});
    c.tracks.push_back({target, AnimProperty::Active, std::move(keys), {}, true});
    return *this;
  }
  Clip& at(float time, std::function<void()> call) {
    c.events.push_back({time, std::move(call)});
    return *this;
  }
  tw::AnimClip done() { return std::move(c); }
};

// Hops from t0 to t1 at height y, each `each` long and `h` high.
std::vector<AnimKey> hops(float t0, float t1, float y, float h, float each) {
  std::vector<AnimKey> k{{t0, y}};
  for (float t = t0; t + each <= t1 + 1e-4f; t += each) {
    k.push_back({t + each / 2, y + h});
    k.push_back({t + each, y});
  }
  return k;
}

std::vector<AnimKey> pop(float t0, float peak = 1.15f, float to = 1, float len = 0.35f) {
  return {{0, 0}, {t0, 0}, {t0 + len * 0.6f, peak * to}, {t0 + len, to}};
}

void transition(tw::Animator& a, const std::string& from, const std::string& to,
                const char* trigger = nullptr) {
  tw::AnimTransition t;
  t.from = from;
  t.to = to;
  t.when = trigger ? tw::AnimTransition::When::Trigger : tw::AnimTransition::When::Finished;
  if (trigger) t.parameter = trigger;
  a.addTransition(std::move(t));
}

// ------------------------------------------------------------------ the game intro

constexpr float kFeetY = -1.38f, kMageX = -1.2f, kEnemyX = 1.25f;

}  // namespace

const std::vector<IntroLine>& introLines() {
  static const std::vector<IntroLine> lines = {
      {true, "Halt! No tiny wizards\\npast this island!"},
      {false, "HI. I am the Tumblewick.\\nI just want to go home."},
      {true, "Home? Ha! Your dice are\\nsmaller than my toes."},
      {false, "Small dice, big rolls!\\nMy Dice Dad taught me."},
      {true, "Then roll, little mage.\\nEvery world has a boss!"},
  };
  return lines;
}

void addIntroClips(tw::Animator& anim, CutsceneIntro& intro) {
  const auto& lines = introLines();
  CutsceneIntro* in = &intro;
  auto say = [in](const IntroLine& l) {
    return [in, l] {
      if (l.enemy)
        in->ShowEnemySpeech(l.text);
      else
        in->ShowMageSpeech(l.text);
    };
  };
  auto hush = [in](bool enemy) {
    return [in, enemy] {
      if (enemy)
        in->HideEnemySpeech();
      else
        in->HideMageSpeech();
    };
  };

  // The two walk on: the hero hops in from the left, the enemy stomps in from the right.
  Clip enter("enter", 2.0f);
  enter.key("Mage", AnimProperty::PosX, {{0, -3.8f}, {1.2f, kMageX}})
      .key("Mage", AnimProperty::PosY, hops(0, 1.2f, kFeetY, 0.14f, 0.3f))
      .key("Enemy", AnimProperty::PosX, {{0, 4.0f}, {0.6f, 4.0f}, {1.6f, kEnemyX}})
      .key("Enemy", AnimProperty::PosY, hops(0.6f, 1.6f, kFeetY, 0.08f, 0.5f))
      .key("Enemy", AnimProperty::Rotation, {{1.6f, 0}, {1.7f, -5}, {1.8f, 3}, {1.9f, 0}})
      .at(1.9f, say(lines[0]));
  anim.addClip(enter.done());

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    // Waiting for the press: the prompt comes up after a moment.
    Clip wait("line" + n, 1.2f, true);
    wait.key(lines[i].enemy ? "Enemy" : "Mage", AnimProperty::PosX,
             {{0, lines[i].enemy ? kEnemyX : kMageX}})
        .at(0.6f, [in] { in->ShowTap(); });
    anim.addClip(wait.done());
    if (i == 0) continue;
    // The next speaker moves as the line comes: the hero hops, the enemy leans in.
    Clip step("step" + n, 0.7f);
    step.at(0, hush(lines[i - 1].enemy));
    if (lines[i].enemy)
      step.key("Enemy", AnimProperty::PosX,
               {{0, kEnemyX}, {0.25f, kEnemyX - 0.22f}, {0.5f, kEnemyX}})
          .key("Enemy", AnimProperty::Rotation, {{0, 0}, {0.25f, -7}, {0.5f, 0}});
    else
      step.key("Mage", AnimProperty::PosY, hops(0, 0.5f, kFeetY, 0.2f, 0.5f))
          .key("Mage", AnimProperty::Rotation, {{0, 0}, {0.25f, 6}, {0.5f, 0}});
    step.at(0.55f, say(lines[i]));
    anim.addClip(step.done());
  }

  // The enemy leaps away and the hero hops after it, off on the quest.
  Clip exit("exit", 1.7f);
  exit.at(0, hush(lines.back().enemy))
      .key("Enemy", AnimProperty::PosX, {{0, kEnemyX}, {0.3f, kEnemyX + 0.1f}, {1.2f, 4.2f}})
      .key("Enemy", AnimProperty::PosY,
           {{0, kFeetY}, {0.3f, kFeetY - 0.05f}, {0.75f, -0.5f}, {1.2f, kFeetY}})
      .key("Mage", AnimProperty::PosX, {{0, kMageX}, {0.6f, kMageX}, {1.7f, 0.4f}})
      .key("Mage", AnimProperty::PosY, hops(0.6f, 1.7f, kFeetY, 0.16f, 0.275f))
      .at(1.7f, [in] { in->animationComplete(); });
  anim.addClip(exit.done());

  transition(anim, "enter", "line1");
  for (std::size_t i = 1; i <= lines.size(); ++i) {
    const std::string n = std::to_string(i);
    const std::string next = i == lines.size() ? "exit" : "step" + std::to_string(i + 1);
    transition(anim, "line" + n, next, "Continue");
    if (i > 1) transition(anim, "step" + n, "line" + n);
  }
}

// ------------------------------------------------------------------ the level intro

namespace {

using cutscene::kNodes;
constexpr float kBossScale = 0.42f;

std::string nodePath(int k) {
  return k < 3 ? "Land/Path/Node" + std::to_string(k + 1) : std::string("Land/BossNode");
}
std::string glowPath(int k) {
  return k < 3 ? nodePath(k) + "/Glow" : std::string("Land/BossGlow");
}
// Where the small hero stands at node k, in the continent's space (beside the boss).
tw::Vec2 heroAt(int k) {
  if (k >= 3) return {kNodes[3].x - 0.3f, kNodes[3].y};
  return {kNodes[k].x, kNodes[k].y + 0.05f};
}
// A node in the level intro's own space (for the emitters).
tw::Vec2 onScreen(tw::Vec2 p) {
  return {p.x, p.y + cutscene::kLandY};
}

// The still pose every vignette starts from: the continent up, the first `lit` nodes lit,
// the hero at node `hero`, the boss standing, the other views away.
void restPose(Clip& c, int lit, int hero) {
  c.active("Far", true).active("Land", true).active("Banner", true);
  c.active("WinText", false).active("GameOver", false);
  c.key("Land", AnimProperty::PosY, {{0, cutscene::kLandY}});
  c.key("Banner", AnimProperty::PosY, {{0, cutscene::kBannerY}});
  for (int k = 0; k < 4; ++k) c.active(glowPath(k), k < lit);
  const tw::Vec2 h = heroAt(hero);
  c.key("Land/Hero", AnimProperty::PosX, {{0, h.x}})
      .key("Land/Hero", AnimProperty::PosY, {{0, h.y}});
  c.active("Land/Hero", true);
  c.scale("Land/BossNode", {{0, kBossScale}}, -1);
}

// The continent floating gently while a vignette plays on it (the far ones the other way).
void drift(Clip& c, float length) {
  std::vector<AnimKey> land, far;
  for (int i = 0; i <= 4; ++i) {
    const float t = length * float(i) / 4, up = i % 2 ? 0.035f : 0;
    land.push_back({t, cutscene::kLandY + up});
    far.push_back({t, -up});
  }
  c.key("Land", AnimProperty::PosY, std::move(land));
  c.key("Far", AnimProperty::PosY, std::move(far));
}

// Moves an emitter to a point just before a burst.
void placeAt(Clip& c, const std::string& emitter, std::vector<std::pair<float, tw::Vec2>> spots) {
  std::vector<AnimKey> x, y;
  for (auto& [t, p] : spots) {
    x.push_back({t, p.x});
    y.push_back({t, p.y});
  }
  c.c.tracks.push_back({emitter, AnimProperty::PosX, x, {}, true});
  c.c.tracks.push_back({emitter, AnimProperty::PosY, y, {}, true});
}

// The continent rising into place with its banner, the hero and the boss popping on.
void arrival(Clip& c, CutsceneAnimation* fx) {
  c.key("Land", AnimProperty::PosY,
        {{0, cutscene::kLandBelow}, {0.8f, cutscene::kLandY + 0.08f}, {1.0f, cutscene::kLandY}});
  c.key("Far", AnimProperty::PosY, {{0, -0.6f}, {1.0f, 0}});
  c.key("Banner", AnimProperty::PosY,
        {{0, 2.4f}, {0.6f, 2.4f}, {1.0f, cutscene::kBannerY - 0.06f}, {1.15f, cutscene::kBannerY}});
  c.scale("Banner/Number", pop(1.15f));
  c.scale("Land/Hero", pop(1.35f, 1.2f, 1));
  c.scale("Land/BossNode", pop(1.6f, 1.25f, kBossScale, 0.4f), -1);
  placeAt(c, "ReformParticles", {{0, {0, cutscene::kLandY}}});
  placeAt(c, "NodeParticles", {{0, onScreen(heroAt(0))}, {1.5f, onScreen(kNodes[3])}});
  placeAt(c, "SmokeParticles", {{0, onScreen(kNodes[3])}});
  c.at(0.55f, [fx] { fx->EmitReformParticles(40); });
  c.at(1.4f, [fx] { fx->EmitLevelParticles(16); });
  c.at(1.62f, [fx] { fx->EmitNodeParticles(22); });
}

}  // namespace

void addLevelIntroClips(tw::Animator& anim, CutsceneCustomizer& level, CutsceneAnimation& fx) {
  CutsceneCustomizer* lv = &level;
  CutsceneAnimation* f = &fx;

  // A world entered: its continent, its name and its boss; then on to the game.
  Clip intro("Vignette_Intro", 3.0f);
  restPose(intro, 1, 0);
  arrival(intro, f);
  intro.at(3.0f, [lv] { lv->introComplete(); });
  anim.addClip(intro.done());

  // A level reached: the hero hops along the path to the next node, which lights up; the
  // world's boss has a word; then on to the game.
  for (int k = 1; k <= 3; ++k) {
    Clip c("Vignette_LevelTrans" + std::to_string(k), 4.4f);
    restPose(c, k, k - 1);
    drift(c, 4.4f);
    const tw::Vec2 a = heroAt(k - 1), b = heroAt(k);
    c.key("Land/Hero", AnimProperty::PosX, {{0, a.x}, {0.5f, a.x}, {1.5f, b.x}});
    std::vector<AnimKey> y{{0, a.y}, {0.5f, a.y}};
    for (int h = 1; h <= 4; ++h) {
      const float t = 0.5f + 0.25f * float(h);
      const float base = a.y + (b.y - a.y) * float(h) / 4;
      y.push_back({t - 0.125f, base + 0.1f + 0.02f * float(h % 2)});
      y.push_back({t, base});
    }
    c.key("Land/Hero", AnimProperty::PosY, y);
    c.active(glowPath(k), true, 1.55f);
    c.scale(glowPath(k), {{1.55f, 0.3f}, {1.8f, 1.3f}, {2.0f, 1}});
    placeAt(c, "NodeParticles", {{0, onScreen(kNodes[k])}});
    c.at(1.55f, [f] { f->EmitLevelParticles(30); });
    c.at(2.0f, [lv, k] { lv->CallBossSpeech(k); });
    c.at(4.4f, [lv] { lv->introComplete(); });
    anim.addClip(c.done());
  }

  // A world won: the boss falls in a puff, fireworks go up, then the next world comes.
  Clip win("Vignette_Win", 3.2f);
  restPose(win, 4, 3);
  drift(win, 3.2f);
  win.scale("Land/BossNode",
            {{0, kBossScale}, {0.45f, kBossScale}, {0.6f, kBossScale * 1.15f}, {0.75f, kBossScale}},
            -1);
  // The beaten boss vanishes in the puff; the next world brings the next figure.
  win.at(0.72f, [lv] {
    if (tw::GameObject* f = lv->bossObject.get()) f->setActive(false);
  });
  win.active("WinText", true, 0.9f);
  win.scale("WinText", pop(0.9f, 1.25f, 1, 0.4f));
  win.key("WinText", AnimProperty::Rotation, {{0.9f, -8}, {1.3f, 4}, {1.6f, 0}});
  win.key("Land/Hero", AnimProperty::PosY, hops(1.0f, 2.6f, heroAt(3).y, 0.14f, 0.4f));
  placeAt(win, "NodeParticles", {{0, onScreen(kNodes[3])}});
  placeAt(win, "SmokeParticles", {{0, onScreen(kNodes[3])}});
  placeAt(win, "FireworkParticles",
          {{0, {-1.4f, 0.7f}},
           {1.3f, {1.3f, 0.9f}},
           {1.7f, {-0.2f, 1.1f}},
           {2.1f, {1.8f, 0.3f}},
           {2.5f, {-1.8f, 0.2f}}});
  win.at(0.8f, [f] { f->EmitNodeParticles(36); });
  for (float t : {1.0f, 1.4f, 1.8f, 2.2f, 2.6f}) win.at(t, [f] { f->EmitFireworkParticles(44); });
  win.at(3.2f, [lv] { lv->playNextWorld(); });
  anim.addClip(win.done());

  Clip next("Vignette_Start", 3.0f);
  restPose(next, 1, 0);
  arrival(next, f);
  next.at(3.0f, [lv] { lv->introComplete(); });
  anim.addClip(next.done());

  // The hero fallen: the storm rolls in, the hat drops, the sign swings down. The title
  // follows 2 s in (the customizer schedules it).
  Clip over("Vignette_GameOver", 2.0f);
  over.active("Far", false).active("Land", false).active("Banner", false).active("WinText", false);
  over.active("GameOver", true);
  over.key("GameOver/Hat", AnimProperty::PosY,
           {{0, 2.3f}, {0.5f, -0.95f}, {0.62f, -0.82f}, {0.75f, -0.95f}});
  over.key("GameOver/Hat", AnimProperty::Rotation, {{0, 30}, {0.5f, -12}, {0.75f, -18}});
  over.key("GameOver/Sign", AnimProperty::PosY,
           {{0, 2.6f}, {0.45f, 2.6f}, {0.9f, 0.42f}, {1.05f, 0.55f}, {1.2f, 0.5f}});
  over.key("GameOver/Sign", AnimProperty::Rotation,
           {{0.9f, 0}, {1.15f, 5}, {1.45f, -3}, {1.75f, 1.5f}, {2.0f, 0}});
  placeAt(over, "SmokeParticles", {{0, {0, -1.0f}}});
  placeAt(over, "NodeParticles", {{0, {0, -1.0f}}});
  over.at(0.52f, [f] { f->EmitNodeParticles(20); });
  anim.addClip(over.done());
}

// ------------------------------------------------------------------ the ending

void addEndingClips(tw::Animator& anim, tw::GameObject* tap, CutsceneAnimation& fx,
                    tw::Animator* mageAnim) {
  CutsceneAnimation* f = &fx;
  tw::ObjectRef prompt = tap;
  tw::Ref<tw::Animator> mage = mageAnim;
  auto cheer = [mage] {
    if (tw::Animator* m = mage.get()) m->play("victory");
  };
  Clip in("ending", 1.6f);
  in.key("Banner", AnimProperty::PosY, {{0, 2.4f}, {0.5f, 2.4f}, {0.95f, 1.02f}, {1.1f, 1.1f}});
  in.key("Subtitle", AnimProperty::TintA, {{0, 0}, {1.0f, 0}, {1.4f, 1}});
  in.key("Mage", AnimProperty::PosX, {{0, -3.6f}, {1.0f, 0}});
  in.key("Mage", AnimProperty::PosY, hops(0, 1.0f, -1.3f, 0.14f, 0.25f));
  in.at(1.0f, [prompt] {
    if (tw::GameObject* p = prompt.get()) p->setActive(true);
  });
  in.at(1.05f, cheer);
  anim.addClip(in.done());

  Clip party("celebrate", 2.4f, true);
  placeAt(party, "FireworkParticles",
          {{0, {-1.5f, 0.55f}}, {0.8f, {1.6f, 0.8f}}, {1.6f, {0.2f, 1.35f}}});
  for (float t : {0.05f, 0.85f, 1.65f}) party.at(t, [f] { f->EmitFireworkParticles(46); });
  party.at(1.2f, cheer);
  anim.addClip(party.done());
  transition(anim, "ending", "celebrate");
}
