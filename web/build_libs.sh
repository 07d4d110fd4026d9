#!/usr/bin/env bash
# Builds the C libraries the game links for the browser (zlib, sqlite, SDL2, freetype,
# SDL2_image, SDL2_ttf) from Debian's source packages with emscripten, once, into a cache
# folder outside the source tree: $TW_WEB_CACHE (default ~/.cache/tumblewick-web).
# Emscripten's own ports are not used: Debian's emcc cannot fetch them.
#   web/build_libs.sh            builds what is not built yet, prints the prefix
set -euo pipefail
cache="${TW_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tumblewick-web}"
prefix="$cache/prefix"
src="$cache/src"
mkdir -p "$prefix/lib" "$prefix/include" "$src"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 6 ] && jobs=6
# Every library is built with threads (the game's start-up and its music worker use them) and
# for size: a phone downloads and compiles every byte before the first frame.
export CFLAGS="-Oz -pthread"
export CXXFLAGS="-Oz -pthread"
# Each library's recipe number, raised whenever how it is built here changes, so that a cache
# built by an older recipe is built again.
declare -A recipe=([zlib]=2 [sqlite]=2 [sdl2]=2 [freetype]=3 [sdl2_image]=2 [sdl2_ttf]=2)
# One build at a time in a cache (another checkout may be building into it now).
exec 9>"$cache/.lock"
flock 9

# The unpacked upstream source of a Debian source package, by package name.
unpack() {
  local pkg="$1" dir
  dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$2*" | head -1)
  if [ -z "$dir" ]; then
    (cd "$src" && apt-get source --download-only -qq "$pkg" >/dev/null 2>&1) || {
      echo "apt-get source $pkg failed: is a deb-src line for bookworm present?" >&2
      exit 1
    }
    local orig
    orig=$(ls "$src"/*.orig.tar.* | grep -E "/${pkg}_[^/]*\.orig\.tar\.[a-z0-9]+$" | head -1)
    tar -C "$src" -xf "$orig"
    dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$2*" | head -1)
  fi
  echo "$dir"
}

built() { [ -f "$prefix/.built-$1-${recipe[$1]}" ]; }
mark() { touch "$prefix/.built-$1-${recipe[$1]}"; }

if ! built zlib; then
  d=$(unpack zlib zlib-)
  (cd "$d" && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
    emmake make -j"$jobs" libz.a >/dev/null && emmake make install >/dev/null)
  mark zlib
fi

if ! built sqlite; then
  d=$(unpack sqlite3 sqlite3-)
  # The amalgamation is made by the source tree's own (native) build, then compiled by emcc.
  if [ ! -f "$d/sqlite3.c" ]; then
    (cd "$d" && ./configure >/dev/null && make sqlite3.c >/dev/null)
  fi
  # Without what the game never calls (sqlite's list of options that are safe to leave out).
  emcc $CFLAGS -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_SHARED_CACHE \
    -DSQLITE_OMIT_DECLTYPE -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_MAX_EXPR_DEPTH=0 \
    -DSQLITE_DQS=0 -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_TRACE \
    -DSQLITE_OMIT_JSON -c "$d/sqlite3.c" -o "$d/sqlite3.o"
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$d/sqlite3.o"
  cp "$d/sqlite3.h" "$prefix/include/"
  mark sqlite
fi

cmake_lib() {  # name, source dir, cmake options...
  local name="$1" dir="$2"
  shift 2
  rm -rf "$dir/build-web"
  # Release without its own -O3: the flags above choose.
  emcmake cmake -S "$dir" -B "$dir/build-web" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE=-DNDEBUG -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$dir/build-web" -j"$jobs" >/dev/null
  cmake --install "$dir/build-web" >/dev/null
  mark "$name"
}

if ! built sdl2; then
  d=$(unpack libsdl2 SDL2-)
  cmake_lib sdl2 "$d" -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_PTHREADS=ON -DSDL_TEST=OFF
fi

if ! built freetype; then
  d=$(unpack freetype freetype-)
  # Only what draws a TrueType font's outlines, smoothed: no other font formats, no bitmap
  # fonts, no glyph names, no auto-hinter (the game's font carries its own hinting).
  cat >"$d/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  # Against the zlib above, not freetype's own copy (two zlibs would clash at link time).
  cmake_lib freetype "$d" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$prefix"
fi

if ! built sdl2_image; then
  d=$(unpack libsdl2-image SDL2_image-)
  # PNG only, through the library's built-in reader (stb_image).
  cmake_lib sdl2_image "$d" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
fi

if ! built sdl2_ttf; then
  d=$(unpack libsdl2-ttf SDL2_ttf-)
  cmake_lib sdl2_ttf "$d" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DFreetype_DIR="$prefix/lib/cmake/freetype" \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
fi

echo "$prefix"
