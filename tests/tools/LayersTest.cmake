# Runs scripts/check-layers on a small tree of its own, whose layers are a, then b and c side by
# side, then d: an include down passes, one sideways and one up are each named with the file, the
# line and the rule, and the check fails; a folder in no layer stops it with status 2.
# Use: cmake -DCHECK=…/scripts/check-layers -DPYTHON=… -DWORK=… -P LayersTest.cmake
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/docs/engine.md "# Layers\n\n```layers\na\nb c\nd\n```\n")
file(WRITE ${WORK}/src/a/A.h "#pragma once\n")
file(WRITE ${WORK}/src/a/A.cpp "#include \"a/A.h\"\n#include \"d/D.h\"\n")
file(WRITE ${WORK}/src/b/B.h "#include \"c/C.h\"\n#include <vector>\n#include \"a/A.h\"\n")
file(WRITE ${WORK}/src/c/C.h "#pragma once\n")
file(WRITE ${WORK}/src/d/D.h "// #include \"d/Later.h\" in a comment is no include\n#include \"b/B.h\"\n")

execute_process(COMMAND ${PYTHON} ${CHECK} ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output)
set(expected
  "src/a/A.cpp:2: includes \"d/D.h\", but d lies above a; a may include only itself and the layers below it (nothing)"
  "src/b/B.h:1: includes \"c/C.h\", but c lies beside b; b may include only itself and the layers below it (a)"
  "check-layers: 5 files, 2 includes that point up or sideways")
if(NOT status EQUAL 1)
  message(FATAL_ERROR "check-layers exited with ${status}, not 1:\n${output}")
endif()
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "check-layers did not say\n  ${line}\nbut:\n${output}")
  endif()
endforeach()

file(WRITE ${WORK}/src/e/E.h "#pragma once\n")
execute_process(COMMAND ${PYTHON} ${CHECK} ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 2 OR NOT output MATCHES "src/e/E.h: its folder is in no layer")
  message(FATAL_ERROR "check-layers on a folder in no layer exited with ${status}:\n${output}")
endif()
