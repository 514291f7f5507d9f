# Runs NativeInitCheck in a real JVM against libgame.so and checks what the
# library logged: JNI_OnLoad once, one first start running the main and data
# scripts once, then the context-loss path.
execute_process(
  COMMAND ${JAVA} -Djava.library.path=${LIBDIR} -cp ${CLASSES} org.oldwoman.game.NativeInitCheck
  WORKING_DIRECTORY ${PACKAGE}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
set(all "${out}\n${err}")
message("${all}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the JVM exited with ${rc}")
endif()

function(expect_count text count)
  string(REGEX MATCHALL "${text}" found "${all}")
  list(LENGTH found n)
  if(NOT n EQUAL ${count})
    message(FATAL_ERROR "expected ${count} x '${text}', found ${n}")
  endif()
endfunction()

expect_count("library loaded" 1)
expect_count("first start, frame 854x480" 1)
expect_count("jni fixture: main script ran" 1)
expect_count("jni fixture: RenWu.lua ran" 1)
expect_count("GL context recreated" 1)
expect_count("java: first native init returned" 1)
expect_count("java: second native init returned" 1)
