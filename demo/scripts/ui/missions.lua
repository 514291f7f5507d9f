-- The three active missions: the progress the library hands over, what
-- finishing one pays, the drawing of the next mission, the progress of the
-- missions the menus judge themselves, the tracker shown during a round
-- and the missions screen.

Missions = Missions or {}

local SLOTS = {1, 2, 3}

local function slotKeys(k)
    return "RenWu_" .. k, "RenWuJinDu_" .. k
end

local function isActive(id)
    return renwu_t.RenWu_1 == id or renwu_t.RenWu_2 == id or renwu_t.RenWu_3 == id
end

-- The next mission of the table, in order: the first one neither finished
-- nor active, or nil when all are done. (In table order, so the missions
-- grow harder tier by tier and a recorded session replays the same.)
function Missions.next()
    for id = 1, #RenWuData_t do
        if not RenWu_isFinished(id) and not isActive(id) then return id end
    end
    return nil
end

-- Missions finished since the current round began, for its results:
-- {id = ..., reward = ...}.
Missions.finishedThisRound = Missions.finishedThisRound or {}

-- Slot k's mission is done: paid once, marked, and the slot draws the next.
local function finish(k)
    local idKey, progressKey = slotKeys(k)
    local id = renwu_t[idKey]
    if RenWu_isFinished(id) then return end
    local reward = RenWuData_t[id].jiangli or 0
    renwu_t.RenWuWanCheng = (renwu_t.RenWuWanCheng == "" and "," or renwu_t.RenWuWanCheng) .. id .. ","
    renwu_t.jinbi = renwu_t.jinbi + reward
    table.insert(Missions.finishedThisRound, {id = id, reward = reward})
    local nextId = Missions.next()
    if nextId then
        renwu_t[idKey] = nextId
        renwu_t[progressKey] = 0
    end
    Profile.save()
    -- The revive dialog first: the note then sits on the dialog as redrawn.
    if Dialogs and Dialogs.refreshRevive then Dialogs.refreshRevive() end
    if UI and UI.note then
        UI.note("Mission done: " .. RenWu_describe(id) .. "  +" .. reward .. " coins", UI.GOLD)
    end
end

-- Progress of slot k as the library hands it over; stored as given.
function Missions.setProgress(k, n)
    local idKey, progressKey = slotKeys(k)
    renwu_t[progressKey] = n
    local row = RenWuData_t[renwu_t[idKey]]
    if row and n >= row.num_1 and not RenWu_isFinished(renwu_t[idKey]) then
        finish(k)
    else
        Profile.changed()
    end
    Missions.refreshTracker()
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
        local idKey, progressKey = slotKeys(k)
        local row = RenWuData_t[renwu_t[idKey]]
        local value = row and scriptProgress(row)
        if value and value ~= renwu_t[progressKey] then Missions.setProgress(k, value) end
    end
end

-- Measured missions of one round (survive, dash, rabbits' run): a new round
-- starts them from 0, so no figure of an earlier round (or the tutorial)
-- is carried in.
local PER_ROUND_VALUE = {[8] = true, [13] = true, [14] = true}
function Missions.perRoundValue(id)
    local row = RenWuData_t[id]
    return row ~= nil and PER_ROUND_VALUE[row.renwu_Type] == true
end

-- A round begins: finished missions make room for new ones, and missions
-- that count within one round start again.
function Missions.newRound()
    Missions.finishedThisRound = {}
    for _, k in ipairs(SLOTS) do
        local idKey, progressKey = slotKeys(k)
        if RenWu_isFinished(renwu_t[idKey]) then
            local id = Missions.next()
            if id then
                renwu_t[idKey] = id
                renwu_t[progressKey] = 0
            end
        end
        local kind = RenWu_progressKind(renwu_t[idKey])
        if not RenWu_isFinished(renwu_t[idKey]) and (kind == "timed" or kind == "round" or Missions.perRoundValue(renwu_t[idKey])) then
            renwu_t[progressKey] = 0
        end
    end
    Missions.refreshScriptProgress()
end

-- Slot k: its text, progress (capped at the target), target and whether
-- it is done; nil for an empty slot.
function Missions.slot(k)
    local idKey, progressKey = slotKeys(k)
    local id = renwu_t[idKey]
    local row = RenWuData_t[id]
    if not row then return nil end
    local done = RenWu_isFinished(id)
    local progress = done and row.num_1 or math.min(renwu_t[progressKey] or 0, row.num_1)
    return {id = id, text = RenWu_describe(id), progress = progress, target = row.num_1, done = done,
            reward = row.jiangli or 0}
end

-- "Defeat 30 ShiSheng  12/30" (or "done") for slot k.
function Missions.line(k)
    local s = Missions.slot(k)
    if not s then return "" end
    if s.done then return s.text .. "  - done" end
    return string.format("%s  %d/%d", s.text, s.progress, s.target)
end

function Missions.finishedCount()
    local n = 0
    for _ in renwu_t.RenWuWanCheng:gmatch("%d+") do n = n + 1 end
    return n
end

-- One mission on a card: its text, a bar, the count and the reward (or a
-- tick). Centred on (x, y), 700 wide.
function Missions.card(parent, x, y, s, scale)
    local node = engine.Node:create()
    node:setPosition(x, y)
    node:setScale(scale or 1)
    node:addChild(UI.sprite("ui/card.png"))
    local text = UI.label(s.text, 20, UI.INK)
    text:setAnchorPoint(engine.Vec2(0, 0.5))
    text:setPosition(-330, 12)
    -- A mission about a power-up shows its icon.
    local skill = RenWu_skill(s.id)
    if skill then
        local icon = UI.sprite("ui/jineng_" .. skill .. ".png")
        icon:setScale(0.55)
        icon:setPosition(-318, 0)
        node:addChild(icon)
        text:setPositionX(-290)
    end
    -- As wide as the card allows before the reward, so long texts shrink less.
    local width = text:getContentSize().width * text:getScale()
    if width > 540 then text:setScale(text:getScale() * 540 / width) end
    node:addChild(text)
    local bar = UI.bar(300, s.target > 0 and s.progress / s.target or 0)
    bar:setPosition(-180, -15)
    node:addChild(bar)
    local count = UI.label(string.format("%d/%d", s.progress, s.target), 18, UI.INK)
    count:setAnchorPoint(engine.Vec2(0, 0.5))
    count:setPosition(-20, -15)
    node:addChild(count)
    if s.done then
        local tick = UI.sprite("ui/tick.png")
        tick:setPosition(300, 0)
        node:addChild(tick)
    else
        local coin = UI.sprite("ui_R/yxz_jinbi.png")
        coin:setPosition(240, 0)
        coin:setScale(0.7)
        node:addChild(coin)
        local reward = UI.label("+" .. s.reward, 22, {200, 120, 20})
        reward:setAnchorPoint(engine.Vec2(0, 0.5))
        reward:setPosition(262, 0)
        node:addChild(reward)
    end
    parent:addChild(node)
    return node
end

-- The missions screen: the three cards, how many are done, the coins.
function renwu_UI()
    Missions.refreshScriptProgress()
    UI.dialog(UI.TAG_MISSIONS, "Missions", {}, {{"Close", function() UI.closeDialog(UI.TAG_MISSIONS) end, "blue"}}, {
        big = true,
        buttonsY = 65,
        build = function(layer, box)
            for k = 1, 3 do
                local s = Missions.slot(k)
                if s then Missions.card(layer, box.x, box.top - 125 - 76 * (k - 1), s) end
            end
            -- Between the last card and the Close button.
            local info = UI.label(string.format("Missions done: %d of %d      Coins: %d",
                Missions.finishedCount(), #RenWuData_t, renwu_t.jinbi), 20, UI.INK)
            info:setPosition(box.x, box.bottom + 108)
            layer:addChild(info)
        end,
    })
end

-- The small tracker in a round's lower right corner: the three missions, updated as
-- the library reports progress.
function Missions.showTracker(scene)
    local win = UI.winSize()
    local node = engine.Node:create()
    node:setPosition(win.width - 50, 64)
    scene:addChild(node, UI.Z_TRACKER, UI.TAG_TRACKER)
    Missions.refreshTracker()
    return node
end

function Missions.refreshTracker()
    local scene = UI and UI.runningScene and UI.runningScene()
    local node = scene and scene:getChildByTag(UI.TAG_TRACKER)
    if not node then return end
    node:removeAllChildrenWithCleanup(true)
    for k = 1, 3 do
        local s = Missions.slot(k)
        if s then
            local line = UI.label(s.done and (s.text .. " - done")
                or string.format("%s  %d/%d", s.text, s.progress, s.target), 14, s.done and UI.GOLD or UI.WHITE)
            line:setAnchorPoint(engine.Vec2(1, 0.5))
            line:setOpacity(220)
            line:setPosition(0, 44 - 22 * k)
            node:addChild(line)
            local skill = RenWu_skill(s.id)
            if skill then
                local icon = UI.sprite("ui/jineng_" .. skill .. ".png")
                icon:setScale(0.25)
                icon:setPosition(-line:getContentSize().width * line:getScale() - 14, 44 - 22 * k)
                node:addChild(icon)
            end
        end
    end
end
