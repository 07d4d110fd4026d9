// The first art of a screen that is not built yet, named by the screen before it (the splash
// names the title's, the title the map's and the game intro's, a cutscene the map's), so that
// the renderer decodes it while that screen still plays (Assets::wantAhead; drawing only).
#pragma once

#include <string>
#include <vector>

namespace tw {
class Engine;
}  // namespace tw

namespace artahead {

inline constexpr const char* kTitleBackdrop = "title/title_backdrop";
inline constexpr const char* kGameLogo = "title/game_logo";

std::vector<std::string> title();
// The map of the stored world: its sky, clouds, islands, nodes and buttons.
std::vector<std::string> map(tw::Engine& e);
// The game intro and a world's level intro.
std::vector<std::string> cutscenes(tw::Engine& e);

}  // namespace artahead
