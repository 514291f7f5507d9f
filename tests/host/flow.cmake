# The sample application's flow as a player meets it, headless: what the
# screens show and where their buttons lead.

# A player who left the game with the starter pack still open finds it
# again on the next launch's title.
add_player_test(flow_gift_after_restart
  ARGS ${HEADLESS} --frames 20
    "--exec-at" "10:renwu_t.JiaoCheng_Tag = 1000 Profile.save() assert(renwu_t.gift_taken ~= 1)"
  REJECT "\\[lua\\]")
add_player_test(flow_gift_after_restart_next_run AFTER flow_gift_after_restart
  ARGS ${HEADLESS} --frames 30
    "--exec-at" "10:assert(UI.hasDialog(UI.TAG_GIFT), 'no starter pack on the title') UI.dialogButton(UI.TAG_GIFT, 'Take it'):activate() assert(renwu_t.gift_taken == 1 and renwu_t.jinbi == Dialogs.GIFT_COINS)"
    "--exec-at" "20:Title.show()"
    "--exec-at" "30:assert(not UI.hasDialog(UI.TAG_GIFT), 'the pack offered twice')"
  REJECT "\\[lua\\]")

# "Play again" on the results plays the mode just played: a difficult
# round again, a normal one after a normal round or the tutorial.
# Column meaning: name, the mode played, the mode "Play again" plays.
foreach(row "difficult;0;0" "normal;1;1" "tutorial;2;1")
  list(GET row 0 name)
  list(GET row 1 played)
  list(GET row 2 again)
  add_player_test(flow_play_again_${name}
    ARGS ${HEADLESS} --frames 40
      "--exec-at" "2:renwu_t.JiaoCheng_Tag = 1000 Title.startRound(${played})"
      "--exec-at" "10:Dialogs.showResults('Round over')"
      "--exec-at" "15:Dialogs.resultButtons.again:activate()"
      "--exec-at" "40:assert(Link:getInstance():getGameMode() == ${again}, 'mode ' .. Link:getInstance():getGameMode()) assert(UI.runningScene() ~= Dialogs.resultsScene, 'no round')"
    REJECT "\\[lua\\]")
endforeach()

# Standing still (seed 3) she is caught. The revive dialog counts the
# round's coins among the player's (the library hands them over just after
# asking for it); shots still kill while the round is held, and "Give up"
# shows the kills as the round counted them last.
set(watch "renwu_t.JiaoCheng_Tag = 1000 renwu_t.jinbi = 50
  local dialog = UI.dialog UI.dialog = function(tag, title, lines, ...) if tag == UI.TAG_REVIVE then REVIVE_LINES = lines end return dialog(tag, title, lines, ...) end
  local down = fuhuo_UI
  fuhuo_UI = function()
    local coins = renwu_t.jinbi + RoundProbe:coins()
    down()
    assert(RoundProbe:coins() > 0, 'no coins this round')
    assert(REVIVE_LINES[3] == 'Your coins: ' .. coins, REVIVE_LINES[3] .. ', not ' .. coins)
    local id
    id = engine.ScriptTimer:schedule(function()
      engine.ScriptTimer:unschedule(id)
      local kills = RoundProbe:killMonster()
      assert(kills > Actor_LinShi_Data_t.B_killMonster, 'no kill after the hand-over')
      UI.dialogButton(UI.TAG_REVIVE, 'Give up'):activate()
      assert(Actor_LinShi_Data_t.B_killMonster == kills and Actor_LinShi_Data_t.Best_killMonster == kills, 'results ' .. Actor_LinShi_Data_t.B_killMonster .. ', the round ' .. kills)
      assert(Actor_LinShi_Data_t.B_JinBiNum == RoundProbe:coins())
      engine.log('flow', 'given up with ' .. kills .. ' kills')
    end, 5, false)
  end
  Link:getInstance():myAddScene()")
string(REPLACE "\n" " " watch "${watch}")
add_player_test(flow_revive_dialog_and_give_up
  ARGS --headless --fixed-dt 0.016667 --seed 3 --data-dir @DIR@/data --frames 4000 "--exec-at" "1:${watch}"
    "--exec-at" "4000:assert(UI.runningScene() == Dialogs.resultsScene, 'no results')"
  EXPECT "\\[flow\\] given up with [0-9]+ kills"
  REJECT "\\[lua\\]")
