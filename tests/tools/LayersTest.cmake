# Runs scripts/check-layers on a small tree of its own, whose layers are a, then b and c side by
# side, then d, then e/low under e/high: every include form that points up or sideways (quoted
# from src/, angle from src/, relative to the file) is named with the file, the line and the rule,
# and the check fails; one that points down, one of the file's own folder and a library's header
# pass; a folder in no layer and a file directly in src/ stop it with status 2.
# Use: cmake -DCHECK=…/scripts/check-layers -DPYTHON=… -DWORK=… -P LayersTest.cmake
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/docs/engine.md "# Layers\n\n```layers\na\nb c\nd\ne/low\ne/high\n```\n")

# GIVEN the tree: pairs of a file under src/ and its text, each include a case.
set(tree
  # an include in a block comment is none
  a/A.h "#pragma once\n/* once it did:\n#include \"d/D.h\"\n*/\n"
  # of its own folder: passes; quoted from src/, up: fails
  a/A.cpp "#include \"a/A.h\"\n#include \"d/D.h\"\n"
  # angle of a folder of src/, up: fails
  a/Angle.h "#include <d/D.h>\n"
  # quoted from src/, sideways: fails; a library's header: passes; quoted from src/, down: passes
  b/B.h "#include \"c/C.h\"\n#include <vector>\n#include \"a/A.h\"\n"
  # spaced after the hash, sideways: fails
  c/C.h "#pragma once\n#  include \"b/B.h\"\n"
  # relative to the file, naming a folder, up: fails; relative, down: passes
  c/C.cpp "#include \"../d/D.h\"\n#include \"../a/A.h\"\n"
  # in a line comment: none; quoted from src/, down: passes
  d/D.h "// #include \"e/high/H.h\" in a comment is no include\n#include \"b/B.h\"\n"
  # libraries' headers with folders, angle and quoted: pass
  d/D.cpp "#include <glm/glm.hpp>\n#include <gtest/gtest.h>\n#include \"lib/Lib.h\"\n"
  # relative to the file, into a folder the path does not name from src/, up: fails
  e/low/L.h "#include \"../high/H.h\"\n"
  # without folder, beside the file: passes; relative, down: passes; in no folder of src/: passes
  e/high/H.cpp "#include \"H.h\"\n#include \"../low/L.h\"\n#include \"Unwritten.h\"\n"
  e/high/H.h "#pragma once\n")
set(files 0)
while(tree)
  list(POP_FRONT tree path text)
  file(WRITE ${WORK}/src/${path} "${text}")
  math(EXPR files "${files} + 1")
endwhile()

# THEN exactly these includes are named, and the check fails.
set(see "see the order of the layers in docs/engine.md, \"Layers\"")
set(expected
  "src/a/A.cpp:2: includes \"d/D.h\", but d lies above a\; a may include only itself and the layers below it (nothing): ${see}"
  "src/a/Angle.h:1: includes <d/D.h>, but d lies above a\; a may include only itself and the layers below it (nothing)"
  "src/b/B.h:1: includes \"c/C.h\", but c lies beside b\; b may include only itself and the layers below it (a)"
  "src/c/C.h:2: includes \"b/B.h\", but b lies beside c\; c may include only itself and the layers below it (a)"
  "src/c/C.cpp:1: includes \"../d/D.h\", but d lies above c\; c may include only itself and the layers below it (a)"
  "src/e/low/L.h:1: includes \"../high/H.h\", but e/high lies above e/low\; e/low may include only itself and the layers below it (a, b, c, d)")
list(LENGTH expected broken)
list(APPEND expected "check-layers: ${files} files, ${broken} includes that point up or sideways")
execute_process(COMMAND ${PYTHON} ${CHECK} ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "check-layers exited with ${status}, not 1:\n${output}")
endif()
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "check-layers did not say\n  ${line}\nbut:\n${output}")
  endif()
endforeach()

# GIVEN a file whose folder is in no layer, or one directly in src/, THEN the check stops with 2.
foreach(case "f/F.h|its folder is in no layer" "Top.cpp|it lies in no folder, so in no layer")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 path)
  list(GET case 1 says)
  file(WRITE ${WORK}/src/${path} "#pragma once\n")
  execute_process(COMMAND ${PYTHON} ${CHECK} ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output)
  if(NOT status EQUAL 2 OR NOT output MATCHES "src/${path}: ${says}")
    message(FATAL_ERROR "check-layers on src/${path} exited with ${status}:\n${output}")
  endif()
  file(REMOVE ${WORK}/src/${path})
endforeach()
