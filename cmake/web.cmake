# The game for a web browser, built with Emscripten into one self-contained page,
# build/web/zoret.html. The page's canvas and keyboard take the window's place, so nothing here
# needs SDL, libpng or zlib; the screenshot and frame files of headless runs stay native.
set(ZORET_SOURCE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")

# The font is embedded by a CMake script, since this compiler makes no programs for the build
# machine.
find_program(ZORET_GZIP gzip REQUIRED)
set(ZORET_FONT_SOURCE "${CMAKE_CURRENT_BINARY_DIR}/generated/font_data.cpp")
add_custom_command(
  OUTPUT "${ZORET_FONT_SOURCE}"
  COMMAND ${CMAKE_COMMAND} "-DFONT=${ZORET_FONT_FILE}" "-DOUTPUT=${ZORET_FONT_SOURCE}"
          "-DGZIP=${ZORET_GZIP}" -P "${ZORET_SOURCE_DIR}/cmake/embed_font.cmake"
  DEPENDS "${ZORET_FONT_FILE}" "${ZORET_SOURCE_DIR}/cmake/embed_font.cmake"
  COMMENT "Embedding the 8x8 text font")

file(GLOB ZORET_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/screen/*.cpp src/platform/hosts/*.cpp
     src/platform/session/*.cpp)
list(REMOVE_ITEM ZORET_PLATFORM_SOURCES "${ZORET_SOURCE_DIR}/src/platform/screen/png_writer.cpp"
     "${ZORET_SOURCE_DIR}/src/platform/hosts/frame_recorder.cpp"
     "${ZORET_SOURCE_DIR}/src/platform/session/input_file.cpp"
     "${ZORET_SOURCE_DIR}/src/platform/session/output_file.cpp"
     "${ZORET_SOURCE_DIR}/src/platform/session/signal_stop.cpp")
add_library(zoret_platform STATIC ${ZORET_PLATFORM_SOURCES} "${ZORET_FONT_SOURCE}")
target_include_directories(zoret_platform PUBLIC src)
target_link_libraries(zoret_platform PRIVATE zoret_warnings)

file(GLOB_RECURSE ZORET_GAME_SOURCES CONFIGURE_DEPENDS src/game/*.cpp src/display/*.cpp
     src/rules/*.cpp src/players/*.cpp src/flow/*.cpp)
add_library(zoret_game STATIC ${ZORET_GAME_SOURCES})
target_link_libraries(zoret_game PUBLIC zoret_platform PRIVATE zoret_warnings)

# The page's backend, the only code that sees Emscripten.
file(GLOB ZORET_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_library(zoret_web STATIC ${ZORET_WEB_SOURCES})
target_link_libraries(zoret_web PUBLIC zoret_platform PRIVATE zoret_warnings)

# The game's waits stay ordinary blocking calls; Asyncify lets each of them hand control back to
# the browser and resume where it stopped.
add_executable(zoret src/app/web_main.cpp src/app/help_text.cpp)
target_link_libraries(zoret PRIVATE zoret_game zoret_web zoret_warnings)
target_link_options(zoret PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sSINGLE_FILE=1
                    -sENVIRONMENT=web -sFILESYSTEM=0 -sEXIT_RUNTIME=0)
# Emscripten's JavaScript optimiser, run at the link, finds Debian's acorn only through NODE_PATH.
set(ZORET_NODE_PATH "/usr/share/nodejs" CACHE PATH "Where Node.js finds Debian's acorn")
set_target_properties(zoret PROPERTIES CXX_LINKER_LAUNCHER
                                       "${CMAKE_COMMAND};-E;env;NODE_PATH=${ZORET_NODE_PATH}")

set(ZORET_PAGE_TEMPLATE "${ZORET_SOURCE_DIR}/src/platform/web/page.html")
set(ZORET_PAGE "${CMAKE_CURRENT_BINARY_DIR}/zoret.html")
add_custom_command(
  OUTPUT "${ZORET_PAGE}"
  COMMAND ${CMAKE_COMMAND} "-DTEMPLATE=${ZORET_PAGE_TEMPLATE}" "-DSCRIPT=$<TARGET_FILE:zoret>"
          "-DOUTPUT=${ZORET_PAGE}" -P "${ZORET_SOURCE_DIR}/cmake/write_page.cmake"
  DEPENDS zoret "${ZORET_PAGE_TEMPLATE}" "${ZORET_SOURCE_DIR}/cmake/write_page.cmake"
  COMMENT "Writing the game's page zoret.html")
add_custom_target(zoret_page ALL DEPENDS "${ZORET_PAGE}")
