/*
 * Colours the map's backdrop from one entry of the grade table. start looks up the renderers and
 * the run's grade, and the first update applies it once, guarded by gradeSet. RandomGrade picks
 * and applies another entry on demand.
 */
#include "map/OverworldColorGrader.h"

#include "map/CloudGenerator.h"
#include "map/IslandGenerator.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SpriteTint.h"

void OverworldColorGrader::start() {
  gradTopRender = tw::spriteOf(gradientTop);
  gradBottomRender = tw::spriteOf(gradientBottom);
  gradientBGRender = tw::spriteOf(gradientBG);
  bgRender = tw::spriteOf(bg);
  gameScript = script ? tw::roleOf<MapHost>(*script) : nullptr;
  grade = gameScript ? gameScript->colorGrade() : 0;
}

void OverworldColorGrader::update(float) {
  // An index outside the table falls back to the first grade. If the table is empty, SetColorGrade
  // logs an error and tints nothing.
  if (grade < 0 || grade >= int(grades.size())) grade = 0;
  if (gradeSet) return;
  engine().activity().motion("colour grade");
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
  tw::tint(gradTopRender, g.gradeTop, g.gradeTopMat);
  tw::tint(gradBottomRender, g.gradeBottom, g.gradeBottomMat);
  // The background shares the clouds' tint; bgTint goes to the islands below.
  tw::tint(bgRender, g.cloudTint);
  tw::tint(gradientBGRender, g.bgLightTint, g.bgLightMat);
  // Either generator of a pair may be absent and is then skipped.
  for (CloudGenerator* gen : {cloudGen.get(), farCloudGen.get()})
    if (gen)
      for (auto& r : gen->cloudRenderers) tw::tint(r, g.cloudTint);
  for (IslandGenerator* gen : {islandGen.get(), farIslandGen.get()})
    if (gen)
      for (auto& r : gen->islandRenderers) tw::tint(r, g.bgTint);
}

void OverworldColorGrader::RandomGrade() {
  if (grades.empty()) {
    tw::log::warn("No overworld grades to choose from");
    return;
  }
  grade = engine().random().range(0, int(grades.size()) - 1);
  SetColorGrade(grade);
}
