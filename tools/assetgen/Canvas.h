// An RGBA float picture with a transform stack, anti-aliased shape filling
// from signed distances, and whole-picture effects (outline, glow, shadow,
// blur). Pixels are stored premultiplied; colours come in and go out
// straight.
#pragma once

#include <functional>
#include <vector>

#include "tools/assetgen/Color.h"
#include "tools/assetgen/Shape.h"

namespace assetgen {

// A colour per point of the shape's local coordinates.
using Paint = std::function<RGBA(float x, float y)>;
Paint solid(RGBA c);
Paint linear(float x0, float y0, RGBA c0, float x1, float y1, RGBA c1);
Paint radial(float cx, float cy, float r, RGBA inner, RGBA outer);

enum class Blend { Over, Add, Erase };

// Local-to-pixel affine map: (x, y) -> (a x + b y + c, d x + e y + f).
struct Affine {
    float a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;
    Vec apply(float x, float y) const { return {a * x + b * y + c, d * x + e * y + f}; }
    Affine then(const Affine& inner) const;  // this ∘ inner
    Affine inverse() const;
    float scale() const;  // square root of the area factor
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    bool empty() const { return m_Width == 0 || m_Height == 0; }

    // Premultiplied pixel access.
    RGBA& at(int x, int y) { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
    const RGBA& at(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
    // Straight colour of a pixel.
    RGBA pixel(int x, int y) const;
    void clear(RGBA c = RGBA(0, 0, 0, 0));

    // Transform stack (applies to shapes and paints).
    void push();
    void pop();
    void translate(float x, float y);
    void rotate(float degrees);  // clockwise on screen, as y is down
    void scale(float sx, float sy);
    void scale(float s) { scale(s, s); }
    const Affine& transform() const { return m_Transform; }

    void fill(const Shape& shape, const Paint& paint, float opacity = 1.0f, Blend blend = Blend::Over);
    void fill(const Shape& shape, RGBA colour, Blend blend = Blend::Over) { fill(shape, solid(colour), 1.0f, blend); }
    // A band of the given width centred on the shape's edge.
    void stroke(const Shape& shape, float width, RGBA colour, Blend blend = Blend::Over);
    // Outline band outside the shape, then the shape.
    void fillOutlined(const Shape& shape, const Paint& paint, RGBA outline, float width);
    void fillOutlined(const Shape& shape, RGBA colour, RGBA outline, float width)
    {
        fillOutlined(shape, solid(colour), outline, width);
    }
    // Soft-edged fill: coverage falls off over `softness` pixels outside.
    void fillSoft(const Shape& shape, RGBA colour, float softness, Blend blend = Blend::Over);

    // Composites another picture at an integer offset (ignores the transform).
    void draw(const Canvas& src, int dx, int dy, float opacity = 1.0f, Blend blend = Blend::Over);
    // Composites another picture centred at (cx, cy) of this canvas, scaled
    // and turned (clockwise degrees), bilinear; ignores the transform.
    void drawScaled(const Canvas& src, float cx, float cy, float scale, float degrees = 0, float opacity = 1.0f);

    // Whole-picture effects on what is drawn so far.
    void outline(float width, RGBA colour);
    void glow(float radius, RGBA colour, float strength = 1.0f);
    void shadow(float dx, float dy, float radius, RGBA colour);
    void blur(float radius);
    void multiplyAlpha(float k);
    // Per-pixel edit of the straight colour.
    void apply(const std::function<void(int x, int y, RGBA& c)>& edit);

    // Smallest box holding every pixel with alpha above the threshold;
    // false when the picture is empty.
    bool opaqueBounds(int& x0, int& y0, int& x1, int& y1, float threshold = 1.0f / 255) const;
    Canvas crop(int x, int y, int w, int h) const;

private:
    void blendPixel(int x, int y, const RGBA& straight, float coverage, Blend blend);
    std::vector<float> alphaPlane() const;
    static void boxBlurPlane(std::vector<float>& plane, int w, int h, int radius);

    int m_Width = 0, m_Height = 0;
    std::vector<RGBA> m_Pixels;
    Affine m_Transform;
    std::vector<Affine> m_Stack;
};

}  // namespace assetgen
