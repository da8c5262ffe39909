# Lists the test suites of a GoogleTest binary (EXECUTABLE) and writes the CTest tests that run
# them (OUTPUT): one for each suite, and one for each test that SETTINGS names as separate (by
# its own name or its suite's), each with the properties SETTINGS gives. Run after each build of
# the binary.
cmake_minimum_required(VERSION 3.25)
include(${SETTINGS})

execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} could not list its tests (${result}):\n${listing}${errors}")
endif()

# The suites in the order listed, and the tests of each.
set(suites "")
set(suite "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite's line is its name and a point, perhaps with a comment; its tests follow indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite ${CMAKE_MATCH_1})
    list(APPEND suites ${suite})
    set(tests_of_${suite} "")
  elseif(line MATCHES "^  ([^ ]+)" AND NOT suite STREQUAL "")
    list(APPEND tests_of_${suite} ${CMAKE_MATCH_1})
  endif()
endforeach()
if(suites STREQUAL "")
  message(FATAL_ERROR "${EXECUTABLE} listed no test:\n${listing}")
endif()

set(script "")
macro(add_run name filter)
  string(APPEND script
    "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES ${properties})\n")
endmacro()
foreach(suite IN LISTS suites)
  # A test runs on its own when it or its suite is named separate; the suite's other tests
  # run together.
  set(alone "")
  foreach(test IN LISTS tests_of_${suite})
    if(suite IN_LIST separate OR "${suite}.${test}" IN_LIST separate)
      list(APPEND alone "${suite}.${test}")
      add_run("${suite}.${test}" "${suite}.${test}")
    endif()
  endforeach()
  list(LENGTH alone alone_count)
  list(LENGTH tests_of_${suite} count)
  if(alone_count EQUAL 0)
    add_run("${suite}" "${suite}.*")
  elseif(alone_count LESS count)
    string(REPLACE ";" ":" excluded "${alone}")
    add_run("${suite}" "${suite}.*-${excluded}")
  endif()
endforeach()

# Written only when it changes, so that CTest's list of tests is not read again for nothing.
set(current "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} current)
endif()
if(NOT current STREQUAL script)
  file(WRITE ${OUTPUT} "${script}")
endif()
