# The round fixture plays on the sample package's pictures, fonts and
# animations.
if(TARGET game_tests AND TARGET demo_assets)
  target_compile_definitions(game_tests PRIVATE DEMO_PACKAGE_DIR="${DEMO_PACKAGE_DIR}")
  add_dependencies(game_tests demo_assets)
endif()
