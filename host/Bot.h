// The autopilot in the player's frame loop: before each frame it reads the
// round (the library's read-only view), lets the pilot decide, and acts
// through the player's own tilt and touch input: dialog and menu buttons
// are tapped with the finger where they are on the screen, so a recording
// of a bot session holds every press. It keeps the rounds' figures
// (BotReport).
#pragma once

#include <memory>
#include <string>

#include "app/host/PlayerBridge.h"
#include "host/BotButtons.h"
#include "host/BotOptions.h"
#include "host/BotPilot.h"
#include "host/BotReport.h"

namespace host {

class GameLibrary;
class InputSink;
class TiltModel;

class Bot {
public:
    Bot(const BotOptions& options, long seed, GameLibrary& library, InputSink& input, TiltModel& tilt,
        int frameWidth, int frameHeight);

    // Before a frame runs: look at the round as the last frame left it,
    // record, decide and act.
    void beforeFrame();
    // Every round asked for (--bot-rounds) has ended and the last tap
    // (giving up) has landed.
    bool finished() const { return m_stopped; }
    // The run is over: a round still in play ends at the time limit; writes
    // the report. False with a message when the report cannot be written.
    bool finish(std::string& error);

    // The player's resident set now, in KiB (0 when unknown).
    static long residentKb();

private:
    void press(BotRequest request);
    // Taps the button if it is on the screen; false when it is not.
    bool tap(BotButton button);
    // Lifts the tapping finger when the tap is over; true while it lasts.
    bool tapping();
    void declineStaminaDialog(const GameRoundView& view);
    void endRound(const char* end);
    void setTouch(bool down);

    BotOptions m_options;
    GameLibrary& m_library;
    InputSink& m_input;
    TiltModel& m_tilt;
    float m_touchX, m_touchY;
    std::unique_ptr<GameRoundView> m_view;  // large: kept off the stack
    BotButtons m_buttons;
    BotPilot m_pilot;
    BotReport m_report;
    bool m_touching = false;
    bool m_finished = false;  // the rounds asked for are over
    bool m_stopped = false;   // ... and the hands are off the screen
    bool m_roundEnded = false;  // the round on the screen is over, its scene not yet gone
    int m_dashesBefore = 0;
    FramePoint m_tapAt;
    int m_tapFramesLeft = 0;     // frames until the tapping finger lifts; 0: no tap
    int m_staminaLookFrames = 0; // frames until the next look for the stamina dialog
};

}  // namespace host
