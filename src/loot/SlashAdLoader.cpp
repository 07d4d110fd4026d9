/*
 * Asks for a video at start, unless there is no service or one is already loaded.
 */
#include "loot/SlashAdLoader.h"

#include "platform/Engine.h"
#include "platform/Services.h"

void SlashAdLoader::start() {
  auto& s = engine().services();
  if (s.rewardedVideo && !s.rewardedVideo->isLoaded()) s.rewardedVideo->load(s.adUnitId);
}
