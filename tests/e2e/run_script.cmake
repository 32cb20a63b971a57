# Runs one automation script through the maneholt binary with a store of its own, and checks the
# exit code and (with EXPECTED) that every line of the EXPECTED file appears in what it reported.
#   cmake -DMANEHOLT=... -DSCRIPT=... -DCONTENT=... -DWORK=... -DEXIT=0 [-DEXPECTED=file] [-DDAMAGE=a|b] -P run_script.cmake
# DAMAGE names content files (relative to CONTENT, separated by "|") to cut off in the middle in a
# copy of the content.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(DAMAGE)  # a copy of the content with these files cut off in the middle
  string(REPLACE "|" ";" DAMAGE "${DAMAGE}")
  file(COPY "${CONTENT}/" DESTINATION "${WORK}/content")
  set(CONTENT "${WORK}/content")
  foreach(damaged IN LISTS DAMAGE)
    file(READ "${CONTENT}/${damaged}" whole)
    string(LENGTH "${whole}" length)
    math(EXPR half "${length} / 2")
    string(SUBSTRING "${whole}" 0 ${half} cut)
    file(WRITE "${CONTENT}/${damaged}" "${cut}")
  endforeach()
endif()
set(content_args)
if(CONTENT)
  set(content_args --content "${CONTENT}")
endif()
execute_process(
  COMMAND "${MANEHOLT}" --headless --quiet ${content_args} --prefs "${WORK}/prefs.db" --script "${SCRIPT}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${code}" STREQUAL "${EXIT}")
  message(FATAL_ERROR "${SCRIPT}: exit code ${code}, expected ${EXIT}")
endif()
if(EXPECTED)
  file(STRINGS "${EXPECTED}" lines)
  foreach(line IN LISTS lines)
    string(FIND "${err}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${SCRIPT}: the report lacks the line\n  ${line}")
    endif()
  endforeach()
endif()
file(REMOVE_RECURSE "${WORK}")
