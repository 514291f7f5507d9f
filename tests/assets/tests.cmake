# The sample package drawn by assetgen holds every asset the game names:
# each animation with every sequence the game plays and the muzzle points its
# weapons fire from, every picture, font, sound and the string table.
add_executable(asset_inventory_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/assets/InventoryTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/TestMain.cpp)
target_include_directories(asset_inventory_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(asset_inventory_tests PRIVATE test_support game_static GTest::gtest)
target_compile_definitions(asset_inventory_tests PRIVATE DEMO_PACKAGE_DIR="${DEMO_PACKAGE_DIR}")
# Building the test draws the package it checks.
add_dependencies(asset_inventory_tests demo_assets)
gtest_discover_tests(asset_inventory_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)

# The generator's animation builder and atlas packer, read back through the
# game's SPX reader.
add_executable(assetgen_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/assets/SpxAnimationTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/TestMain.cpp)
target_include_directories(assetgen_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(assetgen_tests PRIVATE test_support assetgen_core spx_format GTest::gtest)
gtest_discover_tests(assetgen_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

# The package's animations through the engine's loader and renderer.
add_executable(asset_render_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/assets/PackageRenderTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/TestMain.cpp)
target_include_directories(asset_render_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(asset_render_tests PRIVATE test_support game_static GTest::gtest)
target_compile_definitions(asset_render_tests PRIVATE
  DEMO_PACKAGE_DIR="${DEMO_PACKAGE_DIR}" TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(asset_render_tests demo_assets)
gtest_discover_tests(asset_render_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
