# Writes the game's page: the page template with the compiled game (its script, with the
# WebAssembly inside) in place of the marker /*ZORET_GAME_SCRIPT*/, and a comment at its top with
# the game's licence (LICENSE) and the notices of the runtime compiled into the script: musl's
# (MUSL, the COPYRIGHT file of Emscripten's copy), libc++'s and Emscripten's own.
#
#   cmake -DTEMPLATE=page.html -DSCRIPT=zoret.js -DOUTPUT=zoret.html -DLICENSE=LICENSE
#         -DMUSL=.../musl/COPYRIGHT -P write_page.cmake
foreach(required TEMPLATE SCRIPT OUTPUT LICENSE MUSL)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "write_page.cmake needs -D${required}=...")
  endif()
endforeach()
file(READ "${TEMPLATE}" page)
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
