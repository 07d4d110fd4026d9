// Scatters one layer of drifting clouds over a jittered grid, once per gameplay screen.
#pragma once

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"

class CloudGenerator : public tw::Component {
 public:
  std::string cloud;  // template path of one cloud
  int cloudAmount = 5;
  float widthRange = 4, heightRange = 2;
  std::vector<std::string> cloudSprites;
  std::vector<tw::Ref<tw::SpriteRenderer>> cloudRenderers;
  int layerNumber = 0;  // draw order of every cloud
  float scale = 1;      // the layer's scale, applied after the clouds are placed
  std::vector<tw::Vec3> positions;
  tw::Ref<tw::SpriteRenderer> cloudRender;
  tw::Ref<tw::Animator> cloudAnim;
  float baseDistance = 0.5f;  // jitter as a fraction of a cell

  void start() override;
};
