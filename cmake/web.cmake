# The game for a web browser, built with Emscripten into one self-contained page,
# build/web/zoret.html. The page's canvas and keyboard take the window's place, so nothing here
# needs SDL or libpng; the screenshot and frame files of headless runs stay native. Its libraries
# are those of every build (cmake/libraries.cmake), with the page's backend.
set(ZORET_SOURCE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")

# The game's waits stay ordinary blocking calls; Asyncify lets each of them hand control back to
# the browser and resume where it stopped.
add_executable(zoret src/app/web_main.cpp)
target_link_libraries(zoret PRIVATE zoret_app zoret_web zoret_warnings)
target_link_options(zoret PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sSINGLE_FILE=1
                    -sENVIRONMENT=web -sFILESYSTEM=0 -sEXIT_RUNTIME=0)
# Emscripten's JavaScript optimiser, run at the link, finds Debian's acorn only through NODE_PATH.
set(ZORET_NODE_PATH "/usr/share/nodejs" CACHE PATH "Where Node.js finds Debian's acorn")
set_target_properties(zoret PROPERTIES CXX_LINKER_LAUNCHER
                                       "${CMAKE_COMMAND};-E;env;NODE_PATH=${ZORET_NODE_PATH}")

set(ZORET_PAGE_TEMPLATE "${ZORET_SOURCE_DIR}/src/platform/web/page.html")
# The page carries the notices of the C library compiled into it, from Emscripten's own copy.
set(ZORET_MUSL_COPYRIGHT "${EMSCRIPTEN_ROOT_PATH}/system/lib/libc/musl/COPYRIGHT")
set(ZORET_PAGE "${CMAKE_CURRENT_BINARY_DIR}/zoret.html")
add_custom_command(
  OUTPUT "${ZORET_PAGE}"
  COMMAND ${CMAKE_COMMAND} "-DTEMPLATE=${ZORET_PAGE_TEMPLATE}" "-DSCRIPT=$<TARGET_FILE:zoret>"
          "-DOUTPUT=${ZORET_PAGE}" "-DLICENSE=${ZORET_SOURCE_DIR}/LICENSE"
          "-DMUSL=${ZORET_MUSL_COPYRIGHT}" -P "${ZORET_SOURCE_DIR}/cmake/write_page.cmake"
  DEPENDS zoret "${ZORET_PAGE_TEMPLATE}" "${ZORET_SOURCE_DIR}/cmake/write_page.cmake"
          "${ZORET_SOURCE_DIR}/LICENSE" "${ZORET_MUSL_COPYRIGHT}"
  COMMENT "Writing the game's page zoret.html")
add_custom_target(zoret_page ALL DEPENDS "${ZORET_PAGE}")
