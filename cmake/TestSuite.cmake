# add_test_suite(TARGET [TIMEOUT seconds] [ENVIRONMENT VAR=value ...])
# Registers a GoogleTest program as one CTest test that runs all its cases in one process. Starting a
# process per case costs more than most cases themselves, above all in the sanitizer build; run single
# cases with the program's own --gtest_filter.
function(add_test_suite target)
  cmake_parse_arguments(S "" "TIMEOUT" "ENVIRONMENT" ${ARGN})
  if(NOT S_TIMEOUT)
    set(S_TIMEOUT 900)
  endif()
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES TIMEOUT ${S_TIMEOUT})
  if(S_ENVIRONMENT)
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${S_ENVIRONMENT}")
  endif()
endfunction()

# add_test_cases(TARGET [TIMEOUT seconds] [ENVIRONMENT VAR=value])
# Registers each case of a GoogleTest program as a CTest test of its own, "TARGET.Suite.Case", with its own
# time limit, so that CTest runs them side by side: for programs whose cases are long (whole-program runs).
# The cases are listed when CTest starts, so the build never runs the program. The listing passes the
# properties on as a plain list, so it takes one environment variable only.
include(GoogleTest)
function(add_test_cases target)
  cmake_parse_arguments(S "" "TIMEOUT;ENVIRONMENT" "" ${ARGN})
  if(S_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_test_cases(${target}): unexpected arguments ${S_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT S_TIMEOUT)
    set(S_TIMEOUT 900)
  endif()
  set(properties TIMEOUT ${S_TIMEOUT})
  if(S_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT ${S_ENVIRONMENT})
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "${target}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300
    PROPERTIES ${properties})
endfunction()
