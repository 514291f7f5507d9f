-- The three active missions: the progress the library hands over, what
-- finishing one pays, the choice of the next mission, the progress of the
-- missions the menus judge themselves, and the mission panel.

Missions = Missions or {}

local SLOTS = {1, 2, 3}

local function slotKeys(k)
    return "RenWu_" .. k, "RenWuJinDu_" .. k
end

-- A finished mission is paid once and stays finished.
local function finish(id)
    if RenWu_isFinished(id) then return end
    local row = RenWuData_t[id]
    renwu_t.RenWuWanCheng = (renwu_t.RenWuWanCheng == "" and "," or renwu_t.RenWuWanCheng) .. id .. ","
    renwu_t.jinbi = renwu_t.jinbi + (row.jiangli or 0)
    if UI and UI.note then
        UI.note("Mission done: " .. RenWu_describe(id) .. "  +" .. (row.jiangli or 0) .. " coins")
    end
end

-- Progress of slot k as the library hands it over; stored as given.
function Missions.setProgress(k, n)
    local idKey, progressKey = slotKeys(k)
    renwu_t[progressKey] = n
    local id = renwu_t[idKey]
    local row = RenWuData_t[id]
    if row and n >= row.num_1 and not RenWu_isFinished(id) then finish(id) end
end

function renwu_1_jin_du(n) Missions.setProgress(1, n) end
function renwu_2_jin_du(n) Missions.setProgress(2, n) end
function renwu_3_jin_du(n) Missions.setProgress(3, n) end

-- Progress of the missions no event of the library counts.
local function scriptProgress(row)
    local t = row.renwu_Type
    if t == 43 then
        for n = 2, #JiNeng_t do
            if JiNeng_level(n) >= 3 then return 1 end
        end
        return 0
    elseif t == 44 then
        return renwu_t.days_played
    elseif t == 46 then
        return renwu_t.upgrades_bought
    elseif t == 47 then
        return renwu_t.JiaoCheng_Tag >= 1000 and 1 or 0
    elseif t == 48 then
        return renwu_t.jinbi
    end
    return nil
end

function Missions.refreshScriptProgress()
    for _, k in ipairs(SLOTS) do
        local idKey = slotKeys(k)
        local row = RenWuData_t[renwu_t[idKey]]
        local value = row and scriptProgress(row)
        if value then Missions.setProgress(k, value) end
    end
end

local function isActive(id)
    return renwu_t.RenWu_1 == id or renwu_t.RenWu_2 == id or renwu_t.RenWu_3 == id
end

-- The first mission neither finished nor active, or nil when all are done.
local function nextMission()
    for id = 1, #RenWuData_t do
        if not RenWu_isFinished(id) and not isActive(id) then return id end
    end
    return nil
end

-- A round begins: finished missions make room for new ones, and missions
-- that count within one round start again.
function Missions.newRound()
    for _, k in ipairs(SLOTS) do
        local idKey, progressKey = slotKeys(k)
        if RenWu_isFinished(renwu_t[idKey]) then
            local id = nextMission()
            if id then
                renwu_t[idKey] = id
                renwu_t[progressKey] = 0
            end
        end
        local kind = RenWu_progressKind(renwu_t[idKey])
        if not RenWu_isFinished(renwu_t[idKey]) and (kind == "timed" or kind == "round") then
            renwu_t[progressKey] = 0
        end
    end
    Missions.refreshScriptProgress()
end

-- "Defeat 30 ShiSheng  12/30" (or "done") for slot k.
function Missions.line(k)
    local idKey, progressKey = slotKeys(k)
    local id = renwu_t[idKey]
    local row = RenWuData_t[id]
    if not row then return "" end
    if RenWu_isFinished(id) then return RenWu_describe(id) .. "  - done" end
    local progress = math.min(renwu_t[progressKey] or 0, row.num_1)
    return string.format("%s  %d/%d", RenWu_describe(id), progress, row.num_1)
end

-- The mission panel.
function renwu_UI()
    Missions.refreshScriptProgress()
    UI.dialog(UI.TAG_MISSIONS, "Missions", {Missions.line(1), Missions.line(2), Missions.line(3),
                                             "Coins saved: " .. renwu_t.jinbi},
              {{"Close", function() UI.closeDialog(UI.TAG_MISSIONS) end}})
end
