# Runs the flipcase program itself with a bad option, bad values, an endless script line and --help:
# the bad ones must exit with status 2 and one line "flipcase: <reason>; see --help" on standard
# error (nothing on standard output), the script line one "error: line 1: …", and every line of
# the help that names an option must hold that one option.
# Use: cmake -DFLIPCASE=… -P CommandLineTest.cmake
foreach(arguments "--no-such-option" "--host;web" "--size;10x10" "--size;99999x99999" "--size;2147483647x2147483647"
                  "--seed;0x10")
  execute_process(COMMAND ${FLIPCASE} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "flipcase ${arguments} exited with ${status}, not 2")
  endif()
  if(NOT errors MATCHES "^flipcase: [^\n]+; see --help\n$" OR NOT output STREQUAL "")
    message(FATAL_ERROR "flipcase ${arguments} said:\n${output}${errors}")
  endif()
endforeach()

# A script that is one endless line is refused at its first line, not read whole.
execute_process(COMMAND ${FLIPCASE} --headless --script /dev/zero RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
if(NOT status EQUAL 2 OR NOT errors STREQUAL "error: line 1: the line is longer than 65536 bytes\n" OR NOT output STREQUAL "")
  message(FATAL_ERROR "flipcase --headless --script /dev/zero exited with ${status} and said:\n${output}${errors}")
endif()

execute_process(COMMAND ${FLIPCASE} --help RESULT_VARIABLE status OUTPUT_VARIABLE help)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "flipcase --help exited with ${status}")
endif()
string(REPLACE "\n" ";" lines "${help}")
foreach(line IN LISTS lines)
  if(line MATCHES "^  -")
    string(REGEX MATCHALL "--[a-z]" names "${line}")
    list(LENGTH names count)
    if(NOT line MATCHES "^  (-h,)?--[a-z-]+( [^ ]+)?   *[^ ].*[^ ]$" OR count GREATER 1)
      message(FATAL_ERROR "this line of flipcase --help does not hold one option and its meaning:\n${line}")
    endif()
  endif()
endforeach()
foreach(option --help --version --headless --script --host --analytics --data-dir --size --screenshot --frames --reduced-motion --seed)
  if(NOT help MATCHES "\n  (-h,)?${option} ")
    message(FATAL_ERROR "flipcase --help has no line for ${option}:\n${help}")
  endif()
endforeach()
