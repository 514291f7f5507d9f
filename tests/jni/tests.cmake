# A real JVM loads libgame.so: JNI_OnLoad, native init, and a second native
# init taking the context-loss path. Needs the JDK (default-jdk-headless).
find_package(Java REQUIRED COMPONENTS Development Runtime)
set(JNI_TEST_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/jni/java/org/oldwoman/game/GameRenderer.java
  ${CMAKE_CURRENT_SOURCE_DIR}/jni/java/org/oldwoman/game/NativeInitCheck.java)
set(JNI_TEST_CLASSES ${CMAKE_BINARY_DIR}/jni_test_classes)
add_custom_command(
  OUTPUT ${JNI_TEST_CLASSES}/org/oldwoman/game/NativeInitCheck.class
  COMMAND ${CMAKE_COMMAND} -E make_directory ${JNI_TEST_CLASSES}
  COMMAND ${Java_JAVAC_EXECUTABLE} -d ${JNI_TEST_CLASSES} ${JNI_TEST_SOURCES}
  DEPENDS ${JNI_TEST_SOURCES}
  COMMENT "javac the JNI test classes"
  VERBATIM)
add_custom_target(jni_test_classes ALL DEPENDS ${JNI_TEST_CLASSES}/org/oldwoman/game/NativeInitCheck.class)
add_dependencies(jni_test_classes game)
add_test(NAME jni_native_init
  COMMAND ${CMAKE_COMMAND}
    -DJAVA=${Java_JAVA_EXECUTABLE}
    -DCLASSES=${JNI_TEST_CLASSES}
    -DLIBDIR=$<TARGET_FILE_DIR:game>
    -DPACKAGE=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/app/jni
    -P ${CMAKE_CURRENT_SOURCE_DIR}/jni/RunJvm.cmake)
set_tests_properties(jni_native_init PROPERTIES TIMEOUT 120 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
