/*
 * Lists the art names that a coming screen will need first. The title's list is fixed, while the
 * map and the cutscenes read the stored world from the preferences at the moment of the call.
 * Names are assembled from strings, so they must follow the naming of the art itself.
 */
#include "screens/ScreenArtAhead.h"

#include "items/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "screens/NodeArt.h"

namespace artahead {

namespace {

// Worlds count from 1 and share eight environments in turn: world 1 gives 0, world 8 gives 7 and
// world 9 gives 0 again. A stored value below 1 also gives 0, which avoids a negative remainder.
int storedEnvironment(tw::Engine& e) {
  const int w = e.prefs().getInt(keys::worldLevel);
  return w >= 1 ? (w - 1) % 8 : 0;
}

}  // namespace

std::vector<std::string> title() {
  return {kTitleBackdrop, kGameLogo};
}

std::vector<std::string> map(tw::Engine& e) {
  const int env = storedEnvironment(e);
  std::vector<std::string> names = {"world/bg_plain",
                                    "world/sky_gradient_top",
                                    "world/sky_gradient_bottom",
                                    "world/bg_light",
                                    "world/cloudA",
                                    "world/cloudB",
                                    "world/cloudC",
                                    "world/cloudD",
                                    "ui/button_round",
                                    "ui/icon_bag",
                                    "ui/icon_pause",
                                    "ui/gem",
                                    "ui/gem_counter_bg",
                                    "ui/caption_banner",
                                    "store/icon_plus",
                                    kMarkUnknown,
                                    kRevealSpark};
  // The hero's shadow under it, and the guide's box while the first world still teaches.
  names.push_back("hero/shadow");
  if (e.prefs().getInt(keys::beatFirstBoss) == 0)
    for (const char* n :
         {"tutorial/box", "tutorial/star_badge", "tutorial/counter_tag", "ui/pointer_hand"})
      names.push_back(n);
  // Adds the three island variants of this environment; for environment 2 they are
  // "world/island_e2_a", "world/island_e2_b" and "world/island_e2_c".
  for (char v : {'a', 'b', 'c'}) names.push_back("world/island_e" + std::to_string(env) + "_" + v);
  for (std::string& n : fillNodeSprites(env)) names.push_back(std::move(n));
  return names;
}

std::vector<std::string> cutscenes(tw::Engine& e) {
  const std::string env = std::to_string(storedEnvironment(e));
  return {"cutscenes/intro_backdrop", "cutscenes/speech_bubble",     "cutscenes/smoke_puff",
          "cutscenes/sky_e" + env,    "cutscenes/continent_e" + env, "cutscenes/name_banner",
          "cutscenes/number_plaque",  "cutscenes/path_dot",          "cutscenes/node_glow"};
}

}  // namespace artahead
