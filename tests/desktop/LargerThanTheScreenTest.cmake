# Starts the desktop program under a 1080 × 1920 Xvfb asking for a window one pixel taller than the
# screen: it must open none, say why in one line and exit with status 1. The program ends within
# a moment of the server's start, which can race xvfb-run's own cleaning up of its folder (it then
# says so and exits with 5): that run says nothing of the program, and is tried again.
# Use: cmake -DFLIPCASE=… -DXVFB_RUN=… -DWORK=dir -P LargerThanTheScreenTest.cmake
file(REMOVE_RECURSE ${WORK})
foreach(attempt 1 2 3)
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1080x1920x24" ${FLIPCASE} --size 1080x1921 --data-dir ${WORK}/data --frames 1
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT (status EQUAL 5 AND errors MATCHES "xvfb-run: error: problem while cleaning up temporary directory"))
    break()
  endif()
endforeach()
if(NOT status EQUAL 1)
  message(FATAL_ERROR "flipcase --size 1080x1921 on a 1080x1920 screen exited with ${status}, not 1:\n${errors}")
endif()
if(NOT errors STREQUAL "flipcase: cannot open a window: the window's size 1080x1921 is larger than the screen's 1080x1920\n"
   OR NOT output STREQUAL "")
  message(FATAL_ERROR "flipcase --size 1080x1921 on a 1080x1920 screen said:\n${output}${errors}")
endif()
