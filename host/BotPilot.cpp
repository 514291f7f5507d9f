#include "host/BotPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace host {

namespace {

// Monster kinds and the hero modes the pilot tells apart.
constexpr int kShiSheng = 1, kNanGuaGuai = 2, kZuoGui = 3, kTwoHitA = 4, kTwoHitB = 5, kShiTouRen = 6;
constexpr int kStateDead = 42;
constexpr int kModeDying = 7;
constexpr int kGameHalted = 2;

// The hero's steering: speed = (x^2 + y^2) * 2000, each axis within 0.5 g.
constexpr float kSpeedFactor = 2000.f;
constexpr float kTiltLimit = 0.5f;
// Monsters walk at the hero; aim away from where they will be this soon.
constexpr float kLookAhead = 0.25f;
// Walls push back within this distance of the arena's edge.
constexpr float kWallReach = 90.f;
// A pickup this close to a deadly monster is left alone.
constexpr float kUnsafePickupGap = 110.f;
constexpr float kSeekSpeed = 700.f;
constexpr float kFleeSpeed = 1000.f;

// Modes in which a touch on the field starts a dash.
bool dashMode(int mode) { return mode == 1 || mode == 6 || mode == 8 || mode == 9 || mode == 15; }

float length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

BotPilot::BotPilot(int revives, long seed) : m_revives(revives)
{
    // The same seeding as srand48, into the pilot's own state.
    m_rand[0] = 0x330E;
    m_rand[1] = static_cast<unsigned short>(seed & 0xFFFF);
    m_rand[2] = static_cast<unsigned short>((seed >> 16) & 0xFFFF);
}

bool BotPilot::isDeadly(int kind)
{
    return kind == kShiSheng || kind == kTwoHitA || kind == kTwoHitB || kind == kShiTouRen;
}

float BotPilot::uniform() { return static_cast<float>(nrand48(m_rand)) * 4.656613e-10f; }

BotDecision BotPilot::decide(const GameRoundView& view)
{
    if (!view.hasRound) {
        m_dashLeft = 0;
        // On a menu or a results screen: start the next round after a
        // moment, unless this one was given up and nobody asked for more.
        if (++m_idleFrames < kDialogDelayFrames) return BotDecision();
        m_idleFrames = 0;
        m_roundOver = false;
        m_revivesUsed = 0;
        BotDecision d;
        d.request = BotRequest::StartRound;
        return d;
    }
    m_idleFrames = 0;
    if (view.actorDead || view.heroMode == kModeDying) return whileDown(view);
    m_downFrames = 0;
    m_pressedForThisDeath = false;
    return play(view);
}

BotDecision BotPilot::whileDown(const GameRoundView& view)
{
    BotDecision d;  // hands off while she falls
    m_dashLeft = 0;
    if (view.gameState != kGameHalted || m_roundOver) return d;
    ++m_downFrames;
    if (m_downFrames == kDialogDelayFrames && !m_pressedForThisDeath) {
        m_pressedForThisDeath = true;
        if (m_revivesUsed < m_revives) {
            ++m_revivesUsed;
            d.request = BotRequest::Revive;
        } else {
            d.request = BotRequest::GiveUp;
            m_roundOver = true;
        }
    } else if (m_downFrames == 4 * kDialogDelayFrames) {
        // The revive did not take (no dialog, no button): the round is over.
        d.request = BotRequest::GiveUp;
        m_roundOver = true;
    }
    return d;
}

BotDecision BotPilot::play(const GameRoundView& view)
{
    BotDecision d;
    float danger = 0.f;
    int crowd = 0;
    float nearestGap = 1e9f;
    Vec away = threatPush(view, danger, crowd, nearestGap);
    Vec wall = wallPush(view);

    if (m_dashLeft > 0) {
        // Keep the finger down and the heading while the dash lasts.
        --m_dashLeft;
        d.holdTouch = m_dashLeft > 0 && view.stamina > 4.f;
        Vec dir{away.x + wall.x, away.y + wall.y};
        if (length(dir.x, dir.y) > 0.f) tiltFor(dir, kFleeSpeed, d);
        return d;
    }

    if (danger > 0.f) {
        Vec dir{away.x + wall.x * (1.f + danger), away.y + wall.y * (1.f + danger)};
        // Boxed in: the pushes cancel out, so pick a side rather than freeze.
        if (length(dir.x, dir.y) < 0.05f * danger) {
            float a = uniform() * 6.2831853f;
            dir = {std::cos(a), std::sin(a)};
        }
        tiltFor(dir, kFleeSpeed, d);
        const bool tight = nearestGap < kTightGap || crowd >= 3;
        if (tight && view.dashOwned && view.stamina > kDashStamina && dashMode(view.heroMode)) {
            m_dashLeft = kDashFrames;
            ++m_dashes;
            d.holdTouch = true;
        }
        return d;
    }

    Vec target;
    if (bestTarget(view, target)) {
        Vec dir{target.x - view.heroX + wall.x * 40.f, target.y - view.heroY + wall.y * 40.f};
        float dist = length(target.x - view.heroX, target.y - view.heroY);
        tiltFor(dir, std::min(kSeekSpeed, 120.f + 6.f * dist), d);
        return d;
    }

    // Nothing to flee or fetch: turn to face the nearest monster, so the
    // gun (which fires where she faces) works on it, and drift to the middle.
    Vec at;
    if (nearestThreat(view, at)) {
        Vec dir{at.x - view.heroX, at.y - view.heroY};
        tiltFor(dir, 30.f, d);
        return d;
    }
    float cx = view.boxX + view.boxWidth * 0.5f, cy = view.boxY + view.boxHeight * 0.5f;
    if (length(cx - view.heroX, cy - view.heroY) > 60.f) {
        tiltFor({cx - view.heroX, cy - view.heroY}, 250.f, d);
    } else {
        if (uniform() < 0.02f || (m_wander.x == 0.f && m_wander.y == 0.f)) {
            float a = uniform() * 6.2831853f;
            m_wander = {std::cos(a), std::sin(a)};
        }
        tiltFor(m_wander, 60.f, d);
    }
    return d;
}

BotPilot::Vec BotPilot::threatPush(const GameRoundView& view, float& danger, int& crowd, float& nearestGap) const
{
    Vec push;
    const int n = std::min(view.monsterCount, GAME_VIEW_MAX_MONSTERS);
    for (int i = 0; i < n; ++i) {
        const GameViewObject& m = view.monsters[i];
        if (m.state == kStateDead) continue;
        const bool deadly = isDeadly(m.kind);
        // NanGuaGuai only slows her down: keep a smaller distance.
        if (!deadly && m.kind != kNanGuaGuai) continue;
        const float reach = deadly ? kDangerGap : kDangerGap * 0.4f;
        // Where it will be shortly, walking along its move angle.
        float a = m.moveAngle * 0.017453292f;
        float mx = m.x + std::cos(a) * m.speed * kLookAhead;
        float my = m.y + std::sin(a) * m.speed * kLookAhead;
        float dx = view.heroX - mx, dy = view.heroY - my;
        float dist = length(dx, dy);
        float gap = std::max(1.f, dist - m.radius - view.heroRadius);
        float nowGap = length(view.heroX - m.x, view.heroY - m.y) - m.radius - view.heroRadius;
        if (deadly) nearestGap = std::min(nearestGap, std::min(gap, nowGap));
        if (gap >= reach) continue;
        if (deadly) ++crowd;
        if (dist < 1e-3f) {
            dx = 1.f;
            dy = 0.f;
            dist = 1.f;
        }
        float w = (reach - gap) / reach;
        w = w * w * (deadly ? 3.f : 1.f);
        push.x += dx / dist * w;
        push.y += dy / dist * w;
        danger = std::max(danger, w);
    }
    return push;
}

BotPilot::Vec BotPilot::wallPush(const GameRoundView& view) const
{
    Vec push;
    const float left = view.heroX - view.boxX, right = view.boxX + view.boxWidth - view.heroX;
    const float bottom = view.heroY - view.boxY, top = view.boxY + view.boxHeight - view.heroY;
    auto near = [](float d) { return d < kWallReach ? (kWallReach - d) / kWallReach : 0.f; };
    push.x = near(left) - near(right);
    push.y = near(bottom) - near(top);
    return push;
}

bool BotPilot::nearThreat(const GameRoundView& view, float x, float y, float gap) const
{
    const int n = std::min(view.monsterCount, GAME_VIEW_MAX_MONSTERS);
    for (int i = 0; i < n; ++i) {
        const GameViewObject& m = view.monsters[i];
        if (m.state == kStateDead || !isDeadly(m.kind)) continue;
        if (length(m.x - x, m.y - y) - m.radius < gap) return true;
    }
    return false;
}

bool BotPilot::bestTarget(const GameRoundView& view, Vec& target) const
{
    float best = 0.f;
    auto consider = [&](const GameViewObject& o, float worth) {
        if (nearThreat(view, o.x, o.y, kUnsafePickupGap)) return;
        float score = worth / (1.f + length(o.x - view.heroX, o.y - view.heroY) / 150.f);
        if (score > best) {
            best = score;
            target = {o.x, o.y};
        }
    };
    for (int i = 0; i < std::min(view.coinCount, GAME_VIEW_MAX_COINS); ++i) consider(view.coinList[i], 1.f);
    for (int i = 0; i < std::min(view.propCount, GAME_VIEW_MAX_PROPS); ++i) consider(view.props[i], 2.5f);
    for (int i = 0; i < std::min(view.monsterCount, GAME_VIEW_MAX_MONSTERS); ++i) {
        const GameViewObject& m = view.monsters[i];
        // A ZuoGui that walks into her drops twelve coins.
        if (m.kind == kZuoGui && m.state != kStateDead) consider(m, 4.f);
    }
    return best > 0.f;
}

bool BotPilot::nearestThreat(const GameRoundView& view, Vec& at) const
{
    float best = 1e9f;
    const int n = std::min(view.monsterCount, GAME_VIEW_MAX_MONSTERS);
    for (int i = 0; i < n; ++i) {
        const GameViewObject& m = view.monsters[i];
        if (m.state == kStateDead || !isDeadly(m.kind)) continue;
        float d = length(m.x - view.heroX, m.y - view.heroY);
        if (d < best) {
            best = d;
            at = {m.x, m.y};
        }
    }
    return best < 1e9f;
}

void BotPilot::tiltFor(Vec dir, float speed, BotDecision& out)
{
    float len = length(dir.x, dir.y);
    if (len <= 0.f) return;
    float ux = dir.x / len, uy = dir.y / len;
    float magnitude = std::sqrt(std::max(0.f, speed) / kSpeedFactor);
    float x = ux * magnitude, y = uy * magnitude;
    // The game clamps each axis: scale down together to keep the heading.
    float over = std::max(std::fabs(x), std::fabs(y)) / kTiltLimit;
    if (over > 1.f) {
        x /= over;
        y /= over;
    }
    out.tiltX = x;
    out.tiltY = y;
}

}  // namespace host
