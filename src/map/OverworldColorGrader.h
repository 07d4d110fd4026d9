// Tints the map's sky, backgrounds, clouds and islands once per gameplay screen with the grade
// the run picked for this world.
#pragma once

#include <vector>

#include "map/MapHost.h"
#include "map/WorldLook.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"

class CloudGenerator;
class IslandGenerator;
class MapBehavior;

class OverworldColorGrader : public tw::Component {
 public:
  tw::ObjectRef script;  // carries the GameLoop
  tw::ObjectRef gradientTop, gradientBottom, gradientBG, bg;
  tw::Ref<CloudGenerator> cloudGen, farCloudGen;
  tw::Ref<IslandGenerator> islandGen, farIslandGen;
  std::vector<OverworldColorGrade> grades;
  tw::Ref<MapBehavior> mapBehavior;
  tw::Ref<MapHost> gameScript;
  tw::Ref<tw::SpriteRenderer> gradTopRender, gradBottomRender, gradientBGRender, bgRender;
  std::vector<tw::Ref<tw::SpriteRenderer>> cloudsRender, farCloudsRender, islandsRender,
      farIslandsRender;
  int grade = 0;
  bool gradeSet = false;

  void start() override;
  void update(float dt) override;

  void SetColorGrade(int gradeNum);
  void RandomGrade();
};
