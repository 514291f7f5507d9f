# Records a headless session, replays the recording on a fresh settings
# store and requires the same frames byte for byte and the same script
# state at the end. Variables (-D):
#   PLAYER     the player executable
#   DIR        the run's directory (emptied first)
#   ARGS       the recorded session's arguments, "|"-separated ("@DIR@" is DIR)
#   FRAMES     its frame count; screenshots are taken at FRAMES/2 and FRAMES
#   EXEC       an --exec-at value given to both runs (chunks are no input,
#              so a recording does not hold them)
#   STATE      a Lua file printing one "STATE ..." line
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
string(REPLACE "@DIR@" "${DIR}" args "${ARGS}")
string(REPLACE "|" ";" args "${args}")
list(REMOVE_ITEM args "")
math(EXPR half "${FRAMES} / 2")

# Column meaning: the run, how its input comes.
foreach(run record replay)
  if(run STREQUAL "record")
    set(how ${args} --frames ${FRAMES} --record ${DIR}/session.txt)
  else()
    set(how --headless --replay ${DIR}/session.txt)
  endif()
  execute_process(COMMAND ${PLAYER} ${how} --data-dir ${DIR}/${run}-data
      --screenshot ${half}:${DIR}/${run}-half.png --screenshot ${FRAMES}:${DIR}/${run}-end.png
      "--exec-at" "${EXEC}" "--exec-at" "${FRAMES}:dofile('${STATE}')"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  message("${run}: ${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${run} run exited with '${status}'")
  endif()
  if(NOT out MATCHES "STATE [^\n]*")
    message(FATAL_ERROR "the ${run} run printed no state")
  endif()
  set(state_${run} "${CMAKE_MATCH_0}")
  if("${err}" MATCHES "\\[lua\\]")
    message(FATAL_ERROR "a script error in the ${run} run")
  endif()
endforeach()

file(READ ${DIR}/session.txt recording)
foreach(line "\nseed " "\nframe 854x480\n" "\nframes ${FRAMES}\n" "touch-down 427 205")
  if(NOT recording MATCHES "${line}")
    message(FATAL_ERROR "the recording lacks '${line}'")
  endif()
endforeach()
if(NOT state_record STREQUAL state_replay)
  message(FATAL_ERROR "the replay's state differs:\n${state_record}\n${state_replay}")
endif()
foreach(shot half end)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DIR}/record-${shot}.png ${DIR}/replay-${shot}.png
    RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "the replay's ${shot} frame differs from the recorded one")
  endif()
endforeach()
message("replay identical: ${state_replay}")
