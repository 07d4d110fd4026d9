# The browser build (emscripten): the same sources against the libraries web/build_libs.sh
# made in its cache, as the same target names the desktop build gets from pkg-config.
set(TW_WEB_PREFIX "$ENV{HOME}/.cache/tumblewick-web/prefix" CACHE PATH
  "Where web/build_libs.sh installed the libraries")
if(NOT EXISTS ${TW_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "No web libraries in ${TW_WEB_PREFIX}: run web/build_libs.sh (./setup.sh web)")
endif()

# Header-only libraries from the system's include folder, each linked in alone: the rest of
# /usr/include is the desktop's C library and must stay out of sight.
set(TW_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${TW_WEB_HEADERS})
foreach(dir spdlog fmt nlohmann CLI tweeny)
  if(NOT EXISTS ${TW_WEB_HEADERS}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${TW_WEB_HEADERS}/${dir} SYMBOLIC)
  endif()
endforeach()

# Size over speed: a phone downloads and compiles every byte before the first frame.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -DNDEBUG")
add_link_options($<$<CONFIG:Release>:-Oz> $<$<CONFIG:Release>:-flto>)
set(TW_WEB_THREADS -pthread)
add_compile_options(${TW_WEB_THREADS} -fexceptions)
# This libc++ has the coroutine types only in <experimental/coroutine> (platform/Sequence.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(${TW_WEB_THREADS} -fexceptions)

function(tw_web_library name includes)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}")
  if(ARGN)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
  endif()
endfunction()
set(p ${TW_WEB_PREFIX})
tw_web_library(PkgConfig::SDL2 "${p}/include;${p}/include/SDL2"
  ${p}/lib/libSDL2_ttf.a ${p}/lib/libSDL2_image.a ${p}/lib/libfreetype.a ${p}/lib/libSDL2.a
  ${p}/lib/libz.a)
tw_web_library(PkgConfig::SQLITE "${p}/include" ${p}/lib/libsqlite3.a)
tw_web_library(PkgConfig::ZLIB "${p}/include" ${p}/lib/libz.a)
tw_web_library(spdlog::spdlog "${TW_WEB_HEADERS}")
set_property(TARGET spdlog::spdlog PROPERTY INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
tw_web_library(nlohmann_json::nlohmann_json "${TW_WEB_HEADERS}")
tw_web_library(CLI11::CLI11 "${TW_WEB_HEADERS}")
tw_web_library(Threads::Threads "")

# The page's own files, and where the game finds its art and font in the page's file system.
set(TW_ASSET_DIR_IN_GAME "/assets")
set(TW_FONT_IN_GAME "/assets/Comfortaa-Bold.ttf")
# One art set: the smaller, which the game scales up on a sharp phone screen (both sets
# would more than double what a phone downloads).
set(TW_ART_SETS "art:2.25:9:4")
