# The guided first round in the player, headless, on the sample package with
# a new profile: played through as its hints say, left in step 0, and its
# practice dash. TutorialWatch (fixtures/host/tutorial-watch.lua) reads the
# round through TutorialProbe and RoundProbe.
set(TUTORIAL_WATCH "1:dofile('${HOST_FIXTURES}/tutorial-watch.lua') TutorialWatch.start(1)")

# Tutorial on the title screen; tilting round the coins, into the ghost,
# over the props; free play until a reaper reaches her. The steps go
# 0 1 2 3 4 5 (3 for one frame), each step's hint is drawn, the round ends
# in the statistics screen with the tutorial left and the game mode normal,
# and the next Start (after the starter pack) plays a normal round.
set(hint "TutorialWatch.hintOnScreen")
add_player_test(demo_tutorial_played
  ARGS ${HEADLESS} --frames 3806 --input ${HOST_FIXTURES}/tutorial-round.txt
    "--exec-at" "${TUTORIAL_WATCH}"
    "--exec-at" "40:TutorialWatch.attach() MUSIC = TutorialWatch.audio('playMusic', '') assert(TutorialProbe:running() and TutorialProbe:step() == 0, 'no tutorial') assert(Link:getInstance():getGameMode() == 2 and TutorialProbe:setPieces() == 1 and TutorialProbe:energy() == 100) assert(TutorialWatch.onField('Money') == 15, 'no ring of coins')"
    "--exec-at" "100:assert(${hint}('jiaoxue/clew_01.png'), 'no coin hint') assert(TutorialWatch.onField('Monster') == 0)"
    "--exec-at" "450:assert(TutorialProbe:step() == 0 and TutorialWatch.onField('Money') == 0, 'coins left') assert(${hint}('jiaoxue/clew_06.png') and not ${hint}('jiaoxue/clew_01.png'), 'no well-done hint')"
    "--exec-at" "720:assert(TutorialProbe:step() == 1 and TutorialProbe:staged('CTmonster5')) assert(${hint}('jiaoxue/clew_02.png'), 'no ghost hint') assert(TutorialWatch.onField('Monster') == 1)"
    "--exec-at" "800:assert(TutorialProbe:step() == 1 and RoundProbe:killZuoGui() == 1, 'the ghost was not rammed') assert(Hero.getMode() == 10 and not RoundProbe:actorDead(), 'the ghost hurt her') assert(${hint}('jiaoxue/clew_06.png'))"
    "--exec-at" "1000:assert(TutorialProbe:step() == 2 and ${hint}('jiaoxue/clew_03.png'), 'no power-up hint')"
    "--exec-at" "1258:assert(TutorialProbe:step() == 2 and TutorialProbe:setPieces() == 63) assert(RoundProbe:killShiSheng() >= 1, 'no reaper rammed') assert(Hero.getMode() == 10 and not RoundProbe:actorDead(), 'a reaper hurt her') assert(TutorialWatch.onField('Prop') == 5)"
    "--exec-at" "1400:assert(TutorialProbe:step() == 2 and TutorialWatch.onField('Prop') == 0, 'props left') assert(${hint}('jiaoxue/clew_06.png'))"
    "--exec-at" "1680:assert(TutorialWatch.sequence() == '0 1 2 3 4', TutorialWatch.sequence()) assert(Hero.getMode() == 1 and RoundProbe:gameMode() == 1) assert(${hint}('jiaoxue/clew_04.png'), 'no free-play hint')"
    "--exec-at" "2340:assert(TutorialProbe:step() == 4 and RoundProbe:gameTime() > 10) assert(${hint}('jiaoxue/clew_05.png'), 'no dash hint')"
    "--exec-at" "2940:assert(TutorialProbe:step() == 4 and ${hint}('jiaoxue/clew_06.png')) assert(TutorialWatch.staminaFull(), 'stamina drained') assert(TutorialWatch.audio('playMusic', '') == MUSIC, 'the music (background) changed') assert(RoundProbe:dashTime() == 0)"
    "--exec-at" "3536:DASHES = TutorialWatch.audio('playEffect', 'musice/youmingmanbu.mp3')"
    "--exec-at" "3537:assert(Hero.getMode() == 7, 'not dying') assert(not TutorialProbe:dashing() and TutorialWatch.audio('playEffect', 'musice/youmingmanbu.mp3') == DASHES, 'a touch while dying dashed')"
    "--exec-at" "3686:assert(TutorialWatch.sequence() == '0 1 2 3 4 5', TutorialWatch.sequence()) assert(not TutorialProbe:running() and Link:getInstance():getGameMode() == 1) assert(UI.runningScene() == Dialogs.resultsScene, 'no statistics screen') assert(renwu_t.JiaoCheng_Tag >= 1000)"
    "--exec-at" "3721:assert(UI.hasDialog(UI.TAG_GIFT), 'no starter pack')"
    "--exec-at" "3786:assert(renwu_t.gift_taken == 1) assert(UI.runningScene() ~= Title.scene, 'no round') assert(Link:getInstance():getGameMode() == 1 and RoundProbe:gameMode() == 1) assert(not TutorialProbe:running() and TutorialProbe:energy() == -1 and Hero.getMode() == 0, 'not a normal round')"
    --screenshot 100:@DIR@/step0.png --screenshot 450:@DIR@/step0-done.png --screenshot 720:@DIR@/step1.png
    --screenshot 1000:@DIR@/step2.png --screenshot 1400:@DIR@/step2-done.png --screenshot 1680:@DIR@/step4.png
    --screenshot 2340:@DIR@/step4-dash.png --screenshot 2940:@DIR@/step4-done.png --screenshot 3686:@DIR@/step5.png
    --screenshot 3806:@DIR@/next-round.png
  REJECT "\\[lua\\]" "missing"
  PNGS @DIR@/step0.png @DIR@/step1.png @DIR@/step2.png @DIR@/step4.png @DIR@/step5.png @DIR@/next-round.png)

# A player who never takes the 15th coin: 14 taken, then 30 s standing. The
# round stays in step 0 and nothing else comes: no monster, no prop, no
# clock, no other set piece.
add_player_test(demo_tutorial_fourteen_coins
  ARGS ${HEADLESS} --frames 2200 --input ${HOST_FIXTURES}/tutorial-fourteen-coins.txt
    "--exec-at" "${TUTORIAL_WATCH}"
    "--exec-at" "400:assert(TutorialProbe:step() == 0 and TutorialWatch.onField('Money') == 1, 'not 14 coins taken')"
    "--exec-at" "2200:assert(TutorialProbe:step() == 0 and TutorialProbe:setPieces() == 1) assert(TutorialWatch.onField('Money') == 1 and TutorialWatch.onField('Monster') == 0 and TutorialWatch.onField('Prop') == 0, 'something came') assert(RoundProbe:gameTime() == 0 and #RoundProbe:list('monsters') == 0 and #RoundProbe:list('props') == 0) assert(TutorialWatch.hintOnScreen('jiaoxue/clew_01.png'))"
    --screenshot 2200:@DIR@/stuck.png
  REJECT "\\[lua\\]"
  PNGS @DIR@/stuck.png)

# The practice dash, held from frame 60 with the hero facing up: 100/s
# drain less 50/s regeneration; below 10 the touches go off (the dash ends
# and a new touch is dropped) until the energy is back past 10; near a
# window edge only the drain runs and the dash does not move her (a script
# puts her there: her own frame keeps her 60 inside). No stamina, no dash time.
set(energy "TutorialProbe:energy()")
add_player_test(demo_tutorial_dash
  ARGS ${HEADLESS} --frames 200 --input ${HOST_FIXTURES}/tutorial-dash.txt
    "--exec-at" "${TUTORIAL_WATCH}"
    "--exec-at" "120:assert(math.abs(${energy} - 50) < 0.01 and TutorialProbe:dashing() and TutorialProbe:dashFrames() == 60, ${energy})"
    "--exec-at" "168:assert(${energy} < 10 and TutorialProbe:dashing() and TutorialProbe:dashFrames() == 0, ${energy})"
    "--exec-at" "169:assert(not TutorialProbe:dashing(), 'the dash outlived the touches')"
    "--exec-at" "171:assert(${energy} > 10 and not TutorialProbe:dashing(), 'a touch below 10 dashed')"
    "--exec-at" "181:assert(TutorialProbe:dashing(), 'no dash past 10')"
    "--exec-at" "185:RoundProbe:hero():setPosition(10, 240) E = ${energy}"
    "--exec-at" "186:assert(math.abs(${energy} - (E - 100 * 0.016667)) < 0.01, 'not the drain alone') local h = RoundProbe:object(RoundProbe:hero()) assert(h.y == 240 and h.x == 60, h.x .. ' ' .. h.y) assert(TutorialProbe:dashing())"
    "--exec-at" "187:assert(math.abs(${energy} - (E - 100 * 0.016667 - 50 * 0.016667)) < 0.01, 'no regeneration after the edge')"
    "--exec-at" "200:assert(TutorialWatch.staminaFull() and RoundProbe:dashTime() == 0 and Hero.getMode() == 10)"
  REJECT "\\[lua\\]")

# Walked out of right after ramming the ghost (the pause dialog's Restart,
# the tutorial not yet done): the new tutorial starts at step 0 and its own
# ghost still ends step 1.
add_player_test(demo_tutorial_restarted
  ARGS ${HEADLESS} --frames 1800 --input ${HOST_FIXTURES}/tutorial-restart.txt
    "--exec-at" "${TUTORIAL_WATCH}"
    "--exec-at" "760:assert(TutorialProbe:step() == 1 and RoundProbe:killZuoGui() == 1, 'the ghost was not rammed')"
    "--exec-at" "765:assert(UI.hasDialog(UI.TAG_PAUSE), 'no pause dialog') UI.dialogButton(UI.TAG_PAUSE, 'Restart'):activate()"
    "--exec-at" "775:assert(TutorialProbe:running() and TutorialProbe:step() == 0 and TutorialProbe:setPieces() == 1, 'not a new tutorial')"
    "--exec-at" "1420:assert(TutorialProbe:step() == 1, 'the coins did not end step 0')"
    "--exec-at" "1800:assert(TutorialProbe:step() == 2, 'the ghost did not end step 1')"
  REJECT "\\[lua\\]")
