# Plays a play script in the desktop program under Xvfb (its "# progress: KEY VALUE" lines stored in
# a fresh data folder first, by the headless driver; "# host: NAME" chooses the host, default none,
# and "# host: default" leaves it to the program; "# options: …" adds options to the program's)
# and fails unless the script passes.
# Use: cmake -DFLIPCASE=… -DXVFB_RUN=… -DSCRIPT=file.play -DWORK=dir -P RealClockTest.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(STRINGS ${SCRIPT} progress REGEX "^# progress: ")
set(setup "store file ${WORK}/data/progress.db\n")
foreach(line IN LISTS progress)
  string(REGEX REPLACE "^# progress: *" "set " line "${line}")
  string(APPEND setup "${line}\n")
endforeach()
file(WRITE ${WORK}/setup.script "${setup}")
execute_process(COMMAND ${FLIPCASE} --headless --script ${WORK}/setup.script RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "storing the progress of ${SCRIPT} failed with ${status}")
endif()
set(hostOption --host none)
file(STRINGS ${SCRIPT} hostLine REGEX "^# host: ")
if(hostLine)
  string(REGEX REPLACE "^# host: *" "" host "${hostLine}")
  # "default" leaves the host to the program.
  if(host STREQUAL "default")
    set(hostOption)
  else()
    set(hostOption --host ${host})
  endif()
endif()
set(moreOptions)
file(STRINGS ${SCRIPT} optionsLine REGEX "^# options: ")
if(optionsLine)
  string(REGEX REPLACE "^# options: *" "" moreOptions "${optionsLine}")
  separate_arguments(moreOptions UNIX_COMMAND "${moreOptions}")
endif()
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1080x1920x24"
          ${FLIPCASE} --size 540x960 --data-dir ${WORK}/data ${hostOption} ${moreOptions} --seed 7 --script ${SCRIPT}
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed in the window (status ${status}):\n${errors}")
endif()
# The terminal hears only what went wrong: every line on standard error is a warning or an error.
string(REGEX REPLACE "\n$" "" lines "${errors}")
if(NOT lines STREQUAL "")
  # A list of the lines: a semicolon inside one would split it.
  string(REPLACE ";" "," lines "${lines}")
  string(REPLACE "\n" ";" lines "${lines}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^(warning|error): ")
      message(FATAL_ERROR "${SCRIPT} printed a line that is neither a warning nor an error:\n${line}")
    endif()
  endforeach()
endif()
