// The node art of one world environment: element 0 is the boss island, the others are the
// variants a normal node picks from.
#pragma once

#include <string>
#include <vector>

struct NodeSpriteData {
  std::string name;
  std::vector<std::string> nodeSprites;
};
