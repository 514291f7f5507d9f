# The game library: every source under the subsystem folders, built once
# as a static library (tests) and once as libgame.so (the host loads it).
set(GAME_FOLDERS app script scene world player enemies attacks tutorial toolkit sources)
set(GAME_SOURCES)
foreach(folder ${GAME_FOLDERS})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND GAME_SOURCES ${folder_sources})
endforeach()

# The JDK's jni.h (default-jdk-headless).
find_path(JNI_INCLUDE_DIR jni.h
  HINTS /usr/lib/jvm/default-java/include $ENV{JAVA_HOME}/include
  REQUIRED)
get_filename_component(JNI_MD_DIR ${JNI_INCLUDE_DIR}/linux ABSOLUTE)

set(GAME_BINDINGS)
if(EXISTS ${CMAKE_SOURCE_DIR}/app/lua/Link.pkg)
  tolua_binding(LINK_BINDING ${CMAKE_SOURCE_DIR}/app/lua/Link.pkg Link)
  list(APPEND GAME_BINDINGS ${LINK_BINDING})
  set_source_files_properties(${LINK_BINDING} PROPERTIES COMPILE_OPTIONS "-w")
endif()
foreach(binding "enemies/lua/Enemies.pkg;Enemies" "world/lua/Pickups.pkg;Pickups")
  list(GET binding 0 pkg)
  list(GET binding 1 module)
  tolua_binding(${module}_BINDING ${CMAKE_SOURCE_DIR}/${pkg} ${module})
  list(APPEND GAME_BINDINGS ${${module}_BINDING})
  set_source_files_properties(${${module}_BINDING} PROPERTIES COMPILE_OPTIONS "-w")
endforeach()
if(EXISTS ${CMAKE_SOURCE_DIR}/scene/lua/Round.pkg)
  tolua_binding(ROUND_BINDING ${CMAKE_SOURCE_DIR}/scene/lua/Round.pkg Round)
  list(APPEND GAME_BINDINGS ${ROUND_BINDING})
  set_source_files_properties(${ROUND_BINDING} PROPERTIES COMPILE_OPTIONS "-w")
endif()

if(GAME_SOURCES)
  add_library(game_objects OBJECT ${GAME_SOURCES} ${GAME_BINDINGS})
  target_include_directories(game_objects PUBLIC ${CMAKE_SOURCE_DIR} ${JNI_INCLUDE_DIR} ${JNI_MD_DIR})
  target_link_libraries(game_objects PUBLIC engine)

  add_library(game_static STATIC $<TARGET_OBJECTS:game_objects>)
  target_include_directories(game_static PUBLIC ${CMAKE_SOURCE_DIR} ${JNI_INCLUDE_DIR} ${JNI_MD_DIR})
  target_link_libraries(game_static PUBLIC engine)

  add_library(game SHARED $<TARGET_OBJECTS:game_objects>)
  target_link_libraries(game PRIVATE engine)
  set_target_properties(game PROPERTIES OUTPUT_NAME game LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
