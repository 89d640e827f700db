# The browser build (wasm through emcmake): compiler settings for every target of ours, the
# headless program for Node, and the page's program when the front end is built.
# Included from the top-level CMakeLists.txt only when EMSCRIPTEN is set.

# The toolchain's C++ library ships only <experimental/coroutine>; a <coroutine> shim maps it.
# Steps hand over with symmetric transfer, which needs wasm tail calls; exceptions are used.
target_include_directories(rollhaven_options INTERFACE
  ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
target_compile_options(rollhaven_options INTERFACE -fexceptions -mtail-call
  -Wno-deprecated-experimental-coroutine)
target_link_options(rollhaven_options INTERFACE -fexceptions -mtail-call)

set(ROLLHAVEN_WEB_LINK -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
    -sMODULARIZE=0)

# rollhaven_node: the headless program (bots, content checks) for Node, on the real file
# system, so --data-dir and the content folder beside it work as natively.
file(GLOB ROLLHAVEN_WEB_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
add_executable(rollhaven_node ${ROLLHAVEN_WEB_APP_SOURCES})
target_link_libraries(rollhaven_node PRIVATE rollhaven_game CLI11::CLI11)
target_link_options(rollhaven_node PRIVATE ${ROLLHAVEN_WEB_LINK} -sENVIRONMENT=node -sNODERAWFS=1)
set_target_properties(rollhaven_node PROPERTIES SUFFIX ".js")

# The page's program: the game's window on the page's canvas, the content and two font faces
# packed into index.data, the data folder on the browser's persistent storage (IDBFS, mounted
# by web/shell.js). scripts/web/assemble.sh copies it with the page's other files to build/web.
if(TARGET rollhaven_sdl)
  find_file(ROLLHAVEN_WEB_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  find_file(ROLLHAVEN_WEB_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  # The content is packed at link time: a changed file must link the page again.
  file(GLOB_RECURSE ROLLHAVEN_WEB_CONTENT CONFIGURE_DEPENDS ${ROLLHAVEN_CONTENT_DIR}/*)
  set_target_properties(rollhaven PROPERTIES OUTPUT_NAME index SUFFIX ".html"
    LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/shell.html;${ROLLHAVEN_WEB_CONTENT}")
  target_link_options(rollhaven PRIVATE ${ROLLHAVEN_WEB_LINK} -sENVIRONMENT=web,worker
    -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js -sMINIFY_HTML=0
    # SDL's audio reaches these runtime helpers from inline script (it resumes the page's
    # audio on the first tap); they must be linked in by name (a file: CMake mangles '$').
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json"
    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
    "SHELL:--preload-file ${ROLLHAVEN_CONTENT_DIR}@/content"
    "SHELL:--preload-file ${ROLLHAVEN_WEB_FONT}@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${ROLLHAVEN_WEB_FONT_BOLD}@/fonts/DejaVuSans-Bold.ttf")
endif()
