// What a part of the screen can draw, named before it shows: the art of a hidden panel or layer,
// handed to Assets::wantAhead so that the renderer decodes it while the frames before go on.
#pragma once

#include <string>
#include <vector>

namespace tw {

class GameObject;

// Appends every art name the subtree can draw, shown or hidden: its sprites, its particles and
// what its components pick at run time (Component::artAhead). Names may repeat.
void collectArt(const GameObject& root, std::vector<std::string>& names);

}  // namespace tw
