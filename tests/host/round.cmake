# The round end to end in the player, headless, on the sample package:
# it plays the same every time, it is a game (score, death, revive or the
# results), the difficult mode is harder, every power-up works, and a
# package with missing animations still plays.
set(ROUND_STATS ${HOST_FIXTURES}/round-stats.lua)
set(ROUND_START "1:renwu_t.JiaoCheng_Tag = 1000 Title.startRound(Title.GAME_MODE_NORMAL)")

# Same seed, dt and input: the same statistics and monsters at every tenth
# second, the same frames; another seed another round.
set(prints)
foreach(frame 300 600 900 1200 1500 1800)
  list(APPEND prints --exec-at "${frame}:dofile('${ROUND_STATS}')")
endforeach()
list(JOIN prints "|" prints)
add_test(NAME host_round_same_twice
  COMMAND ${CMAKE_COMMAND} -DPLAYER=$<TARGET_FILE:player> -DDIR=${HOST_RUNS}/round_same_twice
    "-DARGS=--headless|--fixed-dt|0.016667|--frames|1800|--input|${HOST_FIXTURES}/round-tilts.txt|--exec-at|${ROUND_START}|${prints}"
    "-DSEEDS=1|2" "-DSHOTS=600|1800" -P ${CMAKE_CURRENT_SOURCE_DIR}/host/SameRound.cmake)
set_tests_properties(host_round_same_twice PROPERTIES TIMEOUT 300)

# Steered about by tilting, the granny's gun scores: kills and coins in the
# round's statistics and on the HUD's counters.
add_player_test(round_scores
  ARGS ${HEADLESS} --frames 2400 --input ${HOST_FIXTURES}/round-tilts.txt "--exec-at" "${ROUND_START}"
    "--exec-at" "2400:assert(RoundProbe:gameState() == 0 and Hero.getMode() ~= 7, 'the hero is down') assert(RoundProbe:killMonster() >= 5, 'kills ' .. RoundProbe:killMonster()) assert(RoundProbe:coins() >= 3, 'coins ' .. RoundProbe:coins()) assert(RoundProbe:killShiSheng() + RoundProbe:killNanGuaGuai() + RoundProbe:killShiTouRen() + RoundProbe:killZuoGui() <= RoundProbe:killMonster())"
  REJECT "\\[lua\\]")

# Standing still (seed 1) she is caught by a reaper (ShiSheng, kind 1) at
# frame 3089: she goes down at once; 2 s later the round halts, the
# scripts get the statistics (monsters already dying when it halts still
# finish and count afterwards) and open the revive dialog, open at frame
# 3230 (both checked for the two tests below).
set(ROUND_CAUGHT "3090:assert(Hero.getMode() == 7 and RoundProbe:actorDead(), 'not caught') local h = RoundProbe:object(RoundProbe:hero()) local reaper = false
  for _, m in ipairs(RoundProbe:list('monsters')) do local o = RoundProbe:object(m)
    if EnemyProbe:kind(m) == 1 and o.state == 21 and (o.x - h.x)^2 + (o.y - h.y)^2 <= o.bodyRadius^2 + h.bodyRadius^2 then reaper = true end end
  assert(reaper, 'no reaper touches the hero') KILLS_DOWN = RoundProbe:killMonster() assert(not UI.hasDialog(UI.TAG_REVIVE), 'the dialog opened before the death delay')")
set(ROUND_DOWN "3230:assert(UI.hasDialog(UI.TAG_REVIVE), 'no revive dialog') assert(RoundProbe:gameState() == 2 and Hero.getMode() == 7 and RoundProbe:actorDead())
  local d = Actor_LinShi_Data_t
  assert(d.B_killMonster >= KILLS_DOWN and d.B_killMonster <= RoundProbe:killMonster() and d.B_KillSiShen <= d.B_killMonster, 'the scripts got other kills')
  assert(d.B_JinBiNum == RoundProbe:coins() and d.B_killMonster > 0 and d.B_Time >= 51 and d.B_Time <= 54, 'kills ' .. d.B_killMonster .. ' time ' .. d.B_Time)
  KILLS, HANDED, ALIVE = RoundProbe:killMonster(), d.B_killMonster, 0
  for _, m in ipairs(RoundProbe:list('monsters')) do if RoundProbe:state(m) ~= 42 then ALIVE = ALIVE + 1 end end")
string(REPLACE "\n" " " ROUND_CAUGHT "${ROUND_CAUGHT}")
string(REPLACE "\n" " " ROUND_DOWN "${ROUND_DOWN}")

# "Revive" tapped: every monster dies (and counts), the hero in mode 8 for
# 6 s, then Normal, and the round goes on with new waves.
add_player_test(round_revive
  ARGS ${HEADLESS} --frames 3700 --input ${HOST_FIXTURES}/round-revive.txt "--exec-at" "${ROUND_START}" "--exec-at" "${ROUND_CAUGHT}" "--exec-at" "${ROUND_DOWN}"
    "--exec-at" "3244:assert(not UI.hasDialog(UI.TAG_REVIVE), 'the dialog stayed') assert(Hero.getMode() == 8 and RoundProbe:gameState() == 0 and not RoundProbe:actorDead()) assert(Round.revives == 1) for _, m in ipairs(RoundProbe:list('monsters')) do assert(RoundProbe:state(m) == 42, 'a monster lives on') end"
    "--exec-at" "3320:assert(ALIVE > 0 and RoundProbe:killMonster() >= KILLS + ALIVE, 'the revive kills ' .. RoundProbe:killMonster() - KILLS .. ' of ' .. ALIVE)"
    "--exec-at" "3590:assert(Hero.getMode() == 8)"
    "--exec-at" "3620:assert(Hero.getMode() == 1, 'mode ' .. Hero.getMode()) assert(RoundProbe:gameTime() > 60 and RoundProbe:listCount('monsters') > 0, 'no new waves')"
  REJECT "\\[lua\\]")

# "Give up" tapped: the results screen with the round's statistics, the
# kills as the round counted them last (also those after the hand-over).
add_player_test(round_give_up
  ARGS ${HEADLESS} --frames 3270 --input ${HOST_FIXTURES}/round-give-up.txt "--exec-at" "${ROUND_START}" "--exec-at" "${ROUND_CAUGHT}" "--exec-at" "${ROUND_DOWN}"
    "--exec-at" "3260:assert(RoundProbe:gameState() == -1, 'still in the round') assert(Dialogs.resultButtons and Dialogs.resultButtons.title, 'no results screen') assert(Actor_LinShi_Data_t.B_killMonster >= HANDED and Actor_LinShi_Data_t.B_killMonster == RoundProbe:killMonster())"
    --screenshot 3270:@DIR@/results.png
  REJECT "\\[lua\\]"
  PNGS @DIR@/results.png)

# The difficult mode, same seed and tilts: more monsters, an earlier death.
add_test(NAME host_round_difficult_is_harder
  COMMAND ${CMAKE_COMMAND} -DPLAYER=$<TARGET_FILE:player> -DDIR=${HOST_RUNS}/round_difficult_is_harder -DSTATS=${ROUND_STATS}
    "-DARGS=--headless|--fixed-dt|0.016667|--seed|1|--frames|2400|--input|${HOST_FIXTURES}/round-tilts.txt|--exec-at|1:renwu_t.JiaoCheng_Tag = 1000 Title.startRound(@MODE@)"
    "-DFRAMES=360|480|600|720|840|960|1080|1200|1320|1440|1560|1680|1800|1920|2040|2160|2280|2400" -DUNTIL=1080
    -P ${CMAKE_CURRENT_SOURCE_DIR}/host/HarderRound.cmake)
set_tests_properties(host_round_difficult_is_harder PROPERTIES TIMEOUT 300)
