// Joints and pivots come from tools/make_shop_art.py --layout (figure space, 100 art units to
// a world unit).
#include "screens/ShopFigures.h"

#include "platform/Animator.h"
#include "screens/Build.h"

namespace {

// Shares the engine, layer and base order among the part calls. It holds references, so it must
// not outlive the layer string it was built from.
struct Parts {
  tw::Engine& e;
  const std::string& layer;
  int base;
  // The order is relative to the base, so a whole figure moves in front of or behind other art by
  // changing one number. The pivot is the point of the sprite that sits at the given position and
  // about which it turns and scales.
  tw::GameObject* part(tw::GameObject* parent, const char* name, const char* art, tw::Vec3 at,
                       tw::Vec2 pivot, int order) {
    auto* o = build::object(e, name, at, parent);
    build::sprite(o, art, layer, base + order)->pivot = pivot;
    return o;
  }
};

constexpr float kArmRest = 150;  // degrees: her waving arm hangs down behind the counter
constexpr float kBirdY = 0.44f;  // the bird's feet on the perch's bar

tw::AnimTrack track(const char* target, tw::AnimProperty p, std::vector<tw::AnimKey> keys) {
  return {target, p, std::move(keys), {}, false};
}

// The key values are indexes into the art list: with open and closed eyes, a key of {2.85, 1}
// shows the closed ones from 2.85 s.
tw::AnimTrack frames(const char* target, std::vector<std::string> art,
                     std::vector<tw::AnimKey> keys) {
  return {target, tw::AnimProperty::SpriteFrame, std::move(keys), std::move(art), true};
}

void keeperClips(tw::Animator& a) {
  using P = tw::AnimProperty;
  tw::AnimClip idle{"idle", 3.2f, true, {}, {}};
  // The body's pivot is near its lower edge, so breathing stretches it upward while the base stays
  // on the counter. The head is a sibling of the body and does not follow its scale; the next
  // track lifts it by 0.015 in the same rhythm.
  idle.tracks.push_back(track("Body", P::ScaleY, {{0, 1}, {1.6f, 1.025f}, {3.2f, 1}}));
  // The 0.72 is the head's position in buildShopFigures. Track values replace the position instead
  // of adding to it, so both places must change together, here and in the talking clip.
  idle.tracks.push_back(track("Head", P::PosY, {{0, 0.72f}, {1.6f, 0.735f}, {3.2f, 0.72f}}));
  idle.tracks.push_back(track("Head", P::Rotation, {{0, 0}, {0.8f, 2}, {2.4f, -2}, {3.2f, 0}}));
  // A constant track, so that idling sets the arm to its resting angle whatever clip played
  // before.
  idle.tracks.push_back(track("Arm", P::Rotation, {{0, kArmRest}, {3.2f, kArmRest}}));
  idle.tracks.push_back(frames("Head/Eyes", {"shop/keeper_eyes_open", "shop/keeper_eyes_closed"},
                               {{0, 0}, {2.85f, 1}, {3.0f, 0}}));
  idle.tracks.push_back(frames("Head/Mouth", {"shop/keeper_mouth_closed"}, {{0, 0}}));
  a.addClip(std::move(idle));

  // A wave and a few words.
  tw::AnimClip talk{"shopWelcome", 1.4f, false, {}, {}};
  // Swings up from the rest angle, waves between 18 and -8 degrees and returns to rest at 1.4 s,
  // the clip's end, where idle takes over at the same angle.
  talk.tracks.push_back(track("Arm", P::Rotation,
                              {{0, kArmRest},
                               {0.22f, 18},
                               {0.42f, -8},
                               {0.62f, 18},
                               {0.82f, -8},
                               {1.02f, 12},
                               {1.4f, kArmRest}}));
  talk.tracks.push_back(
      track("Head", P::Rotation, {{0, 0}, {0.3f, -6}, {0.7f, 5}, {1.1f, -3}, {1.4f, 0}}));
  talk.tracks.push_back(track("Head", P::PosY, {{0, 0.72f}, {0.15f, 0.75f}, {0.35f, 0.72f}}));
  talk.tracks.push_back(
      track("Body", P::ScaleY, {{0, 1}, {0.12f, 1.05f}, {0.3f, 0.98f}, {0.5f, 1}}));
  std::vector<tw::AnimKey> mouth;
  // Nine keys 0.12 s apart, from 0 to 0.96 s, open on even steps and closed on odd ones. The
  // ninth, step 8, opens the mouth, which is why one more key closes it at 1.08 s.
  for (int i = 0; i < 9; ++i) mouth.push_back({0.12f * float(i), float(i % 2 == 0)});
  mouth.push_back({1.08f, 0});
  talk.tracks.push_back(
      frames("Head/Mouth", {"shop/keeper_mouth_closed", "shop/keeper_mouth_open"}, mouth));
  talk.tracks.push_back(frames("Head/Eyes", {"shop/keeper_eyes_open"}, {{0, 0}}));
  a.addClip(std::move(talk));
  // Brings her back to idle by itself when the greeting ends, so whoever plays the clip need not
  // restore the loop.
  a.addTransition({"shopWelcome", "idle", tw::AnimTransition::When::Finished, "", 0, -1});
}

void birdClips(tw::Animator& a) {
  using P = tw::AnimProperty;
  tw::AnimClip idle{"idle", 2.6f, true, {}, {}};
  idle.tracks.push_back(track("Body", P::ScaleY, {{0, 1}, {1.3f, 1.04f}, {2.6f, 1}}));
  idle.tracks.push_back(
      track("Head", P::Rotation, {{0, 0}, {0.9f, 0}, {1.1f, 12}, {1.9f, 12}, {2.1f, 0}}));
  // Holds the wing folded and, with the next track, the bird at perch height, so both are set
  // again after a flap or a hop.
  idle.tracks.push_back(track("Wing", P::Rotation, {{0, 0}, {2.6f, 0}}));
  idle.tracks.push_back(track("", P::PosY, {{0, kBirdY}, {2.6f, kBirdY}}));
  idle.tracks.push_back(frames("Head/Beak", {"shop/bird_beak_closed"}, {{0, 0}}));
  a.addClip(std::move(idle));

  // A hop, a flap and a squawk.
  tw::AnimClip talk{"birdTalk", 1.0f, false, {}, {}};
  // An empty target means the object that carries the animator, here the whole bird, so wing, head
  // and beak hop together. The height is measured from the perch, the bird's parent.
  talk.tracks.push_back(
      track("", P::PosY, {{0, kBirdY}, {0.12f, kBirdY + 0.06f}, {0.24f, kBirdY}, {1.0f, kBirdY}}));
  talk.tracks.push_back(track("Wing", P::Rotation,
                              {{0, 0}, {0.1f, -50}, {0.2f, 0}, {0.3f, -50}, {0.4f, 0}, {1.0f, 0}}));
  talk.tracks.push_back(track("Head", P::Rotation, {{0, 0}, {0.2f, -10}, {0.6f, 6}, {1.0f, 0}}));
  std::vector<tw::AnimKey> beak;
  // Seven keys from 0.1 to 0.76 s, open on even steps. The last one leaves the beak open until the
  // clip ends at 1 s, and idle's own beak track then closes it.
  for (int i = 0; i < 7; ++i) beak.push_back({0.1f + 0.11f * float(i), float(i % 2 == 0)});
  talk.tracks.push_back(
      frames("Head/Beak", {"shop/bird_beak_closed", "shop/bird_beak_open"}, beak));
  a.addClip(std::move(talk));
  a.addTransition({"birdTalk", "idle", tw::AnimTransition::When::Finished, "", 0, -1});
}

}  // namespace

// Draw orders run from 0 to 7 above the given base: keeper 0 to 3, perch 4, bird 5 to 7. Other art
// in the same layer should stay clear of that span. The child names given here are the paths the
// clips animate, so a renamed part would lose its motion.
ShopFigures buildShopFigures(tw::Engine& e, tw::GameObject* parent, const std::string& layer,
                             int order) {
  ShopFigures f;
  Parts p{e, layer, order};

  // The keeper, back to front: waving arm, body, head with its face.
  f.keeper = build::object(e, "Shopkeeper", {-0.2f, -0.45f, 0}, parent);
  // The arm starts at the angle that idle holds, so it hangs correctly even before the animator
  // has run.
  p.part(f.keeper, "Arm", "shop/keeper_arm", {0.36f, 0.56f, 0}, {0.364f, 0.135f}, 0)
      ->transform()
      .localRotation = kArmRest;
  p.part(f.keeper, "Body", "shop/keeper_body", {0, -0.1f, 0}, {0.5f, 0.022f}, 1);
  // Eyes and mouth are children of the head, so they tilt and rise with it; the clips reach them
  // as "Head/Eyes" and "Head/Mouth".
  auto* head = p.part(f.keeper, "Head", "shop/keeper_head", {0, 0.72f, 0}, {0.5f, 0.068f}, 2);
  p.part(head, "Eyes", "shop/keeper_eyes_open", {0, 0.34f, 0}, {0.5f, 0.5f}, 3);
  p.part(head, "Mouth", "shop/keeper_mouth_closed", {0, 0.13f, 0}, {0.5f, 0.5f}, 3);
  f.keeperAnim = f.keeper->addComponent<tw::Animator>();
  keeperClips(*f.keeperAnim);

  // The bird on its perch at the counter's end, facing her.
  auto* perch =
      p.part(parent, "BirdPerch", "shop/bird_perch", {-1.6f, -0.45f, 0}, {0.5f, 0.04f}, 4);
  // Being a child of the perch, the bird moves with it, and kBirdY stays an offset from the perch
  // rather than from the shop.
  f.bird = build::object(e, "Bird", {0, kBirdY, 0}, perch);
  // The scale also shrinks the offsets of the parts below: the head's 0.52 becomes 0.416 above the
  // bird's origin. kBirdY is not affected, since it is in the perch's space.
  f.bird->transform().localScale = {0.8f, 0.8f, 1};
  p.part(f.bird, "Body", "shop/bird_body", {0, 0, 0}, {0.516f, 0.354f}, 5);
  p.part(f.bird, "Wing", "shop/bird_wing", {-0.02f, 0.38f, 0}, {0.706f, 0.864f}, 7);
  auto* bhead = p.part(f.bird, "Head", "shop/bird_head", {0, 0.52f, 0}, {0.48f, 0.1f}, 6);
  p.part(bhead, "Beak", "shop/bird_beak_closed", {0.16f, 0.16f, 0}, {0.2f, 0.5f}, 7);
  f.birdAnim = f.bird->addComponent<tw::Animator>();
  birdClips(*f.birdAnim);
  return f;
}
