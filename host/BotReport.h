// The figures of the autopilot's rounds, for balancing: one "sample" row
// every 10 seconds of game time and one "round" row when a round ends, as
// CSV. Kills of kinds 1, 2, 3 and 6 are the round's own counters; kinds 4
// and 5 have none, so they are counted here, as dying monsters of those
// kinds that leave the field; props taken likewise, as props that vanish
// (props have no life time: only a pickup removes one during a round).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/host/PlayerBridge.h"

namespace host {

struct BotFigures {
    float time = 0.f;  // game time, seconds
    int kills = 0;
    int killsByKind[7] = {};  // index 1-6: monster kind
    int coins = 0;
    int monstersAlive = 0;
    int propsTaken = 0;
};

class BotReport {
public:
    static constexpr float kSamplePeriod = 10.f;

    // mode: "normal" or "difficult"; seed as given to the player.
    BotReport(std::string mode, long seed);

    static std::string header();

    // After every frame of a round: tracks kills of kinds 4 and 5 and props,
    // and adds a sample row at each 10 seconds of game time. rssKb: the
    // player's resident memory now (0: unknown).
    void observe(const GameRoundView& view, long rssKb);
    // The round ended: end is "died", "time limit" or "left"; rssKb as in
    // observe.
    void endRound(const char* end, int revives, int dashes, long rssKb);

    // Whether the next observe at this game time adds a sample row (and so
    // needs the resident memory).
    bool sampleDue(float gameTime) const { return !m_inRound || gameTime >= m_nextSample; }
    bool inRound() const { return m_inRound; }
    const BotFigures& current() const { return m_now; }
    int roundsDone() const { return m_round; }
    const std::vector<std::string>& rows() const { return m_rows; }
    // A one-line summary of the last round ended.
    const std::string& lastSummary() const { return m_summary; }

    bool writeTo(const std::string& path, std::string& error) const;

private:
    struct Dying {
        int kind;
        float x, y;
    };
    std::string row(const char* record, const BotFigures& f, int revives, const char* end, long rssKb) const;
    void startRound();

    std::string m_mode;
    long m_seed;
    int m_round = 0;  // rounds started so far
    bool m_inRound = false;
    float m_nextSample = 0.f;
    BotFigures m_now;
    int m_counted45[7] = {};
    std::vector<Dying> m_dying;     // last frame's dying monsters of kinds 4 and 5
    std::vector<Dying> m_lastProps;  // last frame's props
    std::vector<std::string> m_rows;
    std::string m_summary;
};

}  // namespace host
