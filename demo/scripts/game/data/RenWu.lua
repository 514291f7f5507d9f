-- The mission table: RenWuData_t[id] for the ids 1 to 191 the game knows.
-- Read by the library (through its script-table reads):
--   renwu_Type  what kind of mission it is (RenWuType_t below); the library
--               turns an event into progress by this number
--   num_1       the target: the mission is done when its progress reaches it
--   num_2       the monster kind a kind-matched mission counts (1 ShiSheng,
--               2 NanGuaGuai, 3 ZuoGui, 4 helmet ghost, 5 horned ghost,
--               6 ShiTouRen), else 0
--   num_3       for missions against the clock: the seconds from the start of
--               a round within which an event counts, else 0
-- Read by the menus only: jiangli, the coins the mission pays.
-- Ids 1-63 are the first tier, 64-127 the second, 128-191 the third.

-- How each mission type gets its progress, for the menus:
--   count   the library adds 1 for every event
--   value   the library hands over a measured value (seconds, skills owned)
--   timed   counts only events in the first num_3 seconds of a round
--   round   counts within one round; progress starts again each round
--   blow    counts the kills of one blow; the library starts it over
--   field   counts monsters on the field at once; the library recounts it
--   kind    counts monsters of kind num_2
--   script  the menus work the progress out themselves (the library sets none)
RenWuType_t = {
    [1] = {text = "Defeat %d {m1}", progress = "count"},
    [2] = {text = "Defeat %d {m2}", progress = "count"},
    [3] = {text = "Defeat %d {m3}", progress = "count"},
    [4] = {text = "Defeat %d {m4}", progress = "count"},
    [5] = {text = "Defeat %d {m5}", progress = "count"},
    [6] = {text = "Defeat %d {m6}", progress = "count"},
    [7] = {text = "Collect %d coins", progress = "count"},
    [8] = {text = "Survive %d seconds in one round", progress = "value"},
    [9] = {text = "Fire your gun %d times", progress = "count"},
    [10] = {text = "Defeat %d monsters with gun shots", progress = "count"},
    [11] = {text = "Collect %d coins in the first %d seconds", progress = "timed"},
    [12] = {text = "Play for %d seconds in all", progress = "value"},
    [13] = {text = "Dash ({s10}) for %d seconds in one round", progress = "value"},
    [14] = {text = "Let the {s8} run %d seconds in one round", progress = "value"},
    [15] = {text = "Defeat %d NanGuaGuai in the first %d seconds", progress = "timed"},
    [16] = {text = "Defeat %d {m1} while slowed down", progress = "count"},
    [17] = {text = "Revive %d times", progress = "count"},
    [18] = {text = "Have %d {m2} on the field at once", progress = "field"},
    [19] = {text = "Catch %d {s8}", progress = "count"},
    [20] = {text = "Catch %d {s8} in the first %d seconds", progress = "timed"},
    [21] = {text = "Call the {s8} %d times", progress = "count"},
    [22] = {text = "Raise the {s11} %d times", progress = "count"},
    [23] = {text = "Use the {s21} %d times", progress = "count"},
    [24] = {text = "Draw in %d coins with the {s21}", progress = "count"},
    [25] = {text = "Collect %d coins riding the {s26}", progress = "count"},
    [26] = {text = "Defeat %d monsters with the {s2}", progress = "count"},
    [27] = {text = "Own %d skills", progress = "value"},
    [28] = {text = "Defeat %d monsters in the {s27}", progress = "count"},
    [29] = {text = "Defeat %d {m1} with the {s13}", progress = "count"},
    [30] = {text = "Defeat %d {m1} with a single {s13}", progress = "blow"},
    [31] = {text = "Defeat %d %s with {s3}", progress = "kind"},
    [32] = {text = "Defeat %d {m1} with the {s5}", progress = "count"},
    [33] = {text = "Defeat %d {m1} with the {s4}", progress = "count"},
    [34] = {text = "Defeat %d {m1} with the {s7}", progress = "count"},
    [35] = {text = "Defeat %d {m1} with the {s14}", progress = "count"},
    [36] = {text = "Defeat %d {m1} in the {s21}", progress = "count"},
    [37] = {text = "Defeat %d {m1} with {s18}", progress = "count"},
    [38] = {text = "Defeat %d {m1} with a single {s17}", progress = "blow"},
    [39] = {text = "Defeat %d {m1} with the bursting {s11}", progress = "count"},
    [40] = {text = "Defeat %d {m1} with a single {s25}", progress = "blow"},
    [41] = {text = "Strike %d %s with the {s23}", progress = "kind"},
    [42] = {text = "Play %d rounds", progress = "count"},
    [43] = {text = "Raise a skill to level 3", progress = "script"},
    [44] = {text = "Play on %d different days", progress = "script"},
    [45] = {text = "Collect %d coins in one round", progress = "round"},
    [46] = {text = "Buy %d skill upgrades", progress = "script"},
    [47] = {text = "Finish the tutorial", progress = "script"},
    [48] = {text = "Save up %d coins", progress = "script"},
    [49] = {text = "Defeat %d {m3} in one round", progress = "round"},
}

RenWuData_t = {
    [1] = {renwu_Type = 1, num_1 = 30, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 30 ShiSheng
    [2] = {renwu_Type = 30, num_1 = 5, num_2 = 0, num_3 = 0, jiangli = 200},  -- Defeat 5 ShiSheng with a single DuGuJiuJian
    [3] = {renwu_Type = 31, num_1 = 10, num_2 = 1, num_3 = 0, jiangli = 100},  -- Defeat 10 ShiSheng with NianHuaZhi flowers
    [4] = {renwu_Type = 32, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 20 ShiSheng with the DaGouBang staff
    [5] = {renwu_Type = 1, num_1 = 45, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 45 ShiSheng
    [6] = {renwu_Type = 9, num_1 = 200, num_2 = 0, num_3 = 0, jiangli = 100},  -- Fire your gun 200 times
    [7] = {renwu_Type = 8, num_1 = 60, num_2 = 0, num_3 = 0, jiangli = 100},  -- Survive 60 seconds in one round
    [8] = {renwu_Type = 33, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 20 ShiSheng with JiuYangShengGong
    [9] = {renwu_Type = 34, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 20 ShiSheng with the HeDanJiQiang cannon
    [10] = {renwu_Type = 10, num_1 = 30, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 30 monsters with gun shots
    [11] = {renwu_Type = 2, num_1 = 10, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 10 NanGuaGuai
    [12] = {renwu_Type = 19, num_1 = 5, num_2 = 0, num_3 = 0, jiangli = 100},  -- Catch 5 moon rabbits
    [13] = {renwu_Type = 47, num_1 = 1, num_2 = 0, num_3 = 0, jiangli = 100},  -- Finish the tutorial
    [14] = {renwu_Type = 13, num_1 = 5, num_2 = 0, num_3 = 0, jiangli = 100},  -- Dash for 5 seconds in one round
    [15] = {renwu_Type = 1, num_1 = 60, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 60 ShiSheng
    [16] = {renwu_Type = 14, num_1 = 5, num_2 = 0, num_3 = 0, jiangli = 100},  -- Let the moon rabbits run 5 seconds in one round
    [17] = {renwu_Type = 21, num_1 = 3, num_2 = 0, num_3 = 0, jiangli = 100},  -- Call the moon rabbit 3 times
    [18] = {renwu_Type = 16, num_1 = 5, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 5 ShiSheng while slowed down
    [19] = {renwu_Type = 6, num_1 = 1, num_2 = 0, num_3 = 0, jiangli = 200},  -- Defeat 1 ShiTouRen
    [20] = {renwu_Type = 35, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 20 ShiSheng with the XiaoHunXie shoes
    [21] = {renwu_Type = 4, num_1 = 10, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 10 helmet ghosts
    [22] = {renwu_Type = 7, num_1 = 100, num_2 = 0, num_3 = 0, jiangli = 100},  -- Collect 100 coins
    [23] = {renwu_Type = 36, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 20 ShiSheng in the XiXinDaFa vortex
    [24] = {renwu_Type = 23, num_1 = 3, num_2 = 0, num_3 = 0, jiangli = 100},  -- Use XiXinDaFa 3 times
    [25] = {renwu_Type = 17, num_1 = 2, num_2 = 0, num_3 = 0, jiangli = 200},  -- Revive 2 times
    [26] = {renwu_Type = 39, num_1 = 10, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 10 ShiSheng with the bursting golden bell
    [27] = {renwu_Type = 38, num_1 = 8, num_2 = 0, num_3 = 0, jiangli = 200},  -- Defeat 8 ShiSheng with a single PaiShanDaoHai
    [28] = {renwu_Type = 15, num_1 = 5, num_2 = 0, num_3 = 60, jiangli = 100},  -- Defeat 5 NanGuaGuai in the first 60 seconds
    [29] = {renwu_Type = 5, num_1 = 10, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 10 horned ghosts
    [30] = {renwu_Type = 3, num_1 = 5, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 5 ZuoGui
    [31] = {renwu_Type = 7, num_1 = 150, num_2 = 0, num_3 = 0, jiangli = 100},  -- Collect 150 coins
    [32] = {renwu_Type = 45, num_1 = 50, num_2 = 0, num_3 = 0, jiangli = 100},  -- Collect 50 coins in one round
    [33] = {renwu_Type = 10, num_1 = 45, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 45 monsters with gun shots
    [34] = {renwu_Type = 25, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 100},  -- Collect 20 coins riding QianKunDaNuoYi
    [35] = {renwu_Type = 12, num_1 = 600, num_2 = 0, num_3 = 0, jiangli = 100},  -- Play for 600 seconds in all
    [36] = {renwu_Type = 8, num_1 = 90, num_2 = 0, num_3 = 0, jiangli = 100},  -- Survive 90 seconds in one round
    [37] = {renwu_Type = 39, num_1 = 15, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 15 ShiSheng with the bursting golden bell
    [38] = {renwu_Type = 17, num_1 = 3, num_2 = 0, num_3 = 0, jiangli = 200},  -- Revive 3 times
    [39] = {renwu_Type = 21, num_1 = 4, num_2 = 0, num_3 = 0, jiangli = 100},  -- Call the moon rabbit 4 times
    [40] = {renwu_Type = 41, num_1 = 20, num_2 = 1, num_3 = 0, jiangli = 100},  -- Strike 20 ShiSheng with the orbiting staff
    [41] = {renwu_Type = 22, num_1 = 3, num_2 = 0, num_3 = 0, jiangli = 100},  -- Raise the golden bell 3 times
    [42] = {renwu_Type = 26, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 20 monsters with the HanBinZhang palm
    [43] = {renwu_Type = 39, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 20 ShiSheng with the bursting golden bell
    [44] = {renwu_Type = 39, num_1 = 25, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 25 ShiSheng with the bursting golden bell
    [45] = {renwu_Type = 45, num_1 = 75, num_2 = 0, num_3 = 0, jiangli = 100},  -- Collect 75 coins in one round
    [46] = {renwu_Type = 18, num_1 = 5, num_2 = 0, num_3 = 0, jiangli = 200},  -- Have 5 NanGuaGuai on the field at once
    [47] = {renwu_Type = 7, num_1 = 200, num_2 = 0, num_3 = 0, jiangli = 100},  -- Collect 200 coins
    [48] = {renwu_Type = 27, num_1 = 6, num_2 = 0, num_3 = 0, jiangli = 100},  -- Own 6 skills
    [49] = {renwu_Type = 44, num_1 = 3, num_2 = 0, num_3 = 0, jiangli = 100},  -- Play on 3 different days
    [50] = {renwu_Type = 40, num_1 = 8, num_2 = 0, num_3 = 0, jiangli = 200},  -- Defeat 8 ShiSheng with a single RuLaiShenZhang
    [51] = {renwu_Type = 22, num_1 = 4, num_2 = 0, num_3 = 0, jiangli = 100},  -- Raise the golden bell 4 times
    [52] = {renwu_Type = 26, num_1 = 30, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 30 monsters with the HanBinZhang palm
    [53] = {renwu_Type = 41, num_1 = 20, num_2 = 2, num_3 = 0, jiangli = 100},  -- Strike 20 NanGuaGuai with the orbiting staff
    [54] = {renwu_Type = 31, num_1 = 10, num_2 = 2, num_3 = 0, jiangli = 100},  -- Defeat 10 NanGuaGuai with NianHuaZhi flowers
    [55] = {renwu_Type = 49, num_1 = 3, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 3 ZuoGui in one round
    [56] = {renwu_Type = 35, num_1 = 30, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 30 ShiSheng with the XiaoHunXie shoes
    [57] = {renwu_Type = 40, num_1 = 10, num_2 = 0, num_3 = 0, jiangli = 200},  -- Defeat 10 ShiSheng with a single RuLaiShenZhang
    [58] = {renwu_Type = 11, num_1 = 20, num_2 = 0, num_3 = 60, jiangli = 100},  -- Collect 20 coins in the first 60 seconds
    [59] = {renwu_Type = 41, num_1 = 10, num_2 = 3, num_3 = 0, jiangli = 100},  -- Strike 10 ZuoGui with the orbiting staff
    [60] = {renwu_Type = 45, num_1 = 100, num_2 = 0, num_3 = 0, jiangli = 100},  -- Collect 100 coins in one round
    [61] = {renwu_Type = 42, num_1 = 5, num_2 = 0, num_3 = 0, jiangli = 100},  -- Play 5 rounds
    [62] = {renwu_Type = 34, num_1 = 30, num_2 = 0, num_3 = 0, jiangli = 100},  -- Defeat 30 ShiSheng with the HeDanJiQiang cannon
    [63] = {renwu_Type = 41, num_1 = 20, num_2 = 4, num_3 = 0, jiangli = 100},  -- Strike 20 helmet ghosts with the orbiting staff
    [64] = {renwu_Type = 24, num_1 = 80, num_2 = 0, num_3 = 0, jiangli = 300},  -- Draw in 80 coins with the XiXinDaFa vortex
    [65] = {renwu_Type = 1, num_1 = 120, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 120 ShiSheng
    [66] = {renwu_Type = 30, num_1 = 10, num_2 = 0, num_3 = 0, jiangli = 500},  -- Defeat 10 ShiSheng with a single DuGuJiuJian
    [67] = {renwu_Type = 9, num_1 = 1000, num_2 = 0, num_3 = 0, jiangli = 300},  -- Fire your gun 1000 times
    [68] = {renwu_Type = 31, num_1 = 40, num_2 = 4, num_3 = 0, jiangli = 300},  -- Defeat 40 helmet ghosts with NianHuaZhi flowers
    [69] = {renwu_Type = 8, num_1 = 150, num_2 = 0, num_3 = 0, jiangli = 300},  -- Survive 150 seconds in one round
    [70] = {renwu_Type = 32, num_1 = 80, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 80 ShiSheng with the DaGouBang staff
    [71] = {renwu_Type = 33, num_1 = 80, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 80 ShiSheng with JiuYangShengGong
    [72] = {renwu_Type = 34, num_1 = 80, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 80 ShiSheng with the HeDanJiQiang cannon
    [73] = {renwu_Type = 10, num_1 = 150, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 150 monsters with gun shots
    [74] = {renwu_Type = 48, num_1 = 5000, num_2 = 0, num_3 = 0, jiangli = 300},  -- Save up 5000 coins
    [75] = {renwu_Type = 19, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 300},  -- Catch 20 moon rabbits
    [76] = {renwu_Type = 43, num_1 = 1, num_2 = 0, num_3 = 0, jiangli = 300},  -- Raise a skill to level 3
    [77] = {renwu_Type = 13, num_1 = 15, num_2 = 0, num_3 = 0, jiangli = 300},  -- Dash for 15 seconds in one round
    [78] = {renwu_Type = 30, num_1 = 10, num_2 = 0, num_3 = 0, jiangli = 500},  -- Defeat 10 ShiSheng with a single DuGuJiuJian
    [79] = {renwu_Type = 14, num_1 = 15, num_2 = 0, num_3 = 0, jiangli = 300},  -- Let the moon rabbits run 15 seconds in one round
    [80] = {renwu_Type = 21, num_1 = 10, num_2 = 0, num_3 = 0, jiangli = 300},  -- Call the moon rabbit 10 times
    [81] = {renwu_Type = 16, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 20 ShiSheng while slowed down
    [82] = {renwu_Type = 6, num_1 = 5, num_2 = 0, num_3 = 0, jiangli = 500},  -- Defeat 5 ShiTouRen
    [83] = {renwu_Type = 35, num_1 = 80, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 80 ShiSheng with the XiaoHunXie shoes
    [84] = {renwu_Type = 4, num_1 = 40, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 40 helmet ghosts
    [85] = {renwu_Type = 41, num_1 = 80, num_2 = 1, num_3 = 0, jiangli = 300},  -- Strike 80 ShiSheng with the orbiting staff
    [86] = {renwu_Type = 36, num_1 = 80, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 80 ShiSheng in the XiXinDaFa vortex
    [87] = {renwu_Type = 23, num_1 = 10, num_2 = 0, num_3 = 0, jiangli = 300},  -- Use XiXinDaFa 10 times
    [88] = {renwu_Type = 37, num_1 = 80, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 80 ShiSheng with LiuMaiShenJian
    [89] = {renwu_Type = 28, num_1 = 80, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 80 monsters in the DiYuTanKe tank
    [90] = {renwu_Type = 38, num_1 = 15, num_2 = 0, num_3 = 0, jiangli = 500},  -- Defeat 15 ShiSheng with a single PaiShanDaoHai
    [91] = {renwu_Type = 15, num_1 = 15, num_2 = 0, num_3 = 90, jiangli = 300},  -- Defeat 15 NanGuaGuai in the first 90 seconds
    [92] = {renwu_Type = 5, num_1 = 40, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 40 horned ghosts
    [93] = {renwu_Type = 3, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 20 ZuoGui
    [94] = {renwu_Type = 26, num_1 = 80, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 80 monsters with the HanBinZhang palm
    [95] = {renwu_Type = 20, num_1 = 8, num_2 = 0, num_3 = 90, jiangli = 300},  -- Catch 8 moon rabbits in the first 90 seconds
    [96] = {renwu_Type = 10, num_1 = 220, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 220 monsters with gun shots
    [97] = {renwu_Type = 25, num_1 = 80, num_2 = 0, num_3 = 0, jiangli = 300},  -- Collect 80 coins riding QianKunDaNuoYi
    [98] = {renwu_Type = 12, num_1 = 1800, num_2 = 0, num_3 = 0, jiangli = 300},  -- Play for 1800 seconds in all
    [99] = {renwu_Type = 8, num_1 = 220, num_2 = 0, num_3 = 0, jiangli = 300},  -- Survive 220 seconds in one round
    [100] = {renwu_Type = 41, num_1 = 80, num_2 = 2, num_3 = 0, jiangli = 300},  -- Strike 80 NanGuaGuai with the orbiting staff
    [101] = {renwu_Type = 30, num_1 = 15, num_2 = 0, num_3 = 0, jiangli = 500},  -- Defeat 15 ShiSheng with a single DuGuJiuJian
    [102] = {renwu_Type = 21, num_1 = 15, num_2 = 0, num_3 = 0, jiangli = 300},  -- Call the moon rabbit 15 times
    [103] = {renwu_Type = 41, num_1 = 40, num_2 = 3, num_3 = 0, jiangli = 300},  -- Strike 40 ZuoGui with the orbiting staff
    [104] = {renwu_Type = 22, num_1 = 10, num_2 = 0, num_3 = 0, jiangli = 300},  -- Raise the golden bell 10 times
    [105] = {renwu_Type = 29, num_1 = 80, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 80 ShiSheng with DuGuJiuJian
    [106] = {renwu_Type = 39, num_1 = 40, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 40 ShiSheng with the bursting golden bell
    [107] = {renwu_Type = 41, num_1 = 80, num_2 = 4, num_3 = 0, jiangli = 300},  -- Strike 80 helmet ghosts with the orbiting staff
    [108] = {renwu_Type = 26, num_1 = 120, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 120 monsters with the HanBinZhang palm
    [109] = {renwu_Type = 18, num_1 = 8, num_2 = 0, num_3 = 0, jiangli = 500},  -- Have 8 NanGuaGuai on the field at once
    [110] = {renwu_Type = 20, num_1 = 10, num_2 = 0, num_3 = 90, jiangli = 300},  -- Catch 10 moon rabbits in the first 90 seconds
    [111] = {renwu_Type = 27, num_1 = 14, num_2 = 0, num_3 = 0, jiangli = 300},  -- Own 14 skills
    [112] = {renwu_Type = 46, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 300},  -- Buy 20 skill upgrades
    [113] = {renwu_Type = 40, num_1 = 15, num_2 = 0, num_3 = 0, jiangli = 500},  -- Defeat 15 ShiSheng with a single RuLaiShenZhang
    [114] = {renwu_Type = 22, num_1 = 15, num_2 = 0, num_3 = 0, jiangli = 300},  -- Raise the golden bell 15 times
    [115] = {renwu_Type = 26, num_1 = 160, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 160 monsters with the HanBinZhang palm
    [116] = {renwu_Type = 41, num_1 = 80, num_2 = 5, num_3 = 0, jiangli = 300},  -- Strike 80 horned ghosts with the orbiting staff
    [117] = {renwu_Type = 44, num_1 = 7, num_2 = 0, num_3 = 0, jiangli = 300},  -- Play on 7 different days
    [118] = {renwu_Type = 49, num_1 = 8, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 8 ZuoGui in one round
    [119] = {renwu_Type = 35, num_1 = 120, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 120 ShiSheng with the XiaoHunXie shoes
    [120] = {renwu_Type = 40, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 500},  -- Defeat 20 ShiSheng with a single RuLaiShenZhang
    [121] = {renwu_Type = 11, num_1 = 50, num_2 = 0, num_3 = 90, jiangli = 300},  -- Collect 50 coins in the first 90 seconds
    [122] = {renwu_Type = 41, num_1 = 8, num_2 = 6, num_3 = 0, jiangli = 300},  -- Strike 8 ShiTouRen with the orbiting staff
    [123] = {renwu_Type = 37, num_1 = 120, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 120 ShiSheng with LiuMaiShenJian
    [124] = {renwu_Type = 42, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 300},  -- Play 20 rounds
    [125] = {renwu_Type = 34, num_1 = 120, num_2 = 0, num_3 = 0, jiangli = 300},  -- Defeat 120 ShiSheng with the HeDanJiQiang cannon
    [126] = {renwu_Type = 41, num_1 = 80, num_2 = 1, num_3 = 0, jiangli = 300},  -- Strike 80 ShiSheng with the orbiting staff
    [127] = {renwu_Type = 24, num_1 = 120, num_2 = 0, num_3 = 0, jiangli = 300},  -- Draw in 120 coins with the XiXinDaFa vortex
    [128] = {renwu_Type = 28, num_1 = 250, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 250 monsters in the DiYuTanKe tank
    [129] = {renwu_Type = 38, num_1 = 25, num_2 = 0, num_3 = 0, jiangli = 1100},  -- Defeat 25 ShiSheng with a single PaiShanDaoHai
    [130] = {renwu_Type = 30, num_1 = 20, num_2 = 0, num_3 = 0, jiangli = 1100},  -- Defeat 20 ShiSheng with a single DuGuJiuJian
    [131] = {renwu_Type = 9, num_1 = 3000, num_2 = 0, num_3 = 0, jiangli = 800},  -- Fire your gun 3000 times
    [132] = {renwu_Type = 31, num_1 = 120, num_2 = 5, num_3 = 0, jiangli = 800},  -- Defeat 120 horned ghosts with NianHuaZhi flowers
    [133] = {renwu_Type = 40, num_1 = 25, num_2 = 0, num_3 = 0, jiangli = 1100},  -- Defeat 25 ShiSheng with a single RuLaiShenZhang
    [134] = {renwu_Type = 32, num_1 = 250, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 250 ShiSheng with the DaGouBang staff
    [135] = {renwu_Type = 33, num_1 = 250, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 250 ShiSheng with JiuYangShengGong
    [136] = {renwu_Type = 34, num_1 = 250, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 250 ShiSheng with the HeDanJiQiang cannon
    [137] = {renwu_Type = 10, num_1 = 500, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 500 monsters with gun shots
    [138] = {renwu_Type = 2, num_1 = 120, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 120 NanGuaGuai
    [139] = {renwu_Type = 19, num_1 = 50, num_2 = 0, num_3 = 0, jiangli = 800},  -- Catch 50 moon rabbits
    [140] = {renwu_Type = 48, num_1 = 20000, num_2 = 0, num_3 = 0, jiangli = 800},  -- Save up 20000 coins
    [141] = {renwu_Type = 13, num_1 = 30, num_2 = 0, num_3 = 0, jiangli = 800},  -- Dash for 30 seconds in one round
    [142] = {renwu_Type = 30, num_1 = 25, num_2 = 0, num_3 = 0, jiangli = 1100},  -- Defeat 25 ShiSheng with a single DuGuJiuJian
    [143] = {renwu_Type = 14, num_1 = 30, num_2 = 0, num_3 = 0, jiangli = 800},  -- Let the moon rabbits run 30 seconds in one round
    [144] = {renwu_Type = 21, num_1 = 30, num_2 = 0, num_3 = 0, jiangli = 800},  -- Call the moon rabbit 30 times
    [145] = {renwu_Type = 16, num_1 = 50, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 50 ShiSheng while slowed down
    [146] = {renwu_Type = 6, num_1 = 15, num_2 = 0, num_3 = 0, jiangli = 1100},  -- Defeat 15 ShiTouRen
    [147] = {renwu_Type = 35, num_1 = 250, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 250 ShiSheng with the XiaoHunXie shoes
    [148] = {renwu_Type = 4, num_1 = 120, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 120 helmet ghosts
    [149] = {renwu_Type = 41, num_1 = 250, num_2 = 1, num_3 = 0, jiangli = 800},  -- Strike 250 ShiSheng with the orbiting staff
    [150] = {renwu_Type = 36, num_1 = 250, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 250 ShiSheng in the XiXinDaFa vortex
    [151] = {renwu_Type = 23, num_1 = 30, num_2 = 0, num_3 = 0, jiangli = 800},  -- Use XiXinDaFa 30 times
    [152] = {renwu_Type = 37, num_1 = 250, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 250 ShiSheng with LiuMaiShenJian
    [153] = {renwu_Type = 28, num_1 = 380, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 380 monsters in the DiYuTanKe tank
    [154] = {renwu_Type = 38, num_1 = 30, num_2 = 0, num_3 = 0, jiangli = 1100},  -- Defeat 30 ShiSheng with a single PaiShanDaoHai
    [155] = {renwu_Type = 15, num_1 = 30, num_2 = 0, num_3 = 120, jiangli = 800},  -- Defeat 30 NanGuaGuai in the first 120 seconds
    [156] = {renwu_Type = 5, num_1 = 120, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 120 horned ghosts
    [157] = {renwu_Type = 3, num_1 = 60, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 60 ZuoGui
    [158] = {renwu_Type = 45, num_1 = 300, num_2 = 0, num_3 = 0, jiangli = 800},  -- Collect 300 coins in one round
    [159] = {renwu_Type = 40, num_1 = 30, num_2 = 0, num_3 = 0, jiangli = 1100},  -- Defeat 30 ShiSheng with a single RuLaiShenZhang
    [160] = {renwu_Type = 10, num_1 = 750, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 750 monsters with gun shots
    [161] = {renwu_Type = 25, num_1 = 200, num_2 = 0, num_3 = 0, jiangli = 800},  -- Collect 200 coins riding QianKunDaNuoYi
    [162] = {renwu_Type = 12, num_1 = 3600, num_2 = 0, num_3 = 0, jiangli = 800},  -- Play for 3600 seconds in all
    [163] = {renwu_Type = 8, num_1 = 300, num_2 = 0, num_3 = 0, jiangli = 800},  -- Survive 300 seconds in one round
    [164] = {renwu_Type = 41, num_1 = 250, num_2 = 2, num_3 = 0, jiangli = 800},  -- Strike 250 NanGuaGuai with the orbiting staff
    [165] = {renwu_Type = 17, num_1 = 10, num_2 = 0, num_3 = 0, jiangli = 1100},  -- Revive 10 times
    [166] = {renwu_Type = 21, num_1 = 45, num_2 = 0, num_3 = 0, jiangli = 800},  -- Call the moon rabbit 45 times
    [167] = {renwu_Type = 41, num_1 = 125, num_2 = 3, num_3 = 0, jiangli = 800},  -- Strike 125 ZuoGui with the orbiting staff
    [168] = {renwu_Type = 22, num_1 = 30, num_2 = 0, num_3 = 0, jiangli = 800},  -- Raise the golden bell 30 times
    [169] = {renwu_Type = 26, num_1 = 250, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 250 monsters with the HanBinZhang palm
    [170] = {renwu_Type = 39, num_1 = 120, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 120 ShiSheng with the bursting golden bell
    [171] = {renwu_Type = 41, num_1 = 250, num_2 = 4, num_3 = 0, jiangli = 800},  -- Strike 250 helmet ghosts with the orbiting staff
    [172] = {renwu_Type = 26, num_1 = 380, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 380 monsters with the HanBinZhang palm
    [173] = {renwu_Type = 18, num_1 = 12, num_2 = 0, num_3 = 0, jiangli = 1100},  -- Have 12 NanGuaGuai on the field at once
    [174] = {renwu_Type = 20, num_1 = 15, num_2 = 0, num_3 = 120, jiangli = 800},  -- Catch 15 moon rabbits in the first 120 seconds
    [175] = {renwu_Type = 27, num_1 = 22, num_2 = 0, num_3 = 0, jiangli = 800},  -- Own 22 skills
    [176] = {renwu_Type = 46, num_1 = 40, num_2 = 0, num_3 = 0, jiangli = 800},  -- Buy 40 skill upgrades
    [177] = {renwu_Type = 40, num_1 = 30, num_2 = 0, num_3 = 0, jiangli = 1100},  -- Defeat 30 ShiSheng with a single RuLaiShenZhang
    [178] = {renwu_Type = 22, num_1 = 45, num_2 = 0, num_3 = 0, jiangli = 800},  -- Raise the golden bell 45 times
    [179] = {renwu_Type = 26, num_1 = 500, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 500 monsters with the HanBinZhang palm
    [180] = {renwu_Type = 41, num_1 = 250, num_2 = 5, num_3 = 0, jiangli = 800},  -- Strike 250 horned ghosts with the orbiting staff
    [181] = {renwu_Type = 31, num_1 = 12, num_2 = 6, num_3 = 0, jiangli = 800},  -- Defeat 12 ShiTouRen with NianHuaZhi flowers
    [182] = {renwu_Type = 49, num_1 = 15, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 15 ZuoGui in one round
    [183] = {renwu_Type = 35, num_1 = 380, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 380 ShiSheng with the XiaoHunXie shoes
    [184] = {renwu_Type = 40, num_1 = 30, num_2 = 0, num_3 = 0, jiangli = 1100},  -- Defeat 30 ShiSheng with a single RuLaiShenZhang
    [185] = {renwu_Type = 11, num_1 = 100, num_2 = 0, num_3 = 120, jiangli = 800},  -- Collect 100 coins in the first 120 seconds
    [186] = {renwu_Type = 41, num_1 = 25, num_2 = 6, num_3 = 0, jiangli = 800},  -- Strike 25 ShiTouRen with the orbiting staff
    [187] = {renwu_Type = 45, num_1 = 450, num_2 = 0, num_3 = 0, jiangli = 800},  -- Collect 450 coins in one round
    [188] = {renwu_Type = 42, num_1 = 50, num_2 = 0, num_3 = 0, jiangli = 800},  -- Play 50 rounds
    [189] = {renwu_Type = 34, num_1 = 380, num_2 = 0, num_3 = 0, jiangli = 800},  -- Defeat 380 ShiSheng with the HeDanJiQiang cannon
    [190] = {renwu_Type = 24, num_1 = 200, num_2 = 0, num_3 = 0, jiangli = 800},  -- Draw in 200 coins with the XiXinDaFa vortex
    [191] = {renwu_Type = 41, num_1 = 250, num_2 = 1, num_3 = 0, jiangli = 800},  -- Strike 250 ShiSheng with the orbiting staff
}

-- What the player reads for each monster kind (num_2 above; also the
-- monster kinds of the round's results): the game's own name, one and many.
-- The menus name monsters and skills only through this table and JiNeng_t.
Monster_Names_t = {
    [1] = {id = "ShiSheng", one = "Reaper", many = "Reapers"},
    [2] = {id = "NanGuaGuai", one = "Pumpkin", many = "Pumpkins"},
    [3] = {id = "ZuoGui", one = "Imp", many = "Imps"},
    [4] = {id = "helmet ghost", one = "Helmet ghost", many = "helmet ghosts"},
    [5] = {id = "horned ghost", one = "Horned ghost", many = "horned ghosts"},
    [6] = {id = "ShiTouRen", one = "Stone golem", many = "Stone golems"},
}

-- In the texts above, {mK} is monster kind K (many) and {sN} skill N's
-- title (JiNeng_t, jiNeng.lua).
local function expand(text)
    text = text:gsub("{m(%d+)}", function(k)
        local m = Monster_Names_t[tonumber(k)]
        return m and m.many or "monsters"
    end)
    return (text:gsub("{s(%d+)}", function(n)
        local skill = JiNeng_t and JiNeng_t[tonumber(n)]
        return skill and skill.title or "power-up"
    end))
end

-- The mission's line for the menus, such as "Defeat 30 Reapers".
function RenWu_describe(id)
    local row = RenWuData_t[id]
    if not row then return "" end
    local kind = RenWuType_t[row.renwu_Type]
    if not kind then return "" end
    if kind.progress == "kind" then
        local m = Monster_Names_t[row.num_2]
        return expand(string.format(kind.text, row.num_1, m and m.many or "monsters"))
    elseif kind.progress == "timed" then
        return expand(string.format(kind.text, row.num_1, row.num_3))
    elseif string.find(kind.text, "%d", 1, true) then
        return expand(string.format(kind.text, row.num_1))
    end
    return expand(kind.text)
end

-- The skill a mission is about (its icon goes beside it), or nil.
function RenWu_skill(id)
    local row = RenWuData_t[id]
    local kind = row and RenWuType_t[row.renwu_Type]
    local n = kind and kind.text:match("{s(%d+)}")
    return n and tonumber(n) or nil
end

function RenWu_progressKind(id)
    local row = RenWuData_t[id]
    local kind = row and RenWuType_t[row.renwu_Type]
    return kind and kind.progress or "count"
end

function RenWu_isFinished(id)
    return string.find(renwu_t.RenWuWanCheng or "", "," .. id .. ",", 1, true) ~= nil
end

-- The last data script: the profile they loaded is checked (ui/profile.lua;
-- absent where the data scripts run alone).
if Profile_begin then Profile_begin() end
