-- The dialogs the library asks for: pause, revive, the results screen,
-- back to the title, and the starter pack.

Dialogs = Dialogs or {}

-- What a revive costs: the first of a round is free, each further one
-- REVIVE_PRICE coins more than the one before.
Dialogs.REVIVE_PRICE = 200
Dialogs.GIFT_COINS = 1000
Dialogs.GIFT_REFILLS = 3
-- What the results call each game mode (Link's numbers).
Dialogs.MODE_NAMES = {[0] = "Difficult round", [1] = "Normal round", [2] = "Tutorial"}

local function link()
    return Link:getInstance()
end

-- Pause (the pause button, or the game went to the background). Leaving
-- it goes through "getState", which resumes the director.
function zhanting_UI()
    if UI.hasDialog(UI.TAG_PAUSE) then return end
    Profile.save()
    UI.dialog(UI.TAG_PAUSE, "Paused", {Missions.line(1), Missions.line(2), Missions.line(3)},
        {{"Resume", function()
            UI.closeDialog(UI.TAG_PAUSE)
            link():getState()
          end},
         {"Restart", function()
            UI.closeDialog(UI.TAG_PAUSE)
            link():getState()
            Title.startRound(Title.lastMode or Title.GAME_MODE_NORMAL)
          end, "blue"},
         {"Quit", function()
            UI.closeDialog(UI.TAG_PAUSE)
            link():getState()
            Profile.save()
            Title.show()
          end, "red"}})
end

function Dialogs.revivePrice()
    return Dialogs.REVIVE_PRICE * Round.revives
end

-- The hero is down and the round is held. Reviving goes through
-- "setState"; giving up ends the round on the results screen.
function fuhuo_UI()
    if UI.hasDialog(UI.TAG_REVIVE) then return end
    local price = Dialogs.revivePrice()
    local text = price == 0 and "Free revive" or ("Revive: " .. price)
    -- The coins of this round count too, though handed over just after.
    local coins = renwu_t.jinbi + Round.unbankedCoins()
    local lines = {"Granny is down!",
                   price == 0 and "Your first revive this round is free." or ("A revive costs " .. price .. " coins."),
                   "Your coins: " .. coins}
    Dialogs.reviveCoinsShown = coins
    local layer = UI.dialog(UI.TAG_REVIVE, "Knocked down!", lines,
        {{text, function()
            if renwu_t.jinbi < price then
                UI.note("Not enough coins", UI.GOLD)
                return
            end
            renwu_t.jinbi = renwu_t.jinbi - price
            Round.revives = Round.revives + 1
            Profile.save()
            UI.closeDialog(UI.TAG_REVIVE)
            link():setState(true)
          end, price <= coins and "green" or "blue", "Revive"},
         {"Give up", function()
            UI.closeDialog(UI.TAG_REVIVE)
            Round.takeFinalCounts()
            Dialogs.showResults("Round over")
          end, "red"}},
        {icon = "ui/jineng_11.png"})
    local revive = layer and UI.dialogButton(UI.TAG_REVIVE, "Revive")
    if revive then UI.setButtonUsable(revive, price <= coins, price <= coins and "green" or "blue") end
end

-- The coins changed while the revive dialog is open (a mission paid out):
-- the dialog is drawn again with the new count.
function Dialogs.refreshRevive()
    if not UI.hasDialog(UI.TAG_REVIVE) then return end
    local coins = renwu_t.jinbi + Round.unbankedCoins()
    if coins == Dialogs.reviveCoinsShown then return end
    UI.closeDialog(UI.TAG_REVIVE)
    fuhuo_UI()
end

-- One "name  value" row of the results, left-aligned at x.
local function statRow(parent, x, y, name, value, rgb)
    local a = UI.label(name, 20, UI.INK)
    a:setAnchorPoint(engine.Vec2(0, 0.5))
    a:setPosition(x, y)
    parent:addChild(a)
    local b = UI.label(tostring(value), 22, rgb or {60, 30, 10})
    b:setAnchorPoint(engine.Vec2(1, 0.5))
    b:setPosition(x + 250, y)
    parent:addChild(b)
end

-- What "Play again" plays: a difficult round again after one, else a
-- normal round (also after the tutorial).
function Dialogs.againMode()
    if Title.lastMode == Title.GAME_MODE_DIFFICULT then return Title.GAME_MODE_DIFFICULT end
    return Title.GAME_MODE_NORMAL
end

-- The results of the round just played, on a scene of their own: the
-- round's statistics, the best time, the missions and what they paid.
function Dialogs.showResults(title)
    Missions.refreshScriptProgress()
    Profile.save()
    local d = Actor_LinShi_Data_t
    local scene = engine.Scene:create()
    local win = UI.winSize()
    local cx, cy = win.width / 2, win.height / 2
    local background = engine.Sprite:create("map/BG_caodi.png")
    if background then
        background:setPosition(cx, cy)
        scene:addChild(background)
    end
    local paper = UI.sprite("ui/panel_big.png")
    paper:setPosition(cx, cy)
    scene:addChild(paper)
    local heading = UI.label(title, 44, nil, true)
    heading:setPosition(cx, win.height - 60)
    scene:addChild(heading)

    local mode = ActorLinShi_roundMode()
    local x, y = 60, 350
    local modeLine = UI.label(Dialogs.MODE_NAMES[mode] or "", 22, {150, 40, 20})
    modeLine:setAnchorPoint(engine.Vec2(0, 0.5))
    modeLine:setPosition(x, y + 38)
    scene:addChild(modeLine)
    -- The tutorial's practice screens count their coins apart.
    local coins = d.B_JinBiNum
    if mode == Title.GAME_MODE_TUTORIAL and TutorialProbe then coins = coins + TutorialProbe:coins() end
    local rows = {{"Time", d.B_Time .. " s"}, {"Monsters", d.B_killMonster}, {"Coins", coins}}
    local kinds = {{1, d.B_KillSiShen}, {2, d.B_NanGuaGuai}, {6, d.B_Kill_ShiTouRen}, {3, d.B_ZuoGui}}
    for _, k in ipairs(kinds) do rows[#rows + 1] = {Monster_Names_t[k[1]].many, k[2]} end
    for i, row in ipairs(rows) do statRow(scene, x, y - 30 * (i - 1), row[1], row[2]) end
    local bestKey = ActorLinShi_bestKeys(mode)
    if bestKey then
        local best = d[bestKey]
        local newBest = d.B_Time > 0 and d.B_Time >= best
        statRow(scene, x, y - 30 * #rows - 10, mode == 0 and "Best (difficult)" or "Best (normal)", best .. " s",
            {200, 60, 30})
        if newBest then
            local label = UI.label("New best!", 20, {220, 50, 30})
            label:setAnchorPoint(engine.Vec2(0, 0.5))
            label:setPosition(x + 100, y - 30 * #rows - 40)
            label:runAction(engine.RepeatForever:create(engine.Sequence:create(
                engine.ScaleTo:create(0.4, 1.1), engine.ScaleTo:create(0.4, 0.9))))
            scene:addChild(label)
        end
    end

    local missionsX = 590
    local mh = UI.label("Missions", 24, UI.INK)
    mh:setPosition(missionsX, y + 10)
    scene:addChild(mh)
    for k = 1, 3 do
        local s = Missions.slot(k)
        if s then Missions.card(scene, missionsX, y - 45 - 62 * (k - 1), s, 0.6) end
    end
    local paid = 0
    for _, f in ipairs(Missions.finishedThisRound) do paid = paid + f.reward end
    local done = UI.label(string.format("Missions done this round: %d  (+%d coins)", #Missions.finishedThisRound, paid),
        18, UI.INK)
    local width = done:getContentSize().width * done:getScale()
    if width > 420 then done:setScale(done:getScale() * 420 / width) end
    done:setPosition(missionsX, y - 215)
    scene:addChild(done)
    local wallet = UI.label("Coins: " .. renwu_t.jinbi, 22, {200, 120, 20})
    wallet:setPosition(missionsX, y - 245)
    scene:addChild(wallet)

    Dialogs.resultButtons = {
        again = UI.button("Play again", 28, function() Title.startRound(Dialogs.againMode()) end, "green", 0.9),
        title = UI.button("Title", 28, function() Dialogs.toTitle() end, "blue", 0.9),
    }
    local menu = engine.Menu:createWithItems({Dialogs.resultButtons.again, Dialogs.resultButtons.title})
    menu:alignItemsHorizontally(40)
    menu:setPosition(cx, 52)
    scene:addChild(menu)
    Dialogs.resultsScene = scene
    engine.Director:getInstance():replaceScene(scene)
end

-- Back to the title; a player who has finished the tutorial and not yet
-- had the starter pack gets it there.
function Dialogs.toTitle()
    if Dialogs.giftDue() then
        xingshoulibao_UI()
    else
        Title.show()
    end
end

-- The statistics screen after the tutorial round: the tutorial is done.
function TongJiScene()
    renwu_t.JiaoCheng_Tag = 1000
    Profile.save()
    Dialogs.showResults("Tutorial complete")
end

-- Back to the title screen.
function fengmian_UI()
    Title.show()
end

-- Whether the starter pack waits for the player: the tutorial is done and
-- the pack not yet taken.
function Dialogs.giftDue()
    return renwu_t ~= nil and renwu_t.JiaoCheng_Tag >= 1000 and renwu_t.gift_taken ~= 1
end

-- The starter pack's dialog over the running scene (the title).
function Dialogs.offerGift()
    if renwu_t.gift_taken == 1 then return end
    UI.dialog(UI.TAG_GIFT, "Starter pack",
        {"A gift for a new player:", Dialogs.GIFT_COINS .. " coins", Dialogs.GIFT_REFILLS .. " stamina refills"},
        {{"Take it", function()
            renwu_t.gift_taken = 1
            renwu_t.jinbi = renwu_t.jinbi + Dialogs.GIFT_COINS
            renwu_t.tilizhi = renwu_t.tilizhi + Dialogs.GIFT_REFILLS
            Profile.save()
            UI.closeDialog(UI.TAG_GIFT)
            Title.refresh()
          end}},
        {icon = "ui/gift.png"})
end

-- The starter pack, once per player, over the title screen.
function xingshoulibao_UI()
    Title.show(Dialogs.offerGift)
end
