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

# The folder for a web server, build/web/site: the same page, with a web app manifest, icons and
# an offline worker, so that a phone can install it and play it offline. The icons are drawn by
# the native build's icon drawer, so the folder is written only where one is found.
set(ZORET_MAKE_ICONS "${ZORET_SOURCE_DIR}/build/release/zoret_make_icons"
    CACHE FILEPATH "The native build's zoret_make_icons, which draws the served page's icons")
set(ZORET_SITE "${CMAKE_CURRENT_BINARY_DIR}/site")
set(ZORET_MANIFEST "${ZORET_SOURCE_DIR}/src/platform/web/zoret.webmanifest")
set(ZORET_WORKER "${ZORET_SOURCE_DIR}/src/platform/web/sw.js")
if(EXISTS "${ZORET_MAKE_ICONS}")
  add_custom_command(
    OUTPUT "${ZORET_SITE}/index.html" "${ZORET_SITE}/sw.js"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ZORET_SITE}"
    COMMAND ${CMAKE_COMMAND} "-DTEMPLATE=${ZORET_PAGE_TEMPLATE}" "-DSCRIPT=$<TARGET_FILE:zoret>"
            "-DOUTPUT=${ZORET_SITE}/index.html" "-DLICENSE=${ZORET_SOURCE_DIR}/LICENSE"
            "-DMUSL=${ZORET_MUSL_COPYRIGHT}" -DSERVED=ON -P
            "${ZORET_SOURCE_DIR}/cmake/write_page.cmake"
    COMMAND ${CMAKE_COMMAND} "-DSITE=${ZORET_SITE}" "-DMAKE_ICONS=${ZORET_MAKE_ICONS}"
            "-DMANIFEST=${ZORET_MANIFEST}" "-DWORKER=${ZORET_WORKER}"
            "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/site-icons" -P
            "${ZORET_SOURCE_DIR}/cmake/write_site.cmake"
    DEPENDS zoret "${ZORET_PAGE_TEMPLATE}" "${ZORET_SOURCE_DIR}/cmake/write_page.cmake"
            "${ZORET_SOURCE_DIR}/cmake/write_site.cmake" "${ZORET_MANIFEST}" "${ZORET_WORKER}"
            "${ZORET_MAKE_ICONS}" "${ZORET_SOURCE_DIR}/LICENSE" "${ZORET_MUSL_COPYRIGHT}"
    COMMENT "Writing the folder for a web server, site/")
  add_custom_target(zoret_site ALL DEPENDS "${ZORET_SITE}/index.html" "${ZORET_SITE}/sw.js")
else()
  message(STATUS "No icon drawer at ${ZORET_MAKE_ICONS}: the folder for a web server is not "
                 "written (build the release preset first, or set ZORET_MAKE_ICONS)")
endif()
