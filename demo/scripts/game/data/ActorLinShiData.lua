-- The hero's tunables and the results of the current round, in the table
-- Actor_LinShi_Data_t. The library reads the stamina rates each round and
-- "B_Time" for the survival missions; the round results ("B_...") are
-- handed over by the library through the set_B_... functions when the hero
-- dies, and the result screens read them here.

Actor_LinShi_Data_t = {
    -- Stamina a dash costs per frame, in percent of the bar: with the dash
    -- skill at level 1, and at any other level. (Levels 1 and 2 of the dash
    -- skill fix their own cost; these are the fall-backs.)
    L_TiLiZhiJieSaoSpeed_1 = 2.0,
    L_TiLiZhiJieSaoSpeed_2 = 1.0,
    -- Stamina regained per second, in percent of the bar (a whole number).
    L_TiLiZhengZhangSpeed = 5,

    -- The round's results, as the library last handed them over.
    B_killMonster = 0,      -- monsters defeated
    B_Time = 0,             -- seconds played
    B_JinBiNum = 0,         -- coins collected
    B_KillSiShen = 0,       -- ShiSheng defeated
    B_NanGuaGuai = 0,       -- NanGuaGuai defeated
    B_Kill_ShiTouRen = 0,   -- ShiTouRen defeated
    B_ZuoGui = 0,           -- ZuoGui defeated

    -- Best results over all rounds, per mode (the menus keep them): normal
    -- rounds, and difficult ones. The tutorial sets none.
    Best_Time = 0,
    Best_killMonster = 0,
    Best_Time_Difficult = 0,
    Best_killMonster_Difficult = 0,

    -- How much of the round's coins and time are already banked into
    -- renwu_t.jinbi and renwu_t.total_time: a revived hero dies again with
    -- the same round's totals, and only the difference is new.
    Banked_JinBi = 0,
    Banked_Time = 0,
}

local savedKeys = {"Best_Time", "Best_killMonster", "Best_Time_Difficult", "Best_killMonster_Difficult"}
ActorLinShi_savedKeys = savedKeys
if LinkData_loadTable then
    LinkData_loadTable(Actor_LinShi_Data_t, "Actor_LinShi_Data_t", savedKeys)
    table.insert(LinkData_savers, function()
        LinkData_saveTable(Actor_LinShi_Data_t, "Actor_LinShi_Data_t", savedKeys)
    end)
end

-- A new round: its results start from nothing.
function ActorLinShi_newRound()
    local d = Actor_LinShi_Data_t
    d.B_killMonster, d.B_Time, d.B_JinBiNum = 0, 0, 0
    d.B_KillSiShen, d.B_NanGuaGuai, d.B_Kill_ShiTouRen, d.B_ZuoGui = 0, 0, 0, 0
    d.Banked_JinBi, d.Banked_Time = 0, 0
end

-- The mode of the round being handed over: 0 difficult, 1 normal, 2 the
-- tutorial (the game scene's, while one runs).
function ActorLinShi_roundMode()
    if RoundProbe and RoundProbe:gameMode() ~= -1 then return RoundProbe:gameMode() end
    if Link then return Link:getInstance():getGameMode() end
    return 1
end

-- The keys of the best results for a mode; nil for the tutorial.
function ActorLinShi_bestKeys(mode)
    if mode == 0 then return "Best_Time_Difficult", "Best_killMonster_Difficult" end
    if mode == 1 then return "Best_Time", "Best_killMonster" end
    return nil
end

-- The round results, handed over by the library in this order when the
-- hero dies. Each value is stored as given: the library and the result
-- screens read it back from the table.
function set_B_killMonster(n)
    local d = Actor_LinShi_Data_t
    d.B_killMonster = n
    local _, bestKills = ActorLinShi_bestKeys(ActorLinShi_roundMode())
    if bestKills and n > d[bestKills] then d[bestKills] = n end
end

function set_B_Time(n)
    local d = Actor_LinShi_Data_t
    d.B_Time = n
    local bestTime = ActorLinShi_bestKeys(ActorLinShi_roundMode())
    if bestTime and n > d[bestTime] then d[bestTime] = n end
    if n > d.Banked_Time then
        renwu_t.total_time = renwu_t.total_time + (n - d.Banked_Time)
        d.Banked_Time = n
    end
end

function set_B_JinBiNum(n)
    local d = Actor_LinShi_Data_t
    d.B_JinBiNum = n
    if n > d.Banked_JinBi then
        renwu_t.jinbi = renwu_t.jinbi + (n - d.Banked_JinBi)
        d.Banked_JinBi = n
    end
end

function set_B_KillSiShen(n) Actor_LinShi_Data_t.B_KillSiShen = n end
function set_B_NanGuaGuai(n) Actor_LinShi_Data_t.B_NanGuaGuai = n end
function set_B_Kill_ShiTouRen(n) Actor_LinShi_Data_t.B_Kill_ShiTouRen = n end
function set_B_ZuoGui(n) Actor_LinShi_Data_t.B_ZuoGui = n end
