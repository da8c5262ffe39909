# Lists the test suites of a GoogleTest binary (EXECUTABLE) and writes the CTest tests that run
# them (OUTPUT): one for each suite, or one for each test of the suites SETTINGS names as
# separate, each with the properties SETTINGS gives. Run after each build of the binary.
cmake_minimum_required(VERSION 3.25)
include(${SETTINGS})

execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} could not list its tests (${result}):\n${listing}${errors}")
endif()

set(script "")
set(suite "")
set(suites 0)
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite's line is its name and a point, perhaps with a comment; its tests follow indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite ${CMAKE_MATCH_1})
    if(NOT suite IN_LIST separate)
      string(APPEND script
        "add_test([==[${suite}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${suite}]==] PROPERTIES ${properties})\n")
      math(EXPR suites "${suites} + 1")
    endif()
  elseif(line MATCHES "^  ([^ ]+)" AND suite IN_LIST separate)
    set(name "${suite}.${CMAKE_MATCH_1}")
    string(APPEND script
      "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${name}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES ${properties})\n")
    math(EXPR suites "${suites} + 1")
  endif()
endforeach()
if(suites EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} listed no test:\n${listing}")
endif()

# Written only when it changes, so that CTest's list of tests is not read again for nothing.
set(current "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} current)
endif()
if(NOT current STREQUAL script)
  file(WRITE ${OUTPUT} "${script}")
endif()
