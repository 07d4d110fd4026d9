// The headless backend's frames: no window, the scene drawn on the software canvas at a fixed
// size when a screenshot is asked for. One canvas lives as long as the game runs, so its
// converted art, tinted copies and cached backdrop carry over from one screenshot to the next.
#pragma once

#include <filesystem>

#include "platform/DrawList.h"
#include "platform/SoftwareCanvas.h"

namespace tw {

class Assets;
class Camera;
class Scene;

class SoftwareFrames {
 public:
  SoftwareFrames(Assets& assets, int width, int height);

  // Draws the current frame; the canvas then holds it.
  void draw(Scene& scene, Camera& camera);
  // Draws the current frame and writes it as a PNG; false (logged) on failure.
  bool screenshot(Scene& scene, Camera& camera, const std::filesystem::path& file);
  const SoftwareCanvas& canvas() const { return canvas_; }
  SoftwareCanvas& canvas() { return canvas_; }

 private:
  Assets& assets_;
  int w_, h_;
  DrawList list_;
  SoftwareCanvas canvas_;
};

// One screenshot with a canvas of its own (tests and one-off shots).
bool writeScreenshot(Scene& scene, Camera& camera, Assets& assets, int w, int h,
                     const std::filesystem::path& file);

}  // namespace tw
