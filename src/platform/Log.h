// The debug log. Formatting is checked at compile time but done in one compiled place, so a
// file that logs pays for <fmt/core.h> only, not for spdlog's templates.
#pragma once

#include <fmt/core.h>

namespace tw::log {

enum class Level { Info, Warn, Error };

void write(Level level, fmt::string_view format, fmt::format_args args);

template <typename... T>
void info(fmt::format_string<T...> format, T&&... args) {
  write(Level::Info, format, fmt::make_format_args(args...));
}
template <typename... T>
void warn(fmt::format_string<T...> format, T&&... args) {
  write(Level::Warn, format, fmt::make_format_args(args...));
}
template <typename... T>
void error(fmt::format_string<T...> format, T&&... args) {
  write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace tw::log
