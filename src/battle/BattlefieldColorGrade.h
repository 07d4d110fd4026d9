// Tints the battle's backdrop with the game screen's colour grade: the sky's art and tint, the
// two gradient halves, the clouds and both landscape layers, and the lights' animation.
#pragma once

#include <vector>

#include "battle/BattlefieldHost.h"
#include "map/WorldLook.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class BattlefieldColorGrade : public tw::Component, public tw::StateSource {
 public:
  tw::ObjectRef script;  // carries the GameLoop
  tw::ObjectRef gradientTop, gradientBottom, bg, clouds, layer2, layer3;
  tw::Ref<tw::SpriteRenderer> gradientTopRender, gradientBottomRender, bgRender, cloudsRender,
      layer2Render, layer3Render;
  tw::Ref<tw::Animator> lightAnim, fgLightAnim;
  std::vector<ColorGrade> grades;
  int grade = 0;
  bool gradeSet = false;
  int appliedGrade = -1;  // the grade last drawn (-1 before the first)
  TW_STATE(BattlefieldColorGrade, script, grade, gradeSet, appliedGrade)

  void start() override;
  // The sky and lights of the grade the next fight takes (the game screen's).
  void artAhead(std::vector<std::string>& names) const override;
  void update(float dt) override;

  void SetColorGrade(int gradeNum);
  void RandomGrade();
  // The developer key's step: the next grade, wrapping to 0 after the last.
  void NextGrade();
  // The game screen's grade (the run's mapColor), or `grade` without a run.
  int screenGrade() const;

 private:
  void lookUp();
  bool lookedUp_ = false;
};
