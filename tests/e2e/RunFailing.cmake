# Runs the game on a launch that must fail: it passes when the game exits 1 (not a crash, not 0)
# and its error output matches EXPECT.
file(REMOVE_RECURSE ${DATA_DIR})
if(WINDOW)
  set(command sh ${XVFB_RUN} 1280x720x24 ${BINARY})
else()
  set(command ${BINARY} --headless)
endif()
execute_process(
  COMMAND ${command} --data-dir ${DATA_DIR} ${ARGS} --frames-limit 5
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "expected exit 1, got ${result}; it printed:\n${errors}")
endif()
if(NOT errors MATCHES "${EXPECT}")
  message(FATAL_ERROR "expected an error matching \"${EXPECT}\", it printed:\n${errors}")
endif()
