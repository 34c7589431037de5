# Runs one driver script headless in a fresh data folder; fails when the game exits non-zero.
file(REMOVE_RECURSE ${DATA_DIR})
execute_process(
  COMMAND ${BINARY} --headless --data-dir ${DATA_DIR} ${ARGS} --script ${SCRIPT}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (exit ${result})")
endif()
