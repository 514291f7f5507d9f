#include "host/Bot.h"

#include <unistd.h>

#include <cstdio>

#include "host/GameLibrary.h"
#include "host/InputSink.h"
#include "host/TiltModel.h"

namespace host {

namespace {

// The revive dialog's buttons, pressed as the dialog's own button would
// press them (the sample package's UI keeps them by their text). Revive: a
// button whose text mentions reviving; give up: any other.
std::string pressReviveDialogChunk(bool revive)
{
    return std::string("local want = ") + (revive ? "true" : "false") +
           "\n"
           "local buttons = UI and UI.TAG_REVIVE and UI.dialogButtons and UI.dialogButtons[UI.TAG_REVIVE]\n"
           "assert(buttons, 'bot: no revive dialog to press')\n"
           "local names = {}\n"
           "for name in pairs(buttons) do names[#names + 1] = name end\n"
           "table.sort(names)\n"
           "for _, name in ipairs(names) do\n"
           "  if (string.find(string.lower(name), 'revive', 1, true) ~= nil) == want then\n"
           "    buttons[name]:activate()\n"
           "    return\n"
           "  end\n"
           "end\n"
           "error('bot: the revive dialog has no button to ' .. (want and 'revive' or 'give up'))\n";
}

}  // namespace

Bot::Bot(const BotOptions& options, long seed, GameLibrary& library, InputSink& input, TiltModel& tilt,
         int frameWidth, int frameHeight)
    : m_options(options),
      m_library(library),
      m_input(input),
      m_tilt(tilt),
      // The middle of the screen: far from the pause button.
      m_touchX(frameWidth * 0.5f),
      m_touchY(frameHeight * 0.5f),
      m_view(std::make_unique<GameRoundView>()),
      m_pilot(options.revives, seed),
      m_report(options.difficult ? "difficult" : "normal", seed)
{
}

long Bot::residentKb()
{
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    long pages = 0, resident = 0;
    int n = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    if (n != 2) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void Bot::beforeFrame()
{
    if (m_finished) return;
    GameRoundView& view = *m_view;
    m_library.roundView(view);
    if (!view.hasRound) {
        m_roundEnded = false;
        if (m_report.inRound()) endRound("left");  // the scripts ended the round themselves
        if (m_finished) return;
    } else if (!m_roundEnded) {
        m_report.observe(view, residentKb());
    }

    BotDecision d = m_pilot.decide(view);
    m_tilt.setDirect(d.tiltX, d.tiltY);
    setTouch(d.holdTouch);
    if (d.request != BotRequest::None) press(d.request);
}

void Bot::press(BotRequest request)
{
    switch (request) {
    case BotRequest::None:
        break;
    case BotRequest::StartRound: {
        // What the title's start buttons do, for a player who has been
        // through the tutorial (its end marks it done the same way): the
        // bot plays rounds, not the guided one.
        char chunk[256];
        std::snprintf(chunk, sizeof chunk,
                      "if type(renwu_t) == 'table' and (tonumber(renwu_t.JiaoCheng_Tag) or 0) < 1000 then "
                      "renwu_t.JiaoCheng_Tag = 1000 end "
                      "local link = Link:getInstance() link:setGameMode(%d) link:myAddScene()",
                      m_options.difficult ? 0 : 1);
        m_dashesBefore = m_pilot.dashesStarted();
        m_library.execLua(chunk);
        break;
    }
    case BotRequest::Revive:
        m_library.execLua(pressReviveDialogChunk(true));
        break;
    case BotRequest::GiveUp:
        // The round's figures stand as they were when she fell.
        endRound("died");
        m_library.execLua(pressReviveDialogChunk(false));
        break;
    }
}

void Bot::endRound(const char* end)
{
    if (!m_report.inRound()) return;
    m_report.endRound(end, m_pilot.revivesUsed(), m_pilot.dashesStarted() - m_dashesBefore);
    m_roundEnded = true;  // until its scene goes away
    std::printf("%s\n", m_report.lastSummary().c_str());
    std::fflush(stdout);
    if (m_options.rounds > 0 && m_report.roundsDone() >= m_options.rounds) m_finished = true;
}

void Bot::setTouch(bool down)
{
    if (down == m_touching) return;
    m_touching = down;
    if (down) {
        m_input.touchDown(m_touchX, m_touchY);
    } else {
        m_input.touchUp(m_touchX, m_touchY);
    }
}

bool Bot::finish(std::string& error)
{
    setTouch(false);
    endRound("time limit");
    if (m_options.reportPath.empty()) return true;
    return m_report.writeTo(m_options.reportPath, error);
}

}  // namespace host
