-- The dialogs the library asks for: pause, revive, the statistics screen,
-- back to the title, and the starter pack.

Dialogs = Dialogs or {}

local function link()
    return Link:getInstance()
end

-- Pause (the pause button, or the game went to the background). Closing it
-- goes through "getState", which resumes the director.
function zhanting_UI()
    if UI.hasDialog(UI.TAG_PAUSE) then return end
    UI.dialog(UI.TAG_PAUSE, "Paused", {Missions.line(1), Missions.line(2), Missions.line(3)},
        {{"Resume", function()
            UI.closeDialog(UI.TAG_PAUSE)
            link():getState()
          end},
         {"Quit", function()
            UI.closeDialog(UI.TAG_PAUSE)
            link():getState()
            LinkData_save()
            Title.show()
          end, UI.GREY}})
end

-- The hero is down and the round is held. Reviving goes through
-- "setState"; giving up ends the round on the statistics screen.
function fuhuo_UI()
    if UI.hasDialog(UI.TAG_REVIVE) then return end
    UI.dialog(UI.TAG_REVIVE, "Knocked down!", {"Get up and carry on?"},
        {{"Revive", function()
            UI.closeDialog(UI.TAG_REVIVE)
            link():setState(true)
          end},
         {"Give up", function()
            UI.closeDialog(UI.TAG_REVIVE)
            Dialogs.showResults("Round over")
          end, UI.GREY}})
end

-- The results of the round just played, on a scene of their own.
function Dialogs.showResults(title)
    Missions.refreshScriptProgress()
    LinkData_save()
    local d = Actor_LinShi_Data_t
    local scene = engine.Scene:create()
    local win = UI.winSize()
    local background = engine.Sprite:create("map/BG_caodi.png")
    if background then
        background:setPosition(win.width / 2, win.height / 2)
        background:setOpacity(110)
        scene:addChild(background)
    end
    local lines = {
        string.format("Time %d s     Monsters %d     Coins %d", d.B_Time, d.B_killMonster, d.B_JinBiNum),
        string.format("ShiSheng %d   NanGuaGuai %d   ShiTouRen %d   ZuoGui %d",
                      d.B_KillSiShen, d.B_NanGuaGuai, d.B_Kill_ShiTouRen, d.B_ZuoGui),
        string.format("Best time %d s     Coins saved %d", d.Best_Time, renwu_t.jinbi),
        Missions.line(1), Missions.line(2), Missions.line(3),
    }
    local heading = UI.label(title, 44, UI.GOLD, true)
    heading:setPosition(win.width / 2, win.height - 70)
    scene:addChild(heading)
    for i, line in ipairs(lines) do
        local label = UI.label(line, 22, i <= 3 and UI.WHITE or UI.GREEN)
        label:setPosition(win.width / 2, win.height - 130 - 34 * (i - 1))
        scene:addChild(label)
    end
    local menu = UI.menu({UI.button("Continue", 34, function() Title.show() end)}, win.width / 2, 70)
    scene:addChild(menu)
    engine.Director:getInstance():replaceScene(scene)
end

-- The statistics screen after the tutorial round: the tutorial is done.
function TongJiScene()
    renwu_t.JiaoCheng_Tag = 1000
    Dialogs.showResults("Tutorial complete")
end

-- Back to the title screen.
function fengmian_UI()
    Title.show()
end

-- The starter pack, once per player, over the title screen.
function xingshoulibao_UI()
    Title.show(function()
        if renwu_t.gift_taken == 1 then return end
        UI.dialog(UI.TAG_GIFT, "Starter pack", {"1000 coins and 3 stamina refills"},
            {{"Take it", function()
                renwu_t.gift_taken = 1
                renwu_t.jinbi = renwu_t.jinbi + 1000
                renwu_t.tilizhi = renwu_t.tilizhi + 3
                LinkData_save()
                UI.closeDialog(UI.TAG_GIFT)
              end}})
    end)
end
