# What the sample application's screens tell a player, headless end to end:
# live mission figures, one notice at a time, the results' mode and best
# per mode, the Back key, errors and a store that cannot be written.

# The tracker's figures move while the round runs: "Survive 60 seconds"
# follows the round's clock (and the library reads the same "B_Time");
# coins taken ring.
add_player_test(screens_tracker_live
  ARGS ${HEADLESS} --frames 2400 --bot --bot-revives 0
    "--exec-at" "1:renwu_t.JiaoCheng_Tag = 1000"
    "--exec-at" "2400:assert(RoundProbe:gameState() == 0, 'the round is over') local s = Missions.slot(2) assert(s.id == 7 and s.progress == math.floor(RoundProbe:gameTime()) and s.progress >= 30, 'survive ' .. s.progress .. ' at ' .. RoundProbe:gameTime()) assert(Actor_LinShi_Data_t.B_Time == s.progress) local rung = 0 for _, r in ipairs(RoundProbe:audioRequests()) do if r.path:find('musice/jinbi.mp3', 1, true) then rung = rung + 1 end end assert(RoundProbe:coins() > 0 and rung > 0, 'no ring for ' .. RoundProbe:coins() .. ' coins')"
  REJECT "\\[lua\\]")

# One notice at a time, on the dialog it answers: two at once leave one,
# it fits the screen, and closing the shop takes it away.
set(notes "renwu_t.jinbi = 0 Skills.show(13) Skills.buySelected() Skills.show(2) renwu_t.jinbi = 100000 Skills.buySelected()
  local shop = UI.runningScene():getChildByTag(UI.TAG_SKILLS)
  local n = 0 for _, c in ipairs(RoundProbe:children(shop)) do if c:getTag() == UI.TAG_NOTE then n = n + 1 end end
  assert(n == 1, n .. ' notes in the shop')
  assert(UI.runningScene():getChildByTag(UI.TAG_NOTE) == nil, 'a note on the title too')
  local note = UI.note(string.rep('A long notice that would run off the screen ', 4))
  assert(UI.runningScene():getChildByTag(UI.TAG_SKILLS):getChildByTag(UI.TAG_NOTE) == note)
  UI.dialogButton(UI.TAG_SKILLS, 'Close'):activate()
  assert(UI.runningScene():getChildByTag(UI.TAG_NOTE) == nil, 'the note outlived the shop')
  local wide = UI.note(string.rep('wide ', 60)) local label = RoundProbe:children(wide)[2]
  assert(label:getContentSize().width * label:getScale() <= UI.winSize().width - 80 + 0.5, 'the note runs off the screen')")
string(REPLACE "\n" " " notes "${notes}")
add_player_test(screens_one_notice
  ARGS ${HEADLESS} --frames 20 "--exec-at" "10:${notes}"
  REJECT "\\[lua\\]")

# The results name the mode; best times are kept per mode and the
# tutorial sets none. Column meaning: name, mode, the best it sets, the one
# left alone.
foreach(row "normal;1;Best_Time;Best_Time_Difficult" "difficult;0;Best_Time_Difficult;Best_Time"
            "tutorial;2;;Best_Time")
  list(GET row 0 name)
  list(GET row 1 mode)
  list(GET row 2 sets)
  list(GET row 3 keeps)
  set(check "assert(Actor_LinShi_Data_t.${keeps} == 0, '${keeps} set')")
  if(sets)
    set(check "${check} assert(Actor_LinShi_Data_t.${sets} == 77, '${sets} not set')")
  endif()
  add_player_test(screens_results_${name}
    ARGS ${HEADLESS} --frames 40
      "--exec-at" "2:renwu_t.JiaoCheng_Tag = 1000 Title.startRound(${mode})"
      "--exec-at" "20:assert(RoundProbe:gameMode() == ${mode}) set_B_Time(77) ${check} Dialogs.showResults('Round over')"
      "--exec-at" "40:assert(UI.runningScene() == Dialogs.resultsScene) local found = false for _, c in ipairs(RoundProbe:children(Dialogs.resultsScene)) do if c.getString and c:getString() == Dialogs.MODE_NAMES[${mode}] then found = true end end assert(found, 'no mode on the results')"
    REJECT "\\[lua\\]")
endforeach()

# The Back key (Esc in the window; "back" in a timeline): in a round it
# pauses as the pause button does, and again resumes; on the title it asks
# before quitting, and "Quit" ends the player.
add_player_test(screens_back_key
  ARGS ${HEADLESS} --frames 400 --input ${HOST_FIXTURES}/back-key.txt
    "--exec-at" "2:renwu_t.JiaoCheng_Tag = 1000 Title.startRound(1)"
    "--exec-at" "101:assert(engine.Director:getInstance():isPaused() and UI.hasDialog(UI.TAG_PAUSE), 'Back did not pause')"
    "--exec-at" "151:assert(not engine.Director:getInstance():isPaused() and not UI.hasDialog(UI.TAG_PAUSE), 'Back did not resume')"
    "--exec-at" "160:Title.show()"
    "--exec-at" "201:assert(UI.hasDialog(UI.TAG_QUIT), 'no question on the title')"
    "--exec-at" "210:UI.dialogButton(UI.TAG_QUIT, 'Quit'):activate()"
    "--exec-at" "300:error('still running after Quit')"
  REJECT "\\[lua\\]" "still running")

# A settings store on a read-only file system: the game starts from what
# it holds, says once on the log (and on the screen) that progress cannot
# be saved, and plays on.
find_program(UNSHARE unshare)
if(UNSHARE)
  add_player_test(screens_store_saved ARGS ${HEADLESS} --frames 20
    "--exec-at" "10:renwu_t.jinbi = 4321 Profile.save()")
  set(ro "mount --bind @DIR@/data @DIR@/data && mount -o remount,ro,bind @DIR@/data && exec \"$0\" \"$@\"")
  add_player_test(screens_store_read_only AFTER screens_store_saved
    WRAP ${UNSHARE} -m sh -c "${ro}"
    ARGS ${HEADLESS} --frames 60
      "--exec-at" "30:assert(renwu_t.jinbi == 4321, 'the store was not read') renwu_t.jinbi = 1 Profile.save() Skills.show() Skills.buySelected() assert(Profile.toldUnsaved, 'nothing said on the screen')"
    EXPECT "\\[settings\\] progress cannot be saved: the file \"[^\"]*settings.sqlite\" is read-only"
    REJECT "\\[lua\\]" "cannot write" "flush failed")
endif()

# A recording notes the store values the round reads; a replay on a store
# that differs (here: the tutorial not yet played) says so plainly.
add_player_test(screens_record_on_played_store ARGS ${HEADLESS} --frames 10
  "--exec-at" "5:renwu_t.JiaoCheng_Tag = 1000 Profile.save()")
add_player_test(screens_record_notes_store AFTER screens_record_on_played_store
  ARGS --headless --fixed-dt 0.016667 --seed 2 --data-dir @DIR@/data --frames 30 --record @DIR@/session.txt)
set(recorded ${HOST_RUNS}/screens_record_on_played_store)
add_player_test(screens_replay_warns_of_store AFTER screens_record_notes_store
  ARGS --headless --data-dir ${recorded}/fresh --replay ${recorded}/session.txt
  EXPECT "player: warning: the settings store differs from the one the recording was made on \\(profile.version: recorded 1, here none; renwu_t.JiaoCheng_Tag: recorded 1000, here none"
  REJECT "\\[lua\\]")
add_player_test(screens_replay_same_store AFTER screens_replay_warns_of_store
  ARGS --headless --data-dir ${recorded}/data --replay ${recorded}/session.txt --frames 1
  REJECT "warning: the settings store")

# The revive dialog follows the coins: a mission paid out while it is open
# redraws it with the new count (its notice on it), and a revive the coins
# do not reach looks unusable.
add_player_test(screens_revive_follows_coins
  ARGS ${HEADLESS} --frames 30
    "--exec-at" "2:renwu_t.JiaoCheng_Tag = 1000 Title.startRound(1)"
    "--exec-at" "20:Round.revives = 2 renwu_t.jinbi = 10 fuhuo_UI() local shown = Dialogs.reviveCoinsShown renwu_1_jin_du(30) assert(Dialogs.reviveCoinsShown == shown + 100, 'coins shown ' .. Dialogs.reviveCoinsShown) assert(UI.looksUnusable(UI.dialogButton(UI.TAG_REVIVE, 'Revive'))) assert(UI.runningScene():getChildByTag(UI.TAG_REVIVE):getChildByTag(UI.TAG_NOTE), 'no notice on the dialog')"
  REJECT "\\[lua\\]")
