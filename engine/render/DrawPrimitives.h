// Immediate drawing of lines, rectangles, polygons and circles in one
// colour through "ShaderPositionColor", in the current node's space
// (MatrixStack::currentMVP()). For debug overlays and simple shapes; every
// call is one draw call and a no-op while headless.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace engine {

class DrawPrimitives {
public:
    // Fetches the program; called on first use, again after a context loss.
    static void init();
    // Forgets the program and the colour (context loss, tests).
    static void reset();

    // Straight (not premultiplied) colour, 0..1; premultiplied on drawing.
    static void setDrawColor4F(float r, float g, float b, float a);
    static void setDrawColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    static void setPointSize(float pointSize);
    static void setLineWidth(float width);

    static void drawPoint(const Vec2& point);
    static void drawPoints(const Vec2* points, unsigned count);
    static void drawLine(const Vec2& origin, const Vec2& destination);
    // Outline of the axis-aligned rectangle between two corners.
    static void drawRect(const Vec2& origin, const Vec2& destination);
    static void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    static void drawPoly(const Vec2* vertices, unsigned count, bool closed);
    // Convex polygon, filled as a fan.
    static void drawSolidPoly(const Vec2* vertices, unsigned count, const Color4F& color);
    // `angle` in radians turns where the segments start; with
    // `lineToCenter` a radius is drawn there too.
    static void drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool lineToCenter,
                           float scaleX = 1.f, float scaleY = 1.f);
    static void drawSolidCircle(const Vec2& center, float radius, unsigned segments, const Color4F& color);
};

}  // namespace engine
