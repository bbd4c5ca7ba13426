# Writes OUTPUT, the ctest file of one GoogleTest executable: an add_test for each of its tests,
# named as cmake/TestSuite.cmake says, run with that test alone and counted as skipped when
# GoogleTest says it skipped; a test GoogleTest passes over (DISABLED_) is a disabled one. Run
# after each build of the executable:
#   cmake -DEXECUTABLE=file -DPREFIX=folder -DLABELS=labels -DWORKING_DIRECTORY=dir -DOUTPUT=file
#         -P DiscoverTests.cmake
set(listing "${OUTPUT}.json")
execute_process(
  COMMAND "${EXECUTABLE}" --gtest_list_tests "--gtest_output=json:${listing}"
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  TIMEOUT 60
  OUTPUT_QUIET
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS "${listing}")
  message(FATAL_ERROR "${EXECUTABLE} did not list its tests (${result}); run it with --gtest_list_tests to see why")
endif()
file(READ "${listing}" json)
file(REMOVE "${listing}")

set(labels "")
if(LABELS)
  set(labels " LABELS [==[${LABELS}]==]")
endif()
set(script "")
string(JSON suites LENGTH "${json}" testsuites)
math(EXPR lastSuite "${suites} - 1")
foreach(s RANGE ${lastSuite})
  string(JSON suite GET "${json}" testsuites ${s} name)
  # The suite's own name: without the instances' name of a value-parameterised suite
  # ("Instances/Suite") or the type's number of a typed one ("Suite/0").
  string(REGEX REPLACE "/[0-9]+$" "" ownName "${suite}")
  string(REGEX REPLACE ".*/" "" ownName "${ownName}")
  string(JSON tests LENGTH "${json}" testsuites ${s} testsuite)
  math(EXPR lastTest "${tests} - 1")
  foreach(t RANGE ${lastTest})
    string(JSON test GET "${json}" testsuites ${s} testsuite ${t} name)
    string(JSON file GET "${json}" testsuites ${s} testsuite ${t} file)
    get_filename_component(fileName "${file}" NAME_WE)
    if(fileName STREQUAL ownName)
      set(name "${PREFIX}.${suite}.${test}")
    else()
      set(name "${PREFIX}.${fileName}.${suite}.${test}")
    endif()
    string(APPEND script
      "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.${test}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
      " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]${labels})\n")
    if(suite MATCHES "(^|/)DISABLED_" OR test MATCHES "^DISABLED_")
      string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES DISABLED TRUE)\n")
    endif()
  endforeach()
endforeach()
file(WRITE "${OUTPUT}" "${script}")
