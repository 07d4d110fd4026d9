// Art and fonts by name. Sprites are the PNGs the build rasterised from assets/art/*.svg;
// a missing sprite or font is one log line and an empty draw.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/Math.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace tw {

class Assets {
 public:
  // The build rasterises 100 SVG units per world unit at zoom 3.
  static constexpr float kPixelsPerUnit = 300.0f;

  explicit Assets(std::filesystem::path assetDir, std::filesystem::path fontFile = TW_FONT_FILE);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // The decoded ARGB8888 pixels; null when the art does not exist (logged once per name).
  SDL_Surface* sprite(const std::string& name);
  // Frees the decoded pixels once a renderer holds its own copy; sprite() decodes them again
  // if asked (after a GPU device reset). The size stays known.
  void release(const std::string& name);
  bool hasSprite(const std::string& name);
  // The art's own size in world units; (0, 0) when missing.
  Vec2 spriteSize(const std::string& name);
  // The game font at a pixel size, optionally with an outline of that many pixels.
  TTF_Font* font(int px, int outlinePx = 0);

 private:
  std::filesystem::path dir_, fontFile_;
  std::map<std::string, SDL_Surface*> sprites_;
  std::map<std::string, Vec2> sizes_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  std::set<std::string> missing_;
  bool fontMissing_ = false;
  bool ttfReady_ = false;
};

}  // namespace tw
