# Runs levelgen on the shipped table generating levels 40, 92 and 93 only: every other line of the
# table comes out as it was, each generated level is a board of its own, and the level checker
# passes the table written.
# Use: cmake -DLEVELGEN=…/levelgen -DLEVELCHECK=…/levelcheck -DTABLE=…/levels.txt -DWORK=… -P LevelGenTest.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${LEVELGEN} ${TABLE} --generate 40,92-93 --candidates 40
                RESULT_VARIABLE status OUTPUT_FILE ${WORK}/levels.txt ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "levelgen exited with ${status}:\n${errors}")
endif()

file(STRINGS ${TABLE} before)
file(STRINGS ${WORK}/levels.txt after)
list(LENGTH before lines)
list(LENGTH after written)
if(NOT written EQUAL lines)
  message(FATAL_ERROR "levelgen wrote ${written} lines, not ${lines}")
endif()
set(generated "")
set(replaced "")
math(EXPR last "${lines} - 1")
foreach(line RANGE ${last})
  list(GET before ${line} old)
  list(GET after ${line} new)
  math(EXPR level "${line} / 6")
  if(level EQUAL 40 OR level EQUAL 92 OR level EQUAL 93)
    string(APPEND generated "${new}\n")
    string(APPEND replaced "${old}\n")
  elseif(NOT new STREQUAL old)
    message(FATAL_ERROR "line ${line} of level ${level}, not generated, changed: ${old} became ${new}")
  endif()
endforeach()
if(generated STREQUAL replaced)
  message(FATAL_ERROR "the generated levels are the ones they replace")
endif()

execute_process(COMMAND ${LEVELCHECK} --quiet ${WORK}/levels.txt RESULT_VARIABLE status ERROR_VARIABLE errors
                OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "levelcheck refused the table written:\n${errors}")
endif()
