#include "map/OverworldColorGrader.h"

#include "map/CloudGenerator.h"
#include "map/IslandGenerator.h"
#include "platform/Engine.h"
#include "platform/Log.h"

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

}  // namespace

void OverworldColorGrader::start() {
  gradTopRender = spriteOf(gradientTop);
  gradBottomRender = spriteOf(gradientBottom);
  gradientBGRender = spriteOf(gradientBG);
  bgRender = spriteOf(bg);
  gameScript = script ? tw::roleOf<MapHost>(*script) : nullptr;
  grade = gameScript ? gameScript->colorGrade() : 0;
}

void OverworldColorGrader::update(float) {
  if (grade < 0 || grade >= int(grades.size())) grade = 0;
  if (gradeSet) return;
  SetColorGrade(grade);
  gradeSet = true;
}

void OverworldColorGrader::SetColorGrade(int gradeNum) {
  tw::log::info("Overworld grade = {}", gradeNum);
  if (gradeNum < 0 || gradeNum >= int(grades.size())) {
    tw::log::error("Overworld grade {} is not in the table of {}", gradeNum, grades.size());
    return;
  }
  const OverworldColorGrade& g = grades[std::size_t(gradeNum)];
  tint(gradTopRender, g.gradeTop, g.gradeTopMat);
  tint(gradBottomRender, g.gradeBottom, g.gradeBottomMat);
  tint(bgRender, g.cloudTint);
  tint(gradientBGRender, g.bgLightTint, g.bgLightMat);
  for (CloudGenerator* gen : {cloudGen.get(), farCloudGen.get()})
    if (gen)
      for (auto& r : gen->cloudRenderers) tint(r, g.cloudTint);
  for (IslandGenerator* gen : {islandGen.get(), farIslandGen.get()})
    if (gen)
      for (auto& r : gen->islandRenderers) tint(r, g.bgTint);
}

void OverworldColorGrader::RandomGrade() {
  if (grades.empty()) {
    tw::log::warn("No overworld grades to choose from");
    return;
  }
  grade = engine().random().range(0, int(grades.size()) - 1);
  SetColorGrade(grade);
}
