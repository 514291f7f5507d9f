-- What the scripts show and keep during a round: the mission banner and
-- the start animation when a round is built, the missions tracker, the
-- stamina refills and their dialog, and the announcements of the special
-- moves.

Round = Round or {}

Round.REFILL_PRICE = 300
-- The start: the mission banner pops in (0.35 s), stays BANNER_STAY and
-- slides away (0.4 s) before the count of 3, 2, 1 begins; "GO!" comes as
-- the spawners start, GO_AT after the round is built.
Round.BANNER_STAY = 2.0
Round.GO_AT = 4.5
Round.COUNT_STEP = 0.55
Round.REFILLS_PER_BUY = 3
-- Revives this round (the first is free, see fuhuo_UI).
Round.revives = Round.revives or 0

local function today()
    return os.date("%Y-%m-%d")
end

-- The library builds a normal round: a fresh page of results, the next
-- missions, the tracker, and a banner naming the three.
function renWuTask()
    ActorLinShi_newRound()
    Round.revives = 0
    renwu_t.rounds = renwu_t.rounds + 1
    if renwu_t.last_day ~= today() then
        renwu_t.last_day = today()
        renwu_t.days_played = renwu_t.days_played + 1
    end
    Missions.newRound()
    Profile.save()

    local scene = UI.runningScene()
    if not scene then return end
    Missions.showTracker(scene)
    local win = UI.winSize()
    local panel = engine.Node:create()
    panel:setPosition(win.width / 2, win.height / 2 + 30)
    local paper = UI.sprite("ui/panel.png")
    paper:setScaleY(0.78)
    panel:addChild(paper)
    local heading = UI.label("Today's missions", 36, nil, true)
    heading:setPosition(0, 95)
    panel:addChild(heading)
    for k = 1, 3 do
        local s = Missions.slot(k)
        if s then Missions.card(panel, 0, 102 - 62 * k, s, 0.82) end
    end
    panel:setScale(0.3)
    panel:runAction(engine.Sequence:create(
        engine.ScaleTo:create(0.25, 1.05),
        engine.ScaleTo:create(0.1, 1.0),
        engine.DelayTime:create(Round.BANNER_STAY),
        engine.MoveBy:create(0.4, engine.Vec2(0, 420)),
        engine.CallFunc:create(function(node) node:removeFromParent() end)))
    scene:addChild(panel, UI.Z_BANNER)
end

-- The start animation: the spawners start 4.5 s after the round is built,
-- so 3, 2, 1 count down to a "GO!" at that moment, each step COUNT_STEP
-- after the one before; the count begins once the banner has gone.
function go_UI()
    local scene = UI.runningScene()
    if not scene then return end
    local win = UI.winSize()
    local steps = {"3", "2", "1", "GO!"}
    for i, text in ipairs(steps) do
        local label = UI.label(text, i == #steps and 96 or 80, nil, true)
        label:setPosition(win.width / 2, win.height / 2)
        label:setVisible(false)
        label:runAction(engine.Sequence:create(
            engine.DelayTime:create(Round.GO_AT - Round.COUNT_STEP * (#steps - i)),
            engine.CallFunc:create(function(node) node:setVisible(true) node:setScale(2.2) end),
            engine.ScaleTo:create(0.15, 1.0),
            engine.DelayTime:create(i == #steps and 0.5 or Round.COUNT_STEP - 0.35),
            engine.FadeOut:create(0.2),
            engine.CallFunc:create(function(node) node:removeFromParent() end)))
        scene:addChild(label, UI.Z_BANNER)
    end
end

-- Whether a round is held after the hero went down (the revive dialog's
-- time); RoundProbe is absent where the library is not loaded.
function Round.held()
    return RoundProbe ~= nil and RoundProbe:gameState() == 2
end

-- Coins of the held round the library has not handed over yet: it asks
-- for the revive dialog just before it hands over the round's figures.
function Round.unbankedCoins()
    if not Round.held() then return 0 end
    return math.max(0, RoundProbe:coins() - Actor_LinShi_Data_t.Banked_JinBi)
end

-- Shots and staffs still fly while the round is held, so kills go on after
-- the library handed the figures over; a round given up ends with the
-- counts the screen showed last.
function Round.takeFinalCounts()
    if not Round.held() then return end
    set_B_killMonster(RoundProbe:killMonster())
    set_B_JinBiNum(RoundProbe:coins())
    set_B_KillSiShen(RoundProbe:killShiSheng())
    set_B_NanGuaGuai(RoundProbe:killNanGuaGuai())
    set_B_Kill_ShiTouRen(RoundProbe:killShiTouRen())
    set_B_ZuoGui(RoundProbe:killZuoGui())
end

-- The library used up a refill: the count it hands over is the new stock.
function set_ti_li_zhi(n)
    renwu_t.tilizhi = n
    Profile.changed()
end

-- Buys refills with coins; false when the coins do not reach.
function Round.buyRefills()
    if renwu_t.jinbi < Round.REFILL_PRICE then return false end
    renwu_t.jinbi = renwu_t.jinbi - Round.REFILL_PRICE
    renwu_t.tilizhi = renwu_t.tilizhi + Round.REFILLS_PER_BUY
    Profile.save()
    return true
end

-- Stamina is gone and no refill is left. The library asks every frame
-- until something with tag 5005 is on the scene; buying puts refills in
-- stock, which the library spends at once; declining leaves an empty
-- stand-in there for a moment, by when the bar has grown back a little.
function tilibuzu_UI()
    local layer = UI.dialog(UI.TAG_STAMINA, "Out of stamina",
        {"Buy " .. Round.REFILLS_PER_BUY .. " stamina refills", "for " .. Round.REFILL_PRICE .. " coins?",
         "Your coins: " .. renwu_t.jinbi},
        {{"Buy", function()
            if Round.buyRefills() then
                UI.closeDialog(UI.TAG_STAMINA)
                UI.note("+" .. Round.REFILLS_PER_BUY .. " stamina refills")
            else
                UI.note("Not enough coins", UI.GOLD)
            end
          end},
         {"No thanks", function()
            UI.closeDialog(UI.TAG_STAMINA)
            local scene = UI.runningScene()
            if not scene then return end
            local standIn = engine.Node:create()
            standIn:runAction(engine.Sequence:create(
                engine.DelayTime:create(1.0),
                engine.CallFunc:create(function(node) node:removeFromParent() end)))
            scene:addChild(standIn, 0, UI.TAG_STAMINA)
          end, "blue"}},
        {icon = "ui/jineng_1.png"})
    local buy = layer and UI.dialogButton(UI.TAG_STAMINA, "Buy")
    if buy then UI.setButtonUsable(buy, renwu_t.jinbi >= Round.REFILL_PRICE, "green") end
end

-- Special moves: the move's name on the ribbon, with a white flash.
local function announce(name, rgb)
    local scene = UI.runningScene()
    if not scene then return end
    local win = UI.winSize()
    local flash = UI.panel(win.width, win.height, {255, 255, 255}, 160)
    flash:setPosition(win.width / 2, win.height / 2)
    flash:runAction(engine.Sequence:create(
        engine.FadeOut:create(0.35),
        engine.CallFunc:create(function(node) node:removeFromParent() end)))
    scene:addChild(flash, UI.Z_BANNER)
    local banner = UI.banner(name, 56, rgb, 1.0)
    if banner then banner:runAction(engine.MoveBy:create(1.6, engine.Vec2(0, 20))) end
end

-- The three special moves are skills 13, 17 and 25 of JiNeng_t.
function fadazhao_dugujiujian_UI() announce(JiNeng_t[13].title .. "!", {220, 240, 255}) end
function fadazhao_paishandaohai_UI() announce(JiNeng_t[17].title .. "!", {160, 220, 255}) end
function fadazhao_rulaishengzhang_UI() announce(JiNeng_t[25].title .. "!", {255, 230, 140}) end
function fadazhao_UI() announce("Special move!") end

-- The skill id of the special move being shown.
function set_fang_da_zhao_jineng_id(n)
    renwu_t.DaZhaoJiNengID = n
end

-- What the scripts watch while a game scene runs, once a frame: the
-- tutorial's own buttons when it starts, the missions whose figure is a
-- measured value (kept current, not only when the hero goes down), and the
-- props the hero takes (their names shown by her).
Round.PICKUP_REACH = 80

-- Per-round missions measured by the scripts, by mission type: the live value.
local LIVE = {
    [8] = function() return math.floor(RoundProbe:gameTime()) end,
    [12] = function()
        return renwu_t.total_time + math.max(0, math.floor(RoundProbe:gameTime()) - Actor_LinShi_Data_t.Banked_Time)
    end,
    [13] = function() return math.floor(RoundProbe:dashTime()) end,
    [14] = function() return math.floor(RoundProbe:yueTuTime()) end,
}
Round.LIVE_TYPES = LIVE

local function liveMissions()
    -- The library reads "B_Time" for the survival missions: the round's time so far.
    Actor_LinShi_Data_t.B_Time = math.floor(RoundProbe:gameTime())
    for k = 1, 3 do
        local id = renwu_t["RenWu_" .. k]
        local row = RenWuData_t[id]
        local live = row and LIVE[row.renwu_Type]
        if live and not RenWu_isFinished(id) then
            local value = live()
            if value > (renwu_t["RenWuJinDu_" .. k] or 0) then Missions.setProgress(k, value) end
        end
    end
end

-- The skill of a prop group, by JiNeng_t's group column.
local function skillOfGroup(group)
    for n = 1, #JiNeng_t do
        if JiNeng_t[n].group == group then return JiNeng_t[n] end
    end
    return nil
end

-- Props on the field this frame, by place (props do not move): a prop gone
-- since the last frame from near the hero was taken by her.
local function watchProps()
    local now = {}
    for _, node in ipairs(RoundProbe:list("props")) do
        local o = RoundProbe:object(node)
        if o then now[#now + 1] = {x = o.x, y = o.y, group = PickupProbe:propGroup(node)} end
    end
    local hero = RoundProbe:hero()
    local h = hero and RoundProbe:object(hero)
    for _, before in ipairs(Round.props or {}) do
        local still = false
        for _, p in ipairs(now) do
            if p.x == before.x and p.y == before.y and p.group == before.group then still = true break end
        end
        if not still and h then
            local dx, dy = before.x - h.x, before.y - h.y
            if dx * dx + dy * dy <= Round.PICKUP_REACH * Round.PICKUP_REACH then
                local skill = skillOfGroup(before.group)
                Round.lastPickup = skill and skill.title or "Empty scroll"
                UI.floatingText(Round.lastPickup, h.x, h.y)
            end
        end
    end
    Round.props = now
end

-- A coin taken rings (the library plays no sound for it); at most one ring
-- a frame however many came in.
Round.COIN_SOUND = "musice/jinbi.mp3"
local function watchCoins(mode)
    local coins = RoundProbe:coins() + (mode == Title.GAME_MODE_TUTORIAL and TutorialProbe and TutorialProbe:coins() or 0)
    if Round.coinsSeen and coins > Round.coinsSeen and Link:getInstance():getSound() then
        engine.AudioEngine:getInstance():playEffect(Round.COIN_SOUND, false)
    end
    Round.coinsSeen = coins
end

function Round.tick()
    local mode = RoundProbe and RoundProbe:gameMode() or -1
    if mode == -1 then
        Round.props, Round.lastTime, Round.coinsSeen = nil, nil, nil
        return
    end
    local scene = UI.runningScene()
    if mode == Title.GAME_MODE_TUTORIAL then Round.tutorialFrame(scene) end
    -- A new round: the props seen belong to the one before.
    local t = RoundProbe:gameTime()
    if Round.lastTime and t < Round.lastTime then Round.props, Round.coinsSeen = nil, nil end
    Round.lastTime = t
    if RoundProbe:gameState() == 0 and mode ~= Title.GAME_MODE_TUTORIAL then liveMissions() end
    watchProps()
    watchCoins(mode)
end

function Round.startWatching()
    if Round.watchId then return end
    Round.watchId = engine.ScriptTimer:schedule(function() Round.tick() end, 0, false)
end

-- The tutorial's own bar: a pause button as in a round, a way to skip it
-- while on its first screen, and on the desktop which keys tilt.
local function desktop()
    return PLAYER_ARGS ~= nil
end

function Round.pauseNow()
    local director = engine.Director:getInstance()
    if not director:isPaused() then director:pause() end
    zhanting_UI()
end

function Round.skipTutorial()
    renwu_t.JiaoCheng_Tag = 1000
    Profile.save()
    Missions.refreshScriptProgress()
    Dialogs.toTitle()
end

function Round.tutorialStarted(scene)
    local win = UI.winSize()
    local bar = engine.Node:create()
    local pause = UI.button("Pause", 24, function() Round.pauseNow() end, "blue", 0.55)
    local skip = UI.button("Skip tutorial", 24, function() Round.skipTutorial() end, "red", 0.55)
    local menu = engine.Menu:createWithItems({skip, pause})
    skip:setTag(2)
    pause:setTag(3)
    menu:alignItemsHorizontally(8)
    -- Bottom right: the tutorial's own panels use the top and its stamina
    -- bar the bottom left.
    menu:setPosition(win.width - 150, 30)
    bar:addChild(menu, 0, 1)
    if desktop() then
        -- Under the tutorial's panel, which speaks of a phone, and clear of the
        -- coin counter on the left.
        local keys = UI.label("On the desktop: arrow keys or W A S D tilt, hold the mouse button to dash, Esc pauses",
            15, UI.WHITE)
        local width = keys:getContentSize().width * keys:getScale()
        local room = win.width - 120
        if width > room then
            keys:setScale(keys:getScale() * room / width)
            width = room
        end
        local strip = UI.panel(width + 24, 24, {0, 0, 0}, 140)
        strip:setPosition(win.width / 2, win.height - 134)
        bar:addChild(strip)
        keys:setPosition(win.width / 2, win.height - 134)
        bar:addChild(keys)
    end
    scene:addChild(bar, UI.Z_TRACKER, UI.TAG_TUTORIAL_BAR)
end

-- The bar comes with the tutorial's scene; skipping is offered on the
-- first screen only (collect the coins).
function Round.tutorialFrame(scene)
    if not scene then return end
    local bar = scene:getChildByTag(UI.TAG_TUTORIAL_BAR)
    if not bar then
        Round.tutorialStarted(scene)
        bar = scene:getChildByTag(UI.TAG_TUTORIAL_BAR)
    end
    local skip = bar and bar:getChildByTag(1) and bar:getChildByTag(1):getChildByTag(2)
    if skip and TutorialProbe and TutorialProbe:step() > 0 then
        skip:setVisible(false)
        skip:setEnabled(false)
    end
end
