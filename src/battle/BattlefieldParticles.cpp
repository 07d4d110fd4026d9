/*
 * Swaps the emitters under the particle holder for those of a given world. CreateParticles only
 * adds, so a caller that wants one weather at a time calls DestroyParticles first, as the
 * randomizer does. The weather name is set once an instance has been made and goes back to "none"
 * when the holder is emptied.
 */
#include "battle/BattlefieldParticles.h"

#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Scene.h"

TW_STATE_DEFINE(BattlefieldParticles)

const char* BattlefieldParticles::weatherOf(int world) {
  switch (world) {
    case 2:
      return "grass";
    case 3:
      return "snow";
    case 4:
      return "lava";
    case 5:
      return "autumn";
    case 6:
      return "desert";
    case 7:
      return "crystal";
    default:
      return "none";
  }
}

void BattlefieldParticles::weatherArtOf(int world, std::vector<std::string>& names) const {
  // World 2 reads entry 0 and world 7 entry 5; a world below 2 wraps to a huge index, so world
  // itself is tested before the entry is read.
  const std::size_t at = std::size_t(world - 2);
  if (world >= 2 && at < weatherArt.size() && !weatherArt[at].empty())
    names.push_back(weatherArt[at]);
}

void BattlefieldParticles::CreateParticles(int world) {
  const std::string* paths[] = {&grassParticles,  &snowParticles,   &lavaParticles,
                                &autumnParticles, &desertParticles, &crystalParticles};
  if (world < 2 || world > 7) return;
  const std::string& path = *paths[world - 2];
  if (path.empty()) return;
  tw::GameObject* holder = particleHolder.get();
  if (!holder) {
    tw::log::warn("BattlefieldParticles: no particle holder");
    return;
  }
  tw::GameObject* made = engine().instantiate(path, holder->transform().position(), holder);
  if (!made) return;
  weather = weatherOf(world);
  // Run the new weather ahead in fixed steps, so it does not start from an empty sky.
  std::vector<tw::ParticleEmitter*> emitters;
  made->getComponentsInChildren(emitters);
  // The default of 6 seconds gives 180 steps of 1/30 second for each emitter, and 0 or less gives
  // none.
  const int steps = int(warmUpSeconds * 30.0f);
  for (tw::ParticleEmitter* p : emitters)
    for (int i = 0; i < steps; ++i) p->update(1.0f / 30.0f);
}

void BattlefieldParticles::DestroyParticles() {
  weather = "none";
  tw::GameObject* holder = particleHolder.get();
  if (!holder) return;
  for (tw::GameObject* child : holder->transform().children())
    if (!child->destroyed()) engine().scene().destroy(child);
}
