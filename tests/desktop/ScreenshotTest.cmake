# Starts the desktop program under Xvfb to render frames and write a screenshot, then checks the PNG:
# the window's size, and more than one colour.
# Use: cmake -DFLIPCASE=… -DIMAGECHECK=… -DXVFB_RUN=… -DWORK=dir -P ScreenshotTest.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1080x1920x24"
          ${FLIPCASE} --size 600x1000 --data-dir ${WORK}/data --frames 30 --screenshot ${WORK}/shot.png
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "flipcase --screenshot under Xvfb exited with ${status}")
endif()
execute_process(COMMAND ${IMAGECHECK} ${WORK}/shot.png 600 1000 RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the screenshot is not a 600 x 1000 picture of the game")
endif()
