// What the fuzz targets share: their own data folder, in memory where there is one, so that the
// stores' syncs cost little.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

inline std::filesystem::path fuzzScratch(const std::string& target) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                   ? std::filesystem::path("/dev/shm")
                                   : std::filesystem::temp_directory_path();
  return base / ("tw-fuzz-" + target + "-" + std::to_string(::getpid()));
}

// An input cut into fields at its NUL bytes (always at least one field).
inline std::vector<std::string> nulFields(const std::string& data) {
  std::vector<std::string> out(1);
  for (char c : data) {
    if (c == '\0')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}
