-- What the scripts show and keep during a round: the mission banner and
-- the start signal when a round is built, the stamina refills and their
-- dialog, and the announcements of the special moves.

Round = Round or {}

local function today()
    return os.date("%Y-%m-%d")
end

-- The library builds a normal round: a fresh page of results, the next
-- missions, and a banner naming the three.
function renWuTask()
    ActorLinShi_newRound()
    renwu_t.rounds = renwu_t.rounds + 1
    if renwu_t.last_day ~= today() then
        renwu_t.last_day = today()
        renwu_t.days_played = renwu_t.days_played + 1
    end
    Missions.newRound()
    LinkData_save()

    local scene = UI.runningScene()
    if not scene then return end
    local win = UI.winSize()
    local panel = engine.Node:create()
    for k = 1, 3 do
        local line = UI.label(Missions.line(k), 20, UI.WHITE, true)
        line:setPosition(win.width / 2, win.height - 70 - 28 * k)
        panel:addChild(line)
    end
    local heading = UI.label("Missions", 26, UI.GOLD, true)
    heading:setPosition(win.width / 2, win.height - 70)
    panel:addChild(heading)
    panel:runAction(engine.Sequence:create(
        engine.DelayTime:create(3.5),
        engine.MoveBy:create(0.4, engine.Vec2(0, 220)),
        engine.CallFunc:create(function(node) node:removeFromParent() end)))
    scene:addChild(panel, UI.Z_BANNER)
end

-- The start signal: the spawners start 4.5 s after the round is built.
function go_UI()
    local scene = UI.runningScene()
    if not scene then return end
    local win = UI.winSize()
    local ready = UI.label("READY", 56, UI.WHITE, true)
    ready:setPosition(win.width / 2, win.height / 2)
    ready:setOpacity(0)
    ready:runAction(engine.Sequence:create(
        engine.DelayTime:create(1.5),
        engine.FadeIn:create(0.3),
        engine.Blink:create(1.8, 3),
        engine.CallFunc:create(function(node)
            node:setVisible(true)
            node:setString("GO!")
            node:setColor(UI.color(UI.GOLD))
            node:setScale(0.5)
        end),
        engine.ScaleTo:create(0.3, 1.4),
        engine.DelayTime:create(0.4),
        engine.FadeOut:create(0.3),
        engine.CallFunc:create(function(node) node:removeFromParent() end)))
    scene:addChild(ready, UI.Z_BANNER)
end

-- The library used up a refill: the count it hands over is the new stock.
function set_ti_li_zhi(n)
    renwu_t.tilizhi = n
end

Round.REFILL_PRICE = 300
Round.REFILLS_PER_BUY = 3

-- Stamina is gone and no refill is left. The library asks every frame
-- until something with tag 5005 is on the scene; declining leaves an empty
-- stand-in there for a moment, by when the bar has grown back a little.
function tilibuzu_UI()
    local price = Round.REFILL_PRICE
    UI.dialog(UI.TAG_STAMINA, "Out of stamina",
        {"Buy " .. Round.REFILLS_PER_BUY .. " refills for " .. price .. " coins?",
         "Coins saved: " .. renwu_t.jinbi},
        {{"Buy", function()
            if renwu_t.jinbi >= price then
                renwu_t.jinbi = renwu_t.jinbi - price
                renwu_t.tilizhi = renwu_t.tilizhi + Round.REFILLS_PER_BUY
                LinkData_save()
                UI.closeDialog(UI.TAG_STAMINA)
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
          end, UI.GREY}})
end

-- Special moves: the name of the move over the field while it starts.
function fadazhao_dugujiujian_UI() UI.banner("DuGuJiuJian!", 56, UI.GOLD, 1.0) end
function fadazhao_paishandaohai_UI() UI.banner("PaiShanDaoHai!", 56, {120, 200, 255}, 1.0) end
function fadazhao_rulaishengzhang_UI() UI.banner("RuLaiShenZhang!", 56, {255, 170, 60}, 1.0) end
function fadazhao_UI() UI.banner("Special move!", 56, UI.GOLD, 1.0) end

-- The skill id of the special move being shown.
function set_fang_da_zhao_jineng_id(n)
    renwu_t.DaZhaoJiNengID = n
end
