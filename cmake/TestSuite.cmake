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
