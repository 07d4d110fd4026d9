#include "platform/Assets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/Log.h"

namespace tw {

Assets::Assets(std::filesystem::path dir, std::filesystem::path fontFile)
    : dir_(std::move(dir)), fontFile_(std::move(fontFile)) {
  IMG_Init(IMG_INIT_PNG);
  ttfReady_ = TTF_WasInit() || TTF_Init() == 0;
  if (!ttfReady_) tw::log::error("Text renderer unavailable: {}", TTF_GetError());
}

Assets::~Assets() {
  for (auto& [_, s] : sprites_) SDL_FreeSurface(s);
  for (auto& [_, f] : fonts_) TTF_CloseFont(f);
}

SDL_Surface* Assets::sprite(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  if (missing_.count(name)) return nullptr;
  // Names are art paths; refuse anything that could leave the art folder.
  if (name.find("..") != std::string::npos || name.front() == '/') {
    missing_.insert(name);
    tw::log::warn("Sprite name \"{}\" is not an art path", name);
    return nullptr;
  }
  auto path = dir_ / "art" / (name + ".png");
  SDL_Surface* raw = IMG_Load(path.string().c_str());
  if (!raw) {
    missing_.insert(name);
    tw::log::warn("Missing sprite \"{}\" ({})", name, path.string());
    return nullptr;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return nullptr;
  sprites_[name] = s;
  sizes_[name] = {float(s->w) / kPixelsPerUnit, float(s->h) / kPixelsPerUnit};
  return s;
}

bool Assets::hasSprite(const std::string& name) {
  return sizes_.count(name) || sprite(name) != nullptr;
}

void Assets::release(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) {
    SDL_FreeSurface(it->second);
    sprites_.erase(it);
  }
}

Vec2 Assets::spriteSize(const std::string& name) {
  if (auto it = sizes_.find(name); it != sizes_.end()) return it->second;
  return sprite(name) ? sizes_[name] : Vec2{0, 0};
}

TTF_Font* Assets::font(int px, int outlinePx) {
  if (!ttfReady_ || fontMissing_) return nullptr;
  px = std::max(4, std::min(px, 512));
  auto key = std::make_pair(px, outlinePx);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontFile_.string().c_str(), px);
  if (!f) {
    fontMissing_ = true;
    tw::log::error("Missing font {}: {}", fontFile_.string(), TTF_GetError());
    return nullptr;
  }
  if (outlinePx > 0) TTF_SetFontOutline(f, outlinePx);
  fonts_[key] = f;
  return f;
}

}  // namespace tw
