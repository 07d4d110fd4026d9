#include "platform/ReviewPrompt.h"

#include <spdlog/spdlog.h>

namespace tw {

void DesktopReviewPrompt::request() {
  ++requests_;
  spdlog::info("Review prompt requested");
}

}  // namespace tw
