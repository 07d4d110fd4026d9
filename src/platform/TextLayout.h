// Text layout: rich-text runs broken into lines (at '\n' and, when a width is set, at word
// boundaries) and rendered with the game font into one ARGB surface per label.
#pragma once

#include <string>

struct SDL_Surface;

namespace tw {

class Assets;
class TextLabel;

// Renders `label`'s text at `ppu` pixels per world unit into a new ARGB8888 surface (caller
// frees); null for empty text or when no font is available.
SDL_Surface* renderLabelSurface(Assets& assets, const TextLabel& label, float ppu);

// The size in pixels of the surface renderLabelSurface makes, without rendering it (0 x 0 for
// empty text or when no font is available).
struct LabelSize {
  int w = 0, h = 0;
};
LabelSize measureLabel(Assets& assets, const TextLabel& label, float ppu);

// The height of a capital letter of `label`'s font at `ppu`, in the surface's pixels.
float capHeightPx(Assets& assets, const TextLabel& label, float ppu);

// Everything that changes how a label renders at `ppu`: one cache key per distinct picture.
std::string labelKey(const TextLabel& label, float ppu);

}  // namespace tw
