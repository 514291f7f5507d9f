-- The player's profile in the settings store: what the data scripts load
-- (coins, skill levels, missions and their progress, best results, the
-- tutorial mark) checked once they have run, a fresh profile when there is
-- none or it is damaged, and saving on every change.
--
-- A purchase, a finished mission, a round's end and every menu choice are
-- committed at once (Profile.save), so a killed process keeps them; the
-- many small steps of mission progress during a round are written at once
-- and committed within half a second (Profile.changed).

Profile = Profile or {}

Profile.VERSION = 1
Profile.VERSION_KEY = "profile.version"
Profile.FLUSH_DELAY = 0.5
-- The data scripts, in the library's order: run again for a fresh profile.
Profile.DATA_SCRIPTS = {"game.data.LinkData", "game.data.jiNeng", "game.data.ActorLinShiData", "game.data.RenWu"}

local function store()
    return LinkData_store and LinkData_store()
end

local function whole(v, low, high)
    return type(v) == "number" and v == v and v == math.floor(v) and v >= low and (not high or v <= high)
end

-- The first saved value that cannot be right, or nil.
function Profile.problem()
    local r, d = renwu_t, Actor_LinShi_Data_t
    for k = 1, 3 do
        if not RenWuData_t[r["RenWu_" .. k]] then return "RenWu_" .. k end
        if not whole(r["RenWuJinDu_" .. k], 0) then return "RenWuJinDu_" .. k end
    end
    for n = 2, #JiNeng_t do
        if not whole(JiNeng_level(n), 0, JiNeng_t[n].maxLv) then return "JiNeng_" .. n .. "_Lv" end
    end
    for _, key in ipairs({"jinbi", "tilizhi", "total_time", "rounds", "days_played", "upgrades_bought", "JiaoCheng_Tag"}) do
        if not whole(r[key], 0) then return key end
    end
    if r.gift_taken ~= 0 and r.gift_taken ~= 1 then return "gift_taken" end
    if type(r.RenWuWanCheng) ~= "string" or not r.RenWuWanCheng:match("^[,%d]*$") then return "RenWuWanCheng" end
    for _, key in ipairs(ActorLinShi_savedKeys) do
        if not whole(d[key], 0) then return key end
    end
    return nil
end

-- Every value the data scripts keep, by store key.
local function savedStoreKeys()
    local keys = {}
    for _, key in ipairs(LinkData_savedKeys) do keys[#keys + 1] = "renwu_t." .. key end
    for n = 2, #JiNeng_t do keys[#keys + 1] = "renwu_t.JiNeng_" .. n .. "_Lv" end
    for _, key in ipairs(ActorLinShi_savedKeys) do keys[#keys + 1] = "Actor_LinShi_Data_t." .. key end
    return keys
end

-- Forgets what was saved and runs the data scripts again: every table as
-- a new player has it.
local function startAfresh()
    local s = store()
    for _, key in ipairs(savedStoreKeys()) do s:removeKey(key) end
    Profile.resetting = true
    for _, name in ipairs(Profile.DATA_SCRIPTS) do
        package.loaded[name] = nil
        require(name)
    end
    Profile.resetting = false
    -- A new player has not played the tutorial yet: the first Start plays it.
    renwu_t.JiaoCheng_Tag = 0
end

-- Runs after the last data script. A missing or damaged profile becomes a
-- fresh one, with one line on the log.
function Profile.begin()
    if Profile.resetting then return end
    local s = store()
    if not s then return end
    local why
    if not s:hasKey(Profile.VERSION_KEY) then
        why = "no saved progress"
    else
        local bad = Profile.problem()
        if bad then why = "saved progress is damaged (" .. bad .. ")" end
    end
    if why then
        engine.log("profile", why .. "; a new profile starts")
        startAfresh()
        s:setIntegerForKey(Profile.VERSION_KEY, Profile.VERSION)
        Profile.save()
    end
    -- The starter pack was left untaken (the game closed on it): the first
    -- title offers it again.
    Profile.giftDueAtLaunch = renwu_t.JiaoCheng_Tag >= 1000 and renwu_t.gift_taken ~= 1
end

local function write()
    LinkData_saveTable(renwu_t, "renwu_t", LinkData_savedKeys)
    for _, saver in ipairs(LinkData_savers) do saver() end
end

-- Writes and commits everything now.
function Profile.save()
    Profile.pending = false
    LinkData_save()
    Profile.tellIfUnsaved()
end

-- Once a run: progress that cannot be saved is said on the screen (the
-- store has said why on the log, once). Playing goes on.
function Profile.tellIfUnsaved()
    local s = store()
    if Profile.toldUnsaved or not s or not s.getSaveProblem then return end
    local why = s:getSaveProblem()
    if why == "" or not UI or not UI.runningScene() then return end
    Profile.toldUnsaved = true
    UI.note("Progress cannot be saved: " .. why, UI.RED, 6)
end

-- Writes everything now and commits it within FLUSH_DELAY seconds (or at
-- the next Profile.save).
function Profile.changed()
    local s = store()
    if not s then return end
    write()
    if Profile.pending then return end
    Profile.pending = true
    local id
    id = engine.ScriptTimer:schedule(function()
        engine.ScriptTimer:unschedule(id)
        if Profile.pending then Profile.save() end
    end, Profile.FLUSH_DELAY, false)
end

-- The hook the last data script calls.
Profile_begin = Profile.begin
