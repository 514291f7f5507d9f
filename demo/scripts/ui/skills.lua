-- The skills shop: every skill of JiNeng_t in a grid with its level; the
-- chosen one's text, level and price below, and a button that buys its
-- next level with the coins saved (the stamina refill is bought, not
-- levelled). A purchase is saved at once and changes which props a round
-- offers (JiNeng_refresh rebuilds the owned list).

Skills = Skills or {}

local COLUMNS = 9
local CELL = 86

-- What buying skill n does next: the price, and why it cannot be bought
-- (nil when it can).
function Skills.offer(n)
    local skill = JiNeng_t[n]
    if n == 1 then
        return skill.price, renwu_t.jinbi < skill.price and "Not enough coins" or nil
    end
    if JiNeng_level(n) >= skill.maxLv then return nil, "Top level" end
    return skill.price, renwu_t.jinbi < skill.price and "Not enough coins" or nil
end

-- Buys skill n's next level (or a refill); true when bought. Saved at once.
function Skills.buy(n)
    local price, refusal = Skills.offer(n)
    if refusal then return false, refusal end
    if n == 1 then
        renwu_t.jinbi = renwu_t.jinbi - price
        renwu_t.tilizhi = renwu_t.tilizhi + 1
    elseif not JiNeng_upgrade(n) then
        return false, "Cannot buy"
    end
    Profile.save()
    Missions.refreshScriptProgress()
    return true
end

local function levelText(n)
    if n == 1 then return "x" .. renwu_t.tilizhi end
    return JiNeng_level(n) .. "/" .. JiNeng_t[n].maxLv
end

local function cellPosition(n, box)
    local i = n - 1
    local col, row = i % COLUMNS, math.floor(i / COLUMNS)
    return box.x - (COLUMNS - 1) * CELL / 2 + col * CELL, box.top - 111 - row * CELL
end

-- Fills the details of skill n: name, what it does, level and price.
local function showDetails(layer, box, n)
    layer:removeChildByTag(20, true)
    local node = engine.Node:create()
    node:setPosition(box.x - 370, box.bottom + 72)
    layer:addChild(node, 1, 20)
    local skill = JiNeng_t[n]
    local name = UI.label(skill.title, 24, {150, 40, 20})
    name:setAnchorPoint(engine.Vec2(0, 0.5))
    name:setPosition(0, 30)
    node:addChild(name)
    local info = UI.label(skill.info, 18, UI.INK)
    info:setAnchorPoint(engine.Vec2(0, 0.5))
    local width = info:getContentSize().width * info:getScale()
    -- Clear of the Buy button to its right.
    if width > 390 then info:setScale(info:getScale() * 390 / width) end
    info:setPosition(0, 4)
    node:addChild(info)
    local price, refusal = Skills.offer(n)
    local status
    if n == 1 then
        status = string.format("In stock: %d     Price: %d coins", renwu_t.tilizhi, price)
    elseif not price then
        status = string.format("Level %d of %d - top level", JiNeng_level(n), skill.maxLv)
    else
        status = string.format("Level %d of %d     Next level: %d coins", JiNeng_level(n), skill.maxLv, price)
    end
    local line = UI.label(status, 18, refusal == "Not enough coins" and {200, 50, 30} or {60, 30, 10})
    line:setAnchorPoint(engine.Vec2(0, 0.5))
    line:setPosition(0, -22)
    node:addChild(line)
    local buy = UI.dialogButton(UI.TAG_SKILLS, "Buy")
    if buy then UI.setButtonUsable(buy, refusal == nil, "green") end
end

-- The shop over the running scene (tag UI.TAG_SKILLS). Skills.selected is
-- the skill shown below the grid.
function Skills.show(selected)
    Skills.selected = selected or Skills.selected or 2
    local coinsLabel
    local layer = UI.dialog(UI.TAG_SKILLS, "Skills", {}, {
        {"Buy", function() Skills.buySelected() end, "green"},
        {"Close", function()
            UI.closeDialog(UI.TAG_SKILLS)
            Title.refresh()
          end, "blue"},
    }, {
        big = true,
        buttonsY = 80,
        buttonsX = 640,
        buttonsScale = 0.75,
        build = function(layer, box)
            Skills.box = box
            -- Right-aligned inside the paper, the coin left of the number.
            coinsLabel = UI.label(tostring(renwu_t.jinbi), 24, {200, 120, 20})
            coinsLabel:setAnchorPoint(engine.Vec2(1, 0.5))
            coinsLabel:setPosition(box.x + box.width / 2 - 30, box.top - 48)
            layer:addChild(coinsLabel)
            local coin = UI.sprite("ui_R/yxz_jinbi.png")
            coin:setPosition(coinsLabel:getPositionX() - coinsLabel:getContentSize().width * coinsLabel:getScale() - 22,
                box.top - 48)
            layer:addChild(coin)
        end,
    })
    if not layer then return nil end
    local box = Skills.box
    local highlight = UI.sprite("ui/skill_cell_on.png")
    layer:addChild(highlight, 0)
    local items = {}
    Skills.cells = {}
    for n = 1, #JiNeng_t do
        local cell = engine.MenuItemSprite:create(UI.sprite("ui/skill_cell.png"), UI.sprite("ui/skill_cell_on.png"))
        local size = cell:getContentSize()
        local icon = UI.sprite("ui/jineng_" .. n .. ".png")
        icon:setPosition(size.width / 2, size.height / 2 + 6)
        icon:setScale(0.9)
        cell:addChild(icon)
        local lv = UI.label(levelText(n), 15, UI.INK)
        lv:setPosition(size.width / 2, 12)
        cell:addChild(lv)
        local x, y = cellPosition(n, box)
        cell:setPosition(x, y)
        cell:registerScriptTapHandler(function()
            Skills.selected = n
            highlight:setPosition(x, y)
            showDetails(layer, box, n)
        end)
        items[#items + 1] = cell
        Skills.cells[n] = cell
    end
    local grid = engine.Menu:createWithItems(items)
    grid:setPosition(0, 0)
    grid:setTouchPriority(layer:getTouchPriority() - 1)
    layer:addChild(grid, 1)
    local x, y = cellPosition(Skills.selected, box)
    highlight:setPosition(x, y)
    showDetails(layer, box, Skills.selected)
    return layer
end

-- The shop's Buy: buys the selected skill and shows the shop again.
function Skills.buySelected()
    local n = Skills.selected
    local ok, refusal = Skills.buy(n)
    Skills.show(n)
    if ok then
        UI.note(n == 1 and "+1 stamina refill" or (JiNeng_t[n].title .. " is now level " .. JiNeng_level(n)))
    else
        UI.note(refusal, UI.GOLD)
    end
end
