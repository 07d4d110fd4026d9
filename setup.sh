#!/usr/bin/env bash
# Installs what is missing, builds, and then plays the game or runs every test.
#   ./setup.sh play    release build, then the game in a window
#   ./setup.sh test    sanitised test build, then all tests through CTest; then the three fuzz
#                      targets (clang, libFuzzer) for a bounded minute each, also through CTest
#   ./setup.sh web     the browser build in build-web/page/ (emscripten; its libraries are
#                      built once from Debian's sources into ~/.cache/tumblewick-web)
#   ./setup.sh web serve   ... then serves it on loopback with the headers it needs
#   ./setup.sh web test    ... then plays it in headless Chromium with a phone's touch
#   ./setup.sh web bench   ... then its start-up, frame and size figures
set -euo pipefail
cd "$(dirname "$0")"
mode="${1:-play}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libsqlite3-dev libspdlog-dev libfmt-dev libtweeny-dev libcli11-dev
  nlohmann-json3-dev zlib1g-dev librsvg2-bin fonts-comfortaa)
if [ "$mode" = test ]; then
  # xdotool: the window tests and the idle benchmark press keys and click through the X server.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool python3 clang-14
    libclang-rt-14-dev)
fi
if [ "$mode" = web ]; then
  # emscripten; the library sources' own tools (tcl makes sqlite's single-file source); the
  # browser and node for the browser test.
  packages+=(emscripten python3 tcl dpkg-dev xz-utils bzip2 chromium)
  command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)
  [ "${2:-}" = bench ] && packages+=(xvfb xauth)
  # The libraries are built from Debian's source packages: apt needs a deb-src line.
  if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "Adding Debian's source packages (bookworm) to apt"
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
      'Suites: bookworm bookworm-updates' 'Components: main' \
      'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/tumblewick-sources.sources >/dev/null
    "${sudo_cmd[@]}" apt-get update -qq
  fi
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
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
  web)
    export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emcc's own modules, for any node
    prefix=$(web/build_libs.sh | tail -1)
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DTW_TESTS=OFF \
      -DTW_WEB_PREFIX="$prefix" >/dev/null
    cmake --build build-web -j"$jobs"
    case "${2:-}" in
      "") echo "The web build is in build-web/page/; ./setup.sh web serve serves it" ;;
      serve) exec python3 web/serve.py "${@:3}" ;;
      test | bench)
        (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
        if [ "$2" = test ]; then
          node web/test/web_test.mjs
        else
          cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTW_TESTS=OFF >/dev/null
          cmake --build build-release -j"$jobs"
          node web/test/web_bench.mjs
        fi
        ;;
      *)
        echo "usage: $0 web [serve [--port N]|test|bench]" >&2
        exit 2
        ;;
    esac
    ;;
  *)
    echo "usage: $0 play|test|web" >&2
    exit 2
    ;;
esac
