# The desktop player: unit tests of its pieces (and of the sample package's
# data scripts against what the library reads), and end-to-end runs of the
# player itself, headless.
if(TARGET host_core)
  add_executable(host_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/host/OptionsParserTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/host/InputTimelineTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/host/TiltModelTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/host/PlayerArgsTableTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/host/FrameStatsTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/host/DemoDataScriptsTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/support/TestMain.cpp)
  target_include_directories(host_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(host_tests PRIVATE host_core GTest::gtest)
  target_compile_definitions(host_tests PRIVATE TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(host_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endif()
