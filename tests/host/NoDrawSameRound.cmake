# Plays one bot round headless twice, drawing every frame and with
# --no-draw, and requires the same round: the same bot report (but for the
# resident memory), the same script state and the same sounds at the end.
# The round must have had a death, a revive and special moves, or the
# comparison would prove little. Variables (-D):
#   PLAYER   the player executable
#   DIR      the runs' directory (emptied first)
#   ARGS     the arguments of both runs, "|"-separated
#   FRAMES   the frame count
#   STATE    a Lua file printing one "STATE ..." line
#   AUDIO    a Lua file printing one "AUDIO ..." line
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
string(REPLACE "|" ";" args "${ARGS}")

foreach(run drawn no_draw)
  set(how --headless)
  if(run STREQUAL "no_draw")
    set(how --no-draw)
  endif()
  execute_process(COMMAND ${PLAYER} ${how} ${args} --frames ${FRAMES} --data-dir ${DIR}/${run}-data
      --bot-report ${DIR}/${run}.csv "--exec-at" "${FRAMES}:dofile('${STATE}') dofile('${AUDIO}')"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 280)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${run} run exited with '${status}':\n${err}")
  endif()
  if("${err}" MATCHES "\\[lua\\]")
    message(FATAL_ERROR "a script error in the ${run} run:\n${err}")
  endif()
  string(REPLACE ";" "<semicolon>" out "${out}")
  string(REGEX MATCH "STATE [^\n]*" state_${run} "${out}")
  string(REGEX MATCH "AUDIO [^\n]*" audio_${run} "${out}")
  string(REGEX MATCHALL "bot: round [^\n]*" rounds_${run} "${out}")
  # The last column, rss_kb, is the process's own.
  file(READ ${DIR}/${run}.csv report)
  string(REGEX REPLACE ",[0-9]+\n" ",\n" report_${run} "${report}")
endforeach()

foreach(what state audio rounds report)
  if(NOT "${${what}_drawn}" STREQUAL "${${what}_no_draw}")
    message(FATAL_ERROR "the ${what} differs without drawing:\n${${what}_drawn}\n--- without drawing:\n${${what}_no_draw}")
  endif()
endforeach()
foreach(sign "revives [1-9]" "dugujiujian" "paishandaohai" "rulaishenzhang")
  if(NOT "${rounds_drawn} ${audio_drawn}" MATCHES "${sign}")
    message(FATAL_ERROR "the round lacks '${sign}': ${rounds_drawn}")
  endif()
endforeach()
message("the same round with and without drawing: ${rounds_drawn}")
