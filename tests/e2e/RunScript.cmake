# Runs one driver script in a fresh data folder, headless or (WINDOW) in a real window under
# an Xvfb of its own (XVFB_RUN is RunInXvfb.sh); fails when the game exits non-zero.
file(REMOVE_RECURSE ${DATA_DIR})
if(WINDOW)
  set(command sh ${XVFB_RUN} 1280x720x24 ${BINARY})
else()
  set(command ${BINARY} --headless)
endif()
execute_process(
  COMMAND ${command} --data-dir ${DATA_DIR} ${ARGS} --script ${SCRIPT}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (exit ${result})")
endif()
