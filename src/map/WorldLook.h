// The records behind the world's backdrop: island art per environment and the colour grades
// of the map and the battlefield, plus the jittered scatter grid islands and clouds share.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Random.h"

// The island sprites of one environment look.
struct IslandSpriteData {
  std::string name;
  std::vector<std::string> islandSprites;
};

// One colour grade of the map's sky. The *Mat flags pick the blend: true draws additively.
struct OverworldColorGrade {
  tw::Color gradeTop{};
  bool gradeTopMat = false;
  tw::Color gradeBottom{};
  bool gradeBottomMat = false;
  tw::Color bgLightTint{};
  bool bgLightMat = false;
  tw::Color bgTint{};
  tw::Color cloudTint{};
  int lightAnimation = 0;  // kept for parity with the battlefield; the map has no lights
};

// The battlefield's counterpart of the overworld grade.
struct ColorGrade {
  tw::Color gradeTop{};
  bool gradeTopMat = false;
  tw::Color gradeBottom{};
  bool gradeBottomMat = false;
  tw::Color bgTint{};
  tw::Color cloudTint{};
  tw::Color skyTint{};
  std::string sky;
  int lightAnimation = 0;  // value for the battlefield lights' animation parameter
};

// Columns (and rows) of the square scatter grid for `amount` objects; always n * n >= amount.
int scatterGridSize(int amount);

// Cell centres of the n x n grid over [origin - range, origin + range], each moved by up to
// `jitter` of a cell, then shuffled so the first `amount` points land in distinct random cells.
std::vector<tw::Vec3> scatterGrid(int amount, tw::Vec3 origin, float widthRange, float heightRange,
                                  float jitter, tw::Random& rng);

// Shuffles by swapping each point, from the last down, with one strictly before it.
void shuffleBackward(std::vector<tw::Vec3>& points, tw::Random& rng);
