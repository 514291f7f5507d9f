#include "host/BotButtons.h"

#include <cmath>
#include <cstdio>

#include "host/GameLibrary.h"

namespace host {

namespace {

// The centre of a menu item that is on the screen, in design points, with
// the window's size to scale it by.
const char* const kItemCentre =
    "local function at(item)\n"
    "  if not item or not item:isRunning() or not item:isVisible() then return nil end\n"
    "  local size = item:getContentSize()\n"
    "  local p = item:convertToWorldSpace(engine.Vec2(size.width / 2, size.height / 2))\n"
    "  local win = engine.Director:getInstance():getWinSize()\n"
    "  return string.format('%.3f %.3f %.3f %.3f', p.x, p.y, win.width, win.height)\n"
    "end\n"
    "if not UI then return nil end\n";

// An open dialog takes every touch, so the starter pack (over the title
// after the first round) is taken first; the results' "Play again" starts
// a normal round, a difficult one is started from the title.
std::string startRoundQuery(bool difficult)
{
    return std::string(kItemCentre) +
           "if UI.hasDialog(UI.TAG_GIFT) then return at(UI.dialogButton(UI.TAG_GIFT, 'Take it')) end\n"
           "local scene = UI.runningScene()\n"
           "if Dialogs and scene ~= nil and scene == Dialogs.resultsScene and Dialogs.resultButtons then\n"
           "  return at(Dialogs.resultButtons." +
           (difficult ? "title" : "again") +
           ")\n"
           "end\n"
           "if Title and scene ~= nil and scene == Title.scene and Title.items then\n"
           "  return at(Title.items." +
           (difficult ? "difficult" : "start") +
           ")\n"
           "end\n"
           "return nil\n";
}

// The revive dialog keeps its buttons by their text: revive is the one
// that mentions reviving, giving up any other.
std::string reviveDialogQuery(bool revive)
{
    return std::string(kItemCentre) + "local want = " + (revive ? "true" : "false") +
           "\n"
           "local buttons = UI.dialogButtons and UI.dialogButtons[UI.TAG_REVIVE]\n"
           "if not buttons or not UI.hasDialog(UI.TAG_REVIVE) then return nil end\n"
           "local names = {}\n"
           "for name in pairs(buttons) do names[#names + 1] = name end\n"
           "table.sort(names)\n"
           "for _, name in ipairs(names) do\n"
           "  if (string.find(string.lower(name), 'revive', 1, true) ~= nil) == want then return at(buttons[name]) end\n"
           "end\n"
           "return nil\n";
}

}  // namespace

BotButtons::BotButtons(GameLibrary& library, bool difficult, int frameWidth, int frameHeight)
    : m_library(library), m_difficult(difficult), m_frameWidth(frameWidth), m_frameHeight(frameHeight)
{
}

std::string BotButtons::query(BotButton button, bool difficult)
{
    switch (button) {
    case BotButton::StartRound:
        return startRoundQuery(difficult);
    case BotButton::Revive:
        return reviveDialogQuery(true);
    case BotButton::GiveUp:
        return reviveDialogQuery(false);
    case BotButton::DeclineStamina:
        return std::string(kItemCentre) +
               "if not UI.hasDialog(UI.TAG_STAMINA) then return nil end\n"
               "return at(UI.dialogButton(UI.TAG_STAMINA, 'No thanks'))\n";
    }
    return "return nil";
}

bool BotButtons::toFrame(const std::string& answer, int frameWidth, int frameHeight, FramePoint& at)
{
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    char extra = 0;
    if (std::sscanf(answer.c_str(), "%f %f %f %f %c", &x, &y, &width, &height, &extra) != 4) return false;
    if (!(width > 0.f) || !(height > 0.f)) return false;
    // The exact-fit design resolution is stretched over the frame, and a
    // touch counts from the top.
    float px = x / width * static_cast<float>(frameWidth);
    float py = (1.f - y / height) * static_cast<float>(frameHeight);
    // Whole pixels, as a mouse or a screen reports them.
    px = std::round(px);
    py = std::round(py);
    if (!(px >= 0.f && px < static_cast<float>(frameWidth) && py >= 0.f && py < static_cast<float>(frameHeight)))
        return false;
    at.x = px;
    at.y = py;
    return true;
}

bool BotButtons::find(BotButton button, FramePoint& at)
{
    std::string answer;
    if (!m_library.queryLua(query(button, m_difficult), answer)) return false;
    return toFrame(answer, m_frameWidth, m_frameHeight, at);
}

}  // namespace host
