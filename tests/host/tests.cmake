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

# End-to-end: the player, headless, on the sample package and on fixture
# packages. Each run gets a fresh directory for its settings store and
# screenshots; --exec-at chunks assert what the scripts and the library
# did (a failing chunk fails the run).
if(TARGET player)
  add_executable(png_check ${CMAKE_CURRENT_SOURCE_DIR}/host/PngCheck.cpp)
  target_link_libraries(png_check PRIVATE engine)

  set(HOST_FIXTURES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/host)
  set(HOST_RUNS ${CMAKE_BINARY_DIR}/tests/host-runs)

  # add_player_test(name [FAIL] [AFTER test] ARGS ... [EXPECT ...] [REJECT ...] [PNGS ...])
  # The run's directory is <dir>: "@DIR@" in an argument stands for it. It
  # starts empty, except AFTER another test: then it is that test's, as
  # that run left it.
  function(add_player_test name)
    cmake_parse_arguments(P "FAIL" "AFTER" "ARGS;EXPECT;REJECT;PNGS" ${ARGN})
    set(dir ${HOST_RUNS}/${name})
    set(fresh ${dir})
    if(P_AFTER)
      set(dir ${HOST_RUNS}/${P_AFTER})
      set(fresh "")
    endif()
    foreach(list ARGS PNGS)
      string(REPLACE "@DIR@" "${dir}" P_${list} "${P_${list}}")
      list(JOIN P_${list} "|" joined_${list})
    endforeach()
    list(JOIN P_EXPECT "|" expect)
    list(JOIN P_REJECT "|" reject)
    set(exit 0)
    if(P_FAIL)
      set(exit fail)
    endif()
    add_test(NAME host_${name}
      COMMAND ${CMAKE_COMMAND} -DPLAYER=$<TARGET_FILE:player> "-DARGS=${joined_ARGS}" -DEXPECT_EXIT=${exit}
        "-DEXPECT=${expect}" "-DREJECT=${reject}" -DPNG_CHECK=$<TARGET_FILE:png_check> "-DPNGS=${joined_PNGS}"
        "-DFRESH_DIRS=${fresh}" -P ${CMAKE_CURRENT_SOURCE_DIR}/host/RunPlayer.cmake)
    set_tests_properties(host_${name} PROPERTIES TIMEOUT 300)
    if(P_AFTER)
      set_tests_properties(host_${P_AFTER} PROPERTIES FIXTURES_SETUP host_${P_AFTER})
      set_tests_properties(host_${name} PROPERTIES FIXTURES_REQUIRED host_${P_AFTER})
    endif()
  endfunction()

  set(HEADLESS --headless --fixed-dt 0.016667 --seed 1 --data-dir @DIR@/data)

  # The sample package's title screen, drawn; no script error on the way.
  add_player_test(demo_title
    ARGS ${HEADLESS} --frames 300 --screenshot 300:@DIR@/title.png --stats
    EXPECT "\"frames\":300,\"mean_ms\":[0-9.]+,\"p99_ms\":[0-9.]+,\"max_ms\":[0-9.]+,\"peak_nodes\":[1-9]"
    REJECT "\\[lua\\]"
    PNGS @DIR@/title.png)

  # A main script that fails: logged, and the frames go on.
  add_player_test(failing_main_script
    ARGS --project ${HOST_FIXTURES}/failing-main ${HEADLESS} --frames 120 --stats
    EXPECT "the main script fails on purpose" "\"frames\":120,")

  # Every global function the library calls exists, and what it hands to a
  # setter comes back in the tables.
  add_player_test(demo_script_contract
    ARGS ${HEADLESS} --frames 20
      "--exec-at" "5:for _, f in ipairs({'renWuTask', 'go_UI', 'zhanting_UI', 'fuhuo_UI', 'TongJiScene', 'tilibuzu_UI', 'fadazhao_dugujiujian_UI', 'fadazhao_paishandaohai_UI', 'fadazhao_rulaishengzhang_UI', 'fadazhao_UI', 'renwu_UI', 'fengmian_UI', 'xingshoulibao_UI', 'set_B_killMonster', 'set_B_Time', 'set_B_JinBiNum', 'set_B_KillSiShen', 'set_B_NanGuaGuai', 'set_B_Kill_ShiTouRen', 'set_B_ZuoGui', 'set_ti_li_zhi', 'renwu_1_jin_du', 'renwu_2_jin_du', 'renwu_3_jin_du', 'set_fang_da_zhao_jineng_id'}) do assert(type(_G[f]) == 'function', f) end"
      "--exec-at" "6:renwu_1_jin_du(7) renwu_2_jin_du(8) renwu_3_jin_du(9) set_ti_li_zhi(4) assert(renwu_t.RenWuJinDu_1 == 7 and renwu_t.RenWuJinDu_2 == 8 and renwu_t.RenWuJinDu_3 == 9 and renwu_t.tilizhi == 4)"
      "--exec-at" "7:renwu_1_jin_du(30) assert(RenWu_isFinished(1) and renwu_t.RenWuJinDu_1 == 30 and renwu_t.jinbi == 100)"
      "--exec-at" "8:set_B_killMonster(12) set_B_Time(61) set_B_JinBiNum(40) set_B_ZuoGui(2) local d = Actor_LinShi_Data_t assert(d.B_killMonster == 12 and d.B_Time == 61 and d.B_JinBiNum == 40 and d.B_ZuoGui == 2)"
      "--exec-at" "9:assert(PLAYER_ARGS.headless == true and PLAYER_ARGS.frames == 20 and PLAYER_ARGS.seed == 1 and PLAYER_ARGS[1] == '--headless')"
    REJECT "\\[lua\\]")

  # Tapping Start starts a round; going to the background in it shows the
  # pause dialog once and coming back leaves the game paused behind it;
  # "Resume" resumes through getState.
  add_player_test(demo_round_pause
    ARGS ${HEADLESS} --frames 120 --input ${HOST_FIXTURES}/round-background.txt
      "--exec-at" "1:renwu_t.JiaoCheng_Tag = 1000 OPENED = 0 local open = zhanting_UI zhanting_UI = function() OPENED = OPENED + 1 open() end"
      "--exec-at" "45:assert(engine.Director:getInstance():getRunningScene() ~= Title.scene, 'no round') assert(Link:getInstance():getGameMode() == 1)"
      "--exec-at" "80:assert(OPENED == 1, OPENED) assert(UI.hasDialog(UI.TAG_PAUSE)) assert(engine.Director:getInstance():isPaused()) UI.dialogButton(UI.TAG_PAUSE, 'Resume'):activate()"
      "--exec-at" "90:assert(not engine.Director:getInstance():isPaused()) assert(not UI.hasDialog(UI.TAG_PAUSE))"
      --screenshot 100:@DIR@/round.png
    REJECT "\\[lua\\]")

  # The revive dialog ends in setState, the stamina dialog sits under tag
  # 5005 (and stays a moment after "No thanks").
  add_player_test(demo_dialogs
    ARGS ${HEADLESS} --frames 140
      "--exec-at" "10:REVIVED = false Link.setState = function(self, on) REVIVED = true end fuhuo_UI() UI.dialogButton(UI.TAG_REVIVE, 'Revive'):activate() assert(REVIVED and not UI.hasDialog(UI.TAG_REVIVE))"
      "--exec-at" "20:tilibuzu_UI() assert(UI.runningScene():getChildByTag(5005))"
      "--exec-at" "21:UI.dialogButton(UI.TAG_STAMINA, 'No thanks'):activate() assert(UI.runningScene():getChildByTag(5005))"
      "--exec-at" "100:assert(UI.runningScene():getChildByTag(5005) == nil)"
      "--exec-at" "110:RESUMED = false Link.getState = function(self) RESUMED = true return false end zhanting_UI() UI.dialogButton(UI.TAG_PAUSE, 'Resume'):activate() assert(RESUMED)"
    REJECT "\\[lua\\]")

  # From the title (no round), the background leaves no dialog and the
  # director runs again on return.
  add_player_test(demo_title_background
    ARGS ${HEADLESS} --frames 60 --input ${HOST_FIXTURES}/title-background.txt
      "--exec-at" "40:assert(not engine.Director:getInstance():isPaused()) assert(not UI.hasDialog(UI.TAG_PAUSE))"
    REJECT "\\[lua\\]")

  # No frame is drawn in the background: a screenshot asked for then is
  # reported as not taken (and fails the run); the next drawn frame is fine.
  add_player_test(screenshot_in_background FAIL
    ARGS ${HEADLESS} --frames 30 --input ${HOST_FIXTURES}/title-background.txt
      --screenshot 25:@DIR@/away.png --screenshot 30:@DIR@/back.png
    EXPECT "player: frame 25 was not drawn .*away.png"
    REJECT "frame 30 was not drawn"
    PNGS @DIR@/back.png)

  # Banners of the round stay under the dialogs; short notes (a purchase
  # refused in the stamina dialog) show over them.
  add_player_test(demo_dialogs_over_banners
    ARGS ${HEADLESS} --frames 20
      "--exec-at" "10:local banner = UI.banner('DuGuJiuJian!') local dialog = UI.dialog(UI.TAG_PAUSE, 'Paused', {}, {}) local note = UI.note('Not enough coins') assert(banner:getZOrder() < dialog:getZOrder(), 'banner over the dialog') assert(note:getZOrder() > dialog:getZOrder(), 'note under the dialog')"
    REJECT "\\[lua\\]")

  # A lost GL context: the scripts do not run again, the title is drawn again.
  add_player_test(demo_context_lost
    ARGS ${HEADLESS} --frames 100 --input ${HOST_FIXTURES}/context-lost.txt
      "--exec-at" "40:KEEP = engine.Director:getInstance():getRunningScene()"
      "--exec-at" "90:assert(KEEP == engine.Director:getInstance():getRunningScene())"
      --screenshot 100:@DIR@/after.png
    EXPECT "losing the GL context"
    REJECT "\\[lua\\]" "first start.*first start"
    PNGS @DIR@/after.png)

  # What the player earns and the sound switch survive the process: a second
  # run on the same data directory finds them.
  add_player_test(demo_saved
    ARGS ${HEADLESS} --frames 20
      "--exec-at" "10:renwu_t.jinbi = 1234 renwu_t.RenWu_2 = 40 renwu_t.JiNeng_9_Lv = 3 LinkData_save() Title.items.sound:activate() assert(not Link:getInstance():getSound())"
    REJECT "\\[lua\\]")
  add_player_test(demo_saved_again AFTER demo_saved
    ARGS ${HEADLESS} --frames 20
      "--exec-at" "10:assert(renwu_t.jinbi == 1234 and renwu_t.RenWu_2 == 40 and renwu_t.JiNeng_9_Lv == 3) assert(not Link:getInstance():getSound())"
    REJECT "\\[lua\\]")

  # A round started from the scripts, drawn at its 10th and 400th frame:
  # background, music and the whole HUD where the play field puts it.
  add_executable(round_hud_check ${CMAKE_CURRENT_SOURCE_DIR}/host/RoundHudCheck.cpp)
  target_link_libraries(round_hud_check PRIVATE engine)
  add_player_test(demo_round_frames
    ARGS ${HEADLESS} --frames 401
      "--exec-at" "1:Link:getInstance():myAddScene()"
      "--exec-at" "3:local f = engine.Director:getInstance():getRunningScene():getChildByTag(2) assert(f and f:getChildrenCount() >= 10, 'no play field')"
      "--exec-at" "400:assert(RoundProbe:gameState() == 0, 'not running') assert(RoundProbe:className(RoundProbe:hero()) == 'Actor') assert(#RoundProbe:children(RoundProbe:curLayer()) >= 10)"
      --screenshot 11:@DIR@/round10.png --screenshot 401:@DIR@/round400.png
    REJECT "\\[lua\\]" "missing"
    PNGS @DIR@/round10.png @DIR@/round400.png)
  set_tests_properties(host_demo_round_frames PROPERTIES FIXTURES_SETUP host_demo_round_frames)
  foreach(frame 10 400)
    add_test(NAME host_demo_round_hud_${frame}
      COMMAND round_hud_check ${HOST_RUNS}/demo_round_frames/round${frame}.png ${DEMO_PACKAGE_DIR})
    set_tests_properties(host_demo_round_hud_${frame} PROPERTIES FIXTURES_REQUIRED host_demo_round_frames)
  endforeach()

  # Bad command lines: one clear line and a non-zero exit.
  add_player_test(bad_flag FAIL ARGS --frames nope EXPECT "player: --frames: expected a whole number")
  add_player_test(missing_project FAIL ARGS --project /nonexistent/package --headless --frames 1
    EXPECT "player: no application package at '/nonexistent/package'")
  add_player_test(bad_timeline FAIL ARGS ${HEADLESS} --frames 5 --input ${HOST_FIXTURES}/bad-timeline.txt
    EXPECT "bad-timeline.txt: line 2: touch-down needs X and Y")
  add_player_test(help ARGS --help EXPECT "--screenshot FRAME:PATH" "--exec-at FRAME:LUA")
endif()
