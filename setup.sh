#!/usr/bin/env bash
# Installs what is missing, builds, and then plays the game or runs every test.
#   ./setup.sh play    release build, then the game in a window
#   ./setup.sh test    sanitised test build, then all tests through CTest; then the three fuzz
#                      targets (clang, libFuzzer) for a bounded minute each, also through CTest
set -euo pipefail
cd "$(dirname "$0")"
mode="${1:-play}"

packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libsqlite3-dev libspdlog-dev libfmt-dev libtweeny-dev libcli11-dev
  nlohmann-json3-dev zlib1g-dev librsvg2-bin fonts-comfortaa)
if [ "$mode" = test ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth python3 clang-14
    libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
case "$mode" in
  play)
    cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTW_TESTS=OFF
    cmake --build build-release -j"$jobs"
    exec ./build-release/tumblewick "${@:2}"
    ;;
  test)
    cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTW_SANITIZE=ON -DTW_TESTS=ON
    cmake --build build-test -j"$jobs"
    ctest --test-dir build-test --output-on-failure -j"$jobs"
    cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTW_FUZZ=ON -DTW_TESTS=OFF
    cmake --build build-fuzz -j"$jobs"
    ctest --test-dir build-fuzz --output-on-failure -j3
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
