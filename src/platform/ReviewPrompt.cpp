/*
 * Counts each request and logs it; no prompt is shown.
 */
#include "platform/ReviewPrompt.h"

#include "platform/Log.h"

namespace tw {

void DesktopReviewPrompt::request() {
  ++requests_;
  tw::log::info("Review prompt requested");
}

}  // namespace tw
