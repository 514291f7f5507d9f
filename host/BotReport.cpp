/*
 * Turns successive round views into CSV lines, held in memory until writeTo puts them in a file.
 * Each observe compares dying monsters and props with those of the frame before, matching them by
 * kind and position, so it relies on being called every frame. It also refreshes m_now, from which
 * sample rows are made; endRound takes its row and summary from that same m_now, so the round's
 * last frame has to be observed first.
 */
#include "host/BotReport.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <utility>

namespace host {

namespace {

constexpr int kStateDead = 42;
// A prop moves at most 80 points a second: between two frames it stays
// within this distance of where it was.
constexpr float kPropStep = 8.f;
// A dying monster stands still.
constexpr float kDyingStep = 0.5f;

// Tests each axis by itself, so the area is a square: with a reach of 8, a prop that moved 8 along
// both axes still matches.
bool near(float ax, float ay, float bx, float by, float reach)
{
    return std::fabs(ax - bx) <= reach && std::fabs(ay - by) <= reach;
}

}  // namespace

BotReport::BotReport(std::string mode, long seed) : m_mode(std::move(mode)), m_seed(seed) {}

std::string BotReport::header()
{
    return "record,mode,seed,round,time,kills,kills_1,kills_2,kills_3,kills_4,kills_5,kills_6,coins,monsters,"
           "props_taken,revives,end,rss_kb";
}

// Called by the first observe that sees a round. Emptying both lists keeps leftovers of the
// previous field from counting as kills or pickups in the new round.
void BotReport::startRound()
{
    ++m_round;
    m_inRound = true;
    m_nextSample = kSamplePeriod;
    m_now = BotFigures();
    std::fill(std::begin(m_counted45), std::end(m_counted45), 0);
    m_dying.clear();
    m_lastProps.clear();
}

void BotReport::observe(const GameRoundView& view, long rssKb)
{
    if (!view.hasRound) return;
    if (!m_inRound) startRound();

    // Kinds 4 and 5: a dying one seen last frame and gone now has died.
    std::vector<Dying> dying;
    std::vector<Dying> props;
    int alive = 0;
    for (int i = 0; i < std::min(view.monsterCount, GAME_VIEW_MAX_MONSTERS); ++i) {
        const GameViewObject& m = view.monsters[i];
        if (m.state != kStateDead) ++alive;
        if (m.state == kStateDead && (m.kind == 4 || m.kind == 5)) dying.push_back({m.kind, m.x, m.y});
    }
    for (const Dying& before : m_dying) {
        auto still = std::find_if(dying.begin(), dying.end(), [&](const Dying& d) {
            return d.kind == before.kind && near(d.x, d.y, before.x, before.y, kDyingStep);
        });
        if (still == dying.end()) {
            ++m_counted45[before.kind];
        } else {
            // The negated kind, -4 or -5, equals no earlier one, so two monsters dying on the same
            // spot need two partners. The abs below restores the kinds before the list is kept for
            // the next frame.
            still->kind = -still->kind;  // matched once only
        }
    }
    for (Dying& d : dying) d.kind = std::abs(d.kind);
    m_dying = std::move(dying);

    for (int i = 0; i < std::min(view.propCount, GAME_VIEW_MAX_PROPS); ++i) {
        props.push_back({view.props[i].kind, view.props[i].x, view.props[i].y});
    }
    std::vector<bool> matched(props.size(), false);
    for (const Dying& before : m_lastProps) {
        bool found = false;
        // Props pair off one to one as well; a new prop without a partner adds nothing now and is
        // remembered for the next frame.
        for (size_t i = 0; i < props.size() && !found; ++i) {
            if (matched[i] || props[i].kind != before.kind) continue;
            if (near(props[i].x, props[i].y, before.x, before.y, kPropStep)) found = matched[i] = true;
        }
        if (!found) ++m_now.propsTaken;
    }
    m_lastProps = std::move(props);

    m_now.time = view.gameTime;
    m_now.kills = view.killMonster;
    m_now.killsByKind[1] = view.killShiSheng;
    m_now.killsByKind[2] = view.killNanGuaGuai;
    m_now.killsByKind[3] = view.killZuoGui;
    m_now.killsByKind[4] = m_counted45[4];
    m_now.killsByKind[5] = m_counted45[5];
    m_now.killsByKind[6] = view.killShiTouRen;
    m_now.coins = view.coins;
    m_now.monstersAlive = alive;

    // A loop, since one frame may pass several marks: going from 9.9 to 20.3 s adds rows stamped
    // 10 and 20, both with the current figures, and leaves the next mark at 30.
    while (m_now.time >= m_nextSample) {
        BotFigures at = m_now;
        at.time = m_nextSample;
        m_rows.push_back(row("sample", at, 0, "", rssKb));
        m_nextSample += kSamplePeriod;
    }
}

void BotReport::endRound(const char* end, int revives, int dashes, long rssKb)
{
    // A repeated call adds no second row.
    if (!m_inRound) return;
    m_inRound = false;
    m_rows.push_back(row("round", m_now, revives, end, rssKb));
    const BotFigures& f = m_now;
    char line[320];
    std::snprintf(line, sizeof line,
                  "bot: round %d (%s) ended at %.1f s: %s; kills %d (by kind 1-6: %d %d %d %d %d %d), coins %d, "
                  "props %d, revives %d, dashes %d",
                  m_round, m_mode.c_str(), f.time, end, f.kills, f.killsByKind[1], f.killsByKind[2],
                  f.killsByKind[3], f.killsByKind[4], f.killsByKind[5], f.killsByKind[6], f.coins, f.propsTaken,
                  revives, dashes);
    m_summary = line;
}

std::string BotReport::row(const char* record, const BotFigures& f, int revives, const char* end, long rssKb) const
{
    char line[320];
    // The values follow the column order of header(), so the two must change together.
    std::snprintf(line, sizeof line, "%s,%s,%ld,%d,%.2f,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s,%ld", record,
                  m_mode.c_str(), m_seed, m_round, f.time, f.kills, f.killsByKind[1], f.killsByKind[2],
                  f.killsByKind[3], f.killsByKind[4], f.killsByKind[5], f.killsByKind[6], f.coins, f.monstersAlive,
                  f.propsTaken, revives, end, rssKb);
    return line;
}

bool BotReport::writeTo(const std::string& path, std::string& error) const
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write the bot report '" + path + "': " + std::strerror(errno);
        return false;
    }
    std::fprintf(file, "%s\n", header().c_str());
    for (const std::string& r : m_rows) std::fprintf(file, "%s\n", r.c_str());
    bool ok = std::fflush(file) == 0;
    // fclose comes first in the expression so that the file is closed even when the flush failed.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) error = "cannot write the bot report '" + path + "': " + std::strerror(errno);
    return ok;
}

}  // namespace host
