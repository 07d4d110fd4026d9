# The browser page: the game as tumblewick.js/.wasm/.worker.js in build-web/page/, its art in
# two packages (first.data: what the first screens draw, loaded before the game starts;
# rest.data: loaded while they play), the page's own files, and the service worker listing
# them all.
set(TW_PAGE ${CMAKE_BINARY_DIR}/page)
file(MAKE_DIRECTORY ${TW_PAGE})
target_sources(tumblewick PRIVATE ${CMAKE_SOURCE_DIR}/src/app/WebPage.cpp)
set_target_properties(tumblewick PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${TW_PAGE})
target_link_options(tumblewick PRIVATE
  # Four workers made before the game starts: the game runs three threads at most.
  -sPTHREAD_POOL_SIZE=4 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=256MB -Wno-pthreads-mem-growth
  -sENVIRONMENT=web,worker -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_tw_drive,_tw_touch_point
  -sEXPORTED_RUNTIME_METHODS=ccall,FS,addRunDependency,removeRunDependency,FS_createPath,FS_createDataFile,FS_createPreloadedFile
  # SDL's sound resumes the browser's audio on the first touch; read from a file, as CMake
  # would mangle the `$` of the name.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json)

# What the splash and the title draw, and the font; the rest follows while they play.
set(TW_FIRST_ART title ui world)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TW_PACKAGER /usr/share/emscripten/tools/file_packager.py)
set(art ${CMAKE_BINARY_DIR}/assets/art)
set(first_args)
foreach(dir ${TW_FIRST_ART})
  list(APPEND first_args ${art}/${dir}@/assets/art/${dir})
endforeach()
file(GLOB art_dirs LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/assets/art
  ${CMAKE_SOURCE_DIR}/assets/art/*)
set(rest_args)
foreach(dir ${art_dirs})
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/assets/art/${dir} AND NOT dir IN_LIST TW_FIRST_ART)
    list(APPEND rest_args ${art}/${dir}@/assets/art/${dir})
  endif()
endforeach()
set(font /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)
# Run in the page's folder, so each package is named by its file name alone (the page waits
# for "datafile_rest.data").
add_custom_command(OUTPUT ${TW_PAGE}/first.data ${TW_PAGE}/first.js
  COMMAND ${Python3_EXECUTABLE} ${TW_PACKAGER} first.data --no-node
    --preload ${first_args} ${font}@${TW_FONT_IN_GAME} --js-output=first.js
  WORKING_DIRECTORY ${TW_PAGE} DEPENDS ${TW_PNGS} ${font} VERBATIM)
add_custom_command(OUTPUT ${TW_PAGE}/rest.data ${TW_PAGE}/rest.js
  COMMAND ${Python3_EXECUTABLE} ${TW_PACKAGER} rest.data --no-node --preload ${rest_args}
    --js-output=rest.js
  WORKING_DIRECTORY ${TW_PAGE} DEPENDS ${TW_PNGS} VERBATIM)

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
add_custom_target(tw_page ALL DEPENDS ${page_outputs} ${TW_PAGE}/first.data ${TW_PAGE}/rest.data)

# The service worker, written after everything else with the files it caches and a build id
# from their contents, so a new build replaces the cached one.
add_custom_target(tw_service_worker ALL
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/write_sw.py ${CMAKE_SOURCE_DIR}/web/page/sw.js
    ${TW_PAGE}
  VERBATIM)
add_dependencies(tw_service_worker tumblewick tw_page)
