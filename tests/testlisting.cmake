# kx_test_listing(<variable> <option>): the lines the Qt Test executable TEST
# prints for <option> (-functions, -datatags), as a list; the script fails
# when TEST cannot list them or lists none.
function(kx_test_listing variable option)
  execute_process(COMMAND ${TEST} ${option} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST} ${option} failed (${result}):\n${listing}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  list(FILTER lines EXCLUDE REGEX "^[ \t]*$")
  if(NOT lines)
    message(FATAL_ERROR "${TEST} ${option} lists nothing")
  endif()
  set(${variable} "${lines}" PARENT_SCOPE)
endfunction()
