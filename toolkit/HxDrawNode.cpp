/*
 * Keeps one polygon as a flat x, y list and draws it as a triangle fan in a single colour.
 * renderRect() and renderPolygon() each replace the stored shape; draw() takes the node's colour
 * and opacity at that moment, so a colour change needs no rebuild of the shape.
 */
#include "toolkit/HxDrawNode.h"

#include <GLES2/gl2.h>

#include "engine/render/GLStateCache.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteBatcher.h"

HxDrawNode* HxDrawNode::create()
{
    auto* node = new HxDrawNode();
    node->init();
    node->m_ShaderProgram = engine::ShaderCache::getInstance()->getProgram(engine::ShaderCache::kPositionColor);
    node->autorelease();
    return node;
}

void HxDrawNode::renderRect(const engine::Rect& r)
{
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    m_Vertices = {x, y, x + w, y, x + w, y + h, x, y + h};
}

void HxDrawNode::renderPolygon(const engine::Vec2* points, int n)
{
    // Cleared before the check, so null or empty input erases the old shape.
    m_Vertices.clear();
    if (!points || n <= 0) return;
    m_Vertices.reserve(static_cast<size_t>(2 * n));
    for (int i = 0; i < n; ++i) {
        m_Vertices.push_back(points[i].x);
        m_Vertices.push_back(points[i].y);
    }
}

void HxDrawNode::draw()
{
    const int n = getVertexCount();
    if (n <= 2 || !m_ShaderProgram) return;
    m_Colors.resize(static_cast<size_t>(4 * n));
    const float r = m_color.r / 255.f, g = m_color.g / 255.f, b = m_color.b / 255.f, a = m_opacity / 255.f;
    for (int i = 0; i < n; ++i) {
        float* c = &m_Colors[static_cast<size_t>(4 * i)];
        c[0] = r;
        c[1] = g;
        c[2] = b;
        c[3] = a;
    }
    // Quads queued earlier must be drawn first, or they would cover this shape.
    engine::SpriteBatcher::flush();
    m_ShaderProgram->use();
    m_ShaderProgram->setUniformsForBuiltins();
    engine::GLStateCache::enableVertexAttribs(engine::GLStateCache::kFlagPosColor);
    engine::GLStateCache::blendFunc(m_BlendFunc);
    // With buffer 0 bound, the pointers below are read as client memory, not as buffer offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(engine::GLStateCache::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, m_Vertices.data());
    glVertexAttribPointer(engine::GLStateCache::kAttribColor, 4, GL_FLOAT, GL_FALSE, 0, m_Colors.data());
    glDrawArrays(GL_TRIANGLE_FAN, 0, n);
    engine::GLStateCache::addDrawCalls(1);
}
