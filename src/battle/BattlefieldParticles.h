// The world's weather over the battle: grass seeds, snow, lava embers, autumn leaves, blown
// sand or crystal motes, made from the world's particle template under the particle holder.
// The first two looks have none.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/StateSource.h"

class BattlefieldParticles : public tw::Component, public tw::StateSource {
 public:
  tw::ObjectRef particleHolder;
  // Template paths of the six weathers.
  std::string grassParticles, snowParticles, lavaParticles, autumnParticles, desertParticles,
      crystalParticles;
  // Their particles' art, in the same order (decoded ahead of a fight).
  std::vector<std::string> weatherArt;
  // Seconds of weather run ahead when it is made, so the sky is already full at the first frame.
  float warmUpSeconds = 6.0f;
  std::string weather = "none";  // the kind that is falling
  TW_STATE(BattlefieldParticles, particleHolder, weather)

  void CreateParticles(int world);
  // The art of the weather a look has, if any.
  void weatherArtOf(int world, std::vector<std::string>& names) const;
  void DestroyParticles();

  // The weather of a look: "grass", "snow", "lava", "autumn", "desert", "crystal" or "none".
  static const char* weatherOf(int world);
};
