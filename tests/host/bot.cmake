# The autopilot's rounds played back: the bot taps the start, revive and
# results buttons with the finger, so a recording of a bot session holds
# every press and its replay is the same round. Included from tests.cmake.

# A difficult round of seed 3: a death and a revive (frame 1985), a second
# death given up (3679), the results with the statistics the scripts were
# handed, back to the title (the starter pack, then Difficult) and the next
# round. Frames on the revive dialog, the results, the starter pack and
# the next round; the script state on the results and at the end.
# The tutorial is done in both runs (a fresh profile's bot marks it done
# itself, which is no input).
# Column meaning: name, dt flags, bot mode, frames, screenshots, state
# frames, lines the recording holds (the taps on the buttons).
foreach(row
    "fixed_dt;--fixed-dt|0.016667;difficult;4000;2000|3660|3700|3760|4000;3700|4000;touch-down 322 280|touch-down 317 360|touch-down 537 360|touch-down 537 428|touch-down 427 360"
    "measured_dt;;normal;1500;750|1500;1500;touch-down 427 205|measured-dt")
  list(GET row 0 name)
  list(GET row 1 dt)
  list(GET row 2 mode)
  list(GET row 3 frames)
  list(GET row 4 shots)
  list(GET row 5 states)
  list(GET row 6 recorded)
  add_test(NAME host_bot_replay_${name}
    COMMAND ${CMAKE_COMMAND} -DPLAYER=$<TARGET_FILE:player> -DDIR=${HOST_RUNS}/bot_replay_${name} -DFRAMES=${frames}
      "-DARGS=--headless|--seed|3|${dt}|--bot|--bot-mode|${mode}" "-DEXEC=1:renwu_t.JiaoCheng_Tag = 1000"
      "-DSHOTS=${shots}" "-DSTATE_AT=${states}" "-DRECORDED=${recorded}"
      -DSTATE=${HOST_FIXTURES}/state-dump.lua -P ${CMAKE_CURRENT_SOURCE_DIR}/host/RecordReplay.cmake)
  set_tests_properties(host_bot_replay_${name} PROPERTIES TIMEOUT 300)
endforeach()

# The same bot round drawn and not drawn (--no-draw): identical figures,
# script state and sounds. Seed 1's normal round has a death, a revive,
# power-ups and the three special moves.
add_test(NAME host_bot_no_draw_same_round
  COMMAND ${CMAKE_COMMAND} -DPLAYER=$<TARGET_FILE:player> -DDIR=${HOST_RUNS}/bot_no_draw_same_round -DFRAMES=11000
    "-DARGS=--seed|1|--fixed-dt|0.016667|--bot|--bot-mode|normal"
    -DSTATE=${HOST_FIXTURES}/state-dump.lua -DAUDIO=${HOST_FIXTURES}/audio-dump.lua
    -P ${CMAKE_CURRENT_SOURCE_DIR}/host/NoDrawSameRound.cmake)
set_tests_properties(host_bot_no_draw_same_round PROPERTIES TIMEOUT 300)
