# Writes the game's page: the page template with the compiled game (its script, with the
# WebAssembly inside) in place of the marker /*ZORET_GAME_SCRIPT*/.
#
#   cmake -DTEMPLATE=page.html -DSCRIPT=zoret.js -DOUTPUT=zoret.html -P write_page.cmake
foreach(required TEMPLATE SCRIPT OUTPUT)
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
file(WRITE "${OUTPUT}" "${before}${script}${after}")
