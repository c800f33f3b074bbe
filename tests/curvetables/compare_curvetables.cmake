# cmake -DPYTHON=... -DGENERATOR=... -DCOMMITTED=... -DOUT=... -P compare_curvetables.cmake
# Writes the curve tables afresh into OUT and fails unless they equal COMMITTED.
if(NOT PYTHON)
  message(FATAL_ERROR "python3 not found when configuring: install it (scripts/common.sh does) "
                      "and configure again")
endif()
file(REMOVE "${OUT}")
execute_process(COMMAND "${PYTHON}" "${GENERATOR}" --out "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed (${result})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}" "${COMMITTED}"
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  execute_process(COMMAND diff -u "${COMMITTED}" "${OUT}")
  message(FATAL_ERROR "${COMMITTED} is not what ${GENERATOR} writes: "
                      "run the generator and commit its output")
endif()
