// Draws the scene through an SDL_Renderer: the window's GPU renderer, or a software renderer
// on a surface for headless screenshots. Same code for both.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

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
  struct SpriteEntry {
    SDL_Texture* tex = nullptr;
    SDL_Surface* pixels = nullptr;  // ARGB8888 copy the software path samples from
    // Halved copies (every other texel) so small draws of big art read little memory.
    std::vector<SDL_Surface*> halves;
  };
  struct TextEntry {
    SDL_Texture* tex = nullptr;
    SDL_Surface* pixels = nullptr;
    int w = 0, h = 0;
    std::uint64_t lastUsed = 0;
  };
  // One textured quad: wpx x hpx screen pixels with its top-left at (x, y) before rotation
  // by `angle` degrees clockwise about (cx, cy).
  struct Quad {
    float x, y, wpx, hpx, cx, cy, angle;
    bool flipX, flipY, additive;
    std::uint8_t r, g, b, a;
  };
  SpriteEntry* spriteTexture(const std::string& name);
  TextEntry* textTexture(const TextLabel& label, float ppu);
  void drawQuad(SDL_Texture* tex, const Quad& q);
  // Software renderer: the frame is composed here in one pass per sprite and copied to the
  // target once, instead of SDL's per-copy scale, rotate and blend through temporaries.
  bool beginCanvas(int w, int h);
  void fillCanvas(int x, int y, int w, int h, std::uint32_t argb);
  void paintQuad(const SDL_Surface* src, const Quad& q);
  void endCanvas();

  SDL_Renderer* r_;
  Assets& assets_;
  bool software_ = false;
  SDL_Texture* canvasTex_ = nullptr;
  int canvasW_ = 0, canvasH_ = 0;
  std::uint32_t* canvas_ = nullptr;  // locked pixels while drawing, else null
  int canvasPitch_ = 0;              // in pixels
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
  std::map<std::string, SpriteEntry> sprites_;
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
