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
  REQUIRED)
get_filename_component(JNI_MD_DIR ${JNI_INCLUDE_DIR}/linux ABSOLUTE)

# The SPX animation format, on its own so that what reads it need not link
# the whole game.
folder_sources(SPX_FORMAT_SOURCES toolkit SPX_SOURCES)
add_library(spx_format STATIC ${SPX_FORMAT_SOURCES})
target_include_directories(spx_format PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(spx_format PUBLIC engine)

folders_sources(GAME_SOURCES ${GAME_FOLDERS})
folder_sources(LINK_PACKAGES app BINDING_PACKAGES)
tolua_binding(LINK_BINDING Link ${LINK_PACKAGES})
folder_sources(ROUND_PACKAGES scene BINDING_PACKAGES)
tolua_binding(ROUND_BINDING Round ${ROUND_PACKAGES})
folder_sources(ATTACKS_PACKAGES attacks BINDING_PACKAGES)
tolua_binding(ATTACKS_BINDING Attacks ${ATTACKS_PACKAGES} ${CMAKE_SOURCE_DIR}/engine/script/lua/Support.pkg)
folder_sources(ENEMIES_PACKAGES enemies BINDING_PACKAGES)
tolua_binding(ENEMIES_BINDING Enemies ${ENEMIES_PACKAGES})
folder_sources(PICKUPS_PACKAGES world BINDING_PACKAGES)
tolua_binding(PICKUPS_BINDING Pickups ${PICKUPS_PACKAGES})
folder_sources(HERO_PACKAGES player BINDING_PACKAGES)
tolua_binding(HERO_BINDING Hero ${HERO_PACKAGES})
folder_sources(SHOT_PACKAGES attacks SHOT_BINDING_PACKAGES)
tolua_binding(SHOT_BINDING Shot ${SHOT_PACKAGES} ${CMAKE_SOURCE_DIR}/engine/script/lua/Support.pkg)
folder_sources(TUTORIAL_PACKAGES tutorial BINDING_PACKAGES)
tolua_binding(TUTORIAL_BINDING Tutorial ${TUTORIAL_PACKAGES})

add_library(game_objects OBJECT ${GAME_SOURCES} ${LINK_BINDING} ${ROUND_BINDING} ${ATTACKS_BINDING} ${ENEMIES_BINDING} ${PICKUPS_BINDING} ${HERO_BINDING} ${SHOT_BINDING} ${TUTORIAL_BINDING})
target_include_directories(game_objects PUBLIC ${CMAKE_SOURCE_DIR} ${JNI_INCLUDE_DIR} ${JNI_MD_DIR})
target_link_libraries(game_objects PUBLIC spx_format engine)

add_library(game_static STATIC $<TARGET_OBJECTS:game_objects>)
target_include_directories(game_static PUBLIC ${CMAKE_SOURCE_DIR} ${JNI_INCLUDE_DIR} ${JNI_MD_DIR})
target_link_libraries(game_static PUBLIC spx_format engine)

add_library(game SHARED $<TARGET_OBJECTS:game_objects>)
target_link_libraries(game PRIVATE spx_format engine)
set_target_properties(game PROPERTIES OUTPUT_NAME game LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
