/*
 * Colours the battlefield from a table of grades, each with gradient colours, a sky, tints and a
 * light value. The grade is taken from the host at the start, checked and applied once by the
 * first update, and can be changed later through SetColorGrade and the methods built on it. The
 * light value goes to two animators, whose BattlefieldArtFrames then pick the matching art.
 */
#include "battle/BattlefieldColorGrade.h"

#include "battle/BattlefieldArtFrames.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SpriteTint.h"

TW_STATE_DEFINE(BattlefieldColorGrade)

namespace {

void setLight(const tw::Ref<tw::Animator>& a, int light) {
  if (!a) return;
  a->setInteger("Light", light);
  // Refreshed at once, so the lit art changes together with the tints and does not wait for its
  // own update.
  if (auto* f = a->gameObject().getComponent<BattlefieldArtFrames>()) f->refresh();
}

}  // namespace

void BattlefieldColorGrade::lookUp() {
  lookedUp_ = true;
  gradientTopRender = tw::spriteOf(gradientTop);
  gradientBottomRender = tw::spriteOf(gradientBottom);
  bgRender = tw::spriteOf(bg);
  cloudsRender = tw::spriteOf(clouds);
  layer2Render = tw::spriteOf(layer2);
  layer3Render = tw::spriteOf(layer3);
}

// The host's grade wins; this component's own is used when there is no script or it does not fill
// that role.
int BattlefieldColorGrade::screenGrade() const {
  if (!script) return grade;
  auto host = tw::roleOf<BattlefieldHost>(*script);
  return host ? host->colorGrade() : grade;
}

// Asks screenGrade and not the member, so it also works before start has copied the value. A grade
// outside the table adds no names.
void BattlefieldColorGrade::artAhead(std::vector<std::string>& names) const {
  const int g = screenGrade();
  if (g < 0 || g >= int(grades.size())) return;
  names.push_back(grades[std::size_t(g)].sky);
  for (const tw::Ref<tw::Animator>* a : {&lightAnim, &fgLightAnim})
    if (auto* f = *a ? (*a)->gameObject().getComponent<BattlefieldArtFrames>() : nullptr)
      f->framesWith({{"Light", grades[std::size_t(g)].lightAnimation}}, names);
}

void BattlefieldColorGrade::start() {
  if (!lookedUp_) lookUp();
  grade = screenGrade();
}

void BattlefieldColorGrade::update(float) {
  // A grade outside the table falls back to the first before it is drawn.
  if (grade < 0 || grade >= int(grades.size())) grade = 0;
  // The table is applied once and then left alone; clearing gradeSet makes the next update apply
  // the current grade again.
  if (gradeSet) return;
  engine().activity().motion("colour grade");
  SetColorGrade(grade);
  gradeSet = true;
}

// Can be called before start, as it looks up the renderers itself. A number outside the table is
// logged and changes neither the picture nor appliedGrade. The member grade is left to the caller,
// so the first update still applies that one.
void BattlefieldColorGrade::SetColorGrade(int gradeNum) {
  if (!lookedUp_) lookUp();
  tw::log::info("Battlefield grade = {}", gradeNum);
  if (gradeNum < 0 || gradeNum >= int(grades.size())) {
    tw::log::error("Battlefield grade {} is not in the table of {}", gradeNum, grades.size());
    return;
  }
  const ColorGrade& g = grades[std::size_t(gradeNum)];
  tw::tint(gradientTopRender, g.gradeTop, g.gradeTopMat);
  tw::tint(gradientBottomRender, g.gradeBottom, g.gradeBottomMat);
  if (bgRender) {
    bgRender->sprite = g.sky;
    bgRender->color = g.skyTint;
  }
  tw::tint(cloudsRender, g.cloudTint);
  tw::tint(layer2Render, g.bgTint);
  tw::tint(layer3Render, g.bgTint);
  setLight(lightAnim, g.lightAnimation);
  setLight(fgLightAnim, g.lightAnimation);
  appliedGrade = gradeNum;
}

void BattlefieldColorGrade::RandomGrade() {
  // With an empty table the upper bound below would be -1.
  if (grades.empty()) {
    tw::log::warn("No battlefield grades to choose from");
    return;
  }
  // Stored as well as applied, so NextGrade goes on from the drawn one.
  grade = engine().random().range(0, int(grades.size()) - 1);
  SetColorGrade(grade);
}

void BattlefieldColorGrade::NextGrade() {
  if (grades.empty()) return;
  // Wraps round: with four grades, 3 is followed by 0. The check above keeps the remainder from
  // dividing by zero.
  grade = (grade + 1) % int(grades.size());
  SetColorGrade(grade);
}
