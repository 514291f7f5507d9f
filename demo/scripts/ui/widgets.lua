-- Small building blocks of the menus and dialogs: labels, buttons, a
-- modal dialog layer, banners and short notes over the running scene.

UI = UI or {}

UI.FONT = "DejaVu Sans"
UI.FONT_BOLD = "DejaVu Sans:bold"
UI.WHITE = {255, 255, 255}
UI.GOLD = {255, 214, 92}
UI.GREY = {170, 170, 170}
UI.GREEN = {140, 230, 120}

-- Tags of the script layers on the running scene. The library looks for
-- the stamina dialog under 5005.
UI.TAG_STAMINA = 5005
UI.TAG_PAUSE = 5006
UI.TAG_REVIVE = 5007
UI.TAG_MISSIONS = 5008
UI.TAG_GIFT = 5009
-- Banners sit under the dialogs (one frozen by a pause must not cover the
-- pause dialog); short notes answer what is done in a dialog, so over it.
UI.Z_BANNER = 9000
UI.Z_DIALOG = 10000
UI.Z_NOTE = 10100

function UI.winSize()
    return engine.Director:getInstance():getWinSize()
end

function UI.color(rgb)
    return engine.Color3B(rgb[1], rgb[2], rgb[3])
end

function UI.label(text, size, rgb, bold)
    local label = engine.LabelTTF:create(text, bold and UI.FONT_BOLD or UI.FONT, size)
    if rgb then label:setColor(UI.color(rgb)) end
    return label
end

-- A flat rectangle of one colour: the full-block glyph, stretched (the
-- package has no plain panel picture).
function UI.panel(width, height, rgb, opacity)
    local block = engine.LabelTTF:create("\226\150\136", UI.FONT, 64)
    local size = block:getContentSize()
    if size.width > 0 and size.height > 0 then
        block:setScaleX(width / size.width * 1.1)
        block:setScaleY(height / size.height * 1.1)
    end
    block:setColor(UI.color(rgb or {0, 0, 0}))
    block:setOpacity(opacity or 255)
    return block
end

-- A menu item showing text; onTap() runs when it is tapped.
function UI.button(text, size, onTap, rgb)
    local item = engine.MenuItemLabel:create(UI.label(text, size, rgb or UI.WHITE, true))
    item:registerScriptTapHandler(function() onTap(item) end)
    return item
end

-- Items stacked top to bottom around (x, y).
function UI.menu(items, x, y, padding)
    local menu = engine.Menu:createWithItems(items)
    menu:alignItemsVertically(padding or 16)
    menu:setPosition(x, y)
    return menu
end

function UI.runningScene()
    return engine.Director:getInstance():getRunningScene()
end

-- Touch priorities: a lower one is asked first, and menus take theirs at
-- -128. A dialog asks its own buttons first, then its modal layer, which
-- takes every other touch, both before any menu under it; each new dialog
-- comes before those already open.
UI.nextDialogPriority = UI.nextDialogPriority or -130

function UI.takeDialogPriority()
    local priority = UI.nextDialogPriority
    UI.nextDialogPriority = priority - 2
    return priority
end

-- A layer that takes every touch asked of it at this priority, so nothing
-- underneath reacts while it is open; its buttons must come first.
function UI.modalLayer(priority)
    local layer = engine.Layer:create()
    layer:registerScriptTouchHandler(function() return true end, false, priority or UI.takeDialogPriority(), true)
    layer:setTouchEnabled(true)
    return layer
end

-- A dialog on the running scene: a dimmed screen, a title, lines of text
-- and buttons ({text, function}). Returns the layer, or nil without a scene.
function UI.dialog(tag, title, lines, buttons)
    local scene = UI.runningScene()
    if not scene then return nil end
    scene:removeChildByTag(tag, true)
    local win = UI.winSize()
    local priority = UI.takeDialogPriority()
    local layer = UI.modalLayer(priority)
    local dim = UI.panel(win.width, win.height, {0, 0, 0}, 150)
    dim:setPosition(win.width / 2, win.height / 2)
    layer:addChild(dim)

    local box = UI.panel(620, 330, {24, 36, 28}, 235)
    box:setPosition(win.width / 2, win.height / 2)
    layer:addChild(box)

    local top = win.height / 2 + 120
    local heading = UI.label(title, 40, UI.GOLD, true)
    heading:setPosition(win.width / 2, top)
    layer:addChild(heading)
    local y = top - 56
    for _, line in ipairs(lines or {}) do
        local text = UI.label(line, 22, UI.WHITE)
        text:setPosition(win.width / 2, y)
        layer:addChild(text)
        y = y - 32
    end

    local items = {}
    UI.dialogButtons[tag] = {}
    for _, b in ipairs(buttons or {}) do
        items[#items + 1] = UI.button(b[1], 30, b[2], b[3])
        UI.dialogButtons[tag][b[1]] = items[#items]
    end
    if #items > 0 then
        local menu = engine.Menu:createWithItems(items)
        menu:alignItemsHorizontally(60)
        menu:setTouchPriority(priority - 1)
        menu:setPosition(win.width / 2, win.height / 2 - 120)
        layer:addChild(menu)
    end
    scene:addChild(layer, UI.Z_DIALOG, tag)
    return layer
end

-- The buttons of the dialog open under each tag, by their text (so a
-- script, or a test driving the game, can press one).
UI.dialogButtons = {}

function UI.dialogButton(tag, text)
    local buttons = UI.dialogButtons[tag]
    return buttons and buttons[text]
end

function UI.closeDialog(tag)
    UI.dialogButtons[tag] = nil
    local scene = UI.runningScene()
    if scene then scene:removeChildByTag(tag, true) end
end

function UI.hasDialog(tag)
    local scene = UI.runningScene()
    return scene ~= nil and scene:getChildByTag(tag) ~= nil
end

-- Big text over the scene that pops in, stays and fades away.
function UI.banner(text, size, rgb, seconds, y)
    local scene = UI.runningScene()
    if not scene then return nil end
    local win = UI.winSize()
    local label = UI.label(text, size or 48, rgb or UI.GOLD, true)
    label:setPosition(win.width / 2, y or win.height * 0.62)
    label:setScale(0.2)
    label:runAction(engine.Sequence:create(
        engine.ScaleTo:create(0.2, 1.15),
        engine.ScaleTo:create(0.1, 1.0),
        engine.DelayTime:create(seconds or 1.2),
        engine.FadeOut:create(0.3),
        engine.CallFunc:create(function(node) node:removeFromParent() end)))
    scene:addChild(label, UI.Z_BANNER)
    return label
end

-- A short line at the bottom of the screen. Returns the label, or nil
-- without a scene.
function UI.note(text, rgb)
    local scene = UI.runningScene()
    if not scene then return nil end
    local label = UI.label(text, 20, rgb or UI.GREEN, true)
    label:setPosition(UI.winSize().width / 2, 40)
    label:runAction(engine.Sequence:create(
        engine.DelayTime:create(2.5),
        engine.FadeOut:create(0.5),
        engine.CallFunc:create(function(node) node:removeFromParent() end)))
    scene:addChild(label, UI.Z_NOTE)
    return label
end
