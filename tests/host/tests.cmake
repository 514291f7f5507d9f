# The desktop player: unit tests of its pieces (and of the sample package's
# data scripts against what the library reads), and end-to-end runs of the
# player itself, headless.
add_executable(host_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/host/OptionsParserTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/InputTimelineTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/TiltModelTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/BotPilotTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/BotButtonsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/BotReportTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/PlayerArgsTableTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/FrameStatsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/FramePacerTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/ScreenshotWriterTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/HeadlessGLContextTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/DemoDataScriptsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/WindowGeometryTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/WindowInputTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/FrameTimeOverlayTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/TestMain.cpp)
target_include_directories(host_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(host_tests PRIVATE host_core GTest::gtest)
target_compile_definitions(host_tests PRIVATE TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
gtest_discover_tests(host_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

# End-to-end: the player, headless, on the sample package and on fixture
# packages. Each run gets a fresh directory for its settings store and
# screenshots; --exec-at chunks assert what the scripts and the library
# did (a failing chunk fails the run).
add_executable(png_check ${CMAKE_CURRENT_SOURCE_DIR}/host/PngCheck.cpp)
target_link_libraries(png_check PRIVATE engine)

set(HOST_FIXTURES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/host)
set(HOST_RUNS ${CMAKE_BINARY_DIR}/tests/host-runs)

# add_player_test(name [FAIL] [AFTER test] [WRAP command ...] ARGS ... [EXPECT ...] [REJECT ...] [PNGS ...])
# The run's directory is <dir>: "@DIR@" in an argument stands for it. It
# starts empty, except AFTER another test: then it is that test's, as
# that run left it.
function(add_player_test name)
  cmake_parse_arguments(P "FAIL" "AFTER" "WRAP;ARGS;EXPECT;REJECT;PNGS" ${ARGN})
  set(dir ${HOST_RUNS}/${name})
  set(fresh ${dir})
  if(P_AFTER)
    set(dir ${HOST_RUNS}/${P_AFTER})
    set(fresh "")
  endif()
  foreach(list WRAP ARGS PNGS)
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
    COMMAND ${CMAKE_COMMAND} -DPLAYER=$<TARGET_FILE:player> "-DWRAP=${joined_WRAP}" "-DARGS=${joined_ARGS}" -DEXPECT_EXIT=${exit}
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

# A main script that fails leaves nothing to play: headless, its error
# with the file, line and traceback on stderr, and a failed run.
add_player_test(failing_main_script FAIL
  ARGS --project ${HOST_FIXTURES}/failing-main ${HEADLESS} --frames 120
  EXPECT "player: the main script failed:\nscripts/main.lua:5: the main script fails on purpose\nstack traceback:"
    "scripts/main.lua:5: in main chunk")

# A precompiled chunk that declares 600 million constants (9.6 GB) in 40
# bytes, as the title script and in the framework archive: both loads fail
# at once on the scripts' memory budget, and the main script that requires
# the title reports its error (headless: printed, exit 1). The address
# space is capped so that a lost budget fails here rather than on the machine.
set(HUGE_CHUNK ${HOST_RUNS}/huge_chunk_package)
add_test(NAME host_huge_chunk_package
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${DEMO_PACKAGE_DIR} -DDEST=${HUGE_CHUNK} -DCHUNK=${HOST_FIXTURES}/huge-constants.luac
    -P ${CMAKE_CURRENT_SOURCE_DIR}/host/HugeChunkPackage.cmake)
set_tests_properties(host_huge_chunk_package PROPERTIES FIXTURES_SETUP host_huge_chunk_package)
add_player_test(huge_precompiled_chunk FAIL
  WRAP prlimit --as=4294967296 --
  ARGS --project ${HUGE_CHUNK} ${HEADLESS} --frames 60 --stats
  EXPECT "framework/boot.lua: not enough memory \\(the scripts' memory budget of 64 MiB is spent\\)"
    "error loading module 'ui.title':.*scripts/ui/title.lua: not enough memory.*memory budget of 64 MiB is spent" "player: the main script failed:"
  REJECT "unexpected end")
set_tests_properties(host_huge_precompiled_chunk PROPERTIES FIXTURES_REQUIRED host_huge_chunk_package)

# Every global function the library calls exists, and what it hands to a
# setter comes back in the tables.
add_player_test(demo_script_contract
  ARGS ${HEADLESS} --frames 20
    "--exec-at" "5:for _, f in ipairs({'renWuTask', 'go_UI', 'zhanting_UI', 'fuhuo_UI', 'TongJiScene', 'tilibuzu_UI', 'fadazhao_dugujiujian_UI', 'fadazhao_paishandaohai_UI', 'fadazhao_rulaishengzhang_UI', 'fadazhao_UI', 'renwu_UI', 'fengmian_UI', 'xingshoulibao_UI', 'set_B_killMonster', 'set_B_Time', 'set_B_JinBiNum', 'set_B_KillSiShen', 'set_B_NanGuaGuai', 'set_B_Kill_ShiTouRen', 'set_B_ZuoGui', 'set_ti_li_zhi', 'renwu_1_jin_du', 'renwu_2_jin_du', 'renwu_3_jin_du', 'set_fang_da_zhao_jineng_id'}) do assert(type(_G[f]) == 'function', f) end"
    "--exec-at" "6:renwu_1_jin_du(7) renwu_2_jin_du(8) renwu_3_jin_du(9) set_ti_li_zhi(4) assert(renwu_t.RenWuJinDu_1 == 7 and renwu_t.RenWuJinDu_2 == 8 and renwu_t.RenWuJinDu_3 == 9 and renwu_t.tilizhi == 4)"
    "--exec-at" "7:renwu_1_jin_du(30) assert(RenWu_isFinished(1) and renwu_t.jinbi == 100) assert(renwu_t.RenWu_1 ~= 1 and not RenWu_isFinished(renwu_t.RenWu_1) and renwu_t.RenWuJinDu_1 == 0, 'no next mission drawn')"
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

# Tapping Start with the tutorial done starts a round: the library shows
# the mission banner and "Go" once each, and the round is drawn.
add_player_test(demo_round_start
  ARGS ${HEADLESS} --frames 60 --input ${HOST_FIXTURES}/start-round.txt
    "--exec-at" "1:renwu_t.JiaoCheng_Tag = 1000 CALLS = {} for _, name in ipairs({'renWuTask', 'go_UI'}) do local f = _G[name] _G[name] = function(...) CALLS[name] = (CALLS[name] or 0) + 1 return f(...) end end"
    "--exec-at" "29:assert(CALLS.renWuTask == nil and CALLS.go_UI == nil, 'a round before the tap')"
    "--exec-at" "50:assert(Link:getInstance():getGameMode() == 1) assert(CALLS.renWuTask == 1 and CALLS.go_UI == 1, tostring(CALLS.renWuTask) .. ' ' .. tostring(CALLS.go_UI))"
    --screenshot 60:@DIR@/round.png
  REJECT "\\[lua\\]"
  PNGS @DIR@/round.png)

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

# A dialog takes every touch: taps on its empty middle or on its buttons
# never reach the title menu under it, and its own buttons work.
add_player_test(demo_dialogs_swallow_taps
  ARGS ${HEADLESS} --frames 200 --input ${HOST_FIXTURES}/dialog-taps.txt
    "--exec-at" "100:assert(renwu_t.gift_taken ~= 1) SOUND = Link:getInstance():getSound() xingshoulibao_UI()"
    "--exec-at" "120:assert(UI.hasDialog(UI.TAG_GIFT), 'the gift dialog went away') assert(UI.runningScene() == Title.scene, 'a round started under the dialog')"
    "--exec-at" "140:assert(renwu_t.gift_taken == 1, 'the gift was not taken') assert(not UI.hasDialog(UI.TAG_GIFT)) assert(Link:getInstance():getSound() == SOUND, 'the sound switch was tapped')"
    "--exec-at" "150:renwu_UI()"
    "--exec-at" "170:assert(UI.hasDialog(UI.TAG_MISSIONS), 'the missions dialog went away') assert(UI.runningScene() == Title.scene, 'a round started under the dialog')"
    "--exec-at" "190:assert(not UI.hasDialog(UI.TAG_MISSIONS), 'Close did not close') assert(Link:getInstance():getSound() == SOUND, 'the sound switch was tapped')"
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

# A new profile: the first Start plays the tutorial; its end (the
# library's statistics call) marks it done and saved, the starter pack
# follows on the title, and the next Start plays a normal round, also in
# the next run.
add_player_test(demo_first_start
  ARGS ${HEADLESS} --frames 110 --input ${HOST_FIXTURES}/start-round.txt
    "--exec-at" "1:ROUNDS = 0 local f = renWuTask renWuTask = function() ROUNDS = ROUNDS + 1 f() end"
    "--exec-at" "5:assert(renwu_t.JiaoCheng_Tag < 1000, 'a new profile has the tutorial done')"
    "--exec-at" "45:assert(UI.runningScene() ~= Title.scene, 'no round') assert(Link:getInstance():getGameMode() == Title.GAME_MODE_TUTORIAL, 'the first Start is no tutorial') assert(ROUNDS == 0)"
    "--exec-at" "50:TongJiScene()"
    "--exec-at" "55:assert(renwu_t.JiaoCheng_Tag >= 1000) assert(engine.SettingsStore:getInstance():getDoubleForKey('renwu_t.JiaoCheng_Tag') >= 1000, 'not saved') Dialogs.resultButtons.title:activate()"
    "--exec-at" "65:assert(UI.hasDialog(UI.TAG_GIFT), 'no starter pack') UI.dialogButton(UI.TAG_GIFT, 'Take it'):activate() assert(renwu_t.jinbi == Dialogs.GIFT_COINS) Title.items.start:activate()"
    "--exec-at" "100:assert(Link:getInstance():getGameMode() == Title.GAME_MODE_NORMAL, 'the second Start is no normal round') assert(ROUNDS == 1)"
  EXPECT "\\[profile\\] no saved progress; a new profile starts"
  REJECT "\\[lua\\]")
add_player_test(demo_first_start_next_run AFTER demo_first_start
  ARGS ${HEADLESS} --frames 50 --input ${HOST_FIXTURES}/start-round.txt
    "--exec-at" "45:assert(UI.runningScene() ~= Title.scene, 'no round') assert(Link:getInstance():getGameMode() == Title.GAME_MODE_NORMAL) assert(renwu_t.gift_taken == 1 and renwu_t.jinbi == Dialogs.GIFT_COINS)"
  REJECT "\\[lua\\]" "new profile")

# A skill bought in the shop is saved at once: it survives a normal exit
# and a SIGKILL right after the purchase, and the next run's rounds offer
# the upgraded prop (NianHuaZhi level 2: prop 4 instead of 3).
# Column meaning: test name, FAIL when the run is killed (else -), a chunk
# right after the purchase.
set(buy "renwu_t.jinbi = 2000 Profile.save() Skills.show(3) UI.dialogButton(UI.TAG_SKILLS, 'Buy'):activate() assert(JiNeng_level(3) == 2 and renwu_t.jinbi == 1200)")
foreach(row "demo_skill_saved;-;x = 1" "demo_skill_killed;FAIL;os.execute('kill -KILL ' .. io.open('/proc/self/stat'):read('*n'))")
  list(GET row 0 name)
  list(GET row 1 fail)
  if(fail STREQUAL "-")
    set(fail "")
  endif()
  list(GET row 2 after)
  add_player_test(${name} ${fail}
    ARGS ${HEADLESS} --frames 30 "--exec-at" "10:${buy} ${after}"
    REJECT "\\[lua\\]")
  add_player_test(${name}_next_run AFTER ${name}
    ARGS ${HEADLESS} --frames 20
      "--exec-at" "10:assert(JiNeng_level(3) == 2 and renwu_t.jinbi == 1200, 'the purchase was lost') local has = {} for _, id in ipairs(JiNeng_YiGouMai_t) do has[id] = true end assert(has[4] and not has[3], 'the owned props do not follow the level')"
    REJECT "\\[lua\\]" "new profile")
endforeach()

# A damaged store starts a fresh profile with a log line, never a crash:
# a file that is no database, and saved values that cannot be right.
add_player_test(demo_store_not_a_database
  WRAP sh -c "mkdir -p @DIR@/data && printf 'no database at all' > @DIR@/data/settings.sqlite && exec \"$0\" \"$@\""
  ARGS ${HEADLESS} --frames 20
    "--exec-at" "10:assert(renwu_t.jinbi == 0 and renwu_t.JiaoCheng_Tag == 0 and JiNeng_level(3) == 1)"
  EXPECT "was damaged" "a new profile starts"
  REJECT "\\[lua\\]")
add_player_test(demo_store_bad_values
  ARGS ${HEADLESS} --frames 20
    "--exec-at" "10:renwu_t.jinbi = 500 Profile.save() local s = engine.SettingsStore:getInstance() s:setDoubleForKey('renwu_t.RenWu_1', 9999) s:flush()"
  REJECT "\\[lua\\]")
add_player_test(demo_store_bad_values_next_run AFTER demo_store_bad_values
  ARGS ${HEADLESS} --frames 20
    "--exec-at" "10:assert(renwu_t.RenWu_1 == 1 and renwu_t.jinbi == 0 and renwu_t.JiaoCheng_Tag == 0, 'not a fresh profile')"
  EXPECT "\\[profile\\] saved progress is damaged \\(RenWu_1\\); a new profile starts"
  REJECT "\\[lua\\]")

# A round started from the scripts, drawn at its 10th and 400th frame:
# background, music and the whole HUD where the play field puts it.
add_executable(round_hud_check ${CMAKE_CURRENT_SOURCE_DIR}/host/RoundHudCheck.cpp)
target_link_libraries(round_hud_check PRIVATE engine)
add_player_test(demo_round_frames
  ARGS ${HEADLESS} --frames 401
    "--exec-at" "1:renwu_t.JiaoCheng_Tag = 1000 Link:getInstance():myAddScene()"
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

# A new player's Tutorial entry builds the guided round: step 0, its first
# hint, the practice dash energy full (TutorialProbe).
add_player_test(demo_tutorial_start
  ARGS ${HEADLESS} --frames 60
    "--exec-at" "2:Title.items.tutorial:activate()"
    "--exec-at" "59:assert(TutorialProbe:step() == 0 and TutorialProbe:running(), 'no tutorial') assert(TutorialProbe:staged('CTmoney') and TutorialProbe:energy() == 100)"
    --screenshot 60:@DIR@/step0.png
  REJECT "\\[lua\\]"
  PNGS @DIR@/step0.png)

# Bad command lines: one clear line and a non-zero exit.
add_player_test(bad_flag FAIL ARGS --frames nope EXPECT "player: --frames: expected a whole number")
add_player_test(missing_project FAIL ARGS --project /nonexistent/package --headless --frames 1
  EXPECT "player: no application package at '/nonexistent/package'")
add_player_test(bad_timeline FAIL ARGS ${HEADLESS} --frames 5 --input ${HOST_FIXTURES}/bad-timeline.txt
  EXPECT "bad-timeline.txt: line 2: touch-down needs X and Y")
# A screenshot path that cannot be written fails the run before its first frame.
add_player_test(screenshot_path_checked_at_start FAIL ARGS ${HEADLESS} --frames 5 --stats
    --screenshot 5:@DIR@/missing/shot.png
  EXPECT "player: cannot write the screenshot '.*/missing/shot.png': no directory"
  REJECT "\"frames\"")
# Timeline events past --frames are named, and the run goes on.
add_player_test(timeline_past_last_frame ARGS ${HEADLESS} --frames 35 --input ${HOST_FIXTURES}/round-background.txt
  EXPECT "round-background.txt: 3 event\\(s\\) from line 4 on \\(frame 40\\) come after the last frame \\(--frames 35\\)")
# A NUL in a timeline is shown escaped, the message is whole.
add_player_test(timeline_with_nul FAIL ARGS ${HEADLESS} --frames 5 --input ${HOST_FIXTURES}/nul-timeline.txt
  EXPECT "nul-timeline.txt: line 2: unknown event 'touch\\\\x00down' \\(tilt,")
# SIGINT and SIGTERM stop the player: between frames cleanly, and within
# a grace time even while a script never returns.
# Column meaning: signal, how the player ends, a chunk that runs at frame 5.
foreach(row "INT;clean;x = 1" "TERM;clean;x = 1" "INT;signal;while true do end" "TERM;signal;while true do end")
  list(GET row 0 sig)
  list(GET row 1 ending)
  list(GET row 2 chunk)
  add_test(NAME host_stop_by_sig${sig}_${ending}
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/host/StopBySignal.sh ${sig} ${ending} $<TARGET_FILE:player>
      --headless --fixed-dt 0.016667 --data-dir ${HOST_RUNS}/stop_by_sig${sig}_${ending} "--exec-at" "5:${chunk}")
  set_tests_properties(host_stop_by_sig${sig}_${ending} PROPERTIES TIMEOUT 60)
endforeach()
# The windowed player: without a display it says so and stops; under
# Xvfb (no vsync) it keeps to 60 frames a second.
add_player_test(window_without_display FAIL
  WRAP ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
  ARGS --frames 30 --data-dir @DIR@/data
  EXPECT "player: no display; use --headless")
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_player_test(window_paced_without_vsync
    WRAP ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
    ARGS --frames 60 --data-dir @DIR@/data --input ${HOST_FIXTURES}/start-round.txt
      "--exec-at" "45:assert(UI.runningScene() ~= Title.scene, 'no round')"
    EXPECT "pacing frames at 60 a second"
    REJECT "\\[lua\\]")
  # The simulator keys, pressed for real (xdotool) in a window under Xvfb.
  find_program(XDOTOOL xdotool)
  if(XDOTOOL)
    add_test(NAME host_window_simulator_keys
      COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24" sh ${CMAKE_CURRENT_SOURCE_DIR}/host/WindowKeys.sh
        $<TARGET_FILE:player> $<TARGET_FILE:png_check> ${HOST_RUNS}/window_simulator_keys
        ${HOST_FIXTURES}/start-round.txt)
    set_tests_properties(host_window_simulator_keys PROPERTIES TIMEOUT 120)
  endif()
  # A failed main script in the window: its error screen, drawn.
  add_player_test(window_error_screen
    WRAP ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
    ARGS --project ${HOST_FIXTURES}/failing-main --frames 30 --data-dir @DIR@/data --screenshot 30:@DIR@/error.png
    EXPECT "scripts/main.lua:5: the main script fails on purpose"
    PNGS @DIR@/error.png)
endif()

# A recorded session played back: the same frames byte for byte and the
# same script state, with a fixed dt and with a measured one (recorded
# frame by frame). Column meaning: name, dt flags of the recorded run.
foreach(row "fixed_dt;--fixed-dt|0.016667" "measured_dt;")
  list(GET row 0 name)
  list(GET row 1 dt)
  add_test(NAME host_replay_${name}
    COMMAND ${CMAKE_COMMAND} -DPLAYER=$<TARGET_FILE:player> -DDIR=${HOST_RUNS}/replay_${name} -DFRAMES=240
      "-DARGS=--headless|--seed|3|${dt}|--input|${HOST_FIXTURES}/record-round.txt" "-DEXEC=1:renwu_t.JiaoCheng_Tag = 1000"
      -DSTATE=${HOST_FIXTURES}/state-dump.lua -P ${CMAKE_CURRENT_SOURCE_DIR}/host/RecordReplay.cmake)
  set_tests_properties(host_replay_${name} PROPERTIES TIMEOUT 300)
endforeach()
# A replay takes how the session ran from the recording, and says so when it is none.
add_player_test(replay_needs_recording FAIL ARGS --headless --data-dir @DIR@/data --replay ${HOST_FIXTURES}/start-round.txt
  EXPECT "start-round.txt: no recording \\(it lacks its seed line\\); play a plain timeline with --input")
add_player_test(replay_with_seed FAIL ARGS --headless --seed 4 --replay ${HOST_FIXTURES}/start-round.txt
  EXPECT "player: --seed cannot go with --replay")
# A device preset sets the frame; the scripts see it.
add_player_test(device_preset ARGS ${HEADLESS} --frames 5 --device hd --screenshot 5:@DIR@/hd.png
    "--exec-at" "2:assert(PLAYER_ARGS.frame_width == 1280 and PLAYER_ARGS.frame_height == 720 and PLAYER_ARGS.device == 'hd')"
  EXPECT "first start, frame 1280x720"
  REJECT "\\[lua\\]"
  PNGS @DIR@/hd.png)
add_player_test(device_unknown FAIL ARGS --device nokia3310
  EXPECT "player: --device: expected one of hvga, wvga, fwvga, .*galaxys8, got 'nokia3310'")

# The autopilot plays a round of a few thousand frames: it kills, collects
# coins, and its figures go to the report.
add_player_test(bot_round
  ARGS ${HEADLESS} --frames 3000 --bot --bot-rounds 1 --bot-report @DIR@/bot.csv
  EXPECT "bot: round 1 \\(normal\\) ended at [0-9.]+ s: [a-z ]+; kills [1-9][0-9]* \\(by kind[^)]*\\), coins [1-9]"
  REJECT "\\[lua\\]" "bot: no revive dialog")
add_player_test(bad_bot_mode FAIL ARGS --bot --bot-mode hard EXPECT "player: --bot-mode: expected normal or difficult")
# Without drawing there is no frame to write.
add_player_test(no_draw_screenshot FAIL ARGS --no-draw --frames 5 --screenshot 5:@DIR@/x.png
  EXPECT "player: --screenshot cannot go with --no-draw: nothing is drawn")

# The balancing tool on short rounds: variants (one failing), its CSV,
# curves, table and plots, and the GNU parallel path on this machine and
# through SSH to 127.0.0.1 (a test sshd of its own; skipped without one).
add_test(NAME host_balance_variants
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/host/BalanceCheck.sh $<TARGET_FILE:balance> $<TARGET_FILE:player>
    ${HOST_RUNS}/balance_variants ${HOST_FIXTURES})
set_tests_properties(host_balance_variants PROPERTIES TIMEOUT 300)
add_test(NAME host_balance_ssh
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/host/BalanceSsh.sh $<TARGET_FILE:balance> $<TARGET_FILE:player>
    ${HOST_RUNS}/balance_ssh ${HOST_FIXTURES})
set_tests_properties(host_balance_ssh PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
add_executable(balance_tests ${CMAKE_CURRENT_SOURCE_DIR}/host/BalanceFiguresTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/TestMain.cpp)
target_link_libraries(balance_tests PRIVATE balance_core engine GTest::gtest)
gtest_discover_tests(balance_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

# Soak: a bot session of 30 minutes of game time under ASan, UBSan and
# LSan, with its resident memory every minute. Only in a -DSANITIZE=ON
# build (skipped otherwise); not in the default test run (label soak).
add_test(NAME host_bot_soak
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/host/BotSoak.sh $<TARGET_FILE:player> ${HOST_RUNS}/bot_soak
    "$<BOOL:${SANITIZE}>" 108000)
set_tests_properties(host_bot_soak PROPERTIES LABELS soak TIMEOUT 10800 SKIP_RETURN_CODE 77)
include(${CMAKE_CURRENT_SOURCE_DIR}/host/round.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/host/tutorial.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/host/flow.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/host/screens.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/host/bot.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/host/powerups.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/host/tidy.cmake)

add_player_test(help ARGS --help EXPECT "--screenshot FRAME:PATH" "--exec-at FRAME:LUA" "--record FILE" "--replay FILE"
  "--device NAME" "pixel7 +2400x1080")
