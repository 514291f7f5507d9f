/*
 * Rasterises shapes into a premultiplied float picture and runs effects over the whole of it.
 * Shape drawing goes through fill(), which maps each pixel centre back to local coordinates, asks
 * the shape for its signed distance, turns that into coverage and hands the paint's straight
 * colour to blendPixel(). The transform in force at the time of the call decides where a shape
 * lands, so it must be set beforehand. Effects work on pixels alone: they copy the alpha or colour
 * planes, blur or spread the copies, then write back. Colour must not exceed alpha in storage, or
 * dividing by alpha later gives values above one.
 */
#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr float kPi = 3.14159265f;
}

Paint solid(RGBA c)
{
    return [c](float, float) { return c; };
}

Paint linear(float x0, float y0, RGBA c0, float x1, float y1, RGBA c1)
{
    // t is the point's projection on the line between the two ends, so colour is constant across
    // it: from (0,0) to (0,10), point (7,5) gives 50 / 100 = 0.5. Ends that coincide would divide
    // by zero and give c0 instead.
    float vx = x1 - x0, vy = y1 - y0, vv = vx * vx + vy * vy;
    return [=](float x, float y) {
        float t = vv > 0 ? ((x - x0) * vx + (y - y0) * vy) / vv : 0.0f;
        return mix(c0, c1, clamp01(t));
    };
}

Paint radial(float cx, float cy, float r, RGBA inner, RGBA outer)
{
    return [=](float x, float y) {
        float t = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / r;
        return mix(inner, outer, clamp01(t));
    };
}

Affine Affine::then(const Affine& n) const
{
    // The argument acts on a point first and this map second. With this a move by 10 in x and n a
    // scale by 2, point (1,0) becomes (2,0) and then (12,0); swapping them would give (22,0).
    Affine r;
    r.a = a * n.a + b * n.d;
    r.b = a * n.b + b * n.e;
    r.c = a * n.c + b * n.f + c;
    r.d = d * n.a + e * n.d;
    r.e = d * n.b + e * n.e;
    r.f = d * n.c + e * n.f + f;
    return r;
}

Affine Affine::inverse() const
{
    float det = a * e - b * d;
    // A map that flattens the plane has no inverse; the identity is returned so that nothing is
    // divided by a determinant near zero.
    if (std::fabs(det) < 1e-12f) return Affine{};
    Affine r;
    r.a = e / det;
    r.b = -b / det;
    r.d = -d / det;
    r.e = a / det;
    // The offset undoes the original move after it has passed through the inverted 2x2 part, so
    // r.a to r.e must be set first.
    r.c = -(r.a * c + r.b * f);
    r.f = -(r.d * c + r.e * f);
    return r;
}

// One factor stands for both axes: scaling by 2 and 8 gives 4. Under uneven scaling it is
// therefore an average, not the exact factor for a given edge direction.
float Affine::scale() const { return std::sqrt(std::fabs(a * e - b * d)); }

Canvas::Canvas(int width, int height)
    : m_Width(std::max(0, width)),
      m_Height(std::max(0, height)),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height)
{
}

RGBA Canvas::pixel(int x, int y) const
{
    const RGBA& p = at(x, y);
    // Colour cannot be recovered at zero alpha, and dividing by it would yield NaN or infinity.
    if (p.a <= 0) return RGBA(0, 0, 0, 0);
    return RGBA(p.r / p.a, p.g / p.a, p.b / p.a, p.a);
}

void Canvas::clear(RGBA c)
{
    // Stored pixels are premultiplied, so the straight colour is multiplied by its alpha once
    // before it replaces the whole picture.
    RGBA pm(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    std::fill(m_Pixels.begin(), m_Pixels.end(), pm);
}

void Canvas::push() { m_Stack.push_back(m_Transform); }

void Canvas::pop()
{
    // A pop without a matching push leaves the transform as it is.
    if (m_Stack.empty()) return;
    m_Transform = m_Stack.back();
    m_Stack.pop_back();
}

// The new step goes on the inner side, so it acts in the current local axes: a translate after a
// rotate moves along the turned axes. The same holds for rotate() and scale().
void Canvas::translate(float x, float y) { m_Transform = m_Transform.then(Affine{1, 0, x, 0, 1, y}); }

void Canvas::rotate(float degrees)
{
    float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    m_Transform = m_Transform.then(Affine{c, -s, 0, s, c, 0});
}

void Canvas::scale(float sx, float sy) { m_Transform = m_Transform.then(Affine{sx, 0, 0, 0, sy, 0}); }

void Canvas::blendPixel(int x, int y, const RGBA& s, float coverage, Blend blend)
{
    // The source colour s is straight and gets multiplied by a here, while the target d is already
    // premultiplied. Callers holding stored pixels must divide by alpha first, or alpha would be
    // applied twice. Coordinates are not checked, so callers clip.
    float a = clamp01(s.a * coverage);
    if (a <= 0) return;
    RGBA& d = at(x, y);
    switch (blend) {
    case Blend::Over:
        d.r = s.r * a + d.r * (1 - a);
        d.g = s.g * a + d.g * (1 - a);
        d.b = s.b * a + d.b * (1 - a);
        d.a = a + d.a * (1 - a);
        break;
    case Blend::Add:
        // Light added without covering: keeps alpha growing with the light.
        d.r = std::min(1.0f, d.r + s.r * a);
        d.g = std::min(1.0f, d.g + s.g * a);
        d.b = std::min(1.0f, d.b + s.b * a);
        d.a = std::min(1.0f, d.a + a * std::max(s.r, std::max(s.g, s.b)));
        // Clamping colour to alpha keeps the pixel validly premultiplied when light lands on a
        // partly transparent one.
        d.r = std::min(d.r, d.a);
        d.g = std::min(d.g, d.a);
        d.b = std::min(d.b, d.a);
        break;
    case Blend::Erase:
        // The source colour plays no part; scaling all four channels alike leaves the remaining
        // straight colour unchanged.
        d.r *= 1 - a;
        d.g *= 1 - a;
        d.b *= 1 - a;
        d.a *= 1 - a;
        break;
    }
}

void Canvas::fill(const Shape& shape, const Paint& paint, float opacity, Blend blend)
{
    if (shape.empty() || empty()) return;
    const Bounds& lb = shape.bounds();
    float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
    // All four corners are mapped because a rotation can make any of them the extreme one. The
    // extra local unit leaves room for the soft edge outside the shape.
    float xs[2] = {lb.x0 - 1, lb.x1 + 1}, ys[2] = {lb.y0 - 1, lb.y1 + 1};
    for (float bx : xs)
        for (float by : ys) {
            Vec p = m_Transform.apply(bx, by);
            minx = std::min(minx, p.x);
            miny = std::min(miny, p.y);
            maxx = std::max(maxx, p.x);
            maxy = std::max(maxy, p.y);
        }
    // Clipping to the canvas here is what lets blendPixel() go without bounds checks.
    int x0 = std::max(0, static_cast<int>(std::floor(minx)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(miny)) - 1);
    int x1 = std::min(m_Width - 1, static_cast<int>(std::ceil(maxx)) + 1);
    int y1 = std::min(m_Height - 1, static_cast<int>(std::ceil(maxy)) + 1);
    Affine inv = m_Transform.inverse();
    float k = m_Transform.scale();
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Sampling happens at the pixel's centre, hence the half. The paint below gets the
            // same local point, so gradients move and turn with the shape.
            Vec p = inv.apply(x + 0.5f, y + 0.5f);
            // The distance is in local units; multiplying by the scale makes it pixels, so the
            // edge stays about one pixel wide at any zoom.
            float d = shape.distance(p.x, p.y) * k;
            if (d >= 0.5f) continue;
            // Coverage falls from 1 at half a pixel inside to 0 at half a pixel outside: d = 0
            // gives 0.5 and d = 0.2 gives 0.3.
            float coverage = clamp01(0.5f - d) * opacity;
            blendPixel(x, y, paint(p.x, p.y), coverage, blend);
        }
    }
}

void Canvas::stroke(const Shape& shape, float width, RGBA colour, Blend blend)
{
    // The absolute distance is zero on the edge and grows both ways, so taking off half the width
    // leaves a band. With width 4, points 2 units inside or outside lie on its border. Width is in
    // local units and scales with the transform.
    Shape::Distance band = [shape, width](float x, float y) { return std::fabs(shape.distance(x, y)) - width * 0.5f; };
    fill(Shape(band, shape.bounds().grown(width)), solid(colour), 1.0f, blend);
}

void Canvas::fillOutlined(const Shape& shape, const Paint& paint, RGBA outline, float width)
{
    // The grown shape is filled whole and then covered, so a translucent paint lets the outline
    // colour show through the interior.
    fill(shape.grown(width), solid(outline));
    fill(shape, paint);
}

void Canvas::fillSoft(const Shape& shape, RGBA colour, float softness, Blend blend)
{
    // The lower limit keeps the division by s below valid and leaves a little softness even for
    // zero.
    float s = std::max(0.5f, softness);
    Shape::Distance soft = [shape, s](float x, float y) {
        float d = shape.distance(x, y);
        if (d <= 0) return -1.0f;
        // Maps 0..s outside to coverage 1..0 through the canvas' 0.5 - d rule.
        float t = std::pow(clamp01(1.0f - d / s), 2.0f);
        // With s = 4 and d = 2, t is 0.25 and the result 0.25, which fill() turns back into 0.5 -
        // 0.25 = 0.25 coverage. Squaring makes the fade steeper near the shape and gentler at its
        // end.
        return 0.5f - t;
    };
    // The transform's scale is applied to the distance by fill(); undo it.
    float k = m_Transform.scale();
    Shape::Distance scaled = [soft, k](float x, float y) { return soft(x, y) / (k > 0 ? k : 1); };
    fill(Shape(scaled, shape.bounds().grown(s)), solid(colour), 1.0f, blend);
}

void Canvas::draw(const Canvas& src, int dx, int dy, float opacity, Blend blend)
{
    for (int y = 0; y < src.height(); ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= m_Height) continue;
        for (int x = 0; x < src.width(); ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= m_Width) continue;
            const RGBA& s = src.at(x, y);
            if (s.a <= 0) continue;
            // blendPixel() wants straight colour, so the stored pixel is divided by its alpha; the
            // check above rules out zero.
            blendPixel(tx, ty, RGBA(s.r / s.a, s.g / s.a, s.b / s.a, s.a), opacity, blend);
        }
    }
}

void Canvas::drawScaled(const Canvas& src, float cx, float cy, float scale, float degrees, float opacity)
{
    if (src.empty() || scale <= 0) return;
    float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    float hw = src.width() * 0.5f * scale, hh = src.height() * 0.5f * scale;
    // Half the diagonal covers the picture at every angle, so the box needs no corner mapping.
    float ext = std::sqrt(hw * hw + hh * hh);
    int x0 = std::max(0, static_cast<int>(cx - ext) - 1), x1 = std::min(m_Width - 1, static_cast<int>(cx + ext) + 1);
    int y0 = std::max(0, static_cast<int>(cy - ext) - 1), y1 = std::min(m_Height - 1, static_cast<int>(cy + ext) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float px = x + 0.5f - cx, py = y + 0.5f - cy;
            // Runs backwards from target to source: undo the turn, undo the scale, then move the
            // origin from the picture's centre to the centre of its first pixel. For a source 4
            // wide at scale 2 with cx = 4 and no turn, x = 0 gives -3.5 / 2 + 2 - 0.5 = -0.25.
            float lx = (px * c + py * s) / scale + src.width() * 0.5f - 0.5f;
            float ly = (-px * s + py * c) / scale + src.height() * 0.5f - 0.5f;
            if (lx < -1 || ly < -1 || lx > src.width() || ly > src.height()) continue;
            int ix = static_cast<int>(std::floor(lx)), iy = static_cast<int>(std::floor(ly));
            float fx = lx - ix, fy = ly - iy;
            RGBA acc;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    int sx = ix + i, sy = iy + j;
                    // Neighbours outside the source count as transparent but their weight is not
                    // redistributed, which smooths the border: lx = -0.25 keeps 0.75 of the first
                    // column.
                    if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height()) continue;
                    float w = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
                    const RGBA& p = src.at(sx, sy);
                    // Averaging premultiplied values weights colour by alpha, so transparent
                    // neighbours do not darken the edges.
                    acc.r += p.r * w;
                    acc.g += p.g * w;
                    acc.b += p.b * w;
                    acc.a += p.a * w;
                }
            if (acc.a <= 0) continue;
            blendPixel(x, y, RGBA(acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a), opacity, Blend::Over);
        }
    }
}

std::vector<float> Canvas::alphaPlane() const
{
    std::vector<float> plane(m_Pixels.size());
    for (size_t i = 0; i < m_Pixels.size(); ++i) plane[i] = m_Pixels[i].a;
    return plane;
}

void Canvas::boxBlurPlane(std::vector<float>& plane, int w, int h, int radius)
{
    // Blurs in place, rows into tmp and then columns back. Each window holds 2 * radius + 1
    // values, and positions past an end repeat the border value. The plane must hold w * h values
    // row by row.
    if (radius <= 0) return;
    std::vector<float> tmp(plane.size());
    float norm = 1.0f / (2 * radius + 1);
    for (int y = 0; y < h; ++y) {
        float sum = 0;
        for (int x = -radius; x <= radius; ++x) sum += plane[static_cast<size_t>(y) * w + std::clamp(x, 0, w - 1)];
        for (int x = 0; x < w; ++x) {
            tmp[static_cast<size_t>(y) * w + x] = sum * norm;
            int out = std::clamp(x - radius, 0, w - 1), in = std::clamp(x + radius + 1, 0, w - 1);
            // Sliding the sum by one value in and one out makes the cost independent of the
            // radius. With radius 1, the row 0 3 0 keeps a sum of 3 and becomes 1 1 1.
            sum += plane[static_cast<size_t>(y) * w + in] - plane[static_cast<size_t>(y) * w + out];
        }
    }
    for (int x = 0; x < w; ++x) {
        float sum = 0;
        for (int y = -radius; y <= radius; ++y) sum += tmp[static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + x];
        for (int y = 0; y < h; ++y) {
            plane[static_cast<size_t>(y) * w + x] = sum * norm;
            int out = std::clamp(y - radius, 0, h - 1), in = std::clamp(y + radius + 1, 0, h - 1);
            sum += tmp[static_cast<size_t>(in) * w + x] - tmp[static_cast<size_t>(out) * w + x];
        }
    }
}

void Canvas::outline(float width, RGBA colour)
{
    // Reads come from a copy of the alpha, so pixels already outlined cannot spread the outline
    // further.
    std::vector<float> a = alphaPlane();
    std::vector<float> grown(a.size(), 0.0f);
    int r = static_cast<int>(std::ceil(width));
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            float best = 0;
            for (int j = -r; j <= r && best < 1; ++j) {
                int yy = y + j;
                if (yy < 0 || yy >= m_Height) continue;
                for (int i = -r; i <= r; ++i) {
                    int xx = x + i;
                    if (xx < 0 || xx >= m_Width) continue;
                    float dist = std::sqrt(static_cast<float>(i * i + j * j));
                    // The reach fades over the last pixel: with width 2, a distance of 1 weighs 1,
                    // a distance of 2 weighs 0.5, and the corner at 2.83 weighs 0.
                    float w = clamp01(width + 0.5f - dist);
                    best = std::max(best, a[static_cast<size_t>(yy) * m_Width + xx] * w);
                }
            }
            grown[static_cast<size_t>(y) * m_Width + x] = best;
        }
    // Outline goes under what is drawn.
    for (size_t i = 0; i < m_Pixels.size(); ++i) {
        RGBA& d = m_Pixels[i];
        float oa = grown[i] * colour.a;
        // Only the uncovered share is filled: opaque pixels stay unchanged, and a pixel at alpha
        // 0.25 takes 0.75 of the outline.
        float k = 1 - d.a;
        d.r += colour.r * oa * k;
        d.g += colour.g * oa * k;
        d.b += colour.b * oa * k;
        d.a += oa * k;
    }
}

void Canvas::glow(float radius, RGBA colour, float strength)
{
    std::vector<float> a = alphaPlane();
    // Two box passes of half the radius reach about the full radius and fall off smoothly; radius
    // 6 gives r = 3 and a reach of 6 pixels.
    int r = std::max(1, static_cast<int>(radius / 2));
    for (int pass = 0; pass < 2; ++pass) boxBlurPlane(a, m_Width, m_Height, r);
    for (size_t i = 0; i < m_Pixels.size(); ++i) {
        RGBA& d = m_Pixels[i];
        // Strength is applied before the clamp, so values above 1 widen the solid part of the glow
        // without exceeding the colour's alpha.
        float ga = clamp01(a[i] * strength) * colour.a;
        float k = 1 - d.a;
        d.r += colour.r * ga * k;
        d.g += colour.g * ga * k;
        d.b += colour.b * ga * k;
        d.a += ga * k;
    }
}

void Canvas::shadow(float dx, float dy, float radius, RGBA colour)
{
    std::vector<float> a = alphaPlane();
    std::vector<float> moved(a.size(), 0.0f);
    // The offset is rounded to whole pixels, so the alpha can be moved without resampling. The
    // canvas does not grow: shadow falling outside it is lost.
    int ox = static_cast<int>(std::round(dx)), oy = static_cast<int>(std::round(dy));
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            int sx = x - ox, sy = y - oy;
            if (sx < 0 || sy < 0 || sx >= m_Width || sy >= m_Height) continue;
            moved[static_cast<size_t>(y) * m_Width + x] = a[static_cast<size_t>(sy) * m_Width + sx];
        }
    int r = std::max(1, static_cast<int>(radius / 2));
    for (int pass = 0; pass < 2; ++pass) boxBlurPlane(moved, m_Width, m_Height, r);
    for (size_t i = 0; i < m_Pixels.size(); ++i) {
        RGBA& d = m_Pixels[i];
        float sa = moved[i] * colour.a;
        float k = 1 - d.a;
        d.r += colour.r * sa * k;
        d.g += colour.g * sa * k;
        d.b += colour.b * sa * k;
        d.a += sa * k;
    }
}

void Canvas::blur(float radius)
{
    // The minimum of 1 means that even a radius of 0 blurs a little.
    int r = std::max(1, static_cast<int>(radius / 2));
    std::vector<float> planes[4];
    for (int c = 0; c < 4; ++c) {
        planes[c].resize(m_Pixels.size());
        for (size_t i = 0; i < m_Pixels.size(); ++i) {
            const RGBA& p = m_Pixels[i];
            planes[c][i] = c == 0 ? p.r : c == 1 ? p.g : c == 2 ? p.b : p.a;
        }
        // All four premultiplied planes get the same blur, which keeps colour within alpha and
        // stops transparent areas from bleeding in black.
        for (int pass = 0; pass < 2; ++pass) boxBlurPlane(planes[c], m_Width, m_Height, r);
    }
    for (size_t i = 0; i < m_Pixels.size(); ++i)
        m_Pixels[i] = RGBA(planes[0][i], planes[1][i], planes[2][i], planes[3][i]);
}

void Canvas::multiplyAlpha(float k)
{
    for (RGBA& p : m_Pixels) {
        // Colour has to shrink along with alpha, or the straight colour would brighten. k is not
        // clamped.
        p.r *= k;
        p.g *= k;
        p.b *= k;
        p.a *= k;
    }
}

void Canvas::apply(const std::function<void(int, int, RGBA&)>& edit)
{
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            // The callback sees straight colour, and fully transparent pixels arrive as black
            // whatever was drawn there before.
            RGBA c = pixel(x, y);
            edit(x, y, c);
            c.a = clamp01(c.a);
            // Alpha is clamped first because the colour is multiplied by it again here.
            at(x, y) = RGBA(clamp01(c.r) * c.a, clamp01(c.g) * c.a, clamp01(c.b) * c.a, c.a);
        }
}

bool Canvas::opaqueBounds(int& x0, int& y0, int& x1, int& y1, float threshold) const
{
    // Starts as an inside-out box so the first hit sets all four sides. Both corners are
    // inclusive, so the width is x1 - x0 + 1; without a hit the box stays inverted and the result
    // is false.
    x0 = m_Width;
    y0 = m_Height;
    x1 = -1;
    y1 = -1;
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            if (at(x, y).a > threshold) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 >= x0;
}

Canvas Canvas::crop(int x, int y, int w, int h) const
{
    // The result starts transparent with an identity transform; parts of the box outside this
    // picture stay transparent, so a crop can also add margins.
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int sx = x + i, sy = y + j;
            if (sx < 0 || sy < 0 || sx >= m_Width || sy >= m_Height) continue;
            out.at(i, j) = at(sx, sy);
        }
    return out;
}

}  // namespace assetgen
