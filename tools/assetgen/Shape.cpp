/*
 * Builds shapes as signed distance functions, negative inside, zero on the edge and positive
 * outside, each with a box around the area it can cover. Basic shapes compute the distance
 * directly; the operators wrap copies of their operands' functions, so a result does not depend on
 * the operands staying alive. Moving and turning apply the inverse motion to the sampled point and
 * leave the inner function unchanged. Each wrapper adds a call per sample, so deep combinations
 * cost more.
 */
#include "tools/assetgen/Shape.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;

float length(float x, float y) { return std::sqrt(x * x + y * y); }

Bounds unite(const Bounds& a, const Bounds& b)
{
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Boxes that do not overlap come out inverted: 0..10 and 20..30 give x0 = 20 and x1 = 10.
Bounds intersect(const Bounds& a, const Bounds& b)
{
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

}  // namespace

Shape Shape::circle(float cx, float cy, float r)
{
    return Shape([=](float x, float y) { return length(x - cx, y - cy) - r; }, {cx - r, cy - r, cx + r, cy + r});
}

Shape Shape::ellipse(float cx, float cy, float rx, float ry, float degrees)
{
    float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    // The larger radius in both directions covers the ellipse at any angle, at the price of a
    // loose box.
    float ext = std::max(rx, ry);
    return Shape(
        [=](float x, float y) {
            float dx = x - cx, dy = y - cy;
            // Turns the point back by the angle, so the rest can treat the ellipse as upright.
            float lx = dx * c + dy * s, ly = -dx * s + dy * c;
            // Distance estimate: exact on the axes, close elsewhere.
            float k0 = length(lx / rx, ly / ry);
            float k1 = length(lx / (rx * rx), ly / (ry * ry));
            // At the centre k1 is 0 and the division below would fail; the nearest edge there is
            // the smaller radius away.
            if (k1 < 1e-6f) return -std::min(rx, ry);
            // k0 is 1 on the edge, which gives the sign. With radii 10 and 5, the point (20, 0)
            // has k0 = 2 and k1 = 0.2, so 2 * 1 / 0.2 = 10.
            return k0 * (k0 - 1.0f) / k1;
        },
        {cx - ext, cy - ext, cx + ext, cy + ext});
}

// hw and hh are half sizes, and r rounds the corners within them, so it should not exceed the
// smaller one. The half diagonal bounds the box at any angle.
Shape Shape::box(float cx, float cy, float hw, float hh, float r, float degrees)
{
    float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    float ext = length(hw, hh);
    return Shape(
        [=](float x, float y) {
            float dx = x - cx, dy = y - cy;
            float lx = std::fabs(dx * c + dy * s), ly = std::fabs(-dx * s + dy * c);
            float qx = lx - hw + r, qy = ly - hh + r;
            // The first term measures outside the box shrunk by r, the second inside it. For half
            // sizes 10 and 5 with r = 2, the point (13, 0) has qx = 5 and qy = -3, so 5 + 0 - 2 =
            // 3.
            return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
        },
        {cx - ext, cy - ext, cx + ext, cy + ext});
}

Shape Shape::capsule(float ax, float ay, float bx, float by, float ra, float rb)
{
    float m = std::max(ra, rb);
    return Shape(
        [=](float x, float y) {
            float px = x - ax, py = y - ay, vx = bx - ax, vy = by - ay;
            float vv = vx * vx + vy * vy;
            // Position of the nearest axis point, held to 0..1 so that the ends are round. When
            // both ends coincide it is 0, which leaves a circle of radius ra.
            float h = vv > 0 ? std::min(1.0f, std::max(0.0f, (px * vx + py * vy) / vv)) : 0.0f;
            return length(px - vx * h, py - vy * h) - (ra + (rb - ra) * h);
        },
        {std::min(ax, bx) - m, std::min(ay, by) - m, std::max(ax, bx) + m, std::max(ay, by) + m});
}

Shape Shape::polygon(const std::vector<Vec>& pts)
{
    // An inverted box is the empty start for unite: the first point replaces all four sides.
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec& p : pts) b = unite(b, {p.x, p.y, p.x, p.y});
    return Shape(
        [pts](float x, float y) {
            size_t n = pts.size();
            // Fewer than three points enclose nothing, so every sample counts as far outside.
            if (n < 3) return 1e9f;
            float d = 1e30f;
            float sign = 1.0f;
            // j trails i by one and starts at the last point, so the outline closes itself.
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                float ex = pts[j].x - pts[i].x, ey = pts[j].y - pts[i].y;
                float wx = x - pts[i].x, wy = y - pts[i].y;
                float ee = ex * ex + ey * ey;
                float h = ee > 0 ? std::min(1.0f, std::max(0.0f, (wx * ex + wy * ey) / ee)) : 0.0f;
                float bx = wx - ex * h, by = wy - ey * h;
                d = std::min(d, bx * bx + by * by);
                bool c1 = y >= pts[i].y, c2 = y<pts[j].y, c3 = ex * wy> ey * wx;
                // Flips the sign for each edge crossed on one side of the point, so areas enclosed
                // twice count as outside. Pairing >= with < counts a corner shared by two edges
                // once.
                if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
            }
            return sign * std::sqrt(d);
        },
        b);
}

Shape Shape::star(float cx, float cy, int n, float inner, float outer, float degrees)
{
    std::vector<Vec> pts;
    for (int i = 0; i < 2 * n; ++i) {
        // Corners alternate between outer and inner every 180 / n degrees, beginning with an outer
        // one at the given angle: n = 5 gives 10 corners, 36 degrees apart.
        float a = (degrees + 180.0f * i / n) * kPi / 180;
        float r = (i % 2 == 0) ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(pts);
}

// w is half the width of the band: r = 10 and w = 2 cover radii 8 to 12.
Shape Shape::ring(float cx, float cy, float r, float w)
{
    float e = r + w;
    return Shape([=](float x, float y) { return std::fabs(length(x - cx, y - cy) - r) - w; },
                 {cx - e, cy - e, cx + e, cy + e});
}

Shape Shape::arc(float cx, float cy, float r, float w, float a0, float a1)
{
    float e = r + w;
    // Middle and half span replace the two angles, so their order does not matter: 30 and 90 give
    // 60 and 30.
    float mid = (a0 + a1) * 0.5f * kPi / 180, half = std::fabs(a1 - a0) * 0.5f * kPi / 180;
    return Shape(
        [=](float x, float y) {
            float dx = x - cx, dy = y - cy;
            // Measured from the middle and wrapped to half a turn either way, so an arc may cross
            // 180 degrees: for 170 to 190, a point at -175 gives -355, wrapped to 5, within the
            // half span of 10.
            float a = std::atan2(dy, dx) - mid;
            while (a > kPi) a -= 2 * kPi;
            while (a < -kPi) a += 2 * kPi;
            if (std::fabs(a) <= half) return std::fabs(length(dx, dy) - r) - w;
            // Round caps at both ends.
            float e0x = cx + r * std::cos(mid - half), e0y = cy + r * std::sin(mid - half);
            float e1x = cx + r * std::cos(mid + half), e1y = cy + r * std::sin(mid + half);
            return std::min(length(x - e0x, y - e0y), length(x - e1x, y - e1y)) - w;
        },
        {cx - e, cy - e, cx + e, cy + e});
}

Shape Shape::operator|(const Shape& o) const
{
    Distance a = m_Distance, b = o.m_Distance;
    return Shape([a, b](float x, float y) { return std::min(a(x, y), b(x, y)); }, unite(m_Bounds, o.m_Bounds));
}

Shape Shape::operator&(const Shape& o) const
{
    Distance a = m_Distance, b = o.m_Distance;
    return Shape([a, b](float x, float y) { return std::max(a(x, y), b(x, y)); }, intersect(m_Bounds, o.m_Bounds));
}

Shape Shape::operator-(const Shape& o) const
{
    Distance a = m_Distance, b = o.m_Distance;
    // Negating b turns it inside out, so the maximum keeps what lies in this shape and outside o.
    // Cutting cannot enlarge the shape, so its own bounds still hold.
    return Shape([a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); }, m_Bounds);
}

// A negative d shrinks the shape instead.
Shape Shape::grown(float d) const
{
    Distance a = m_Distance;
    return Shape([a, d](float x, float y) { return a(x, y) - d; }, m_Bounds.grown(d));
}

Shape Shape::moved(float dx, float dy) const
{
    Distance a = m_Distance;
    return Shape([a, dx, dy](float x, float y) { return a(x - dx, y - dy); },
                 {m_Bounds.x0 + dx, m_Bounds.y0 + dy, m_Bounds.x1 + dx, m_Bounds.y1 + dy});
}

Shape Shape::turned(float degrees, float cx, float cy) const
{
    Distance a = m_Distance;
    float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    // Bounds: the turned corners of the old box.
    Bounds nb{1e9f, 1e9f, -1e9f, -1e9f};
    // All four corners are needed, since any of them can become an extreme. A 10 x 10 box turned
    // by 45 degrees gets bounds about 14.1 wide, and further turns start from that larger box.
    float xs[2] = {m_Bounds.x0, m_Bounds.x1}, ys[2] = {m_Bounds.y0, m_Bounds.y1};
    for (float bx : xs)
        for (float by : ys) {
            float px = cx + (bx - cx) * c - (by - cy) * s, py = cy + (bx - cx) * s + (by - cy) * c;
            nb = unite(nb, {px, py, px, py});
        }
    return Shape(
        [a, c, s, cx, cy](float x, float y) {
            float dx = x - cx, dy = y - cy;
            // The opposite rotation to the one used for the corners: the sample goes back to where
            // the unturned shape expects it.
            return a(cx + dx * c + dy * s, cy - dx * s + dy * c);
        },
        nb);
}

}  // namespace assetgen
