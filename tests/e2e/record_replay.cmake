# Records a scripted run, plays the recording back twice and checks that both replays print the
# same final state with the recorded digest; then checks that a doctored recording is caught.
#   cmake -DMANEHOLT=... -DSCRIPT=... -DCONTENT=... -DWORK=... -P record_replay.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(recording "${WORK}/run.replay")
execute_process(
  COMMAND "${MANEHOLT}" --headless --quiet --content "${CONTENT}" --prefs "${WORK}/prefs.db" --script "${SCRIPT}"
          --record "${recording}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "recording failed (${code}):\n${out}${err}")
endif()
if(NOT out MATCHES "digest ([0-9a-f]+)")
  message(FATAL_ERROR "the recording run printed no digest:\n${out}")
endif()
set(recorded "${CMAKE_MATCH_1}")

foreach(round 1 2)
  execute_process(COMMAND "${MANEHOLT}" --replay "${recording}" --quiet
                  RESULT_VARIABLE code OUTPUT_VARIABLE replayed${round} ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "replay ${round} failed (${code}):\n${replayed${round}}${err}")
  endif()
endforeach()
message("${replayed1}")
if(NOT replayed1 STREQUAL replayed2)
  message(FATAL_ERROR "two replays of one recording ended differently:\n${replayed1}\n---\n${replayed2}")
endif()
if(NOT replayed1 MATCHES "digest ${recorded}\n")
  message(FATAL_ERROR "the replay's digest differs from the recorded ${recorded}")
endif()

# A recording whose first held axis was changed (to below the lion's dead zone) must not pass as
# the same run.
file(READ "${recording}" text)
string(FIND "${text}" "\"value\":1.0}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the recording holds no held axis to doctor")
endif()
string(SUBSTRING "${text}" 0 ${at} head)
math(EXPR rest "${at} + 12")
string(SUBSTRING "${text}" ${rest} -1 tail)
file(WRITE "${WORK}/doctored.replay" "${head}\"value\":0.1}${tail}")
execute_process(COMMAND "${MANEHOLT}" --replay "${WORK}/doctored.replay" --quiet
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "ended differently from the recorded run")
  message(FATAL_ERROR "a doctored recording was not caught (${code}):\n${err}")
endif()

# The same recording with its end line cut off plays, but is no match: there is nothing to compare.
string(REGEX REPLACE "\n{\"end\":[^\n]*\n$" "\n" cut "${text}")
if(cut STREQUAL text)
  message(FATAL_ERROR "the recording has no end line to cut off")
endif()
file(WRITE "${WORK}/cut.replay" "${cut}")
execute_process(COMMAND "${MANEHOLT}" --replay "${WORK}/cut.replay" --quiet
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "cut.replay: the recording was cut short")
  message(FATAL_ERROR "a replay cut short gave ${code}, not 1:\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
