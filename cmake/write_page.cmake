# Writes the game's page: the page template with the compiled game (its script, with the
# WebAssembly inside) in place of the marker /*ZORET_GAME_SCRIPT*/, and a comment at its top with
# the game's licence (LICENSE) and the notices of the runtime compiled into the script: musl's
# (MUSL, the COPYRIGHT file of Emscripten's copy), libc++'s and Emscripten's own.
#
#   cmake -DTEMPLATE=page.html -DSCRIPT=zoret.js -DOUTPUT=zoret.html -DLICENSE=LICENSE
#         -DMUSL=.../musl/COPYRIGHT [-DSERVED=ON] -P write_page.cmake
#
# With SERVED the page is the one of the folder for a web server: its head names the web app
# manifest and the theme colour in place of the marker <!--ZORET_SERVED_HEAD-->, and its content
# security policy lets it load the manifest, the icons and the offline worker from its own
# folder. Without it the marker goes and the policy stays that of a page that loads nothing.
foreach(required TEMPLATE SCRIPT OUTPUT LICENSE MUSL)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "write_page.cmake needs -D${required}=...")
  endif()
endforeach()
file(READ "${TEMPLATE}" page)
set(head_marker "<!--ZORET_SERVED_HEAD-->\n")
set(closed_policy "img-src data:; connect-src data:\"")
string(FIND "${page}" "${head_marker}" head_at)
string(FIND "${page}" "${closed_policy}" policy_at)
if(head_at LESS 0 OR policy_at LESS 0)
  message(FATAL_ERROR "write_page: ${TEMPLATE} lacks the served head's marker or its policy")
endif()
if(SERVED)
  string(REPLACE "${closed_policy}"
                 "img-src 'self' data:; connect-src data:; manifest-src 'self'; worker-src 'self'\""
                 page "${page}")
  string(REPLACE "${head_marker}" "<link rel=\"manifest\" href=\"zoret.webmanifest\">
<meta name=\"theme-color\" content=\"#101010\">
<link rel=\"apple-touch-icon\" href=\"icons/zoret-192.png\">
" page "${page}")
else()
  string(REPLACE "${head_marker}" "" page "${page}")
endif()
file(READ "${SCRIPT}" script)
set(marker "/*ZORET_GAME_SCRIPT*/")
string(FIND "${page}" "${marker}" at)
if(at LESS 0)
  message(FATAL_ERROR "write_page: ${TEMPLATE} has no ${marker}")
endif()
# Inside a script element the text "</script" would end it early.
string(FIND "${script}" "</script" closing)
if(NOT closing LESS 0)
  message(FATAL_ERROR "write_page: ${SCRIPT} contains </script and cannot be put inline")
endif()
string(LENGTH "${marker}" marker_length)
string(SUBSTRING "${page}" 0 ${at} before)
math(EXPR after_start "${at} + ${marker_length}")
string(SUBSTRING "${page}" ${after_start} -1 after)

# musl's licence is the part of its COPYRIGHT between the first two lines of dashes.
file(READ "${LICENSE}" licence)
file(STRINGS "${MUSL}" musl_lines ENCODING UTF-8)
set(musl "")
set(rules 0)
foreach(line IN LISTS musl_lines)
  if(line MATCHES "^---")
    math(EXPR rules "${rules} + 1")
  elseif(rules EQUAL 1)
    string(APPEND musl "${line}\n")
  endif()
endforeach()
if(musl STREQUAL "")
  message(FATAL_ERROR "write_page: ${MUSL} holds no licence between lines of dashes")
endif()
set(notices "<!--
Zoret, a card game. The game's own code:

${licence}
The page's script also holds, compiled into it, parts of the runtime of the Emscripten
compiler:

The JavaScript runtime of Emscripten: Copyright 2010-2022 The Emscripten Authors, available
under the MIT licence (the terms above) and the University of Illinois/NCSA Open Source
License.

musl, the C library:

${musl}
libc++ and libc++abi, the C++ library: part of the LLVM Project, under the Apache License v2.0
with LLVM Exceptions (SPDX-License-Identifier: Apache-2.0 WITH LLVM-exception); see
https://llvm.org/LICENSE.txt.
-->
")
string(FIND "${before}" "\n" first_line_end)
math(EXPR first_line_end "${first_line_end} + 1")
string(SUBSTRING "${before}" 0 ${first_line_end} doctype)
string(SUBSTRING "${before}" ${first_line_end} -1 before)
file(WRITE "${OUTPUT}" "${doctype}${notices}${before}${script}${after}")
