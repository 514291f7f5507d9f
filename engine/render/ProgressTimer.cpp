/*
 * Works out which part of the sprite's picture a percentage leaves visible and turns it into quads
 * cut from the sprite's own quad. The timer's own setters only store values; getQuads() and draw()
 * each call rebuildQuads(), which starts afresh, so the setters may come in any order.
 * barFraction() or radialFraction() gives the shape in 0..1 fractions of the picture, and
 * vertexAt() maps those fractions to vertices. draw() then moves the quads by the model-view
 * matrix and queues them in SpriteBatcher.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GLContext.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteBatcher.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717959f;

float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

Vec2 clamp01(const Vec2& v) { return Vec2(clamp01(v.x), clamp01(v.y)); }

// The visible span of one axis: `extent` long, centred on `mid`, moved
// inside 0..1 where it would stick out.
void span(float mid, float extent, float& lo, float& hi)
{
    lo = mid - extent * 0.5f;
    hi = mid + extent * 0.5f;
    // Shifting both ends keeps the length: mid 0.25 with extent 0.8 gives -0.15..0.65, which
    // becomes 0..0.8.
    if (lo < 0.f) {
        hi -= lo;
        lo = 0.f;
    }
    if (hi > 1.f) {
        lo -= hi - 1.f;
        hi = 1.f;
    }
    // With an extent of at most 1 only rounding can leave lo below 0 here.
    lo = clamp01(lo);
}

// Clockwise angle from straight up, in 0..2pi.
float clockwiseAngle(const Vec2& from, const Vec2& to)
{
    // x is passed before y, so the angle is measured from +y towards +x: a point to the right
    // gives pi/2, and one to the left gives -pi/2, which becomes 3pi/2.
    float a = std::atan2(to.x - from.x, to.y - from.y);
    return a < 0.f ? a + kTwoPi : a;
}

// Where the ray from `m` (inside the unit square) along `d` leaves it.
Vec2 exitPoint(const Vec2& m, const Vec2& d)
{
    // The nearest border in the ray's direction wins. Components close to zero are skipped, as
    // they never reach a border and would divide by almost nothing. From (0.5, 0.5) along (1, 0),
    // t is 0.5 and the result (1, 0.5).
    float t = 1e30f;
    if (d.x > 1e-7f) t = std::min(t, (1.f - m.x) / d.x);
    if (d.x < -1e-7f) t = std::min(t, -m.x / d.x);
    if (d.y > 1e-7f) t = std::min(t, (1.f - m.y) / d.y);
    if (d.y < -1e-7f) t = std::min(t, -m.y / d.y);
    return clamp01(m + d * t);
}

Color4B mix(const Color4B& a, const Color4B& b, float t)
{
    // Rounds to the nearest value: 0 to 255 at t 0.5 gives 128. t has to stay in 0..1, or the
    // result may not fit the byte.
    auto ch = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return Color4B(ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a));
}

QuadVertex lerp(const QuadVertex& a, const QuadVertex& b, float t)
{
    QuadVertex v;
    v.x = a.x + (b.x - a.x) * t;
    v.y = a.y + (b.y - a.y) * t;
    v.z = a.z + (b.z - a.z) * t;
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    v.color = mix(a.color, b.color, t);
    return v;
}

}  // namespace

ProgressTimer::ProgressTimer() = default;

ProgressTimer::~ProgressTimer() = default;

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    auto* timer = new ProgressTimer();
    return autoreleased(timer, timer->initWithSprite(sprite));
}

bool ProgressTimer::initWithSprite(Sprite* sprite)
{
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_type = Type::Bar;
    m_percentage = 0.f;
    m_midpoint = Vec2(0.5f, 0.5f);
    m_barChangeRate = Vec2(1.f, 1.f);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    m_sprite = sprite;
    // The size is read once, here; a later change of the sprite's size is not followed.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setType(Type type) { m_type = type; }

void ProgressTimer::setPercentage(float percentage)
{
    if (!(percentage >= 0.f)) percentage = 0.f;  // also NaN
    m_percentage = std::min(percentage, 100.f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) { m_midpoint = clamp01(midpoint); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { m_barChangeRate = clamp01(rate); }

void ProgressTimer::setReverseDirection(bool reverse) { m_reverse = reverse; }

void ProgressTimer::setColor(const Color3B& color)
{
    Node::setColor(color);
    // The drawn colours come from the sprite's quad, so the tint has to reach the sprite to be
    // seen.
    if (m_sprite) m_sprite->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity)
{
    Node::setOpacity(opacity);
    if (m_sprite) m_sprite->setOpacity(opacity);
}

Rect ProgressTimer::barFraction() const
{
    // Each axis shows 1 - rate + rate * alpha of its length. With rate (1, 0), midpoint (0, 0.5)
    // and 25 percent, x covers 0..0.25 and y all of 0..1; reversed, x covers 0.75..1. An axis with
    // rate 0 has length 1, so mirroring its midpoint changes nothing.
    const float alpha = m_percentage / 100.f;
    const Vec2 mid = m_reverse ? Vec2(1.f - m_midpoint.x, 1.f - m_midpoint.y) : m_midpoint;
    float x0, x1, y0, y1;
    span(mid.x, (1.f - m_barChangeRate.x) + m_barChangeRate.x * alpha, x0, x1);
    span(mid.y, (1.f - m_barChangeRate.y) + m_barChangeRate.y * alpha, y0, y1);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

std::vector<Vec2> ProgressTimer::radialFraction() const
{
    std::vector<Vec2> outline;
    const float alpha = m_percentage / 100.f;
    if (alpha <= 0.f) return outline;
    // Worked out clockwise; a reversed sweep is the mirror image of the
    // clockwise sweep around the mirrored midpoint.
    const Vec2 m = m_reverse ? Vec2(1.f - m_midpoint.x, m_midpoint.y) : m_midpoint;
    const float sweep = alpha * kTwoPi;
    outline.push_back(m);
    outline.push_back(Vec2(m.x, 1.f));
    // Listed clockwise from the upper right, so the corners passed by the sweep join the outline
    // in order. At 25 percent around the centre the outline is (0.5, 0.5), (0.5, 1), (1, 1), (1,
    // 0.5).
    const Vec2 corners[4] = {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)};
    for (const Vec2& c : corners) {
        // A midpoint lying on a corner has no direction to it.
        if (c == m) continue;
        float a = clockwiseAngle(m, c);
        if (a > 0.f && a < sweep) outline.push_back(c);
    }
    // A full sweep ends exactly on its starting point; the sine of a rounded 2pi could miss it
    // slightly.
    outline.push_back(alpha >= 1.f ? Vec2(m.x, 1.f) : exitPoint(m, Vec2(std::sin(sweep), std::cos(sweep))));
    if (m_reverse)
        for (Vec2& p : outline) p.x = 1.f - p.x;
    return outline;
}

QuadVertex ProgressTimer::vertexAt(float fx, float fy) const
{
    // Blends along the bottom and top edges by fx, then between them by fy. The sprite must not be
    // null, which rebuildQuads() checks first.
    const Quad& q = m_sprite->getQuad();
    return lerp(lerp(q.bl, q.br, fx), lerp(q.tl, q.tr, fx), fy);
}

void ProgressTimer::rebuildQuads()
{
    // Cleared before the checks, so an early return leaves no quads from an earlier state. At 0
    // percent nothing shows, even for a bar whose change rate below 1 would give it a starting
    // length.
    m_quads.clear();
    if (!m_sprite || !m_sprite->getTexture() || m_percentage <= 0.f) return;
    if (m_type == Type::Bar) {
        const Rect f = barFraction();
        if (f.size.width <= 0.f || f.size.height <= 0.f) return;
        Quad q;
        q.bl = vertexAt(f.getMinX(), f.getMinY());
        q.br = vertexAt(f.getMaxX(), f.getMinY());
        q.tl = vertexAt(f.getMinX(), f.getMaxY());
        q.tr = vertexAt(f.getMaxX(), f.getMaxY());
        m_quads.push_back(q);
        return;
    }
    const std::vector<Vec2> outline = radialFraction();
    // One fan triangle per quad: (bl, br, tl) is the triangle, the second
    // half (tr, tl, br) collapses onto its edge.
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        Quad q;
        q.bl = vertexAt(outline[0].x, outline[0].y);
        q.br = vertexAt(outline[i].x, outline[i].y);
        q.tl = vertexAt(outline[i + 1].x, outline[i + 1].y);
        q.tr = q.tl;
        m_quads.push_back(q);
    }
}

// The reference is to the member list, which the next getQuads() or draw() refills.
const std::vector<Quad>& ProgressTimer::getQuads()
{
    rebuildQuads();
    return m_quads;
}

void ProgressTimer::draw()
{
    if (!GLContext::isAvailable()) return;
    rebuildQuads();
    // Also covers a null sprite, which yields no quads, so m_sprite can be used below.
    if (m_quads.empty()) return;
    ShaderProgram* program = m_sprite->getShaderProgram();
    if (!program) program = ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTextureColor);
    if (!program) return;
    const Mat4& mv = MatrixStack::modelView().top();
    const Mat4& projection = MatrixStack::projection().top();
    for (const Quad& local : m_quads) {
        // A copy is transformed, so m_quads stays in node space. The model-view matrix is applied
        // here because the batcher is handed only the projection.
        Quad eye = local;
        for (QuadVertex* v : {&eye.bl, &eye.br, &eye.tl, &eye.tr}) {
            const Vec2 p = mv.transformPoint(Vec2(v->x, v->y));
            v->x = p.x;
            v->y = p.y;
        }
        SpriteBatcher::addQuad(eye, m_sprite->getTexture(), program, m_sprite->getBlendFunc(), projection);
    }
}

}  // namespace engine
