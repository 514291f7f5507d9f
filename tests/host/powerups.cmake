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

# Bad input. A package without the reaper's, the props' and the bubble
# gun's animations (made from the sample package at test time): one log
# line per missing file, and the round plays on: invisible props lie on
# the field, invisible reapers walk, die under the (invisible) bubbles and
# catch the granny steered about by tilting.
set(MISSING_ART ${HOST_RUNS}/missing_art_package)
set(MISSING_FILES member/shisheng.sprite affect/skill_Icon.sprite affect/affect_BBgun.sprite)
list(JOIN MISSING_FILES "|" missing_joined)
add_test(NAME host_missing_art_package
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${DEMO_PACKAGE_DIR} -DDEST=${MISSING_ART} "-DREMOVE=${missing_joined}"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/host/MissingArtPackage.cmake)
set_tests_properties(host_missing_art_package PROPERTIES FIXTURES_SETUP host_missing_art_package)
set(missing_lines)
set(twice)
foreach(file IN LISTS MISSING_FILES)
  list(APPEND missing_lines "cannot read \"${MISSING_ART}/${file}\"")
  string(REPLACE "." "\\." pattern "${file}")
  list(APPEND twice "${pattern}.*${pattern}")
endforeach()
add_player_test(round_missing_art
  ARGS ${HEADLESS} --project ${MISSING_ART} --frames 5400 --input ${HOST_FIXTURES}/round-tilts.txt
    "--exec-at" "${ROUND_START} dofile('${HOST_FIXTURES}/caught-watch.lua')"
    "--exec-at" "1500:assert(RoundProbe:listCount('props') > 0, 'no props on the field')"
    "--exec-at" "5400:assert(CaughtWatch.reaperMoved, 'no reaper moved') assert(RoundProbe:killShiSheng() > 0, 'no reaper died')
      assert(CaughtWatch.by == 'reaper', 'caught by ' .. tostring(CaughtWatch.by))"
    --screenshot 3000:@DIR@/round.png
  EXPECT ${missing_lines} "CAUGHT by reaper"
  REJECT "\\[lua\\]" "damaged" ${twice}
  PNGS @DIR@/round.png)
set_tests_properties(host_round_missing_art PROPERTIES FIXTURES_REQUIRED host_missing_art_package)

# A level key the scripts lack reads as 0, "any other level": the default
# gun stays silent and the ice palm gives its mode without a shot.
add_player_test(round_missing_level_keys
  ARGS ${HEADLESS} --frames 400 "--exec-at" "1:renwu_t.JiNeng_6_Lv = nil renwu_t.JiNeng_2_Lv = nil JiNeng_Num_t.jinengNum = 0"
    "--exec-at" "${ROUND_START}"
    "--exec-at" "390:assert(debug_giveProp(0))"
    "--exec-at" "391:assert(Hero.getMode() == 15, 'mode ' .. Hero.getMode())
      for _, n in ipairs(RoundProbe:children(RoundProbe:curLayer())) do
        assert(RoundProbe:className(n) ~= 'Shot', 'a shot of type ' .. (n.getShotType and n:getShotType() or '?'))
      end"
    "--exec-at" "400:assert(Hero.getMode() == 1)"
  REJECT "\\[lua\\]")
