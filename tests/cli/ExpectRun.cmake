# Runs PROGRAM with ARGS ('|'-separated) and fails unless it exits with EXPECT_CODE and, when
# EXPECT_OUTPUT (EXPECT_ERROR) is set, its standard output (error) matches that regular
# expression; when EXPECT_FILE is set, that file (removed first) must have been written.
# Unlike WILL_FAIL this tells a reported fault (exit 1) from a crash.
string(REPLACE "|" ";" args "${ARGS}")
if(DEFINED EXPECT_FILE)
  file(REMOVE "${EXPECT_FILE}")
endif()
execute_process(COMMAND ${PROGRAM} ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${code}" STREQUAL "${EXPECT_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT out MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "output does not match '${EXPECT_OUTPUT}':\n${out}")
endif()
if(DEFINED EXPECT_ERROR AND NOT err MATCHES "${EXPECT_ERROR}")
  message(FATAL_ERROR "standard error does not match '${EXPECT_ERROR}':\n${err}")
endif()
if(DEFINED EXPECT_FILE AND NOT EXISTS "${EXPECT_FILE}")
  message(FATAL_ERROR "${EXPECT_FILE} was not written\nstdout:\n${out}\nstderr:\n${err}")
endif()
