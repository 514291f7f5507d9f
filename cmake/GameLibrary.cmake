# The game library, built once as a static library (tests, benchmarks) and
# once as libgame.so (the host loads it), from the same objects. Each folder
# lists its sources in its sources.cmake; a folder joins GAME_FOLDERS when
# its first class does.
include(ToluaBinding)

set(GAME_FOLDERS
  app
  script
  scene
  world
  player
  enemies
  attacks
  tutorial
  toolkit
  sources)

# The JDK's jni.h (default-jdk-headless).
find_path(JNI_INCLUDE_DIR jni.h
  HINTS /usr/lib/jvm/default-java/include $ENV{JAVA_HOME}/include
  NO_CMAKE_FIND_ROOT_PATH
  REQUIRED)
get_filename_component(JNI_MD_DIR ${JNI_INCLUDE_DIR}/linux ABSOLUTE)

# The SPX animation format, on its own so that what reads it need not link
# the whole game.
folder_sources(SPX_FORMAT_SOURCES toolkit SPX_SOURCES)
add_library(spx_format STATIC ${SPX_FORMAT_SOURCES})
target_include_directories(spx_format PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(spx_format PUBLIC engine)

folders_sources(GAME_SOURCES ${GAME_FOLDERS})
# The game's script modules, opened in this order: one row each, module,
# folder, the folder's list of .pkg files (the first is the module's own),
# the global tables the module leaves (comma-separated; every native
# function in them is guarded once it is open), and whether it pulls in
# the engine's support package. app/GameBindings.cpp opens them from the
# registry written here.
set(GAME_BINDING_MODULES
  "Link app BINDING_PACKAGES Link"
  "Round scene BINDING_PACKAGES RoundProbe"
  "Attacks attacks BINDING_PACKAGES DogSkill,PlayerSimpleBody,PlayerCannonBody,DiYuTanKeBody,GeLingJiQiangBody support"
  "Enemies enemies BINDING_PACKAGES EnemyProbe"
  "Pickups world BINDING_PACKAGES PickupProbe"
  "Hero player BINDING_PACKAGES Hero"
  "Shot attacks SHOT_BINDING_PACKAGES Shot support"
  "Tutorial tutorial BINDING_PACKAGES TutorialProbe")
set(GAME_BINDINGS)
set(registry "// Written by cmake/GameLibrary.cmake from GAME_BINDING_MODULES.\n")
foreach(row ${GAME_BINDING_MODULES})
  separate_arguments(row)
  list(GET row 0 module)
  list(GET row 1 folder)
  list(GET row 2 list_name)
  list(GET row 3 tables)
  folder_sources(packages ${folder} ${list_name})
  list(LENGTH row columns)
  if(columns GREATER 4)
    list(APPEND packages ${CMAKE_SOURCE_DIR}/engine/script/lua/Support.pkg)
  endif()
  tolua_binding(binding ${module} ${packages})
  list(APPEND GAME_BINDINGS ${binding})
  string(REPLACE "," "\", \"" quoted "${tables}")
  string(APPEND registry "GAME_MODULE(${module}, \"${quoted}\")\n")
endforeach()
# Included as "GameModules.inc" by whatever compiles the game's sources.
set(GAME_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated/game)
file(CONFIGURE OUTPUT ${GAME_GENERATED_DIR}/GameModules.inc CONTENT "${registry}")

add_library(game_objects OBJECT ${GAME_SOURCES} ${GAME_BINDINGS})
target_include_directories(game_objects PUBLIC ${CMAKE_SOURCE_DIR} ${JNI_INCLUDE_DIR} ${JNI_MD_DIR})
target_include_directories(game_objects PRIVATE ${GAME_GENERATED_DIR})
target_link_libraries(game_objects PUBLIC spx_format engine)

add_library(game_static STATIC $<TARGET_OBJECTS:game_objects>)
target_include_directories(game_static PUBLIC ${CMAKE_SOURCE_DIR} ${JNI_INCLUDE_DIR} ${JNI_MD_DIR})
target_link_libraries(game_static PUBLIC spx_format engine)

add_library(game SHARED $<TARGET_OBJECTS:game_objects>)
target_link_libraries(game PRIVATE spx_format engine)
set_target_properties(game PROPERTIES OUTPUT_NAME game LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
