// Object templates created by path during play.
#include "platform/Animator.h"
#include "platform/Registry.h"
#include "presentation/AudioManager.h"
#include "presentation/TapEffect.h"
#include "screens/BattleEffectTemplates.h"
#include "screens/Build.h"
#include "screens/DiceTemplates.h"
#include "screens/EnemyTemplates.h"
#include "screens/GambleTemplates.h"
#include "screens/ItemCardTemplates.h"
#include "screens/LoginTemplates.h"
#include "screens/MageFigure.h"
#include "screens/MagicTemplates.h"
#include "screens/NodeArt.h"
#include "screens/RewardTemplates.h"
#include "screens/RewardTokenTemplate.h"
#include "screens/Screens.h"
#include "screens/StoreTemplates.h"
#include "story/popupHelper.h"

namespace {

// The parent goes unused: the object is created straight in the scene. A null from the creating
// call is passed on to the caller.
tw::GameObject* audioManager(tw::Engine& e, tw::GameObject*) {
  tw::GameObject* o = createAudioManagerObject(e.scene());
  // The overworld track plays from the start, as the player's current music.
  if (auto* am = o ? o->getComponent<AudioManager>() : nullptr)
    if (am->overworldMusic && !am->musicMuted) am->overworldMusic->play();
  return o;
}

tw::GameObject* tapEffect(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "TapEffect(Clone)", {}, parent);
  // Order 50 in the "Top" layer keeps the ring under the loading overlay (60 to 62) and the
  // blackout (100).
  build::sprite(o, "ui/tap_ring", "Top", 50, {255, 255, 255, 220});
  o->addComponent<TapEffect>();
  return o;
}

tw::GameObject* tutorialDialog(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "Tutorial Dialog(Clone)", {}, parent);
  build::sprite(o, "ui/dialog_bubble", "Popup", 10);
  auto* text = build::object(e, "Text", {0, 0.05f, 0}, o);
  auto* l = build::label(text, "", 0.14f, "Popup", 11, {40, 44, 80, 255}, 0);
  l->maxWidth = 2.6f;
  o->addComponent<popupHelper>();
  // The small scale is set first so the tween has something to grow from. OutBack carries it
  // slightly past full size before it settles at 1.
  o->transform().localScale = {0.2f, 0.2f, 1};
  e.scene().tweens().scale(*o, {1, 1, 1}, 0.3f, tw::eased(tw::Ease::OutBack));
  return o;
}

tw::GameObject* pointerObject(tw::Engine& e, tw::GameObject* parent) {
  auto* root = build::object(e, "PointerObject(Clone)", {}, parent);
  // Points down at its target from above: the fingertip sits on the root's position.
  auto* hand = build::object(e, "Hand", {0.04f, 0.23f, 0}, root);
  build::sprite(hand, "ui/pointer_hand", "Popup", 20)->flipY = true;
  auto* anim = root->addComponent<tw::Animator>();
  tw::AnimClip bob{"point", 0.8f, true, {}, {}};
  // The bob starts and ends at 0.23, the height the hand is built at, so neither the start nor the
  // loop jumps. It only lifts from there, by 0.08, so the fingertip does not sink past the target.
  bob.tracks.push_back(
      {"Hand", tw::AnimProperty::PosY, {{0, 0.23f}, {0.4f, 0.31f}, {0.8f, 0.23f}}, {}, false});
  anim->addClip(std::move(bob));
  return root;
}

tw::GameObject* transitionBlackout(tw::Engine& e, tw::GameObject* parent) {
  auto* o = build::object(e, "TransitionBlackout(Clone)", {}, parent);
  // Starts fully transparent; the tween below raises the alpha to 255 in 0.4 s. The value is cut
  // to a whole byte, 127.5 giving 127, so the tween's range has to stay within 0 to 255. Nothing
  // here fades it out again or removes it.
  auto* s = build::sprite(o, "ui/blackout", "Top", 100, {255, 255, 255, 0});
  s->size = {8, 4};
  e.scene().tweens().value(*o, 0, 255, 0.4f, [s](float a) { s->color.a = std::uint8_t(a); });
  return o;
}

}  // namespace

void registerTemplates(tw::Engine& engine) {
  // Adding stores only the builder under its path; the object is made when that path is asked for.
  // The groups after these five have register functions of their own, and a new group needs its
  // call here before its paths can be found.
  auto& t = engine.templates();
  t.add("Prefabs/Utility/AudioManager", audioManager);
  t.add("Prefabs/Effects/TapEffect", tapEffect);
  t.add("Prefabs/UI/Tutorial Dialog", tutorialDialog);
  t.add("Prefabs/UI/PointerObject", pointerObject);
  t.add("Prefabs/UI/TransitionBlackout", transitionBlackout);
  registerNodeTemplate(engine);
  registerNodeArtTemplates(engine);
  registerEnemyTemplates(engine);
  registerItemCardTemplates(engine);
  registerMageTemplate(engine);
  registerBattleEffectTemplates(engine);
  registerMagicTemplates(engine);
  registerDiceTemplates(engine);
  registerStoreTemplates(engine);
  registerRewardTokenTemplate(engine);
  registerRewardTemplates(engine);
  registerGambleTemplates(engine);
  registerLoginTemplates(engine);
}
