-- Small building blocks of the menus and dialogs: bitmap-font labels,
-- picture buttons, paper panels, bars, a modal dialog layer, banners and
-- short notes over the running scene.

UI = UI or {}

-- The menus' bitmap fonts: a white face that labels tint, drawn at 22
-- pixels, and a gold title face at 44.
UI.FONT_TEXT = "fonts/ui_text.fnt"
UI.FONT_TITLE = "fonts/ui_title.fnt"
UI.TEXT_SIZE = 22
UI.TITLE_SIZE = 44

UI.WHITE = {255, 255, 255}
UI.GOLD = {255, 214, 92}
UI.GREY = {170, 170, 170}
UI.GREEN = {140, 230, 120}
UI.RED = {255, 110, 90}
UI.INK = {120, 60, 30}     -- text on paper

-- Tags of the script layers on the running scene. The library looks for
-- the stamina dialog under 5005.
UI.TAG_STAMINA = 5005
UI.TAG_PAUSE = 5006
UI.TAG_REVIVE = 5007
UI.TAG_MISSIONS = 5008
UI.TAG_GIFT = 5009
UI.TAG_SKILLS = 5010
UI.TAG_TRACKER = 5011
UI.TAG_NOTE = 5012
UI.TAG_QUIT = 5013
UI.TAG_TUTORIAL_BAR = 5014
-- Banners sit under the dialogs (one frozen by a pause must not cover the
-- pause dialog); short notes answer what is done in a dialog, so over it.
UI.Z_TRACKER = 8000
UI.Z_BANNER = 9000
UI.Z_DIALOG = 10000
UI.Z_NOTE = 10100

function UI.winSize()
    return engine.Director:getInstance():getWinSize()
end

function UI.color(rgb)
    return engine.Color3B(rgb[1], rgb[2], rgb[3])
end

-- A one-line label of the given pixel size: the title face when bold and
-- large, else the text face; tinted with rgb. Falls back to the system
-- font when the package lacks the bitmap fonts.
function UI.label(text, size, rgb, bold)
    local title = bold and size >= 30
    local label = engine.LabelBMFont:create(text, title and UI.FONT_TITLE or UI.FONT_TEXT)
    if label then
        label:setAnchorPoint(engine.Vec2(0.5, 0.5))
        label:setScale(size / (title and UI.TITLE_SIZE or UI.TEXT_SIZE))
    else
        label = engine.LabelTTF:create(text, "DejaVu Sans", size)
    end
    if rgb and not title then label:setColor(UI.color(rgb)) end
    return label
end

-- The label's text, of either kind.
function UI.setText(label, text)
    label:setString(text)
end

-- A picture, or an empty node when it is missing (logged by the engine).
function UI.sprite(file)
    return engine.Sprite:create(file) or engine.Node:create()
end

-- A flat rectangle of one colour: the white square, stretched.
function UI.panel(width, height, rgb, opacity)
    local block = engine.Sprite:create("ui/pixel.png")
    if not block then return engine.Node:create() end
    block:setScaleX(width / 8)
    block:setScaleY(height / 8)
    block:setColor(UI.color(rgb or {0, 0, 0}))
    block:setOpacity(opacity or 255)
    return block
end

-- A progress bar `width` wide at fraction 0..1 of full, centred on its
-- position. bar.fill is the part that grows (anchored left).
function UI.bar(width, fraction)
    local node = engine.Node:create()
    local back = UI.sprite("ui/bar_back.png")
    back:setScaleX(width / 300)
    node:addChild(back)
    local fill = UI.sprite("ui/bar_fill.png")
    fill:setAnchorPoint(engine.Vec2(0, 0.5))
    fill:setPosition(-width / 2, 0)
    fill:setScaleX(width / 300 * math.max(0, math.min(1, fraction)))
    node:addChild(fill)
    return node
end

-- The text on a picture button, by tag (the item keeps its pictures under
-- tags of its own).
UI.BUTTON_TEXT_TAG = 77

-- Picture buttons: "green" (the main action), "red" (leaving, giving up),
-- "blue" (the rest).
local BUTTON_FACES = {green = true, red = true, blue = true}

-- A menu item showing text on a button picture; onTap(item) runs when it
-- is tapped. size is the text's pixel size; scale shrinks the whole button.
-- A face button's text at its own size, shrunk to stay inside the face.
local buttonTextScale = setmetatable({}, {__mode = "k"})
local function fitButtonText(item, label)
    local base = buttonTextScale[item]
    if not base then return end
    label:setScale(base)
    local room = item:getContentSize().width - 24
    local width = label:getContentSize().width * base
    if width > room then label:setScale(base * room / width) end
end

function UI.button(text, size, onTap, face, scale)
    face = BUTTON_FACES[face] and face or "green"
    local normal = engine.Sprite:create("ui/button_" .. face .. ".png")
    local pressed = engine.Sprite:create("ui/button_" .. face .. "_on.png")
    local item
    if normal and pressed then
        item = engine.MenuItemSprite:create(normal, pressed)
        local label = UI.label(text, math.min(size, 30), UI.WHITE)
        local box = item:getContentSize()
        buttonTextScale[item] = label:getScale()
        fitButtonText(item, label)
        label:setPosition(box.width / 2, box.height / 2 + 2)
        item:addChild(label, 1, UI.BUTTON_TEXT_TAG)
    else
        item = engine.MenuItemLabel:create(UI.label(text, size, UI.WHITE, true))
    end
    if scale then item:setScale(scale) end
    item:registerScriptTapHandler(function() onTap(item) end)
    return item
end

-- A button that can do nothing now looks it: grey, its text dimmed. It
-- still answers a tap (with a note saying why).
-- face is the button's own face, shown again once it can act.
function UI.setButtonUsable(item, usable, face)
    local picture = engine.Sprite:create(usable and ("ui/button_" .. (face or "green") .. ".png") or "ui/button_grey.png")
    if picture and item.setNormalImage then item:setNormalImage(picture) end
    local label = UI.buttonLabel(item)
    if label then label:setColor(UI.color(usable and UI.WHITE or {225, 225, 220})) end
    UI.unusable = UI.unusable or setmetatable({}, {__mode = "k"})
    UI.unusable[item] = not usable or nil
end

-- Whether the button was made to look unusable.
function UI.looksUnusable(item)
    return UI.unusable ~= nil and UI.unusable[item] == true
end

-- The text label of a button made by UI.button.
function UI.buttonLabel(item)
    return item:getChildByTag(UI.BUTTON_TEXT_TAG) or item:getLabel()
end

-- A button's new text, fitted to its face as its first one was.
function UI.setButtonText(item, text)
    local label = UI.buttonLabel(item)
    UI.setText(label, text)
    fitButtonText(item, label)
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

-- The buttons of the dialog open under each tag, by their text (so a
-- script, or a test driving the game, can press one).
UI.dialogButtons = {}

-- A dialog on the running scene: a dimmed screen, a paper panel, a title,
-- lines of text and a row of buttons ({text, function, face, key}; a
-- button is found by its key, else its text). opts:
--   big     the full-screen panel instead of the dialog panel
--   icon    a picture left of the lines
--   build   build(layer, box) adds more content; box = {x, y, width, height}
--   buttonsX, buttonsY, buttonsScale  where the row of buttons sits (default:
--           centred near the panel's bottom) and their size
-- Returns the layer, or nil without a scene.
function UI.dialog(tag, title, lines, buttons, opts)
    opts = opts or {}
    local scene = UI.runningScene()
    if not scene then return nil end
    scene:removeChildByTag(tag, true)
    local win = UI.winSize()
    local priority = UI.takeDialogPriority()
    local layer = UI.modalLayer(priority)
    local dim = UI.panel(win.width, win.height, {0, 0, 0}, 150)
    dim:setPosition(win.width / 2, win.height / 2)
    layer:addChild(dim)

    local cx, cy = win.width / 2, win.height / 2
    local paper = UI.sprite(opts.big and "ui/panel_big.png" or "ui/panel.png")
    paper:setPosition(cx, cy)
    layer:addChild(paper)
    local w, h = opts.big and 820 or 640, opts.big and 450 or 360
    local box = {x = cx, y = cy, width = w, height = h, top = cy + h / 2, bottom = cy - h / 2}

    local heading = UI.label(title, 40, nil, true)
    heading:setPosition(cx, box.top - 48)
    layer:addChild(heading)

    local textX = cx
    if opts.icon then
        local icon = UI.sprite(opts.icon)
        icon:setPosition(cx - w / 2 + 110, cy + 20)
        layer:addChild(icon)
        textX = cx + 60
    end
    local y = box.top - 110
    for _, line in ipairs(lines or {}) do
        local text = UI.label(line, 22, UI.INK)
        local width = text:getContentSize().width * text:getScale()
        local room = opts.icon and w - 280 or w - 80
        if width > room then text:setScale(text:getScale() * room / width) end
        text:setPosition(textX, y)
        layer:addChild(text)
        y = y - 34
    end
    if opts.build then opts.build(layer, box) end

    local items = {}
    UI.dialogButtons[tag] = {}
    for _, b in ipairs(buttons or {}) do
        items[#items + 1] = UI.button(b[1], 28, b[2], b[3], opts.buttonsScale or (#buttons > 2 and 0.8 or 0.9))
        UI.dialogButtons[tag][b[4] or b[1]] = items[#items]
    end
    if #items > 0 then
        local menu = engine.Menu:createWithItems(items)
        menu:alignItemsHorizontally(#items > 2 and 14 or 40)
        menu:setTouchPriority(priority - 1)
        menu:setPosition(opts.buttonsX or cx, opts.buttonsY or (cy - 120))
        layer:addChild(menu)
    end
    scene:addChild(layer, UI.Z_DIALOG, tag)
    UI.openOrder[#UI.openOrder + 1] = tag
    return layer
end

-- Tags of the dialogs opened, oldest first (closed ones are skipped when
-- looked at).
UI.openOrder = UI.openOrder or {}

-- The newest dialog still on the running scene, or nil.
function UI.topDialog()
    local scene = UI.runningScene()
    if not scene then return nil, nil end
    for i = #UI.openOrder, 1, -1 do
        local layer = scene:getChildByTag(UI.openOrder[i])
        if layer then return layer, UI.openOrder[i] end
        table.remove(UI.openOrder, i)
    end
    return nil, nil
end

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

-- Big text on the red ribbon that pops in, stays and fades away.
function UI.banner(text, size, rgb, seconds, y)
    local scene = UI.runningScene()
    if not scene then return nil end
    local win = UI.winSize()
    local node = engine.Node:create()
    node:setPosition(win.width / 2, y or win.height * 0.62)
    node:addChild(UI.sprite("ui/ribbon.png"))
    local label = UI.label(text, size or 48, nil, true)
    local width = label:getContentSize().width * label:getScale()
    if width > 500 then label:setScale(label:getScale() * 500 / width) end
    if rgb then label:setColor(UI.color(rgb)) end
    node:addChild(label, 1, 1)
    node:setScale(0.2)
    node:runAction(engine.Sequence:create(
        engine.ScaleTo:create(0.2, 1.15),
        engine.ScaleTo:create(0.1, 1.0),
        engine.DelayTime:create(seconds or 1.2),
        engine.FadeOut:create(0.3),
        engine.CallFunc:create(function(n) n:removeFromParent() end)))
    scene:addChild(node, UI.Z_BANNER)
    return node
end

-- Takes away the note showing, wherever it is. Looked up by tag through
-- its parent: a node kept from an earlier frame may be gone.
function UI.clearNote()
    local scene = UI.runningScene()
    if not scene then return end
    scene:removeChildByTag(UI.TAG_NOTE, true)
    for _, tag in ipairs(UI.openOrder) do
        local layer = scene:getChildByTag(tag)
        if layer then layer:removeChildByTag(UI.TAG_NOTE, true) end
    end
end

-- A short line at the bottom of the screen on a dark strip, shrunk to fit
-- the screen. One at a time: a new note replaces the one showing. It
-- belongs to the newest open dialog (closing it takes the note along),
-- else to the scene, so it never outlives its screen. It stays `seconds`
-- (2.5). Returns the node, or nil without a scene.
function UI.note(text, rgb, seconds)
    local scene = UI.runningScene()
    if not scene then return nil end
    UI.clearNote()
    local win = UI.winSize()
    local node = engine.Node:create()
    node:setPosition(win.width / 2, 40)
    local label = UI.label(text, 20, rgb or UI.GREEN)
    local room = win.width - 80
    local width = label:getContentSize().width * label:getScale()
    if width > room then
        label:setScale(label:getScale() * room / width)
        width = room
    end
    local strip = UI.panel(width + 40, 34, {0, 0, 0}, 170)
    node:addChild(strip)
    node:addChild(label)
    node:runAction(engine.Sequence:create(
        engine.DelayTime:create(seconds or 2.5),
        engine.CallFunc:create(function(n) n:removeFromParent() end)))
    local parent = UI.topDialog() or scene
    parent:addChild(node, UI.Z_NOTE, UI.TAG_NOTE)
    return node
end

-- A few words by the hero on the play field (what she just took), rising
-- and fading; a newer one replaces it.
function UI.floatingText(text, x, y, rgb)
    local scene = UI.runningScene()
    if not scene then return nil end
    scene:removeChildByTag(UI.TAG_NOTE + 100, true)
    local label = UI.label(text, 20, rgb or UI.GOLD)
    local win = UI.winSize()
    local half = label:getContentSize().width * label:getScale() / 2
    label:setPosition(math.max(half + 8, math.min(win.width - half - 8, x)), math.min(win.height - 20, y + 50))
    label:runAction(engine.Sequence:create(
        engine.MoveBy:create(1.2, engine.Vec2(0, 24)),
        engine.FadeOut:create(0.3),
        engine.CallFunc:create(function(n) n:removeFromParent() end)))
    scene:addChild(label, UI.Z_TRACKER + 1, UI.TAG_NOTE + 100)
    return label
end
