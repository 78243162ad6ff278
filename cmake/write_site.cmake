# Assembles the folder for a web server: the served page (written before by write_page.cmake),
# its web app manifest, the icons drawn by the native build's icon drawer (the browser build has
# no PNG writer) and the worker that keeps them all for offline play, its store named by a hash
# of them so that each build's worker replaces the one before.
#
#   cmake -DSITE=site -DMAKE_ICONS=zoret_make_icons -DMANIFEST=zoret.webmanifest -DWORKER=sw.js
#         -DWORK=dir -P write_site.cmake
foreach(required SITE MAKE_ICONS MANIFEST WORKER WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "write_site.cmake needs -D${required}=...")
  endif()
endforeach()
if(NOT EXISTS "${MAKE_ICONS}")
  message(FATAL_ERROR "write_site: no icon drawer at ${MAKE_ICONS}; build the native program "
                      "first (cmake --preset release && cmake --build --preset release)")
endif()
if(NOT EXISTS "${SITE}/index.html")
  message(FATAL_ERROR "write_site: ${SITE} holds no index.html")
endif()
file(MAKE_DIRECTORY "${SITE}/icons")
foreach(kind plain maskable)
  set(flags "")
  set(suffix "")
  if(kind STREQUAL "maskable")
    set(flags "--maskable")
    set(suffix "-maskable")
  endif()
  execute_process(COMMAND "${MAKE_ICONS}" ${flags} "${WORK}/${kind}" zoret 192 512
                  RESULT_VARIABLE drawn)
  if(NOT drawn EQUAL 0)
    message(FATAL_ERROR "write_site: ${MAKE_ICONS} failed (${drawn})")
  endif()
  foreach(size 192 512)
    file(COPY_FILE "${WORK}/${kind}/${size}x${size}/apps/zoret.png"
         "${SITE}/icons/zoret${suffix}-${size}.png" ONLY_IF_DIFFERENT)
  endforeach()
endforeach()
file(COPY_FILE "${MANIFEST}" "${SITE}/zoret.webmanifest" ONLY_IF_DIFFERENT)

set(hashes "")
foreach(kept index.html zoret.webmanifest icons/zoret-192.png icons/zoret-512.png
        icons/zoret-maskable-192.png icons/zoret-maskable-512.png)
  file(SHA256 "${SITE}/${kept}" hash)
  string(APPEND hashes "${hash}")
endforeach()
string(SHA256 ZORET_SITE_HASH "${hashes}")
string(SUBSTRING "${ZORET_SITE_HASH}" 0 16 ZORET_SITE_HASH)
configure_file("${WORKER}" "${SITE}/sw.js" @ONLY)
