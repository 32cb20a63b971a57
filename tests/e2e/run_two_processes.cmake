# Runs two automation scripts through the maneholt binary one after the other, as two processes on
# one store file: what the first leaves on disk is what the second finds.
#   cmake -DMANEHOLT=... -DFIRST=... -DSECOND=... -DWORK=... -P run_two_processes.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(script "${FIRST}" "${SECOND}")
  execute_process(
    COMMAND "${MANEHOLT}" --headless --quiet --prefs "${WORK}/prefs.db" --script "${script}"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT "${code}" STREQUAL "0")
    message(FATAL_ERROR "${script}: exit code ${code}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
