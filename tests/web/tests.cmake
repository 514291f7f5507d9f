# The page (./game.sh web builds it into WEB_PAGE_DIR) in headless Chromium,
# against the player's headless run. Each case runs on its own; they skip
# (77) when the page is not built or no Chromium is installed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(WEB_PAGE_DIR ${CMAKE_SOURCE_DIR}/build-web/www CACHE PATH "The built page the web tests load")
foreach(case
    title_is_drawn_without_console_errors
    script_error_is_shown_on_the_page
    round_matches_the_desktop_player
    purchase_survives_a_reload
    hiding_the_page_pauses_the_round
    lost_context_keeps_the_game_drawing)
  add_test(NAME web_${case}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/web/web_test.py
      --www ${WEB_PAGE_DIR} --player $<TARGET_FILE:player> --package ${CMAKE_BINARY_DIR}/demo-package
      Page.test_${case})
  set_tests_properties(web_${case} PROPERTIES LABELS web SKIP_RETURN_CODE 77 TIMEOUT 900)
endforeach()
