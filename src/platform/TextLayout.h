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

// Everything that changes how a label renders at `ppu`: one cache key per distinct picture.
std::string labelKey(const TextLabel& label, float ppu);

}  // namespace tw
