# Installs the desktop program from its build tree into a fresh prefix and checks what lands where:
# exactly the program, the desktop entry, the metainfo, the icon at each size and as SVG, and the
# manual page, each in its standard place; the installed program runs, and its manual page lists
# every option of its --help, formats without a warning and has a NAME line that man finds.
# Use: cmake -DBUILD=build-tree -DWORK=dir -P InstallTest.cmake
file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} --prefix ${prefix} exited with ${status}")
endif()

set(expected
  bin/flipcase
  share/applications/io.flipcase.Flipcase.desktop
  share/metainfo/io.flipcase.Flipcase.metainfo.xml
  share/icons/hicolor/scalable/apps/io.flipcase.Flipcase.svg
  share/man/man6/flipcase.6)
foreach(size 16 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/io.flipcase.Flipcase.png)
endforeach()
list(SORT expected)
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed_lines "${installed}")
  string(REPLACE ";" "\n  " expected_lines "${expected}")
  message(FATAL_ERROR "cmake --install put\n  ${installed_lines}\nnot\n  ${expected_lines}")
endif()

execute_process(COMMAND ${prefix}/bin/flipcase --version RESULT_VARIABLE status OUTPUT_VARIABLE version)
if(NOT status EQUAL 0 OR NOT version MATCHES "^flipcase [0-9.]+\n$")
  message(FATAL_ERROR "the installed flipcase --version said \"${version}\" (status ${status})")
endif()

set(page ${prefix}/share/man/man6/flipcase.6)
execute_process(COMMAND ${prefix}/bin/flipcase --help OUTPUT_VARIABLE help)
string(REGEX MATCHALL "\n  (-h,)?--[a-z-]+" options "${help}")
file(READ ${page} roff)
foreach(option IN LISTS options)
  string(REGEX REPLACE "^.*--" "" name "${option}")
  # roff writes each hyphen as \-.
  string(REPLACE "-" "\\\\-" escaped "${name}")
  if(NOT roff MATCHES "\\\\fB\\\\-\\\\-${escaped}\\\\fR")
    message(FATAL_ERROR "the manual page has no entry for --${name}")
  endif()
endforeach()
execute_process(COMMAND man --warnings -E UTF-8 -l -Tutf8 ${page} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man -l ${page} (status ${status}) warned:\n${warnings}")
endif()
execute_process(COMMAND lexgrog ${page} OUTPUT_VARIABLE name RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT name MATCHES "\"flipcase - ")
  message(FATAL_ERROR "lexgrog finds no NAME line in the manual page: ${name}")
endif()
