// The hero's figure dressed in its equipment: from the run, from the stored items, or plain.
#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "core/GameLoop.h"
#include "items/ItemSpriteData.h"
#include "items/item.h"
#include "loot/MageAnimation.h"
#include "platform/Graphics.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "screens/MageFigure.h"
#include "screens/Screens.h"

namespace {

// The pictures the figure's parts show, by part.
void expectDressedIn(tw::GameObject& figure, const item& head, const item& body,
                     const item& weapon) {
  // Each item dresses several parts, and two pictures appear twice: the body's left hand also goes
  // on HandL2, and the weapon's staff also on Staff2. A part added to the figure needs a row here
  // to be checked.
  const std::pair<const char*, std::string> parts[] = {
      {"Head/Face", head.headSprite},
      {"Head/Eyes", head.eyesSprite},
      {"Head/Hat", head.hatSprite},
      {"Body", body.bodySprite},
      {"ArmL/SleeveL", body.sleeveLSprite},
      {"ArmR/SleeveR", body.sleeveRSprite},
      {"ArmL/HandL", body.handLSprite},
      {"ArmL/Staff2/HandL2", body.handLSprite},
      {"ArmR/HandR", body.handRSprite},
      {"ArmL/ShoulderL", body.shoulderLSprite},
      {"ArmR/ShoulderR", body.shoulderRSprite},
      {"ArmR/Staff/StaffPole", weapon.staffSprite},
      {"ArmR/Staff/StaffJewel", weapon.staffJewelSprite},
      {"ArmR/Staff/StaffGlow", weapon.staffGlowSprite},
      {"ArmL/Staff2/Staff2", weapon.staffSprite},
  };
  for (auto& [path, sprite] : parts) {
    SCOPED_TRACE(path);
    tw::GameObject* part = figure.findChild(path);
    // A missing part ends this helper at once, leaving later rows unchecked, but the calling test
    // carries on.
    ASSERT_NE(part, nullptr);
    // Without this, an item with no picture would match a renderer with no picture and the row
    // would pass.
    EXPECT_FALSE(sprite.empty());
    EXPECT_EQ(part->getComponent<tw::SpriteRenderer>()->sprite, sprite);
  }
}

// The catalogue is filled in the constructor, so it is ready before a test body makes its first
// item or figure.
struct Figure : ::testing::Test {
  TestEngine e{3};
  Figure() {
    registerGame(*e);
    fillItemCatalogue(*e->scene().createObject("ItemDatas")->addComponent<ItemSpriteData>());
  }
  tw::GameObject* figure() {
    tw::GameObject* f = buildMageFigure(*e, nullptr, "Mage", "Characters", 0);
    // At 60 frames a second two frames last about 0.033 s, enough to pass the 0.01 s delay.
    e.frames(2);  // dressed 0.01 s after it first becomes active
    return f;
  }
};

TEST_F(Figure, WithoutARunTheStoredItemsAreWorn) {
  const item head("head", 3, 4, 60, 1, 1, "no"), body("body", 2, 5, 30, 1, 1, "no"),
      weapon("weapon", 4, 6, 90, 1, 1, "no"), book("book", 1, 1, 10, 1, 1, "no");
  // The items must be stored before figure() is called, because the dressing happens during the
  // frames it runs. The book is stored too, but no part is compared with it.
  e->save().setStrings("headSave", head.savedForm());
  e->save().setStrings("bodySave", body.savedForm());
  e->save().setStrings("weaponSave", weapon.savedForm());
  e->save().setStrings("bookSave", book.savedForm());
  expectDressedIn(*figure(), head, body, weapon);
}

TEST_F(Figure, WithNothingStoredPlainLevelOneItemsAreWorn) {
  tw::GameObject* f = figure();
  auto* m = f->getComponent<MageAnimation>();
  // Plain items differ only by their drawn roll; their pictures come from the catalogue.
  EXPECT_FALSE(m->headSprite.empty());
  EXPECT_FALSE(m->bodySprite.empty());
  EXPECT_FALSE(m->staffSprite.empty());
  // With no known item to compare against, the renderer is checked against the component's own
  // field.
  EXPECT_EQ(f->findChild("Head/Face")->getComponent<tw::SpriteRenderer>()->sprite, m->headSprite);
}

TEST_F(Figure, OnTheMapTheRunsEquipmentIsWornAndRedressedAfterAChange) {
  e->loadScreen("Gameplay");
  e.frames(3);
  GameLoop* g = e->scene().find("Game Loop")->getComponent<GameLoop>();
  tw::GameObject* f = g->overworldMage->findChild("Figure");
  ASSERT_NE(f, nullptr);
  expectDressedIn(*f, g->headSlot, g->bodySlot, g->weaponSlot);

  // The body slot stays as it was, so the second check also shows that redressing keeps unchanged
  // equipment. No frame runs after UpdatePlayer(), so the new pictures must be set within the
  // call.
  g->headSlot = item("head", 5, 7, 99, 1, 1, "no");
  g->weaponSlot = item("weapon", 5, 7, 99, 1, 1, "no");
  f->getComponent<MageAnimation>()->UpdatePlayer();
  expectDressedIn(*f, g->headSlot, g->bodySlot, g->weaponSlot);

  // Standing on the map, the hero blinks now and then.
  auto* eyes = f->findChild("Head/Eyes")->getComponent<tw::SpriteRenderer>();
  bool blinked = false;
  // Looks after every frame for up to 3 s (180 frames) and stops at the first closed-eye picture.
  for (int i = 0; i < 180 && !blinked; ++i) {
    e.frames(1);
    blinked = eyes->sprite == g->headSlot.eyesBlinkSprite;
  }
  EXPECT_TRUE(blinked);
}

TEST_F(Figure, ExpressionsAndTheBlinkChangeTheEyesOnly) {
  tw::GameObject* f = figure();
  auto* m = f->getComponent<MageAnimation>();
  // Looks the renderer's picture up anew on each call, so every check sees the current eyes.
  auto eyes = [&] { return f->findChild("Head/Eyes")->getComponent<tw::SpriteRenderer>()->sprite; };
  m->MakeEyesAngry();
  EXPECT_EQ(eyes(), m->eyesAngrySprite);
  m->MakeEyesSad();
  EXPECT_EQ(eyes(), m->eyesHurtSprite);
  m->MakeEyesNormal();
  EXPECT_EQ(eyes(), m->eyesSprite);
  m->startSequence(m->EyeBlink());
  bool closed = false;
  // 70 frames are about 1.17 s, just over the blink's 1.1 s. The loop doesn't stop once the eyes
  // close, so the last check sees them after the blink has ended.
  for (int i = 0; i < 70; ++i) {
    e.frames(1);
    closed = closed || eyes() == m->eyesBlinkSprite;
  }
  EXPECT_TRUE(closed);
  EXPECT_EQ(eyes(), m->eyesSprite);  // open again within 1.1 s
}

}  // namespace
