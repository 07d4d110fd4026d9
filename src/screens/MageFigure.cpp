// The part layout follows the item art's conventions (tools/make_item_art.py): 100 art units
// are one world unit; the head sits 0.62 above the body's centre, the shoulders at
// (+-0.26, 0.23) from it, a sleeve hangs 0.18 and its hand 0.38 below the shoulder, and the
// staff's grip is 0.30 below its centre with the jewel 0.50 above it.
#include "screens/MageFigure.h"

#include <string>

#include "loot/MageAnimation.h"
#include "screens/Build.h"

namespace {

constexpr float kBodyY = 0.45f;  // the robe's hem touches the ground
constexpr float kShoulderX = 0.26f, kShoulderY = kBodyY + 0.23f;
constexpr float kSleeveY = -0.18f, kHandY = -0.38f;
constexpr float kHeadY = kBodyY + 0.62f;
constexpr float kStaffY = 0.30f, kJewelY = kStaffY + 0.50f;

struct Parts {
  tw::Engine& e;
  const char* layer;
  int base;
  tw::SpriteRenderer* part(tw::GameObject* parent, const char* name, tw::Vec3 at, int order) {
    return build::sprite(build::object(e, name, at, parent), "", layer, base + order);
  }
};

}  // namespace

tw::GameObject* buildMageFigure(tw::Engine& e, tw::GameObject* parent, const char* name,
                                const char* layer, int order) {
  auto* root = build::object(e, name, {}, parent);
  auto* m = root->addComponent<MageAnimation>();
  Parts p{e, layer, order};

  // Back to front: the left arm and the second staff, the robe, the head, the staff and the
  // right arm that holds it.
  auto* armL = build::object(e, "ArmL", {-kShoulderX, kShoulderY, 0}, root);
  m->sleeveL = p.part(armL, "SleeveL", {0, kSleeveY, 0}, 1);
  m->handL = p.part(armL, "HandL", {0, kHandY, 0}, 2);
  auto* staff2 = build::object(e, "Staff2", {0, kHandY, 0}, armL);
  m->staffGlow2 = p.part(staff2, "StaffGlow2", {0, kJewelY, 0}, 0);
  m->staff2 = p.part(staff2, "Staff2", {0, kStaffY, 0}, 2);
  m->staffJewel2 = p.part(staff2, "StaffJewel2", {0, kJewelY, 0}, 3);
  m->handL2 = p.part(staff2, "HandL2", {}, 4);
  staff2->setActive(false);  // for poses that hold a staff in each hand

  m->body = p.part(root, "Body", {0, kBodyY, 0}, 5);
  m->shoulderL = p.part(armL, "ShoulderL", {}, 6);

  auto* headObj = build::object(e, "Head", {0, kHeadY, 0}, root);
  m->head = p.part(headObj, "Face", {}, 7);
  m->eyes = p.part(headObj, "Eyes", {}, 8);
  m->hat = p.part(headObj, "Hat", {}, 9);

  auto* armR = build::object(e, "ArmR", {kShoulderX, kShoulderY, 0}, root);
  auto* staffObj = build::object(e, "Staff", {0, kHandY, 0}, armR);
  m->staffGlow = p.part(staffObj, "StaffGlow", {0, kJewelY, 0}, 0);
  m->staff = p.part(staffObj, "StaffPole", {0, kStaffY, 0}, 10);
  m->staffJewel = p.part(staffObj, "StaffJewel", {0, kJewelY, 0}, 11);
  m->sleeveR = p.part(armR, "SleeveR", {0, kSleeveY, 0}, 12);
  m->handR = p.part(armR, "HandR", {0, kHandY, 0}, 13);
  m->shoulderR = p.part(armR, "ShoulderR", {}, 14);
  return root;
}
