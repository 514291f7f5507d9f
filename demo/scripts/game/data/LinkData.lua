-- The state the library and the menus share, in the table renwu_t: the
-- three missions the player has chosen and their progress, the skill
-- levels (jiNeng.lua adds them), the tutorial mark, the stamina refills
-- in stock and the totals the missions need. What the player earns is kept
-- in the settings store between runs; LinkData_save() writes it back.
--
-- The library reads (and the menus must keep current):
--   RenWu_1..RenWu_3            ids of the active missions (RenWuData_t)
--   RenWuJinDu_1..RenWuJinDu_3  their progress
--   JiNeng_2_Lv..JiNeng_27_Lv   skill levels, 0 when not owned (jiNeng.lua)
--   JiaoCheng_Tag               below 1000 the next round is the tutorial
--   baodongjiaya, linboweibu, yijinjing   1 when the orbiting staff, the
--                               dash and the prop-limit skills are owned
--   tilizhi                     stamina refills in stock
--   total_time                  seconds played in all rounds together

renwu_t = {
    RenWu_1 = 1,            -- Defeat 30 ShiSheng
    RenWu_2 = 7,            -- Survive 60 seconds in one round
    RenWu_3 = 22,           -- Collect 100 coins
    RenWuJinDu_1 = 0,
    RenWuJinDu_2 = 0,
    RenWuJinDu_3 = 0,
    JiaoCheng_Tag = 0,      -- a new player's first Start plays the tutorial; TongJiScene marks it done
    baodongjiaya = 0,       -- set from the skill levels by jiNeng.lua
    linboweibu = 0,
    yijinjing = 0,
    tilizhi = 3,
    total_time = 0,

    -- The menus' own.
    jinbi = 0,              -- coins saved
    rounds = 0,             -- rounds played
    days_played = 0,        -- days on which a round was played
    last_day = "",          -- "yyyy-mm-dd" of the last of them
    upgrades_bought = 0,
    gift_taken = 0,         -- 1 once the starter pack was taken
    RenWuWanCheng = "",     -- ids of finished missions: ",3,17,"
    DaZhaoJiNengID = 0,     -- skill id of the last special move announced
}

-- Values that survive the process, by key in renwu_t.
LinkData_savedKeys = {
    "RenWu_1", "RenWu_2", "RenWu_3", "RenWuJinDu_1", "RenWuJinDu_2", "RenWuJinDu_3",
    "JiaoCheng_Tag", "tilizhi", "total_time", "jinbi", "rounds", "days_played", "last_day",
    "upgrades_bought", "gift_taken", "RenWuWanCheng",
}

-- The settings store, or nil where the engine bindings are absent (a bare
-- Lua state running the data scripts alone).
function LinkData_store()
    if type(engine) == "table" and engine.SettingsStore then
        return engine.SettingsStore:getInstance()
    end
    return nil
end

-- Reads the saved values of `keys` of table t (named `prefix` in the store).
function LinkData_loadTable(t, prefix, keys)
    local store = LinkData_store()
    if not store then return end
    for _, key in ipairs(keys) do
        local storeKey = prefix .. "." .. key
        if store:hasKey(storeKey) then
            if type(t[key]) == "string" then
                t[key] = store:getStringForKey(storeKey, t[key])
            else
                t[key] = store:getDoubleForKey(storeKey, t[key] or 0)
            end
        end
    end
end

function LinkData_saveTable(t, prefix, keys)
    local store = LinkData_store()
    if not store then return end
    for _, key in ipairs(keys) do
        local value = t[key]
        if type(value) == "string" then
            store:setStringForKey(prefix .. "." .. key, value)
        elseif type(value) == "number" then
            store:setDoubleForKey(prefix .. "." .. key, value)
        end
    end
end

-- Everything the player has earned, skills included (jiNeng.lua adds its part).
LinkData_savers = {}
function LinkData_save()
    LinkData_saveTable(renwu_t, "renwu_t", LinkData_savedKeys)
    for _, saver in ipairs(LinkData_savers) do saver() end
    local store = LinkData_store()
    if store then store:flush() end
end

LinkData_loadTable(renwu_t, "renwu_t", LinkData_savedKeys)
