# The program's libraries, one for each layer, for every build: the program, its tests and
# tools, the browser page and the fuzz targets. Each layer links only the layers below it that it
# uses, so the links here are the program's graph:
#
#   platform <- game <- display <- rules <- players <- flow <- app
#
# and within the platform, folder by folder:
#
#   session <- screen <- hosts <- sdl or web
#
# (the seam test, tests/check_seam.cmake, checks that the includes keep to both), with the window
# backend (sdl) or the page's backend (web) on the platform beside them. Included from the top
# folder once ZORET_FONT_FILE is set.

# The 8x8 text font's glyphs, embedded by a CMake script: the browser build's compiler makes no
# programs for the build machine, so no build uses a program of its own for it. The font is built
# once into a library of its own, since its file is made in this folder and the fuzz build's
# libraries are made in another.
find_program(ZORET_GZIP gzip REQUIRED)
set(ZORET_FONT_SOURCE "${CMAKE_CURRENT_BINARY_DIR}/generated/font_data.cpp")
add_custom_command(
  OUTPUT "${ZORET_FONT_SOURCE}"
  COMMAND ${CMAKE_COMMAND} "-DFONT=${ZORET_FONT_FILE}" "-DOUTPUT=${ZORET_FONT_SOURCE}"
          "-DGZIP=${ZORET_GZIP}" -P "${PROJECT_SOURCE_DIR}/cmake/embed_font.cmake"
  DEPENDS "${ZORET_FONT_FILE}" "${PROJECT_SOURCE_DIR}/cmake/embed_font.cmake"
  COMMENT "Embedding the 8x8 text font")
add_library(zoret_font OBJECT "${ZORET_FONT_SOURCE}")
target_include_directories(zoret_font PRIVATE "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(zoret_font PRIVATE zoret_warnings)

# The sources of a folder of src/.
function(zoret_sources out)
  set(patterns "")
  foreach(folder IN LISTS ARGN)
    list(APPEND patterns "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
  endforeach()
  file(GLOB found CONFIGURE_DEPENDS ${patterns})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The seven layers as the libraries PREFIXplatform ... PREFIXapp, their code compiled with the
# options given after COMPILE_OPTIONS (the fuzz build adds its coverage counters this way).
function(zoret_add_layers prefix)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMPILE_OPTIONS")

  # The machine as the game sees it: the screen, the hosts and the session files.
  zoret_sources(platform_sources platform/screen platform/hosts platform/session)
  # The page writes no files: no PNG, so no screenshots and no frames; and it reads none and
  # takes no signals.
  if(EMSCRIPTEN)
    list(REMOVE_ITEM platform_sources "${PROJECT_SOURCE_DIR}/src/platform/screen/png_writer.cpp"
         "${PROJECT_SOURCE_DIR}/src/platform/hosts/frame_recorder.cpp"
         "${PROJECT_SOURCE_DIR}/src/platform/session/input_file.cpp"
         "${PROJECT_SOURCE_DIR}/src/platform/session/output_file.cpp"
         "${PROJECT_SOURCE_DIR}/src/platform/session/signal_stop.cpp"
         "${PROJECT_SOURCE_DIR}/src/platform/session/state_files.cpp")
  endif()
  add_library(${prefix}platform STATIC ${platform_sources})
  target_include_directories(${prefix}platform PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${prefix}platform PRIVATE zoret_font)
  if(NOT EMSCRIPTEN)
    target_link_libraries(${prefix}platform PUBLIC PNG::PNG Threads::Threads)
  endif()

  # The game's data; its display; the deal and the actions; the computer players; start-up, the
  # set-up dialog and the turn cycle.
  set(layer_uses_game platform)
  set(layer_uses_display game platform)
  set(layer_uses_rules display game)
  set(layer_uses_players rules display game platform)
  set(layer_uses_flow players rules display game)
  foreach(layer game display rules players flow)
    zoret_sources(sources ${layer})
    add_library(${prefix}${layer} STATIC ${sources})
    list(TRANSFORM layer_uses_${layer} PREPEND ${prefix} OUTPUT_VARIABLE uses)
    target_link_libraries(${prefix}${layer} PUBLIC ${uses})
  endforeach()

  # The program's command line, its runs and the help's text; the page has only the help, the
  # line of hosts, the narrator that tells the game in words, the advisor's seat, and the keeping
  # of the player's state with its record of games and settings (whose words are the options').
  if(EMSCRIPTEN)
    set(app_sources "${PROJECT_SOURCE_DIR}/src/app/help_text.cpp"
                    "${PROJECT_SOURCE_DIR}/src/app/host_stack.cpp"
                    "${PROJECT_SOURCE_DIR}/src/app/narrator.cpp"
                    "${PROJECT_SOURCE_DIR}/src/app/seat_adviser.cpp"
                    "${PROJECT_SOURCE_DIR}/src/app/keeping.cpp"
                    "${PROJECT_SOURCE_DIR}/src/app/game_record.cpp"
                    "${PROJECT_SOURCE_DIR}/src/app/settings_file.cpp"
                    "${PROJECT_SOURCE_DIR}/src/app/option_table.cpp")
  else()
    zoret_sources(app_sources app)
    list(REMOVE_ITEM app_sources "${PROJECT_SOURCE_DIR}/src/app/main.cpp"
         "${PROJECT_SOURCE_DIR}/src/app/web_main.cpp")
  endif()
  add_library(${prefix}app STATIC ${app_sources})
  target_compile_definitions(${prefix}app PRIVATE ZORET_VERSION="${PROJECT_VERSION}")
  target_link_libraries(${prefix}app PUBLIC ${prefix}flow ${prefix}players ${prefix}display
                                            ${prefix}game ${prefix}platform)
  if(NOT EMSCRIPTEN)
    target_link_libraries(${prefix}app PUBLIC Threads::Threads PRIVATE CLI11::CLI11)
  endif()

  foreach(layer platform game display rules players flow app)
    target_link_libraries(${prefix}${layer} PRIVATE zoret_warnings)
    target_compile_options(${prefix}${layer} PRIVATE ${arg_COMPILE_OPTIONS})
  endforeach()
endfunction()

if(NOT EMSCRIPTEN)
  find_package(PNG REQUIRED)
  find_package(Threads REQUIRED)
  # The command line's parser, header-only.
  find_package(CLI11 REQUIRED)
endif()
zoret_add_layers(zoret_)

# The backend of the build: the window, the only code that sees SDL, or the page, the only code
# that sees Emscripten.
if(EMSCRIPTEN)
  zoret_sources(web_sources platform/web)
  add_library(zoret_web STATIC ${web_sources})
  target_link_libraries(zoret_web PUBLIC zoret_platform PRIVATE zoret_warnings)
else()
  find_package(SDL2 REQUIRED)
  # Xlib, which SDL draws the window with on X11, for the one X error the window forgives.
  find_package(X11 REQUIRED)
  zoret_sources(sdl_sources platform/sdl)
  add_library(zoret_sdl STATIC ${sdl_sources})
  target_link_libraries(zoret_sdl PUBLIC zoret_platform PRIVATE SDL2::SDL2 X11::X11 zoret_warnings)
endif()
