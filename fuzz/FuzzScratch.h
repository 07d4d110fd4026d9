// The fuzz targets' own data folder, in memory where there is one, so that the stores' syncs
// cost little.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path fuzzScratch(const std::string& target) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                   ? std::filesystem::path("/dev/shm")
                                   : std::filesystem::temp_directory_path();
  return base / ("tw-fuzz-" + target + "-" + std::to_string(::getpid()));
}
