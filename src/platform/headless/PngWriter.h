// Writes ARGB8888 pixels as an RGB PNG. Screenshots favour speed over size: fast zlib level,
// one cheap row filter.
#pragma once

#include <cstdint>
#include <filesystem>

namespace tw {

// False when the file cannot be written.
bool writePng(const std::filesystem::path& file, const std::uint32_t* argb, int w, int h,
              int pitchPixels);

}  // namespace tw
