#include "battle/BattlefieldColorGrade.h"

#include "battle/BattlefieldArtFrames.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"

TW_STATE_DEFINE(BattlefieldColorGrade)

namespace {

tw::SpriteRenderer* spriteOf(const tw::ObjectRef& o) {
  return o ? o->getComponent<tw::SpriteRenderer>() : nullptr;
}

void tint(const tw::Ref<tw::SpriteRenderer>& r, tw::Color c) {
  if (r) r->color = c;
}

void tint(const tw::Ref<tw::SpriteRenderer>& r, tw::Color c, bool additive) {
  if (!r) return;
  r->color = c;
  r->additive = additive;
}

void setLight(const tw::Ref<tw::Animator>& a, int light) {
  if (!a) return;
  a->setInteger("Light", light);
  if (auto* f = a->gameObject().getComponent<BattlefieldArtFrames>()) f->refresh();
}

}  // namespace

void BattlefieldColorGrade::lookUp() {
  lookedUp_ = true;
  gradientTopRender = spriteOf(gradientTop);
  gradientBottomRender = spriteOf(gradientBottom);
  bgRender = spriteOf(bg);
  cloudsRender = spriteOf(clouds);
  layer2Render = spriteOf(layer2);
  layer3Render = spriteOf(layer3);
}

int BattlefieldColorGrade::screenGrade() const {
  if (!script) return grade;
  auto host = tw::roleOf<BattlefieldHost>(*script);
  return host ? host->colorGrade() : grade;
}

void BattlefieldColorGrade::start() {
  if (!lookedUp_) lookUp();
  grade = screenGrade();
}

void BattlefieldColorGrade::update(float) {
  // A grade outside the table falls back to the first before it is drawn.
  if (grade < 0 || grade >= int(grades.size())) grade = 0;
  if (gradeSet) return;
  SetColorGrade(grade);
  gradeSet = true;
}

void BattlefieldColorGrade::SetColorGrade(int gradeNum) {
  if (!lookedUp_) lookUp();
  tw::log::info("Battlefield grade = {}", gradeNum);
  if (gradeNum < 0 || gradeNum >= int(grades.size())) {
    tw::log::error("Battlefield grade {} is not in the table of {}", gradeNum, grades.size());
    return;
  }
  const ColorGrade& g = grades[std::size_t(gradeNum)];
  tint(gradientTopRender, g.gradeTop, g.gradeTopMat);
  tint(gradientBottomRender, g.gradeBottom, g.gradeBottomMat);
  if (bgRender) {
    bgRender->sprite = g.sky;
    bgRender->color = g.skyTint;
  }
  tint(cloudsRender, g.cloudTint);
  tint(layer2Render, g.bgTint);
  tint(layer3Render, g.bgTint);
  setLight(lightAnim, g.lightAnimation);
  setLight(fgLightAnim, g.lightAnimation);
  appliedGrade = gradeNum;
}

void BattlefieldColorGrade::RandomGrade() {
  if (grades.empty()) {
    tw::log::warn("No battlefield grades to choose from");
    return;
  }
  grade = engine().random().range(0, int(grades.size()) - 1);
  SetColorGrade(grade);
}

void BattlefieldColorGrade::NextGrade() {
  if (grades.empty()) return;
  grade = (grade + 1) % int(grades.size());
  SetColorGrade(grade);
}
