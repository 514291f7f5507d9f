// Shapes as signed distance functions in a local coordinate system (pixels,
// y down): negative inside, positive outside, about one unit per pixel. The
// canvas turns the distance into anti-aliased coverage, and outlines and
// glows come from the same distance.
#pragma once

#include <functional>
#include <vector>

namespace assetgen {

struct Vec {
    float x = 0, y = 0;
};

struct Bounds {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Bounds grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
};

class Shape {
public:
    using Distance = std::function<float(float, float)>;
    Shape() = default;
    Shape(Distance d, Bounds b) : m_Distance(std::move(d)), m_Bounds(b) {}

    float distance(float x, float y) const { return m_Distance(x, y); }
    const Bounds& bounds() const { return m_Bounds; }
    bool empty() const { return !m_Distance; }

    static Shape circle(float cx, float cy, float r);
    // Axis-aligned ellipse turned by `degrees` about its centre.
    static Shape ellipse(float cx, float cy, float rx, float ry, float degrees = 0);
    // Box of half sizes (hw, hh) with rounded corners of radius r.
    static Shape box(float cx, float cy, float hw, float hh, float r = 0, float degrees = 0);
    // Segment from a to b with radius ra at a and rb at b.
    static Shape capsule(float ax, float ay, float bx, float by, float ra, float rb);
    static Shape capsule(float ax, float ay, float bx, float by, float r) { return capsule(ax, ay, bx, by, r, r); }
    static Shape polygon(const std::vector<Vec>& points);
    // Star with n points between radii inner and outer, first point at `degrees`.
    static Shape star(float cx, float cy, int n, float inner, float outer, float degrees = -90);
    // Band of half width w around the circle of radius r.
    static Shape ring(float cx, float cy, float r, float w);
    // Arc band: the ring limited to the angles [a0, a1] (degrees, clockwise
    // from +x since y is down).
    static Shape arc(float cx, float cy, float r, float w, float a0, float a1);

    Shape operator|(const Shape& o) const;  // union
    Shape operator&(const Shape& o) const;  // intersection
    Shape operator-(const Shape& o) const;  // this without o
    Shape grown(float d) const;             // offset outwards (rounded)
    Shape moved(float dx, float dy) const;
    Shape turned(float degrees, float cx, float cy) const;

private:
    Distance m_Distance;
    Bounds m_Bounds;
};

}  // namespace assetgen
