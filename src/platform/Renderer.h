// Draws the scene through an SDL_Renderer: the window's GPU renderer, or a software renderer
// on a surface for headless screenshots. Same code for both.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace tw {

class Assets;
class Scene;
class Camera;
class TextLabel;

class Renderer {
 public:
  Renderer(SDL_Renderer* r, Assets& assets);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears to the camera's background, bars outside the design area, draws every visible
  // sprite, label and particle in sorting order.
  void draw(Scene& scene, Camera& camera);
  // Textures are rebuilt lazily after the GPU device was reset.
  void dropTextures();
  SDL_Renderer* sdl() const { return r_; }

 private:
  struct TextEntry {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    std::uint64_t lastUsed = 0;
  };
  SDL_Texture* spriteTexture(const std::string& name);
  TextEntry* textTexture(const TextLabel& label, float ppu);

  SDL_Renderer* r_;
  Assets& assets_;
  std::map<std::string, SDL_Texture*> sprites_;
  std::map<std::string, TextEntry> texts_;
  std::uint64_t frame_ = 0;
};

// Renders `label`'s text at `ppu` pixels per world unit into a new surface (caller frees);
// null for empty text or when no font is available.
SDL_Surface* renderLabelSurface(Assets& assets, const TextLabel& label, float ppu);

// Software render of the scene at w x h into a PNG file; false (logged) on failure.
bool writeScreenshot(Scene& scene, Camera& camera, Assets& assets, int w, int h,
                     const std::filesystem::path& file);

}  // namespace tw
