# Writes the application's icon with tools/appicon and checks it: a PNG file at each of the usual
# sizes in an icon theme's layout, and an SVG file that another program (rsvg-convert) draws as
# our PNG files show the icon.
# Use: cmake -DAPPICON=… -DIMAGECHECK=… -DRSVG_CONVERT=… -DWORK=dir -P IconTest.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${APPICON} ${WORK}/hicolor io.flipcase.Flipcase RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appicon exited with ${status}")
endif()
foreach(size 16 32 48 64 128 256 512)
  execute_process(COMMAND ${IMAGECHECK} ${WORK}/hicolor/${size}x${size}/apps/io.flipcase.Flipcase.png ${size} ${size}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${size} x ${size} icon is not a ${size} x ${size} picture")
  endif()
endforeach()
# How far the SVG drawn at a size may differ from our PNG of that size, a channel on average
# (0 … 255): the two programs smooth edges differently, more visibly at small sizes.
foreach(size_within "256;1" "48;1.5")
  list(GET size_within 0 size)
  list(GET size_within 1 within)
  execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${WORK}/svg-${size}.png
                          ${WORK}/hicolor/scalable/apps/io.flipcase.Flipcase.svg RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "rsvg-convert cannot draw the SVG icon (status ${status})")
  endif()
  execute_process(COMMAND ${IMAGECHECK} ${WORK}/svg-${size}.png ${size} ${size}
                          --like ${WORK}/hicolor/${size}x${size}/apps/io.flipcase.Flipcase.png --within ${within}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the SVG icon drawn at ${size} x ${size} is not the PNG icon of that size")
  endif()
endforeach()
