# Registers the tests of a GoogleTest binary with CTest one test suite at a time: each suite is
# one CTest test that runs the binary over that suite alone, so that a binary that starts the
# windowed toolkit (and perhaps an X server and a window manager of its own) starts it once for
# the suite rather than once for each of its tests. The suites are listed after each build of
# the binary (it runs without a display to list them), as GoogleTest's own discovery does.
#
# tessarin_add_suite_tests(TARGET WORKING_DIRECTORY dir TIMEOUT seconds
#                          [RESOURCE_LOCK name] [FIXTURE name] [ENVIRONMENT VAR=value ...]
#                          [SEPARATE suite ...])
# The tests named in SEPARATE, by their own names (Suite.Test) or their suites', run each in a
# process of its own, as CTest tests of their own: tests long enough that starting the toolkit
# again costs little, which then spread over the cores, or tests that must not share a process.
set(tessarin_list_suites_script ${CMAKE_CURRENT_LIST_DIR}/ListSuites.cmake)

function(tessarin_add_suite_tests target)
  cmake_parse_arguments(ARG "" "WORKING_DIRECTORY;TIMEOUT;RESOURCE_LOCK;FIXTURE"
                        "ENVIRONMENT;SEPARATE" ${ARGN})
  # The properties every test of the binary gets, as bracket arguments, written once the
  # configuration is done; the listing after each build adds the tests themselves.
  set(properties "WORKING_DIRECTORY [==[${ARG_WORKING_DIRECTORY}]==] TIMEOUT ${ARG_TIMEOUT}")
  if(ARG_RESOURCE_LOCK)
    # Tests that run one at a time start before the others, so that their row runs beside the
    # rest instead of after it (CTest starts the costliest first; a new build knows no costs).
    string(APPEND properties " RESOURCE_LOCK [==[${ARG_RESOURCE_LOCK}]==] COST 1000")
  endif()
  if(ARG_FIXTURE)
    string(APPEND properties " FIXTURES_REQUIRED [==[${ARG_FIXTURE}]==]")
  endif()
  if(ARG_ENVIRONMENT)
    string(APPEND properties " ENVIRONMENT [==[${ARG_ENVIRONMENT}]==]")
  endif()

  set(prefix ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(settings_file ${prefix}_suite_settings.cmake)
  set(tests_file ${prefix}_suites.cmake)
  set(include_file ${prefix}_suites_include.cmake)
  # Written only when it changes; a change links the binary again, which lists its suites anew.
  file(WRITE ${settings_file}.new
       "set(properties [===[${properties}]===])\nset(separate [===[${ARG_SEPARATE}]===])\n")
  configure_file(${settings_file}.new ${settings_file} COPYONLY)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${settings_file})
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS ${tests_file}
    COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${target}> -DSETTINGS=${settings_file}
            -DOUTPUT=${tests_file} -P ${tessarin_list_suites_script}
    VERBATIM)
  file(WRITE ${include_file}
       "if(EXISTS [==[${tests_file}]==])\n"
       "  include([==[${tests_file}]==])\n"
       "else()\n"
       "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
