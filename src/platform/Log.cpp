/*
 * Maps the level to spdlog's and sends the message to the default logger.
 */
#include "platform/Log.h"

#include <spdlog/spdlog.h>

namespace tw::log {

void write(Level level, fmt::string_view format, fmt::format_args args) {
  const auto to = level == Level::Info   ? spdlog::level::info
                  : level == Level::Warn ? spdlog::level::warn
                                         : spdlog::level::err;
  auto* logger = spdlog::default_logger_raw();
  // Tested before vformat, so a message below the logger's level costs no formatting.
  if (!logger || !logger->should_log(to)) return;
  logger->log(to, fmt::string_view(fmt::vformat(format, args)));
}

}  // namespace tw::log
