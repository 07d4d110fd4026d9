// A replay is a file a player sends us: untrusted input. Before anything of it is played, every
// recorded number is checked (time steps finite and within 0 to 1 s, output sizes whole and
// within 1 to 8192, points and amounts finite), every screen it names must be one of the game's,
// and of the driver's lines it may hold only the store commands ("pref", "save", "load"): a
// line that would write or read a file, or anything else, refuses the whole replay.
#pragma once

#include <functional>
#include <string>

#include "app/ReplayFile.h"

namespace tw {

// Empty when `rec` may be played; else why not, naming the frame ("frame 12: ...").
std::string refusedReplay(const ReplayRecord& rec,
                          const std::function<bool(const std::string&)>& knownScreen);

// The largest output side a replay (or the command line) may give.
inline constexpr int kMaxReplaySide = 8192;

}  // namespace tw
