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

// The hero as a battle fighter, registered as kMageTemplate:
//   Mage(Clone)          root, feet at its origin, facing right
//     Shadow
//     CharacterHolder    Animator: "idle" (breath and blink), "cast" (staff raised and thrust),
//                        "playerCast" (a die flicked forward), "hurt" (knocked back, red
//                        flash, sad eyes), "victory" (two hops, staff high); each battle state
//                        goes back to "idle" when done
//       Figure           the dressed figure (buildMageFigure)
inline constexpr const char* kMageTemplate = "Prefabs/Characters/Mage";
void registerMageTemplate(tw::Engine& engine);
