# maneholt validate on a copy of the shipped content with two configuration faults put in: the
# wolf without its death body and the jungle without its "Music Source". Both files are reported,
# each with its fault, and the run exits 1.
#   cmake -DMANEHOLT=... -DCONTENT=... -DWORK=... -P validate_catches_faults.cmake
file(REMOVE_RECURSE "${WORK}")
file(COPY "${CONTENT}/" DESTINATION "${WORK}")
file(READ "${WORK}/templates/wolf.json" wolf)
string(REGEX REPLACE ",[ \n]*\"deathBody\": \"templates/bodies/wolf.json\"" "" wolf "${wolf}")
file(WRITE "${WORK}/templates/wolf.json" "${wolf}")
file(READ "${WORK}/scenes/Jungle.json" jungle)
string(REPLACE "\"name\": \"Music Source\"" "\"name\": \"Radio\"" jungle "${jungle}")
file(WRITE "${WORK}/scenes/Jungle.json" "${jungle}")
execute_process(COMMAND "${MANEHOLT}" validate --content "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err)
message("${err}")
if(NOT code EQUAL 1)
  message(FATAL_ERROR "exit code ${code}, expected 1")
endif()
foreach(line "templates/wolf.json: Wolf: StatusC.deathBody is not set"
             "scenes/Jungle.json: GameController: the scene has no \"Music Source\" object" "2 of ")
  string(FIND "${err}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report lacks\n  ${line}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
