-- The phone's Back key (Esc on the desktop): the newest dialog answers it
-- as its way out; in a round it pauses, on the title it asks before the
-- game closes, on the results it goes back to the title.

Keys = Keys or {}

-- Per dialog, the button Back presses (nil: Back does nothing there).
local BACK_BUTTON = {
    [UI.TAG_PAUSE] = "Resume",
    [UI.TAG_QUIT] = "Stay",
    [UI.TAG_STAMINA] = "No thanks",
    [UI.TAG_MISSIONS] = "Close",
    [UI.TAG_SKILLS] = "Close",
}

function Keys.askQuit()
    UI.dialog(UI.TAG_QUIT, "Leave the game?", {"Your coins and skills are saved."},
        {{"Stay", function() UI.closeDialog(UI.TAG_QUIT) end, "green"},
         {"Quit", function()
            UI.closeDialog(UI.TAG_QUIT)
            Profile.save()
            engine.Director:getInstance():requestQuit()
          end, "red"}})
end

function Keys.back()
    local _, tag = UI.topDialog()
    if tag then
        local button = BACK_BUTTON[tag] and UI.dialogButton(tag, BACK_BUTTON[tag])
        if button then button:activate() end
        return
    end
    local scene = UI.runningScene()
    if RoundProbe and RoundProbe:gameMode() ~= -1 then
        -- As the pause button; a hero who is down has the revive dialog.
        if not RoundProbe:actorDead() and not engine.Director:getInstance():isPaused() then Round.pauseNow() end
    elseif scene ~= nil and scene == Title.scene then
        Keys.askQuit()
    elseif scene ~= nil and scene == Dialogs.resultsScene then
        Dialogs.toTitle()
    end
end

function Keys.install()
    engine.KeypadDispatcher:getInstance():registerScriptHandler(function(event)
        if event == "backClicked" then Keys.back() end
    end)
end
