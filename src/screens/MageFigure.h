// The Tumblewick figure as named parts (body, arms with sleeves, hands and shoulders, head
// with eyes and hood, the staff in the right hand and a second staff for the left), dressed by
// its MageAnimation. Its origin is between the feet; at scale 1 it stands about 1.7 tall.
#pragma once

namespace tw {
class Engine;
class GameObject;
}  // namespace tw

// Builds the figure under `parent`, its parts on `layer` from sorting order `order` up.
tw::GameObject* buildMageFigure(tw::Engine& e, tw::GameObject* parent, const char* name,
                                const char* layer, int order);
