// Picks a backdrop piece's art from its animator's parameters, the way an animation's frames
// would: the art name is the prefix followed by "_N" for each integer parameter and the
// suffix when the flag is set, e.g. "battlefield/layer2_3_1" or "battlefield/carpet_3_boss".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"

namespace tw {
class Animator;
}

class BattlefieldArtFrames : public tw::Component {
 public:
  struct Parameter {
    std::string name;
    int lowest = 0, highest = 0;  // the frames that exist; other values draw the nearest
  };
  std::string prefix;
  std::vector<Parameter> parameters;
  std::string flag;        // a bool parameter, or "" for none
  std::string flagSuffix;  // appended while the flag is set

  // Applies the frame of the current parameter values (cheap when nothing changed).
  void refresh();
  void update(float dt) override;
  bool picksSprite() const override { return true; }
  const std::string& frame() const { return applied_; }
  // Every frame it can show with the parameters in `fixed` at those values (the others over
  // their range, the flag either way), for decoding ahead.
  void framesWith(const std::map<std::string, int>& fixed, std::vector<std::string>& out) const;

 private:
  std::string applied_;
};
