// A component that shows its state in the driver's dump implements this next to Component.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace tw {

class StateSource {
 public:
  virtual ~StateSource() = default;
  // The class name the dump files it under, e.g. "GameLoop".
  virtual std::string stateClass() const = 0;
  virtual nlohmann::json stateJson() const = 0;
};

}  // namespace tw
