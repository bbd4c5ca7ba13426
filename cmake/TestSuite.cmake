# flipcase_test_suite: the GoogleTest executable of one folder of tests/.
#
#   flipcase_test_suite(NAME target SOURCES file… LIBRARIES library…
#                       [DEFINITIONS definition…] [LABELS label…])
#
# builds NAME from SOURCES with GoogleTest's main, our warnings and tests/ on its include path (the
# shared fixtures and recorders live there), links LIBRARIES, and gives ctest one test for each of
# its tests, with the LABELS given. A test's ctest name is the folder (tests/engine/core gives
# "engine.core"), the file it is written in without ".cpp", then its GoogleTest suite and name; the
# file is left out where the suite has the file's name, so SwipeTest.cpp's tests are
# "board.SwipeTest.<test>" and the BoardTest fixture's tests in FlowTest.cpp are
# "board.FlowTest.BoardTest.<test>". So `ctest -R SwipeTest` runs the tests of SwipeTest.cpp.
#
# The tests are listed from the built executable after each build (cmake/DiscoverTests.cmake), as
# GoogleTest's own gtest_discover_tests does, but from its JSON listing, which names each test's
# file.
function(flipcase_test_suite)
  cmake_parse_arguments(PARSE_ARGV 0 suite "" "NAME" "SOURCES;LIBRARIES;DEFINITIONS;LABELS")
  if(NOT suite_NAME OR NOT suite_SOURCES)
    message(FATAL_ERROR "flipcase_test_suite needs a NAME and SOURCES (in ${CMAKE_CURRENT_LIST_FILE})")
  endif()

  add_executable(${suite_NAME} ${suite_SOURCES})
  target_include_directories(${suite_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${suite_NAME} PRIVATE ${suite_DEFINITIONS})
  target_link_libraries(${suite_NAME} PRIVATE ${suite_LIBRARIES} GTest::gtest_main flipcase_warnings)

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "." prefix "${folder}")
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${suite_NAME}_tests.cmake)
  add_custom_command(
    TARGET ${suite_NAME} POST_BUILD
    BYPRODUCTS ${tests_file}
    COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${suite_NAME}> -DPREFIX=${prefix}
            "-DLABELS=${suite_LABELS}" -DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR} -DOUTPUT=${tests_file}
            -P ${PROJECT_SOURCE_DIR}/cmake/DiscoverTests.cmake
    VERBATIM)

  # ctest reads the list when it starts; before the first build there is none, and one test says so.
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${suite_NAME}_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS \"${tests_file}\")\n"
    "  include(\"${tests_file}\")\n"
    "else()\n"
    "  add_test(${prefix}.${suite_NAME}_NOT_BUILT ${suite_NAME}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
