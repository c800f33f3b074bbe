# Runs a Qt Test executable with its test functions in reverse order, so that
# a function leaning on what an earlier one left behind fails:
#   cmake -DTEST=<executable> -P reverseorder.cmake
# "-functions" lists them one a line as "name()"; the names are handed back
# as arguments, which Qt Test runs in the order given.
cmake_minimum_required(VERSION 3.16)
if("${TEST}" STREQUAL "")
  message(FATAL_ERROR "TEST not set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/testlisting.cmake)
kx_test_listing(lines -functions)
set(reversed "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
    list(INSERT reversed 0 "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT reversed)
  message(FATAL_ERROR "${TEST} lists no test functions:\n${lines}")
endif()
execute_process(COMMAND ${TEST} ${reversed} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST} in reverse order failed (${result})")
endif()
