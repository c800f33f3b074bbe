# Fails when a row of the Qt Test executable TEST is run by no CTest entry, or
# an entry runs a row TEST does not have:
#   cmake -DTEST=<executable> -DLISTED=<file> -P checkrows.cmake
# LISTED holds the entries' arguments, "<function>:<row>" one a line.
# "-datatags" lists each row as "<class> <function> <row>" and each test
# function without rows as "<class> <function>", which no entry runs alone.
cmake_minimum_required(VERSION 3.16)
if("${TEST}" STREQUAL "" OR "${LISTED}" STREQUAL "")
  message(FATAL_ERROR "TEST and LISTED must be set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/testlisting.cmake)
kx_test_listing(lines -datatags)
file(STRINGS ${LISTED} registered)

set(rows "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[^ ]+ ([A-Za-z_][A-Za-z0-9_]*) (.+)$")
    list(APPEND rows "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}")
  elseif(line MATCHES "^[^ ]+ ([A-Za-z_][A-Za-z0-9_]*)$")
    list(APPEND rows "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT rows)
  message(FATAL_ERROR "${TEST} lists no rows:\n${lines}")
endif()

set(faults "")
foreach(row IN LISTS rows)
  if(NOT row IN_LIST registered)
    string(APPEND faults "\n  ${row}: in the program, run by no CTest entry")
  endif()
endforeach()
foreach(row IN LISTS registered)
  if(NOT row IN_LIST rows)
    string(APPEND faults "\n  ${row}: a CTest entry runs it, the program has no such row")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "The CTest entries of ${TEST} and its rows differ:${faults}")
endif()
list(LENGTH rows count)
message(STATUS "${count} rows, each run by one CTest entry")
