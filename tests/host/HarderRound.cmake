# Plays the same round (seed, dt, input) in the normal and in the difficult
# mode and requires the difficult one to be clearly harder: at least twice
# the monsters alive on the field over the first seconds, and the hero down
# at least 10 s earlier (or the normal one not down at all). Variables (-D):
#   PLAYER   the player executable
#   DIR      the runs' directory (emptied first)
#   ARGS     the arguments of each run, "|"-separated; "@MODE@" stands for
#            the game mode (1 normal, 0 difficult)
#   FRAMES   the frames the runs print "FRAME ROUND alive=N state=S ... mode=M" at
#   UNTIL    the last frame counted for the monsters alive
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
string(REPLACE "|" ";" frames "${FRAMES}")
foreach(mode 1 0)
  string(REPLACE "@MODE@" "${mode}" args "${ARGS}")
  string(REPLACE "|" ";" args "${args}")
  set(prints)
  foreach(frame IN LISTS frames)
    list(APPEND prints --exec-at "${frame}:io.write('${frame} ') dofile('${STATS}')")
  endforeach()
  execute_process(COMMAND ${PLAYER} ${args} --data-dir ${DIR}/data-${mode} ${prints}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  if(NOT status EQUAL 0 OR "${err}" MATCHES "\\[lua\\]")
    message(FATAL_ERROR "the run in mode ${mode} failed ('${status}'):\n${err}")
  endif()
  string(REGEX MATCHALL "[0-9]+ ROUND alive=[0-9]+ [^\n]* mode=[0-9-]+" lines "${out}")
  set(alive_${mode} 0)
  set(down_${mode} "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^([0-9]+) ROUND alive=([0-9]+) .* mode=([0-9-]+)" _ "${line}")
    set(frame ${CMAKE_MATCH_1})
    if(frame LESS_EQUAL UNTIL)
      math(EXPR alive_${mode} "${alive_${mode}} + ${CMAKE_MATCH_2}")
    endif()
    if(CMAKE_MATCH_3 EQUAL 7 AND down_${mode} STREQUAL "")
      set(down_${mode} ${frame})
    endif()
  endforeach()
  message("mode ${mode}: ${alive_${mode}} monsters alive summed up to frame ${UNTIL}, down at frame '${down_${mode}}'")
endforeach()

math(EXPR twice "2 * ${alive_1}")
if(alive_0 LESS twice OR alive_0 EQUAL 0)
  message(FATAL_ERROR "the difficult mode has ${alive_0} monsters alive against ${alive_1}: not twice as many")
endif()
if(down_0 STREQUAL "")
  message(FATAL_ERROR "the hero never went down in the difficult mode")
endif()
if(NOT down_1 STREQUAL "")
  math(EXPR margin "${down_1} - ${down_0}")
  if(margin LESS 600)
    message(FATAL_ERROR "the difficult mode kills the hero only ${margin} frames earlier")
  endif()
endif()
