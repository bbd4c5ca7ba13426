# Runs reachcheck at 540 × 960 on one level: the shipped table with level 63 replaced by a board
# on which the hint's own line comes to a board where no winning press is a fingertip wide (the
# hint then shows one of 38 px), though another winning line stays within reach. (A board the
# table had before its levels were made again; should the presses grow, another is needed.)
# Use: cmake -DREACHCHECK=…/reachcheck -DTABLE=…/levels.txt -DWORK=… -P ReachCheckTest.cmake
cmake_minimum_required(VERSION 3.25)  # for its list policies: an empty item stays
file(REMOVE_RECURSE ${WORK})
file(READ ${TABLE} table)
set(board "L63r0,1,1,-1,1\nL63r1,1,-1,1,1\nL63r2,1,1,1,-1\nL63r3,-1,1,1,1\nL63r4,1,-1,1,-1\nL63r5,0,0,1,1\n")
string(REGEX REPLACE "L63r0[^\n]*\nL63r1[^\n]*\nL63r2[^\n]*\nL63r3[^\n]*\nL63r4[^\n]*\nL63r5[^\n]*\n" "${board}" table "${table}")
file(WRITE ${WORK}/levels.txt "${table}")

# Each case: its options, the status, and what the output says (a regular expression).
set(cases
  # GIVEN the board WHEN checked THEN it passes on another line, marked as the hint's falling short.
  "|0|\n +63 +[0-9]+!\n.*levels whose hint line goes below a fingertip: 63\n"
  # WHEN the hint's own line must be within reach THEN the level fails and is named.
  "--hint-line|1|1 levels with no winning line within reach or whose hint line goes below a fingertip: 63\n"
  # WHEN the search may play one move THEN it gives up, and the level fails.
  "--most-moves=1|1|\n +63 +capped\n.*1 levels with no winning line within reach: 63\n")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 options)
  list(GET case 1 expected)
  list(GET case 2 says)
  execute_process(COMMAND ${REACHCHECK} ${WORK}/levels.txt --screen 540x960 --from 63 --to 63 ${options}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(APPEND output "${errors}")
  if(NOT status EQUAL expected OR NOT output MATCHES "${says}")
    message(FATAL_ERROR "reachcheck ${options} exited with ${status}, not ${expected}, or did not say\n  ${says}\nbut:\n${output}")
  endif()
endforeach()
