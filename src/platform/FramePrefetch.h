// The CPU half of a frame's first draw: the art decoded and the text rendered, with no GPU
// at hand. A window's first frame is prepared this way on a worker thread while SDL is still
// opening the window and its renderer; the renderer then only uploads.
#pragma once

#include <map>
#include <string>

struct SDL_Surface;

namespace tw {

class Assets;
class Camera;
class Scene;

class PreparedFrame {
 public:
  PreparedFrame() = default;
  ~PreparedFrame();
  PreparedFrame(PreparedFrame&& other) noexcept;
  PreparedFrame& operator=(PreparedFrame&& other) noexcept;
  PreparedFrame(const PreparedFrame&) = delete;
  PreparedFrame& operator=(const PreparedFrame&) = delete;

  // The rendered text of that label key (see labelKey), which the caller then owns; null
  // when it was not prepared.
  SDL_Surface* takeText(const std::string& key);
  bool empty() const { return texts_.empty(); }

  // Decodes every sprite the scene shows at outW x outH (kept in `assets` until uploaded)
  // and renders every label. Touches no renderer, so it runs on any thread.
  static PreparedFrame prepare(Scene& scene, const Camera& camera, Assets& assets, int outW,
                               int outH);

 private:
  void clear();
  std::map<std::string, SDL_Surface*> texts_;
};

}  // namespace tw
