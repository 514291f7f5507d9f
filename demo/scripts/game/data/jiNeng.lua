-- The skills. JiNeng_t[n] is the skill with level key "JiNeng_n_Lv" in
-- renwu_t; a level of 0 means the player does not own it. A skill that
-- comes as a prop on the field belongs to a prop group; its prop ids are
-- 3 * group + 0, 1, 2, the icon of the skill at level 1, 2, 3 (sequence of
-- the "skill_Icon" animation).
--
-- From the levels this script derives what the library reads:
--   JiNeng_YiGouMai_t   the owned props, 1 to jinengNum: the prop spawner
--                       drops one of them at random
--   JiNeng_Num_t.jinengNum
--   renwu_t.linboweibu, .baodongjiaya, .yijinjing   1 when the dash, the
--                       orbiting staff, the prop-limit skill are owned

-- Column meaning: the game's name, what the player reads (title), prop
-- group (nil: not a prop), highest level, level a new player has, coins
-- per upgrade, what it does. The menus show title and info, never name.
JiNeng_t = {
    [1]  = {name = "TiLiDan",          title = "Stamina pill", group = nil, maxLv = 0, startLv = 0, price = 300,  info = "a stamina refill: a full bar when it runs dry"},
    [2]  = {name = "HanBinZhang",      title = "Ice palm", group = 0,   maxLv = 3, startLv = 2, price = 800,  info = "ice palm: freezing blasts around the hero"},
    [3]  = {name = "NianHuaZhi",       title = "Flower darts", group = 1,   maxLv = 3, startLv = 1, price = 800,  info = "homing flowers, one per monster"},
    [4]  = {name = "JiuYangShengGong", title = "Ring of fire", group = 2,   maxLv = 3, startLv = 1, price = 900,  info = "a ring of fire that grows with the level"},
    [5]  = {name = "DaGouBang",        title = "Flying staffs", group = 3,   maxLv = 2, startLv = 1, price = 700,  info = "volleys of flying staffs"},
    [6]  = {name = "XiaoMiBuQiang",    title = "Granny's gun", group = nil, maxLv = 2, startLv = 1, price = 500,  info = "the hero's own gun: level 2 fires faster"},
    [7]  = {name = "HeDanJiQiang",     title = "Cannon", group = 4,   maxLv = 2, startLv = 1, price = 1200, info = "a cannon that turns with the tilt"},
    [8]  = {name = "ChangEYueTu",      title = "Moon rabbits", group = 5,   maxLv = 2, startLv = 2, price = 900,  info = "moon rabbits run to the hero"},
    [9]  = {name = "KuangShenTieQiu",  title = "Iron ball", group = 6,   maxLv = 3, startLv = 1, price = 1000, info = "an iron ball rolls with the hero"},
    [10] = {name = "LingBoWeiBu",      title = "Dash", group = nil, maxLv = 2, startLv = 1, price = 600,  info = "the dash while the screen is held"},
    [11] = {name = "JinZhongZhao",     title = "Golden bell", group = 7,   maxLv = 2, startLv = 1, price = 800,  info = "a golden bell shield"},
    [12] = {name = "DingShenDaFa",     title = "Freeze", group = 8,   maxLv = 3, startLv = 1, price = 1000, info = "freezes every monster"},
    [13] = {name = "DuGuJiuJian",      title = "Sword storm", group = 9,   maxLv = 1, startLv = 1, price = 2000, info = "special move: a storm of swords"},
    [14] = {name = "AnRanXiaoHunXie",  title = "Fire-and-ice shoes", group = 10,  maxLv = 3, startLv = 1, price = 900,  info = "bouncing shoes of fire and ice"},
    [15] = {name = "XiaoLongFuTi",     title = "Dragon guard", group = 11,  maxLv = 2, startLv = 1, price = 1100, info = "a dragon wraps the hero"},
    [16] = {name = "CiBaoShouLiJian",  title = "Burst arrow", group = 12,  maxLv = 3, startLv = 1, price = 1000, info = "an arrow that bursts on its target"},
    [17] = {name = "PaiShanDaoHai",    title = "Tidal wave", group = 13,  maxLv = 1, startLv = 1, price = 2000, info = "special move: a wave over the arena"},
    [18] = {name = "LiuMaiShenJian",   title = "Finger beams", group = 14,  maxLv = 2, startLv = 1, price = 900,  info = "finger beams in three or six directions"},
    [19] = {name = "KuiHuaDianXue",    title = "Pressure points", group = 15,  maxLv = 3, startLv = 1, price = 1000, info = "pins monsters and makes them flee"},
    [20] = {name = "QianNiao",         title = "Thousand birds", group = 16,  maxLv = 3, startLv = 1, price = 1200, info = "a thousand-bird dash across the field"},
    [21] = {name = "XiXinDaFa",        title = "Vortex", group = 17,  maxLv = 3, startLv = 1, price = 1000, info = "a vortex that draws monsters and coins"},
    [22] = {name = "GeLinJiQiang",     title = "Gatling gun", group = 18,  maxLv = 2, startLv = 1, price = 1500, info = "a gatling gun"},
    [23] = {name = "BaoDongJiaYa",     title = "Orbiting staffs", group = nil, maxLv = 2, startLv = 1, price = 1500, info = "staffs circling the hero all round: one, or two at level 2"},
    [24] = {name = "YiJinJing",        title = "Lucky scrolls", group = nil, maxLv = 3, startLv = 1, price = 800,  info = "more props on the field at once (4, 5, 6)"},
    [25] = {name = "RuLaiShenZhang",   title = "Buddha's palm", group = 20,  maxLv = 1, startLv = 1, price = 2000, info = "special move: the Buddha's palm"},
    [26] = {name = "QianKunDaNuoYi",   title = "Whirlwind", group = 21,  maxLv = 2, startLv = 1, price = 1100, info = "ride a whirlwind that pulls in coins"},
    [27] = {name = "DiYuTanKe",        title = "Tank", group = 22,  maxLv = 2, startLv = 1, price = 1500, info = "a tank"},
}

-- Prop group 19 is the empty scroll: it only uses itself up. It lies among
-- the props so that taking a prop is not always a win.
JiNeng_EmptyScrollProp = 57

for n = 2, #JiNeng_t do
    renwu_t["JiNeng_" .. n .. "_Lv"] = JiNeng_t[n].startLv
end

local levelKeys = {}
for n = 2, #JiNeng_t do levelKeys[#levelKeys + 1] = "JiNeng_" .. n .. "_Lv" end
if LinkData_loadTable then
    LinkData_loadTable(renwu_t, "renwu_t", levelKeys)
    table.insert(LinkData_savers, function() LinkData_saveTable(renwu_t, "renwu_t", levelKeys) end)
end

function JiNeng_level(n)
    return renwu_t["JiNeng_" .. n .. "_Lv"] or 0
end

-- Rebuilds the owned-prop list and the ownership flags from the levels;
-- run again after every upgrade.
function JiNeng_refresh()
    local owned = {}
    for n = 2, #JiNeng_t do
        local skill = JiNeng_t[n]
        local lv = JiNeng_level(n)
        if skill.group and lv > 0 then
            owned[#owned + 1] = skill.group * 3 + math.min(lv, 3) - 1
        end
    end
    owned[#owned + 1] = JiNeng_EmptyScrollProp
    table.sort(owned)
    JiNeng_YiGouMai_t = owned
    JiNeng_Num_t = {jinengNum = #owned}
    renwu_t.linboweibu = JiNeng_level(10) > 0 and 1 or 0
    renwu_t.baodongjiaya = JiNeng_level(23) > 0 and 1 or 0
    renwu_t.yijinjing = JiNeng_level(24) > 0 and 1 or 0
end

-- One level more for skill n, paid from the saved coins; false when it is
-- at its top or the coins do not reach.
function JiNeng_upgrade(n)
    local skill = JiNeng_t[n]
    if not skill or n == 1 then return false end
    local lv = JiNeng_level(n)
    if lv >= skill.maxLv or renwu_t.jinbi < skill.price then return false end
    renwu_t.jinbi = renwu_t.jinbi - skill.price
    renwu_t["JiNeng_" .. n .. "_Lv"] = lv + 1
    renwu_t.upgrades_bought = renwu_t.upgrades_bought + 1
    JiNeng_refresh()
    return true
end

JiNeng_refresh()
