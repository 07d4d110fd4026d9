/*
 * Prepares a frame's sprites and label surfaces ahead of drawing. Decoded art goes back into the
 * assets, while text surfaces stay in a map that owns them until takeText hands one over or clear
 * frees the rest.
 */
#include "platform/FramePrefetch.h"

#include <SDL.h>

#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Assets.h"
#include "platform/DrawList.h"
#include "platform/ProcessClock.h"
#include "platform/TextLayout.h"

namespace tw {

PreparedFrame::~PreparedFrame() {
  clear();
}

PreparedFrame::PreparedFrame(PreparedFrame&& other) noexcept
    : texts_(std::exchange(other.texts_, {})) {}

PreparedFrame& PreparedFrame::operator=(PreparedFrame&& other) noexcept {
  // Without this check a self-move would free the very surfaces it is about to keep.
  if (this != &other) {
    clear();
    texts_ = std::exchange(other.texts_, {});
  }
  return *this;
}

void PreparedFrame::clear() {
  for (auto& [_, s] : texts_) SDL_FreeSurface(s);
  texts_.clear();
}

SDL_Surface* PreparedFrame::takeText(const std::string& key) {
  auto it = texts_.find(key);
  if (it == texts_.end()) return nullptr;
  SDL_Surface* s = it->second;
  texts_.erase(it);
  return s;
}

PreparedFrame PreparedFrame::prepare(Scene& scene, const Camera& camera, Assets& assets, int outW,
                                     int outH) {
  PreparedFrame frame;
  DrawList list;
  list.build(scene, camera, assets, outW, outH);
  assets.useResolution(list.ppu);
  std::vector<std::string> names;
  for (const DrawCommand& c : list.commands)
    if (c.kind == DrawCommand::Kind::Sprite) names.push_back(*c.sprite);
  // The art decodes on a second thread while this one renders the text: about as long each.
  std::vector<Assets::Decode> jobs = assets.toDecode(names);
  // The thread works on jobs by reference, so the vector must stay untouched until the join; only
  // then may adopt read it.
  std::thread decoding([&jobs] { Assets::decode(jobs); });
  for (const DrawCommand& c : list.commands) {
    if (c.kind != DrawCommand::Kind::Text) continue;
    std::string key = labelKey(*c.label, list.textPpu);
    // Labels with equal keys share one surface. Rendering a second would leave it without an
    // owner, as emplace refuses a duplicate key.
    if (frame.texts_.count(key)) continue;
    if (SDL_Surface* s = renderLabelSurface(assets, *c.label, list.textPpu))
      frame.texts_.emplace(std::move(key), s);
  }
  decoding.join();
  assets.adopt(jobs);
  return frame;
}

}  // namespace tw
