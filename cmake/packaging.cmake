# Installing and packaging: the program, its man page, a menu entry, the icons, the AppStream
# description, and the copyright and changelog, in the standard GNU places; and the Debian package
# that cpack makes of them. The releases come from CHANGELOG.md (cmake/releases.cmake).
include(GNUInstallDirs)

set(ZORET_INSTALL_PROGRAM_DIR "${CMAKE_INSTALL_BINDIR}"
    CACHE STRING "Where the program goes, under the prefix (games in a Debian package)")
set(ZORET_PACKAGE_MAINTAINER "The Zoret developers <developers@zoretgame.net>"
    CACHE STRING "The Debian package's maintainer, as Name <address>")
find_program(ZORET_GZIP gzip REQUIRED)
set(ZORET_DOC_DIR "${CMAKE_CURRENT_BINARY_DIR}/doc")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                       "${PROJECT_SOURCE_DIR}/LICENSE")

# Writes a file made at configure time only when its content changes, so that what is built from
# it is not built again for nothing.
function(zoret_write_file file content)
  if(EXISTS "${file}")
    file(READ "${file}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${content}")
endfunction()

# The words of `text` in lines of at most 80 characters, the first after `first`, the others
# after `next`.
function(zoret_wrap out text first next)
  string(REPLACE " " ";" words "${text}")
  set(result "")
  set(line "${first}")
  set(empty TRUE)
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(NOT empty AND length GREATER 80)
      string(APPEND result "${line}\n")
      set(line "${next}${word}")
    elseif(empty)
      set(line "${line}${word}")
    else()
      set(line "${line} ${word}")
    endif()
    set(empty FALSE)
  endforeach()
  set(${out} "${result}${line}\n" PARENT_SCOPE)
endfunction()

# YEAR-MONTH-DAY as a Debian changelog dates it: "Sun, 20 Dec 2026 00:00:00 +0000".
function(zoret_changelog_date out date)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" matched "${date}")
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  # Days since 1970-01-01, a Thursday, counting years from March so that leap days come last.
  set(y ${year})
  if(month LESS_EQUAL 2)
    math(EXPR y "${year} - 1")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR doy "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  math(EXPR weekday "(${days} + 4) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  set(${out} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# The releases as the AppStream description lists them, and as the package's changelog.
set(ZORET_METAINFO_RELEASES "")
set(ZORET_CHANGELOG "")
foreach(version IN LISTS ZORET_RELEASES)
  set(date "${ZORET_RELEASE_${version}_DATE}")
  string(APPEND ZORET_METAINFO_RELEASES
         "    <release version=\"${version}\" date=\"${date}\">\n"
         "      <description>\n        <ul>\n")
  string(APPEND ZORET_CHANGELOG "zoret (${version}) unstable; urgency=medium\n\n")
  foreach(change IN LISTS ZORET_RELEASE_${version}_CHANGES)
    string(REPLACE "&" "&amp;" xml "${change}")
    string(REPLACE "<" "&lt;" xml "${xml}")
    string(REPLACE ">" "&gt;" xml "${xml}")
    string(APPEND ZORET_METAINFO_RELEASES "          <li>${xml}</li>\n")
    zoret_wrap(item "${change}" "  * " "    ")
    string(APPEND ZORET_CHANGELOG "${item}")
  endforeach()
  string(APPEND ZORET_METAINFO_RELEASES "        </ul>\n      </description>\n    </release>\n")
  zoret_changelog_date(stamp "${date}")
  string(APPEND ZORET_CHANGELOG "\n -- ${ZORET_PACKAGE_MAINTAINER}  ${stamp}\n\n")
endforeach()
string(STRIP "${ZORET_CHANGELOG}" ZORET_CHANGELOG)
zoret_write_file("${ZORET_DOC_DIR}/changelog" "${ZORET_CHANGELOG}\n")

# The copyright file in Debian's machine-readable form: the MIT licence of LICENSE, and the
# console font whose glyphs the program embeds, with the terms Debian's console-setup gives it.
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" ZORET_LICENSE_LINES)
set(ZORET_COPYRIGHT_NOTICE "")
set(ZORET_LICENSE_TEXT "")
foreach(line IN LISTS ZORET_LICENSE_LINES)
  if(line MATCHES "^Copyright \\(c\\) (.+)$")
    set(ZORET_COPYRIGHT_NOTICE "${CMAKE_MATCH_1}")
  elseif(NOT ZORET_COPYRIGHT_NOTICE STREQUAL "")
    if(line STREQUAL "")
      string(APPEND ZORET_LICENSE_TEXT " .\n")
    else()
      string(APPEND ZORET_LICENSE_TEXT " ${line}\n")
    endif()
  endif()
endforeach()
string(REGEX REPLACE "^ \\.\n" "" ZORET_LICENSE_TEXT "${ZORET_LICENSE_TEXT}")
get_filename_component(ZORET_FONT_NAME "${ZORET_FONT_FILE}" NAME)
if(NOT ZORET_FONT_FILE MATCHES "^/usr/share/consolefonts/")
  message(WARNING "The font ${ZORET_FONT_FILE} brings its own terms, and the copyright file "
                  "${ZORET_DOC_DIR}/copyright gives those of Debian's console fonts: "
                  "state the font's own there before handing the program on.")
endif()
zoret_write_file("${ZORET_DOC_DIR}/copyright"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Zoret
Upstream-Contact: ${ZORET_PACKAGE_MAINTAINER}

Files: *
Copyright: ${ZORET_COPYRIGHT_NOTICE}
License: MIT

Files: generated/font_data.cpp
Copyright: none; the glyphs of a console font
License: public-domain
 The program embeds the 8x8 glyphs of the console font ${ZORET_FONT_NAME},
 which the build reads from Debian's package console-setup-linux. That
 package's copyright file says: \"All console fonts are public domain by
 nature.\"

License: MIT
${ZORET_LICENSE_TEXT}")

# The man page: its text, with the synopsis and the options that the program's own table of
# options writes, compressed as Debian wants it.
configure_file(data/zoret.6.in "${ZORET_DOC_DIR}/zoret.6.in" @ONLY)
add_executable(zoret_make_man_page tools/make_man_page.cpp)
target_link_libraries(zoret_make_man_page PRIVATE zoret_app zoret_warnings)
set(ZORET_MAN_PAGE "${CMAKE_CURRENT_BINARY_DIR}/zoret.6")
add_custom_command(
  OUTPUT "${ZORET_MAN_PAGE}" "${ZORET_MAN_PAGE}.gz"
  COMMAND zoret_make_man_page "${ZORET_DOC_DIR}/zoret.6.in" "${ZORET_MAN_PAGE}"
  COMMAND "${ZORET_GZIP}" -9nkf "${ZORET_MAN_PAGE}"
  DEPENDS zoret_make_man_page "${ZORET_DOC_DIR}/zoret.6.in"
  COMMENT "Writing the man page")
add_custom_command(
  OUTPUT "${ZORET_DOC_DIR}/changelog.gz"
  COMMAND "${ZORET_GZIP}" -9nkf "${ZORET_DOC_DIR}/changelog"
  DEPENDS "${ZORET_DOC_DIR}/changelog"
  COMMENT "Compressing the changelog")
add_custom_target(zoret_docs ALL DEPENDS "${ZORET_MAN_PAGE}.gz" "${ZORET_DOC_DIR}/changelog.gz")

configure_file(data/${ZORET_APP_ID}.metainfo.xml.in
               "${CMAKE_CURRENT_BINARY_DIR}/${ZORET_APP_ID}.metainfo.xml" @ONLY)

install(TARGETS zoret RUNTIME DESTINATION "${ZORET_INSTALL_PROGRAM_DIR}")
install(FILES "${ZORET_MAN_PAGE}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES data/${ZORET_APP_ID}.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${ZORET_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${ZORET_ICON_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${ZORET_DOC_DIR}/copyright" "${ZORET_DOC_DIR}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# The Debian package: cpack in the build folder writes zoret_VERSION_ARCH.deb. The package
# preset builds it as Debian builds its packages (see the README).
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zoret")
set(CPACK_PACKAGE_VENDOR "The Zoret developers")
set(CPACK_PACKAGE_CONTACT "${ZORET_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZORET_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game of trades, purchases and leaps for zorets")
# CPack puts the summary above it as the synopsis and indents each line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "One human plays against two or three computer players with cards that are
coloured discs in six colours and five ranks of rising value. On a turn you
exchange cards from your hand for the exposed cards of a layout: you trade two
cards of equal value for one of the next rank, buy with three or more, or leap
with commons of different colours. The top exchange wins a zoret, and the first
player to hold the agreed number of zorets wins.

The game is drawn on one 640 by 350, 16-colour screen, in a window of any size
or on the full screen, with the rules in the game (F1) and the colour of each
card written on it at a key (F2). It also runs without a window, for scripts.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "zoret")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
