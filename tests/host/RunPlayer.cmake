# Runs the player once and checks what it did. Variables (-D):
#   PLAYER        the player executable
#   WRAP          a command that runs it (an environment, a display), "|"-separated
#   ARGS          its arguments, separated by "|"
#   EXPECT_EXIT   0, or "fail" for any non-zero exit
#   EXPECT        output (stdout and stderr) patterns that must all match, "|"-separated
#   REJECT        output patterns that must not match, "|"-separated
#   PNG_CHECK     the png_check executable; PNGS the screenshots it must accept, "|"-separated
#   FRESH_DIRS    directories emptied before the run, "|"-separated
string(REPLACE "|" ";" fresh "${FRESH_DIRS}")
foreach(dir IN LISTS fresh)
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
endforeach()

string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" wrap "${WRAP}")
execute_process(COMMAND ${wrap} ${PLAYER} ${args}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
set(output "${out}${err}")
message("${output}")

if(EXPECT_EXIT STREQUAL "fail")
  if(status EQUAL 0)
    message(FATAL_ERROR "the player exited 0; a failure was expected")
  endif()
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "the player exited with '${status}'; 0 was expected")
endif()

string(REPLACE "|" ";" expected "${EXPECT}")
foreach(pattern IN LISTS expected)
  if(NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "the output lacks '${pattern}'")
  endif()
endforeach()
string(REPLACE "|" ";" rejected "${REJECT}")
foreach(pattern IN LISTS rejected)
  if(output MATCHES "${pattern}")
    message(FATAL_ERROR "the output has '${pattern}'")
  endif()
endforeach()

string(REPLACE "|" ";" pngs "${PNGS}")
foreach(png IN LISTS pngs)
  execute_process(COMMAND ${PNG_CHECK} ${png} RESULT_VARIABLE png_status)
  if(NOT png_status EQUAL 0)
    message(FATAL_ERROR "screenshot ${png} is missing or blank")
  endif()
endforeach()
