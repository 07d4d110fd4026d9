/*
 * Turns a scene into pixels through a draw list and, for a screenshot, hands the canvas's pixels
 * to the PNG writer.
 */
#include "platform/headless/SoftwareFrames.h"

#include "platform/Log.h"
#include "platform/headless/PngWriter.h"

namespace tw {

SoftwareFrames::SoftwareFrames(Assets& assets, int width, int height)
    : assets_(assets), w_(width), h_(height), canvas_(assets) {}

void SoftwareFrames::draw(Scene& scene, Camera& camera) {
  list_.build(scene, camera, assets_, w_, h_);
  canvas_.draw(list_);
}

bool SoftwareFrames::screenshot(Scene& scene, Camera& camera, const std::filesystem::path& file) {
  if (w_ <= 0 || h_ <= 0) {
    log::error("Screenshot: no frame of {}x{}", w_, h_);
    return false;
  }
  draw(scene, camera);
  std::error_code ec;
  // The error in ec is not looked at here: if the folder could not be made, opening the file fails
  // and writePng returns false.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (!writePng(file, canvas_.pixels(), canvas_.width(), canvas_.height(), canvas_.width())) {
    log::error("Screenshot: cannot write {}", file.string());
    return false;
  }
  return true;
}

// The canvas goes with the call, so its converted art is made again each time.
bool writeScreenshot(Scene& scene, Camera& camera, Assets& assets, int w, int h,
                     const std::filesystem::path& file) {
  SoftwareFrames frames(assets, w, h);
  return frames.screenshot(scene, camera, file);
}

}  // namespace tw
