// The autopilot's judgement: from what is on the screen (a round view) to
// what a player's hands do this frame — a tilt, a held finger, or a press
// of a dialog button. It never changes the game itself; the caller turns
// its decisions into the same tilt and touch input a person gives.
#pragma once

#include "app/host/PlayerBridge.h"

namespace host {

enum class BotRequest {
    None,
    StartRound,  // tap the button that starts the next round
    Revive,      // tap the revive dialog's revive button
    GiveUp,      // tap the revive dialog's other button: the round is over
};

struct BotDecision {
    float tiltX = 0.f;  // g, +x right
    float tiltY = 0.f;  // g, +y up
    bool holdTouch = false;
    BotRequest request = BotRequest::None;
};

class BotPilot {
public:
    // Monsters closer than this (gap between the bodies) are fled from.
    static constexpr float kDangerGap = 170.f;
    // A tight spot: a deadly monster this close, or deadly ones on most
    // sides within kDangerGap.
    static constexpr float kTightGap = 45.f;
    static constexpr int kDashFrames = 12;
    static constexpr float kDashStamina = 30.f;
    // A person's reaction time before pressing a dialog's button.
    static constexpr int kDialogDelayFrames = 45;

    // revives: how many times a round may be revived. seed: the pilot's own
    // 48-bit stream (nrand48), so its draws leave the round's lrand48 alone.
    BotPilot(int revives, long seed);

    BotDecision decide(const GameRoundView& view);

    // The round in play was given up (or never revived): true once, when it
    // ends; reset by the next StartRound.
    bool roundOver() const { return m_roundOver; }
    int revivesUsed() const { return m_revivesUsed; }
    int dashesStarted() const { return m_dashes; }

    static bool isDeadly(int kind);

private:
    struct Vec {
        float x = 0.f, y = 0.f;
    };
    BotDecision play(const GameRoundView& view);
    BotDecision whileDown(const GameRoundView& view);
    // The sum of pushes away from threats and walls; danger is the
    // strongest single push (0 when nothing is near), crowd how many deadly
    // monsters are within kDangerGap and nearestGap the closest gap.
    Vec threatPush(const GameRoundView& view, float& danger, int& crowd, float& nearestGap) const;
    Vec wallPush(const GameRoundView& view) const;
    // The most attractive pickup (coins, props, a ZuoGui's twelve coins)
    // that is not next to a deadly monster; false when there is none.
    bool bestTarget(const GameRoundView& view, Vec& target) const;
    bool nearestThreat(const GameRoundView& view, Vec& at) const;
    bool nearThreat(const GameRoundView& view, float x, float y, float gap) const;
    // A tilt that moves along (dx, dy) at about speed points a second.
    static void tiltFor(Vec dir, float speed, BotDecision& out);
    float uniform();

    int m_revives;
    unsigned short m_rand[3];
    int m_revivesUsed = 0;
    int m_downFrames = 0;
    bool m_pressedForThisDeath = false;
    bool m_roundOver = false;
    int m_dashLeft = 0;
    int m_dashes = 0;
    int m_idleFrames = 0;
    Vec m_wander;
};

}  // namespace host
