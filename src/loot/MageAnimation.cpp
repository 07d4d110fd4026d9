/*
 * Dresses the figure by passing picture names from three items into string fields and from those
 * fields onto the sprite renderers. UpdatePlayer chooses the items, fills the fields and repaints
 * the parts. The expression methods only swap the eye picture among the names it left, so they
 * have nothing but empty names to show until it has run once.
 */
#include "loot/MageAnimation.h"

#include <optional>

#include "items/item.h"
#include "items/itemSavedForm.h"
#include "loot/LootHost.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"

TW_STATE_DEFINE(MageAnimation)

namespace {

struct Outfit {
  item head, body, weapon;
};

// Replaces an unreadable slot by itself, so one bad string does not cost the hero the other two
// saved pieces.
item stored(const tw::SaveFile& save, const char* key, const char* slot) {
  if (auto it = saved::itemFromSavedForm(save.getStrings(key))) return *it;
  tw::log::warn("Saved \"{}\" cannot dress the hero; a plain {} is worn", key, slot);
  return item(slot, 1, 1, 0, 0, 0, "no");
}

}  // namespace

void MageAnimation::start() {
  invoke("UpdatePlayer", kFirstDressDelay, [this] { UpdatePlayer(); });
}

void MageAnimation::wear(const tw::Ref<tw::SpriteRenderer>& part, const std::string& sprite) {
  if (tw::SpriteRenderer* r = part.get()) r->sprite = sprite;
}

void MageAnimation::UpdatePlayer() {
  std::optional<Outfit> outfit;
  // The run wins over the save whenever the object and its LootHost exist, and all three items
  // then come from it.
  if (tw::GameObject* g = scene().find("Game Loop"))
    if (LootHost* run = tw::roleOf<LootHost>(*g).get()) {
      RunItems items = run->runItems();
      outfit = Outfit{items.headSlot, items.bodySlot, items.weaponSlot};
    }
  const tw::SaveFile& save = engine().save();
  // Only the head's key decides whether an outfit was saved; a body or weapon that cannot be read
  // is replaced inside stored.
  if (!outfit && save.hasKey("headSave"))
    outfit = Outfit{stored(save, "headSave", "head"), stored(save, "bodySave", "body"),
                    stored(save, "weaponSave", "weapon")};
  if (!outfit)
    outfit = Outfit{item("head", 1, 1, 0, 0, 0, "no"), item("body", 1, 1, 0, 0, 0, "no"),
                    item("weapon", 1, 1, 0, 0, 0, "no")};

  const item& h = outfit->head;
  headSprite = h.headSprite;
  eyesSprite = h.eyesSprite;
  eyesHurtSprite = h.eyesHurtSprite;
  eyesAngrySprite = h.eyesAngrySprite;
  eyesBlinkSprite = h.eyesBlinkSprite;
  hatSprite = h.hatSprite;
  const item& b = outfit->body;
  bodySprite = b.bodySprite;
  sleeveRSprite = b.sleeveRSprite;
  sleeveLSprite = b.sleeveLSprite;
  handRSprite = b.handRSprite;
  handLSprite = b.handLSprite;
  shoulderRSprite = b.shoulderRSprite;
  shoulderLSprite = b.shoulderLSprite;
  const item& w = outfit->weapon;
  staffSprite = w.staffSprite;
  staffJewelSprite = w.staffJewelSprite;
  staffGlowSprite = w.staffGlowSprite;

  wear(head, headSprite);
  wear(eyes, eyesSprite);
  wear(hat, hatSprite);
  wear(body, bodySprite);
  wear(sleeveR, sleeveRSprite);
  wear(sleeveL, sleeveLSprite);
  wear(handR, handRSprite);
  wear(handL, handLSprite);
  // The second left hand and the second staff take the same pictures as the first, so each pair
  // matches after a redress.
  wear(handL2, handLSprite);
  wear(shoulderL, shoulderLSprite);
  wear(shoulderR, shoulderRSprite);
  for (const auto* s : {&staff, &staff2}) wear(*s, staffSprite);
  for (const auto* s : {&staffJewel, &staffJewel2}) wear(*s, staffJewelSprite);
  for (const auto* s : {&staffGlow, &staffGlow2}) wear(*s, staffGlowSprite);
}

void MageAnimation::MakeEyesAngry() {
  wear(eyes, eyesAngrySprite);
}

void MageAnimation::MakeEyesSad() {
  wear(eyes, eyesHurtSprite);
}

void MageAnimation::MakeEyesClosed() {
  wear(eyes, eyesBlinkSprite);
}

void MageAnimation::MakeEyesNormal() {
  wear(eyes, eyesSprite);
}

// The random wait of up to a second varies when the blink comes. It ends on the normal eyes,
// whatever expression was worn before it.
tw::Sequence MageAnimation::EyeBlink() {
  co_await tw::wait(engine().random().range(0.0f, 1.0f));
  MakeEyesClosed();
  co_await tw::wait(0.1f);
  MakeEyesNormal();
}
