// Draws the scene in a window through an SDL_Renderer: the GPU when there is one, else the
// software canvas streamed to the window. Headless screenshots use the canvas directly
// (platform/headless/SoftwareFrames.h). Sprite and text textures are kept under the art
// budget (Assets::artCacheBytes), least recently drawn first out, never one the frame uses.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/CacheBudget.h"
#include "platform/DrawList.h"
#include "platform/FramePrefetch.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tw {

class Assets;
class Scene;
class Camera;
class SoftwareCanvas;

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
  // Text rendered ahead for the next draw (the window's first frame); what that draw does
  // not use is freed after it.
  void adopt(PreparedFrame frame) { prepared_ = std::move(frame); }
  SDL_Renderer* sdl() const { return r_; }
  // Uploads the art ahead of its first draw (the next screen's), counted as drawn in the last
  // frame, against the budget; on the software canvas, converts it (SoftwareCanvas::prefetch).
  // False, and nothing kept, when it would only fit by dropping what that frame drew.
  bool prefetch(const std::string& name);
  // The textures' bytes kept (the software canvas, when drawing through one, has its own).
  const CacheBudget& cache() const { return budget_; }
  // The canvas a window without a GPU draws on; null on the GPU path.
  const SoftwareCanvas* softwareCanvas() const { return canvas_.get(); }
  // Art named ahead (Assets::wantAhead) is decoded on a worker and uploaded a few textures a
  // frame; on the software path the canvas does the same. Sprites taken in that way so far.
  std::uint64_t uploadedAhead() const { return uploadedAhead_; }

 private:
  struct SpriteEntry {
    SDL_Texture* tex = nullptr;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
    int w = 0, h = 0;             // the texture's size
    bool halved = false;          // smaller than the art
    std::uint64_t aheadWish = 0;  // the wish it was uploaded for, until a frame draws it
  };
  struct TextEntry {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
  };
  // Room for `bytes` more textures, dropping those this frame has not drawn; with
  // `mayOverrun` they come in regardless (logged once). For art of wish `forWish` (uploaded
  // ahead), art of that wish or a later one that no frame drew yet stays.
  bool makeRoom(std::size_t bytes, bool mayOverrun, std::uint64_t forWish = 0);
  // prefetch() for art of an ahead wish.
  bool upload(const std::string& name, std::uint64_t forWish);
  void dropSprites();
  void dropTexts();
  // The art's texture, for a draw of `q` (none: wanted whole). Art that this frame draws only
  // at half its size or less is uploaded halved, as often as that holds (down to 16 px, as
  // the software canvas picks its halved copies); drawn larger later, it comes again whole.
  SDL_Texture* spriteTexture(const std::string& name, const Quad* q = nullptr);
  SDL_Texture* blank();  // one opaque white pixel
  // The label's entry and where it goes; its texture is made only once any of it is on the
  // screen (a panel waiting off the screen, or a label shrunk to nothing, is only measured).
  TextEntry* textTexture(const DrawCommand& c, float ppu, Quad& placed);
  void drawQuad(SDL_Texture* tex, const Quad& q);
  void drawGpu();
  void holdFrameArt();
  void drawSoftware();
  // Takes in what the worker decoded, starts it on what is wanted, uploads within a budget.
  void prepareAhead();

  SDL_Renderer* r_;
  Assets& assets_;
  DrawList list_;
  std::unique_ptr<SoftwareCanvas> canvas_;  // set when the window has no GPU renderer
  SDL_Texture* canvasTex_ = nullptr;
  SDL_Texture* blank_ = nullptr;
  int canvasW_ = 0, canvasH_ = 0;
  std::map<std::string, SpriteEntry> sprites_;
  std::map<std::string, TextEntry> texts_;
  CacheBudget budget_{"Art cache (textures)"};
  float textPpu_ = 0;  // the pixels per unit the texts were drawn at
  std::uint64_t frame_ = 0;
  PreparedFrame prepared_;
  struct Ahead;
  std::unique_ptr<Ahead> ahead_;
  std::vector<std::string> wanted_, toUpload_;
  std::uint64_t uploadWish_ = 0;  // the wish toUpload_ came from
  std::uint64_t uploadedAhead_ = 0;
};

}  // namespace tw
