/*
 * Finds art and fonts by name and keeps them. A name that passes artPath() is read from the folder
 * of the set in use; its surface goes into sprites_ and its world size into sizes_, either at once
 * through sprite() or in the steps toDecode(), decode(), adopt(). Names that fail go into
 * missing_, so later calls give up early. The surfaces belong to this object: once release(),
 * useResolution() or the destructor frees them, pointers handed out earlier are dead.
 */
#include "platform/Assets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/Log.h"
#include "platform/ParallelFor.h"

namespace tw {

Assets::Assets(std::filesystem::path dir, std::filesystem::path fontFile)
    : dir_(std::move(dir)), fontFile_(std::move(fontFile)) {
  // The sets the build made, smallest first (see CMakeLists.txt).
  for (ArtSet set : {ArtSet{"art", 225.0f}, ArtSet{"art-hd", 337.5f}}) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir_ / set.folder, ec)) sets_.push_back(set);
  }
  // sets_ must not be empty: set_ indexes it without a check and useResolution() takes size() - 1.
  if (sets_.empty()) sets_.push_back({"art", 225.0f});
  IMG_Init(IMG_INIT_PNG);
  ttfReady_ = TTF_WasInit() || TTF_Init() == 0;
  if (!ttfReady_) tw::log::error("Text renderer unavailable: {}", TTF_GetError());
}

Assets::~Assets() {
  for (auto& [_, s] : sprites_) SDL_FreeSurface(s);
  for (std::vector<Face>* kind : {&plain_, &outlined_})
    for (Face& f : *kind) TTF_CloseFont(f.font);
}

SDL_Surface* Assets::load(const std::filesystem::path& path) {
  SDL_Surface* raw = IMG_Load(path.string().c_str());
  if (!raw) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return s;
}

// The name must not be empty, because front() is read; the callers test that first.
bool Assets::artPath(const std::string& name) {
  if (missing_.count(name)) return false;
  // Names are art paths; refuse anything that could leave the art folder.
  if (name.find("..") != std::string::npos || name.front() == '/') {
    missing_.insert(name);
    tw::log::warn("Sprite name \"{}\" is not an art path", name);
    return false;
  }
  return true;
}

// Takes ownership of the surface. The name must have none yet, since an old pointer would be
// overwritten without being freed.
void Assets::keep(const std::string& name, SDL_Surface* s) {
  sprites_[name] = s;
  // Art is drawn in whole SVG units, 100 to a world unit: the size does not depend on the set.
  const float zoom = sets_[set_].ppu / 100.0f;
  // At 225 pixels per unit zoom is 2.25, so a PNG 450 pixels wide gives 200 SVG units, or 2.0
  // world units; in the 337.5 set 675 pixels give the same. try_emplace leaves a size already
  // known untouched.
  sizes_.try_emplace(
      name, Vec2{std::round(float(s->w) / zoom) / 100.0f, std::round(float(s->h) / zoom) / 100.0f});
}

SDL_Surface* Assets::sprite(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  if (!artPath(name)) return nullptr;
  auto path = dir_ / sets_[set_].folder / (name + ".png");
  SDL_Surface* s = load(path);
  if (!s) {
    missing_.insert(name);
    tw::log::warn("Missing sprite \"{}\" ({})", name, path.string());
    return nullptr;
  }
  keep(name, s);
  return s;
}

std::vector<Assets::Decode> Assets::toDecode(const std::vector<std::string>& names) {
  std::vector<Decode> jobs;
  std::set<std::string> seen;
  for (const std::string& name : names) {
    // seen drops repeats within the list, so no two jobs decode the same file.
    if (name.empty() || sprites_.count(name) || !seen.insert(name).second || !artPath(name))
      continue;
    jobs.push_back({name, dir_ / sets_[set_].folder / (name + ".png")});
  }
  return jobs;
}

void Assets::decode(std::vector<Decode>& jobs) {
  parallelFor(jobs.size(), [&jobs](std::size_t i) { jobs[i].surface = load(jobs[i].path); });
}

void Assets::adopt(std::vector<Decode>& jobs) {
  for (Decode& d : jobs) {
    // sprite() may have decoded the name in the meantime. The surface already kept stays, as
    // callers may hold its pointer, and the new one is freed.
    if (sprites_.count(d.name)) {
      SDL_FreeSurface(d.surface);
    } else if (!d.surface) {
      missing_.insert(d.name);
      tw::log::warn("Missing sprite \"{}\" ({})", d.name, d.path.string());
    } else {
      keep(d.name, d.surface);
    }
    d.surface = nullptr;
  }
}

void Assets::wantAhead(const std::vector<std::string>& names) {
  constexpr std::size_t kMostWanted = 512;
  if (names.empty()) return;
  ++wish_;
  wanted_.insert(wanted_.end(), names.begin(), names.end());
  // The oldest names go first: 500 waiting plus 100 new make 600, so the first 88 are dropped.
  if (wanted_.size() > kMostWanted)
    wanted_.erase(wanted_.begin(), wanted_.end() - std::ptrdiff_t(kMostWanted));
}

std::filesystem::path Assets::artFile(const std::string& name) {
  if (name.empty() || !artPath(name)) return {};
  return dir_ / sets_[set_].folder / (name + ".png");
}

bool Assets::hasSprite(const std::string& name) {
  return sizes_.count(name) || sprite(name) != nullptr;
}

bool Assets::useResolution(float ppu) {
  std::size_t pick = sets_.size() - 1;
  // sets_ runs from smallest to largest, so the first match is the smallest that serves. The 2%
  // slack lets a request for 229 (224.4 after the factor) use the 225 set, while 230 (225.4) moves
  // up.
  for (std::size_t i = 0; i < sets_.size(); ++i)
    if (sets_[i].ppu >= ppu * 0.98f) {
      pick = i;
      break;
    }
  if (pick == set_) return false;
  set_ = pick;
  ++generation_;
  // These pixels have the old set's resolution. sizes_ is kept, because world sizes do not depend
  // on the set.
  for (auto& [_, s] : sprites_) SDL_FreeSurface(s);
  sprites_.clear();
  return true;
}

void Assets::release(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) {
    SDL_FreeSurface(it->second);
    sprites_.erase(it);
  }
}

Vec2 Assets::spriteSize(const std::string& name) {
  if (auto it = sizes_.find(name); it != sizes_.end()) return it->second;
  // The PNG header gives the size without decoding the pixels (a sprite that is laid out but
  // never drawn costs nothing).
  if (!name.empty() && !missing_.count(name) && name.find("..") == std::string::npos &&
      name.front() != '/') {
    std::ifstream f(dir_ / sets_[set_].folder / (name + ".png"), std::ios::binary);
    // A PNG starts with an 8-byte signature, then the IHDR chunk's length and type (8 bytes), so
    // the width sits at byte 16 and the height at byte 20, both big-endian.
    unsigned char head[24] = {};
    if (f.read(reinterpret_cast<char*>(head), sizeof head) && head[1] == 'P' && head[2] == 'N' &&
        head[3] == 'G') {
      auto be32 = [&](int at) {
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 |
               std::uint32_t(head[at + 2]) << 8 | head[at + 3];
      };
      const float zoom = sets_[set_].ppu / 100.0f;
      return sizes_[name] = {std::round(float(be32(16)) / zoom) / 100.0f,
                             std::round(float(be32(20)) / zoom) / 100.0f};
    }
  }
  return sprite(name) ? sizes_[name] : Vec2{0, 0};
}

TTF_Font* Assets::font(int px, int outlinePx) {
  if (!ttfReady_ || fontMissing_) return nullptr;
  px = std::max(4, std::min(px, 512));
  outlinePx = std::max(0, outlinePx);
  std::vector<Face>& faces = outlinePx > 0 ? outlined_ : plain_;
  auto at = std::find_if(faces.begin(), faces.end(),
                         [&](const Face& f) { return f.px == px && f.outlinePx == outlinePx; });
  if (at == faces.end() && faces.size() < kFacesPerKind) {
    Face opened;
    opened.font = TTF_OpenFont(fontFile_.string().c_str(), px);
    if (!opened.font) {
      fontMissing_ = true;
      tw::log::error("Missing font {}: {}", fontFile_.string(), TTF_GetError());
      return nullptr;
    }
    opened.px = px;
    faces.push_back(opened);
    // push_back may have moved the faces, so the iterator is taken again. The new face's outlinePx
    // is still 0; the outline is set below.
    at = faces.end() - 1;
  }
  if (at == faces.end())
    at = std::min_element(faces.begin(), faces.end(),
                          [](const Face& a, const Face& b) { return a.lastUse < b.lastUse; });
  Face& face = *at;
  face.lastUse = ++fontUses_;
  // A change drops the face's glyph cache.
  if (face.px != px) {
    if (TTF_SetFontSize(face.font, px) != 0) {
      tw::log::error("Font size {} refused: {}", px, TTF_GetError());
      return nullptr;
    }
    face.px = px;
  }
  if (face.outlinePx != outlinePx) {
    TTF_SetFontOutline(face.font, outlinePx);
    face.outlinePx = outlinePx;
  }
  return face.font;
}

}  // namespace tw
