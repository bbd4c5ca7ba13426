# Plays a script in the desktop program under Xvfb that ends with a screenshot and the dump of its
# frame, then checks the texts' contrast in it with contrastcheck and expects EXPECT (pass or fail);
# a failure must name the text FAULT.
# Use: cmake -DFLIPCASE=… -DCONTRASTCHECK=… -DXVFB_RUN=… -DSCRIPT=file.play -DEXPECT=pass|fail
#            [-DFAULT=words] -DWORK=dir -P ContrastTest.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1080x1920x24"
          ${FLIPCASE} --size 540x960 --data-dir ${WORK}/data --host none --seed 7 --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  OUTPUT_FILE ${WORK}/dump.txt
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "flipcase --script ${SCRIPT} under Xvfb exited with ${status}")
endif()
execute_process(COMMAND ${CONTRASTCHECK} ${WORK}/shot.png ${WORK}/dump.txt
                OUTPUT_VARIABLE measured ERROR_VARIABLE faults RESULT_VARIABLE status)
message("${measured}${faults}")
if(EXPECT STREQUAL "pass" AND NOT status EQUAL 0)
  message(FATAL_ERROR "contrastcheck found texts below 4.5 : 1 in a screenshot where every text reads")
elseif(EXPECT STREQUAL "fail")
  if(status EQUAL 0)
    message(FATAL_ERROR "contrastcheck passed a screenshot with a text too faint to read")
  endif()
  string(FIND "${faults}" "${FAULT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "contrastcheck failed, but did not name the faint text ${FAULT}")
  endif()
endif()
