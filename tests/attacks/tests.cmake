# Tests of the attacks: they join the game test program and its round
# fixture.
if(TARGET game_tests)
  file(GLOB ATTACK_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  target_sources(game_tests PRIVATE ${ATTACK_TEST_SOURCES})
endif()
