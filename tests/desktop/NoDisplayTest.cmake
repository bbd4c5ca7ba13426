# Starts the desktop program without a display: it must say so in one line and exit with status 1.
# Use: cmake -DFLIPCASE=… -DWORK=dir -P NoDisplayTest.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          ${FLIPCASE} --data-dir ${WORK}/data --frames 1
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "flipcase without a display exited with ${status}, not 1")
endif()
if(NOT errors MATCHES "^flipcase: cannot open a window: no display[^\n]*\n$")
  message(FATAL_ERROR "flipcase without a display said:\n${errors}")
endif()
