#include "host/Bot.h"

#include <unistd.h>

#include <cstdio>

#include "host/GameLibrary.h"
#include "host/InputSink.h"
#include "host/TiltModel.h"

namespace host {

namespace {

// A tap: the finger rests on the button this many frames, as a person's
// does; a menu item fires when the finger lifts on it.
constexpr int kTapFrames = 2;
// How often a player with an empty stamina bar looks for the stamina dialog.
constexpr int kStaminaLookFrames = 30;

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
      m_buttons(library, options.difficult, frameWidth, frameHeight),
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
    if (m_finished) {
        // The last tap lands (its finger lifts in a frame that runs)
        // before the run ends.
        if (m_tapFramesLeft == 0) {
            m_stopped = true;
        } else {
            tapping();
        }
        return;
    }
    GameRoundView& view = *m_view;
    m_library.roundView(view);
    if (!view.hasRound) {
        m_roundEnded = false;
        if (m_report.inRound()) endRound("left");  // the scripts ended the round themselves
        if (m_finished) {
            m_stopped = true;
            return;
        }
    } else if (!m_roundEnded) {
        // Reading /proc costs a system call: only for the rows that show it.
        m_report.observe(view, m_report.sampleDue(view.gameTime) ? residentKb() : 0);
        if (m_options.roundSeconds > 0 && view.gameTime >= m_options.roundSeconds) {
            // Balancing rounds all stop at the same game time, whatever the
            // title and the start animation took.
            endRound("time limit");
            m_finished = true;
            m_stopped = m_tapFramesLeft == 0;
            return;
        }
    }

    BotDecision d = m_pilot.decide(view);
    m_tilt.setDirect(d.tiltX, d.tiltY);
    if (tapping()) return;  // the finger is on a button
    setTouch(d.holdTouch);
    if (d.request != BotRequest::None) press(d.request);
    declineStaminaDialog(view);
}

bool Bot::tapping()
{
    if (m_tapFramesLeft == 0) return false;
    if (--m_tapFramesLeft > 0) return true;
    m_input.touchUp(m_tapAt.x, m_tapAt.y);
    return false;
}

bool Bot::tap(BotButton button)
{
    FramePoint at;
    if (!m_buttons.find(button, at)) return false;
    setTouch(false);
    m_tapAt = at;
    m_tapFramesLeft = kTapFrames;
    m_input.touchDown(at.x, at.y);
    return true;
}

// With the bar empty and no refill left the game asks for the stamina
// dialog, which takes every touch until it is answered: decline it, as a
// player saving coins would.
void Bot::declineStaminaDialog(const GameRoundView& view)
{
    if (m_tapFramesLeft > 0 || !view.hasRound || view.stamina < 0.f || view.stamina > 5.f) {
        m_staminaLookFrames = kStaminaLookFrames;
        return;
    }
    if (--m_staminaLookFrames > 0) return;
    m_staminaLookFrames = kStaminaLookFrames;
    tap(BotButton::DeclineStamina);
}

void Bot::press(BotRequest request)
{
    switch (request) {
    case BotRequest::None:
        break;
    case BotRequest::StartRound:
        // A fresh profile's Start plays the tutorial; the bot plays rounds,
        // so it marks the tutorial done as the tutorial's end does. This
        // is the one thing it does outside the touch input (a no-op on a
        // profile that has been through the tutorial).
        m_library.execLua(
            "if type(renwu_t) == 'table' and (tonumber(renwu_t.JiaoCheng_Tag) or 0) < 1000 then "
            "renwu_t.JiaoCheng_Tag = 1000 end");
        m_dashesBefore = m_pilot.dashesStarted();
        tap(BotButton::StartRound);  // none on the screen yet: the pilot asks again
        break;
    case BotRequest::Revive:
        if (!tap(BotButton::Revive)) std::fprintf(stderr, "bot: no revive dialog to tap\n");
        break;
    case BotRequest::GiveUp:
        // The round's figures stand as they were when she fell.
        endRound("died");
        if (!tap(BotButton::GiveUp)) std::fprintf(stderr, "bot: no revive dialog to give up in\n");
        break;
    }
}

void Bot::endRound(const char* end)
{
    if (!m_report.inRound()) return;
    m_report.endRound(end, m_pilot.revivesUsed(), m_pilot.dashesStarted() - m_dashesBefore, residentKb());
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
    if (m_tapFramesLeft > 0) {
        m_tapFramesLeft = 0;
        m_input.touchUp(m_tapAt.x, m_tapAt.y);
    }
    setTouch(false);
    endRound("time limit");
    if (m_options.reportPath.empty()) return true;
    return m_report.writeTo(m_options.reportPath, error);
}

}  // namespace host
