# Reads the list of releases, CHANGELOG.md, for the program's version, the AppStream releases and
# the Debian package's changelog. Included before project(), which takes its version from here.
#
# Sets ZORET_RELEASES (the versions, newest first), ZORET_RELEASE_VERSION and ZORET_RELEASE_DATE
# (the newest's), and for each version V: ZORET_RELEASE_${V}_DATE (YEAR-MONTH-DAY) and
# ZORET_RELEASE_${V}_CHANGES (its items, each one line).
set(ZORET_RELEASE_LIST "${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG.md")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ZORET_RELEASE_LIST}")

file(READ "${ZORET_RELEASE_LIST}" ZORET_RELEASE_TEXT)
# CMake keeps lists in strings separated by semicolons, which would cut an item in two.
string(FIND "${ZORET_RELEASE_TEXT}" ";" ZORET_SEMICOLON)
if(NOT ZORET_SEMICOLON EQUAL -1)
  message(FATAL_ERROR "CHANGELOG.md: write the changes without semicolons")
endif()
file(STRINGS "${ZORET_RELEASE_LIST}" ZORET_RELEASE_LINES ENCODING UTF-8)

set(ZORET_RELEASES "")
set(ZORET_RELEASE_CURRENT "")
set(ZORET_RELEASE_ITEM "")
# Ends the item being read, if any, and adds it to its release.
macro(zoret_end_release_item)
  if(NOT ZORET_RELEASE_ITEM STREQUAL "")
    list(APPEND ZORET_RELEASE_${ZORET_RELEASE_CURRENT}_CHANGES "${ZORET_RELEASE_ITEM}")
    set(ZORET_RELEASE_ITEM "")
  endif()
endmacro()
foreach(line IN LISTS ZORET_RELEASE_LINES)
  if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
    zoret_end_release_item()
    set(ZORET_RELEASE_CURRENT "${CMAKE_MATCH_1}")
    list(APPEND ZORET_RELEASES "${CMAKE_MATCH_1}")
    set(ZORET_RELEASE_${CMAKE_MATCH_1}_DATE "${CMAKE_MATCH_2}")
    set(ZORET_RELEASE_${CMAKE_MATCH_1}_CHANGES "")
  elseif(ZORET_RELEASE_CURRENT STREQUAL "" OR line STREQUAL "")
    # The words before the first release, and the blank lines.
  elseif(line MATCHES "^- (.+)$")
    zoret_end_release_item()
    set(ZORET_RELEASE_ITEM "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  +(.+)$" AND NOT ZORET_RELEASE_ITEM STREQUAL "")
    string(APPEND ZORET_RELEASE_ITEM " ${CMAKE_MATCH_1}")
  else()
    message(FATAL_ERROR "CHANGELOG.md: not a heading, an item or its continuation: ${line}")
  endif()
endforeach()
zoret_end_release_item()

if(ZORET_RELEASES STREQUAL "")
  message(FATAL_ERROR "CHANGELOG.md names no release")
endif()
foreach(version IN LISTS ZORET_RELEASES)
  if(ZORET_RELEASE_${version}_CHANGES STREQUAL "")
    message(FATAL_ERROR "CHANGELOG.md: release ${version} lists no change")
  endif()
endforeach()
list(GET ZORET_RELEASES 0 ZORET_RELEASE_VERSION)
set(ZORET_RELEASE_DATE "${ZORET_RELEASE_${ZORET_RELEASE_VERSION}_DATE}")
