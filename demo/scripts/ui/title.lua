-- The title screen: the game's name, Start, Difficult, Tutorial and the
-- sound switch, with the three missions and the coins saved.

Title = Title or {}

Title.GAME_MODE_NORMAL = 1
Title.GAME_MODE_DIFFICULT = 0
Title.GAME_MODE_TUTORIAL = 2
Title.SOUND_KEY = "sound_on"

local function link()
    return Link:getInstance()
end

local function soundText()
    return link():getSound() and "Sound: on" or "Sound: off"
end

-- The sound switch as the player left it (on for a new player). Runs from
-- main.lua, before the data scripts: it asks the store itself.
function Title.restoreSound()
    link():setSound(engine.SettingsStore:getInstance():getBoolForKey(Title.SOUND_KEY, true))
end

local function startRound(mode)
    LinkData_save()
    link():setGameMode(mode)
    link():boFangYinYue(1)
    link():myAddScene()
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

    local name = UI.label("OLD WOMAN", 72, UI.GOLD, true)
    name:setPosition(win.width / 2, win.height - 90)
    scene:addChild(name)
    local tagline = UI.label("tilt to steer - hold the screen to dash", 20, UI.WHITE)
    tagline:setPosition(win.width / 2, win.height - 145)
    scene:addChild(tagline)

    local sound
    sound = UI.button(soundText(), 26, function()
        local on = not link():getSound()
        link():setSound(on)
        local store = engine.SettingsStore:getInstance()
        store:setBoolForKey(Title.SOUND_KEY, on)
        store:flush()
        if on then link():boFangYinYue(2) end
        tolua.cast(sound:getLabel(), "engine::LabelTTF"):setString(soundText())
    end)
    -- By name, so a script (or a test driving the game) can press one.
    Title.items = {
        start = UI.button("Start", 40, function() startRound(Title.GAME_MODE_NORMAL) end),
        difficult = UI.button("Difficult", 34, function() startRound(Title.GAME_MODE_DIFFICULT) end),
        tutorial = UI.button("Tutorial", 34, function() startRound(Title.GAME_MODE_TUTORIAL) end),
        sound = sound,
    }
    local items = {Title.items.start, Title.items.difficult, Title.items.tutorial, Title.items.sound}
    scene:addChild(UI.menu(items, win.width / 2, win.height / 2 - 40, 12))

    if renwu_t then
        Missions.refreshScriptProgress()
        local shade = UI.panel(win.width, 84, {0, 0, 0}, 110)
        shade:setPosition(win.width / 2, 42)
        scene:addChild(shade)
        for k = 1, 3 do
            local line = UI.label(Missions.line(k), 16, UI.WHITE)
            line:setAnchorPoint(engine.Vec2(0, 0.5))
            line:setPosition(16, 84 - 22 * k)
            scene:addChild(line)
        end
        local coins = UI.label("Coins " .. renwu_t.jinbi, 18, UI.GOLD, true)
        coins:setAnchorPoint(engine.Vec2(1, 0.5))
        coins:setPosition(win.width - 16, 20)
        scene:addChild(coins)
    end
    if onShown then onShown() end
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
