# Plays SCRIPT with the program PROGRAM on a memory store and checks that it exits with STATUS and
# that its standard error holds STDERR_HAS (when given). Used as:
#   cmake -DPROGRAM=... -DSCRIPT=... -DSTATUS=1 [-DSTDERR_HAS=...] -P expect_status.cmake
execute_process(COMMAND "${PROGRAM}" --memory-store --quiet --script "${SCRIPT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${status}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED STDERR_HAS)
  string(FIND "${err}" "${STDERR_HAS}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "standard error lacks \"${STDERR_HAS}\":\n${err}")
  endif()
endif()
