# The browser page: the game as tumblewick.js/.wasm/.worker.js in build-web/page/, its art in
# packages (below), the page's own files, and the service worker listing them all.
set(TW_PAGE ${CMAKE_BINARY_DIR}/page)
file(MAKE_DIRECTORY ${TW_PAGE})
# The wasm memory: what a first visit needs up to its first battle (the heap's top: the title
# 31 MiB, the first story and the map 45, a battle 48; the textures live in the browser's
# WebGL, not here). Past it, it grows: the bench's tour of every screen took 45 to 70 (the art
# decoded ahead of the next screen varies), drawn in software (no WebGL) the map alone about
# 55. A phone's tab that takes far more at the start is a tab at risk.
set(TW_WEB_INITIAL_MEMORY 64MB CACHE STRING "The wasm memory the page starts with (it grows)")
set(TW_WEB_MAXIMUM_MEMORY 512MB CACHE STRING "The most the wasm memory may grow to")
target_sources(tumblewick PRIVATE ${CMAKE_SOURCE_DIR}/src/app/WebPage.cpp)
set_target_properties(tumblewick PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${TW_PAGE})
target_link_options(tumblewick PRIVATE
  # Three workers, as many threads as the game runs, made while it starts (nothing waits for
  # them: the first frame is drawn without threads).
  -sPTHREAD_POOL_SIZE=3 -sPTHREAD_POOL_DELAY_LOAD=1
  # The memory grows from what the first screens need; its ceiling is what the browser
  # reserves at the start (threads share one memory, which cannot move as it grows).
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=${TW_WEB_INITIAL_MEMORY}
  -sMAXIMUM_MEMORY=${TW_WEB_MAXIMUM_MEMORY} -Wno-pthreads-mem-growth
  -sENVIRONMENT=web,worker -sFORCE_FILESYSTEM=1 -lidbfs.js
  # _sbrk: the benchmark reads the heap's top.
  -sEXPORTED_FUNCTIONS=_main,_tw_drive,_tw_touch_point,_sbrk
  -sEXPORTED_RUNTIME_METHODS=ccall,FS,addRunDependency,removeRunDependency,FS_createPath,FS_createDataFile,FS_createPreloadedFile
  # SDL's sound resumes the browser's audio on the first touch; read from a file, as CMake
  # would mangle the `$` of the name.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json)

# The art in packages: first.data (what the first two screens draw, and the font) before the
# game starts, then the others one after another while it plays, in TW_PACKAGES' order. The
# page (web/page/page.js) knows which screens need which, and holds a screen until its own
# have arrived. An art folder no package names goes to "play".
set(TW_FIRST_ART title/studio_logo world/bg_light)
set(TW_PACKAGES title play story)
set(TW_PACKAGE_title title ui world)
set(TW_PACKAGE_story cutscenes)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TW_PACKAGER /usr/share/emscripten/tools/file_packager.py)
set(art ${CMAKE_BINARY_DIR}/assets/art)
set(font /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)
set(files_first ${font}@${TW_FONT_IN_GAME})
set(deps_first ${font})
file(GLOB_RECURSE svgs CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets/art
  ${CMAKE_SOURCE_DIR}/assets/art/*.svg)
foreach(rel ${svgs})
  string(REGEX REPLACE "\\.svg$" "" stem ${rel})
  string(REGEX MATCH "^[^/]+" folder ${rel})
  set(pkg play)
  foreach(p ${TW_PACKAGES})
    if(folder IN_LIST TW_PACKAGE_${p})
      set(pkg ${p})
    endif()
  endforeach()
  if(stem IN_LIST TW_FIRST_ART)
    set(pkg first)
  endif()
  list(APPEND files_${pkg} ${art}/${stem}.png@/assets/art/${stem}.png)
  list(APPEND deps_${pkg} ${art}/${stem}.png)
endforeach()
# Run in the page's folder, so each package is named by its file name alone (the page waits
# for "datafile_NAME.data").
set(package_outputs)
foreach(pkg first ${TW_PACKAGES})
  add_custom_command(OUTPUT ${TW_PAGE}/${pkg}.data ${TW_PAGE}/${pkg}.js
    COMMAND ${Python3_EXECUTABLE} ${TW_PACKAGER} ${pkg}.data --no-node --preload ${files_${pkg}}
      --js-output=${pkg}.js
    WORKING_DIRECTORY ${TW_PAGE} DEPENDS ${deps_${pkg}} VERBATIM)
  list(APPEND package_outputs ${TW_PAGE}/${pkg}.data ${TW_PAGE}/${pkg}.js)
endforeach()

set(page_files index.html page.js page.css manifest.webmanifest)
set(page_outputs)
foreach(f ${page_files})
  add_custom_command(OUTPUT ${TW_PAGE}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/page/${f} ${TW_PAGE}/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/page/${f} VERBATIM)
  list(APPEND page_outputs ${TW_PAGE}/${f})
endforeach()
# The home-screen icon: the game's logo on the page's colour.
foreach(side 192 512)
  add_custom_command(OUTPUT ${TW_PAGE}/icon-${side}.png
    COMMAND ${RSVG_CONVERT} -w ${side} -h ${side} --keep-aspect-ratio -b "#1d2340"
      -o ${TW_PAGE}/icon-${side}.png ${CMAKE_SOURCE_DIR}/assets/art/title/game_logo.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/title/game_logo.svg VERBATIM)
  list(APPEND page_outputs ${TW_PAGE}/icon-${side}.png)
endforeach()
add_custom_target(tw_page ALL DEPENDS ${page_outputs} ${package_outputs})

# The service worker, written after everything else with the files it caches (the page's,
# by name: a file left in the folder by an older build is not the game's) and a build id from
# their contents, so a new build replaces the cached one.
set(sw_files)
foreach(f ${page_outputs} ${package_outputs})
  get_filename_component(name ${f} NAME)
  list(APPEND sw_files ${name})
endforeach()
add_custom_target(tw_service_worker ALL
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/write_sw.py ${CMAKE_SOURCE_DIR}/web/page/sw.js
    ${TW_PAGE} tumblewick.js tumblewick.wasm tumblewick.worker.js ${sw_files}
  VERBATIM)
add_dependencies(tw_service_worker tumblewick tw_page)
