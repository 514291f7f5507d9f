# Every prop group once in one normal round, given through debug_giveProp
# at the frames of tests/fixtures/host/prop-groups.lua (which checks the
# mode, the shot types and the kills where the shots are, row by row);
# the field's own props are off (no owned skills), so the hero takes
# nothing else. Screenshots of the skills with the largest pictures.
set(PROP_GROUPS ${HOST_FIXTURES}/prop-groups.lua)
add_player_test(round_every_prop_group
  ARGS ${HEADLESS} --frames 6060
    "--exec-at" "1:renwu_t.JiaoCheng_Tag = 1000 JiNeng_Num_t.jinengNum = 0 Title.startRound(Title.GAME_MODE_NORMAL) dofile('${PROP_GROUPS}') PropGroups.start()"
    "--exec-at" "6060:PropGroups.finish()"
    --screenshot 1480:@DIR@/ice-palm.png --screenshot 1560:@DIR@/vortex.png --screenshot 2340:@DIR@/flowers.png
    --screenshot 3080:@DIR@/gatling.png --screenshot 3380:@DIR@/tank.png --screenshot 5240:@DIR@/swords.png
  EXPECT "PROP group=22 " "PROP group=15 "
  REJECT "\\[lua\\]"
  PNGS @DIR@/ice-palm.png @DIR@/vortex.png @DIR@/flowers.png @DIR@/gatling.png @DIR@/tank.png @DIR@/swords.png)
