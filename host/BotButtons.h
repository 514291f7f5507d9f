// Where on the screen the button the bot wants to tap is: a read-only look
// through the sample package's scripts (the items they keep by name), turned
// into frame pixels, so the tap itself goes through the player's touch
// input like a finger's (and into a recording).
#pragma once

#include <string>

namespace host {

class GameLibrary;

enum class BotButton {
    StartRound,      // the next round: the starter pack's "Take it", else the results' or title's start
    Revive,          // the revive dialog's revive button
    GiveUp,          // the revive dialog's other button
    DeclineStamina,  // the stamina dialog's "No thanks"
};

struct FramePoint {
    float x = 0.f, y = 0.f;  // frame pixels, origin top-left
};

class BotButtons {
public:
    BotButtons(GameLibrary& library, bool difficult, int frameWidth, int frameHeight);

    // The button's centre now; false when it is not on the screen.
    bool find(BotButton button, FramePoint& at);

    // The query's answer ("x y winWidth winHeight", design points, y up) in
    // frame pixels; false for an empty or malformed answer.
    static bool toFrame(const std::string& answer, int frameWidth, int frameHeight, FramePoint& at);
    // The Lua query that finds the button (returns nil without one).
    static std::string query(BotButton button, bool difficult);

private:
    GameLibrary& m_library;
    bool m_difficult;
    int m_frameWidth, m_frameHeight;
};

}  // namespace host
