/*
 * Draws simple shapes by listing their corners as x, y floats and handing that memory straight to
 * GL. A drawing call checks its arguments, lets prepare() set the program, blending and colour,
 * and finishes in drawArrays(), which relies on that setup. Program, colour and point size sit in
 * one shared object, so a setter affects later calls until it is set again or reset() runs. Solid
 * shapes take their colour as an argument instead. Rectangles are passed on as four-corner
 * polygons, and points as small solid rectangles.
 */
#include "engine/render/DrawPrimitives.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

namespace {
struct Primitives {
    RefPtr<ShaderProgram> program;
    Color4F color{1.f, 1.f, 1.f, 1.f};
    float pointSize = 1.f;
};

Primitives& primitives()
{
    static Primitives p;
    return p;
}

// Program in use, MVP set, colour as a constant attribute. False headless.
bool prepare(const Color4F& straight)
{
    if (!GLContext::isAvailable()) return false;
    Primitives& p = primitives();
    // Covers both first use and the first draw after reset(). If the program still cannot be had,
    // the shape is skipped.
    if (!p.program) DrawPrimitives::init();
    if (!p.program) return false;
    p.program->use();
    p.program->setUniformsForBuiltins();
    // Position is the attribute read from an array here. The colour is set once below as a
    // constant, which GL uses only while that attribute's array is disabled.
    GLStateCache::enableVertexAttribs(GLStateCache::kFlagPosition);
    // GL_ONE as the source factor suits a colour already multiplied by its alpha: straight (1, 0,
    // 0, 0.5) is sent as (0.5, 0, 0, 0.5).
    GLStateCache::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // With a buffer bound, GL would read the pointer given in drawArrays() as an offset into that
    // buffer instead of as an address.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Premultiplied, to match the engine's blend function.
    glVertexAttrib4f(GLStateCache::kAttribColor, straight.r * straight.a, straight.g * straight.a,
                     straight.b * straight.a, straight.a);
    return true;
}

void drawArrays(GLenum mode, const std::vector<float>& xy)
{
    // GL reads this memory during glDrawArrays, so the vector need only live until this function
    // returns, and temporaries can be passed. Two floats make a vertex: 8 floats draw 4.
    glVertexAttribPointer(GLStateCache::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, xy.data());
    glDrawArrays(mode, 0, static_cast<GLsizei>(xy.size() / 2));
    GLStateCache::addDrawCalls(1);
}

std::vector<float> flatten(const Vec2* points, unsigned count)
{
    std::vector<float> xy;
    xy.reserve(static_cast<size_t>(count) * 2);
    for (unsigned i = 0; i < count; ++i) {
        xy.push_back(points[i].x);
        xy.push_back(points[i].y);
    }
    return xy;
}
}  // namespace

void DrawPrimitives::init()
{
    primitives().program = ShaderCache::getInstance()->getProgram(ShaderCache::kPositionColor);
}

void DrawPrimitives::reset()
{
    Primitives& p = primitives();
    p.program.reset();
    p.color = Color4F(1.f, 1.f, 1.f, 1.f);
    p.pointSize = 1.f;
}

void DrawPrimitives::setDrawColor4F(float r, float g, float b, float a) { primitives().color = Color4F(r, g, b, a); }

void DrawPrimitives::setDrawColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    setDrawColor4F(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
}

void DrawPrimitives::setPointSize(float pointSize) { primitives().pointSize = pointSize; }

void DrawPrimitives::setLineWidth(float width)
{
    // The width goes directly into GL state and is not kept in Primitives, so reset() does not
    // restore it.
    if (GLContext::isAvailable()) glLineWidth(width);
}

void DrawPrimitives::drawPoint(const Vec2& point) { drawPoints(&point, 1); }

void DrawPrimitives::drawPoints(const Vec2* points, unsigned count)
{
    if (!points || count == 0) return;
    // Points are drawn as small squares: the built-in program has no point size.
    float h = primitives().pointSize * 0.5f;
    // Size 4 around (10, 10) gives a square from (8, 8) to (12, 12), measured in the node's units.
    // Each point is a separate draw call.
    for (unsigned i = 0; i < count; ++i)
        drawSolidRect(Vec2(points[i].x - h, points[i].y - h), Vec2(points[i].x + h, points[i].y + h),
                      primitives().color);
}

void DrawPrimitives::drawLine(const Vec2& origin, const Vec2& destination)
{
    if (!prepare(primitives().color)) return;
    drawArrays(GL_LINES, {origin.x, origin.y, destination.x, destination.y});
}

void DrawPrimitives::drawRect(const Vec2& origin, const Vec2& destination)
{
    // The corners run around the edge: (0, 0) and (4, 2) give (0, 0), (4, 0), (4, 2), (0, 2).
    // Another order would make the outline cross itself.
    Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawPoly(corners, 4, true);
}

void DrawPrimitives::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawSolidPoly(corners, 4, color);
}

void DrawPrimitives::drawPoly(const Vec2* vertices, unsigned count, bool closed)
{
    // prepare() comes last in the test, so rejected arguments leave the GL state untouched.
    if (!vertices || count < 2 || !prepare(primitives().color)) return;
    drawArrays(closed ? GL_LINE_LOOP : GL_LINE_STRIP, flatten(vertices, count));
}

void DrawPrimitives::drawSolidPoly(const Vec2* vertices, unsigned count, const Color4F& color)
{
    // A fan joins its triangles at the first vertex, which is why the polygon must be convex and
    // needs at least three corners.
    if (!vertices || count < 3 || !prepare(color)) return;
    drawArrays(GL_TRIANGLE_FAN, flatten(vertices, count));
}

void DrawPrimitives::drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool lineToCenter,
                                float scaleX, float scaleY)
{
    if (segments < 3 || !prepare(primitives().color)) return;
    std::vector<float> xy;
    // The two extra points are for the return to the start and the centre when lineToCenter is
    // set.
    xy.reserve((segments + 2) * 2);
    // Four segments give a step of a quarter turn, with points at 0, 90, 180 and 270 degrees from
    // the start angle. The end point is not repeated, as the line loop closes the ring.
    const float step = 2.f * static_cast<float>(M_PI) / segments;
    for (unsigned i = 0; i < segments; ++i) {
        float a = angle + step * i;
        // Scaling follows the rotation, so unequal scales give an ellipse along the x and y axes;
        // angle moves the starting point without tilting it.
        xy.push_back(center.x + radius * std::cos(a) * scaleX);
        xy.push_back(center.y + radius * std::sin(a) * scaleY);
    }
    if (lineToCenter) {
        // Back to the start point, then into the centre.
        xy.push_back(xy[0]);
        xy.push_back(xy[1]);
        xy.push_back(center.x);
        xy.push_back(center.y);
        drawArrays(GL_LINE_STRIP, xy);
    } else {
        drawArrays(GL_LINE_LOOP, xy);
    }
}

void DrawPrimitives::drawSolidCircle(const Vec2& center, float radius, unsigned segments, const Color4F& color)
{
    if (segments < 3 || !prepare(color)) return;
    std::vector<float> xy;
    xy.reserve(segments * 2);
    const float step = 2.f * static_cast<float>(M_PI) / segments;
    for (unsigned i = 0; i < segments; ++i) {
        xy.push_back(center.x + radius * std::cos(step * i));
        xy.push_back(center.y + radius * std::sin(step * i));
    }
    // The fan starts from a rim point, not the centre, so n segments make n - 2 triangles, which
    // still fill the convex outline.
    drawArrays(GL_TRIANGLE_FAN, xy);
}

}  // namespace engine
