-- The title screen: the game's logo, Start, Difficult, Tutorial, Missions,
-- Skills and the sound switch, with the coins saved and the three missions.

Title = Title or {}

Title.GAME_MODE_NORMAL = 1
Title.GAME_MODE_DIFFICULT = 0
Title.GAME_MODE_TUTORIAL = 2
Title.SOUND_KEY = "sound_on"

local function link()
    return Link:getInstance()
end

-- No device, no sound: the switch is kept as the player left it, and
-- says so rather than "on". Asked without waiting (nil while the device is
-- still being opened, off the first frames): the label is redone once known.
local function soundDevice()
    local audio = engine.AudioEngine:getInstance()
    if not audio:isDeviceSettled() then return nil end
    return audio:isDeviceOpen()
end

local function soundText()
    if soundDevice() == false then return "Sound: unavailable" end
    return link():getSound() and "Sound: on" or "Sound: off"
end

-- The sound switch as the player left it (on for a new player). Runs from
-- main.lua, before the data scripts: it asks the store itself.
function Title.restoreSound()
    link():setSound(engine.SettingsStore:getInstance():getBoolForKey(Title.SOUND_KEY, true))
end

-- Until the tutorial is done ("JiaoCheng_Tag" below 1000) Start plays it;
-- after that a normal round.
function Title.startMode()
    return renwu_t.JiaoCheng_Tag < 1000 and Title.GAME_MODE_TUTORIAL or Title.GAME_MODE_NORMAL
end

-- Starts a round in the given mode (the library reads it once, when the
-- round's scene is made).
function Title.startRound(mode)
    Title.lastMode = mode
    Profile.save()
    link():setGameMode(mode)
    link():boFangYinYue(1)
    link():myAddScene()
end

-- Coins and missions at the screen's foot; Title.refresh() redraws them
-- after a purchase or a gift.
local function buildStatus(scene)
    scene:removeChildByTag(30, true)
    local win = UI.winSize()
    local node = engine.Node:create()
    scene:addChild(node, 1, 30)
    -- Right-aligned, the coin just left of the number: a long count stays
    -- on the screen.
    local coins = UI.label(tostring(renwu_t.jinbi), 26, UI.GOLD)
    coins:setAnchorPoint(engine.Vec2(1, 0.5))
    coins:setPosition(win.width - 16, win.height - 30)
    node:addChild(coins)
    local coin = UI.sprite("ui_R/yxz_jinbi.png")
    coin:setPosition(win.width - 38 - coins:getContentSize().width * coins:getScale(), win.height - 30)
    node:addChild(coin)
    Title.coinsLabel, Title.coinIcon = coins, coin
    Missions.refreshScriptProgress()
    local shade = UI.panel(win.width, 66, {0, 0, 0}, 120)
    shade:setPosition(win.width / 2, 33)
    node:addChild(shade)
    for k = 1, 3 do
        local line = UI.label(Missions.line(k), 15, UI.WHITE)
        line:setAnchorPoint(engine.Vec2(0, 0.5))
        line:setPosition(16, 66 - 18 * k - 2)
        node:addChild(line)
    end
    local d = Actor_LinShi_Data_t
    local best = UI.label(string.format("Best time %d s   Difficult %d s", d.Best_Time, d.Best_Time_Difficult or 0), 16,
        UI.GOLD)
    best:setAnchorPoint(engine.Vec2(1, 0.5))
    best:setPosition(win.width - 16, 20)
    node:addChild(best)
end

function Title.refresh()
    if Title.scene and Title.scene:isRunning() and renwu_t then buildStatus(Title.scene) end
end

-- Fills the screen once the scene runs: by then the data scripts have run.
local function build(scene, onShown)
    local win = UI.winSize()
    local background = engine.Sprite:create("map/BG_caodi.png")
    if background then
        background:setPosition(win.width / 2, win.height / 2)
        scene:addChild(background, -1)
    else
        engine.Director:getInstance():setClearColor(0.16, 0.32, 0.18, 1)
    end
    local logo = UI.sprite("ui/logo.png")
    logo:setPosition(win.width / 2, win.height - 88)
    logo:runAction(engine.RepeatForever:create(engine.Sequence:create(
        engine.MoveBy:create(1.2, engine.Vec2(0, 6)), engine.MoveBy:create(1.2, engine.Vec2(0, -6)))))
    scene:addChild(logo)

    local sound
    sound = UI.button(soundText(), 24, function()
        local on = not link():getSound()
        link():setSound(on)
        local store = engine.SettingsStore:getInstance()
        store:setBoolForKey(Title.SOUND_KEY, on)
        store:flush()
        if on then link():boFangYinYue(2) end
        UI.setButtonText(sound, soundText())
        -- The switch still works, for when a device is there next time.
        if soundDevice() == false then
            UI.note((on and "Sound on" or "Sound off") .. " - but no sound device could be opened", UI.GOLD)
        end
    end, "blue", 0.8)
    if soundDevice() == nil then
        engine.AudioEngine:getInstance():openDevice()
        local waiting
        waiting = sound:runAction(engine.RepeatForever:create(engine.Sequence:create(
            engine.DelayTime:create(0.1),
            engine.CallFunc:create(function()
                if soundDevice() == nil then return end
                UI.setButtonText(sound, soundText())
                sound:stopAction(waiting)
            end))))
    end
    -- By name, so a script (or a test driving the game) can press one.
    Title.items = {
        start = UI.button("Start", 34, function() Title.startRound(Title.startMode()) end, "green", 1.1),
        difficult = UI.button("Difficult", 28, function() Title.startRound(Title.GAME_MODE_DIFFICULT) end, "red", 0.85),
        tutorial = UI.button("Tutorial", 28, function() Title.startRound(Title.GAME_MODE_TUTORIAL) end, "green", 0.85),
        missions = UI.button("Missions", 24, function() renwu_UI() end, "blue", 0.8),
        skills = UI.button("Skills", 24, function() Skills.show() end, "blue", 0.8),
        sound = sound,
    }
    -- Rows: Start; Difficult and Tutorial; Missions, Sound and Skills.
    local rows = {
        {y = 275, items = {Title.items.start}},
        {y = 200, items = {Title.items.difficult, Title.items.tutorial}, padding = 40},
        {y = 125, items = {Title.items.missions, Title.items.sound, Title.items.skills}, padding = 24},
    }
    for _, row in ipairs(rows) do
        local menu = engine.Menu:createWithItems(row.items)
        menu:alignItemsHorizontally(row.padding or 0)
        menu:setPosition(win.width / 2, row.y)
        scene:addChild(menu)
    end
    if renwu_t then buildStatus(scene) end
    if onShown then onShown() end
    Profile.tellIfUnsaved()
    -- A starter pack left untaken when the game was last closed is offered
    -- on the first title of this launch.
    if Profile.giftDueAtLaunch then
        Profile.giftDueAtLaunch = false
        if Dialogs.giftDue() and not UI.hasDialog(UI.TAG_GIFT) then Dialogs.offerGift() end
    end
end

-- Replaces the running scene with a fresh title screen (Title.scene);
-- onShown() runs once it is up.
function Title.show(onShown)
    local director = engine.Director:getInstance()
    if director:isPaused() then director:resume() end
    local scene = engine.Scene:create()
    local built = false
    scene:registerScriptHandler(function(event)
        if event == "enter" and not built then
            built = true
            build(scene, onShown)
            link():boFangYinYue(2)
        elseif event == "exit" then
            director:setClearColor(0, 0, 0, 1)
        end
    end)
    Title.scene = scene
    director:replaceScene(scene)
end
