/*
 * Tiles a rectangle with a picture and draws the result as textured triangles. The factories set
 * the picture first and then call renderRect(), which takes the tile size from getFrameSize() and
 * the texture corners from the three coordinate methods, and stores six vertices per tile. draw()
 * sends that stored list as it is, so after a new picture or frame the tiles keep their old size
 * and coordinates until renderRect() runs again. When both a texture and a frame are set, the
 * texture wins throughout.
 */
#include "toolkit/HxExtendSprite.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>

#include "engine/base/Log.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

// draw() hands sizeof(Vertex) to GL as the stride; eight packed floats make 32 bytes.
static_assert(sizeof(HxExtendSprite::Vertex) == 32, "vertices are drawn with a 32-byte stride");

HxExtendSprite* HxExtendSprite::create(const engine::Rect& rect, engine::SpriteFrame* spriteFrame)
{
    auto* sprite = new HxExtendSprite();
    sprite->init();
    sprite->setSpriteFrame(spriteFrame);
    // Must follow the picture: without one the tile size is 0 and no vertices are made.
    sprite->renderRect(rect);
    sprite->autorelease();
    return sprite;
}

HxExtendSprite* HxExtendSprite::create(const engine::Rect& rect, engine::Texture2D* texture)
{
    auto* sprite = new HxExtendSprite();
    sprite->init();
    sprite->setTexture(texture);
    sprite->renderRect(rect);
    sprite->autorelease();
    return sprite;
}

HxExtendSprite* HxExtendSprite::createWithSpriteFrameName(const engine::Rect& rect, const std::string& name)
{
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    return frame ? create(rect, frame) : nullptr;
}

HxExtendSprite* HxExtendSprite::createWithTextureName(const engine::Rect& rect, const std::string& name)
{
    engine::Texture2D* texture = engine::TextureCache::getInstance()->textureForKey(name);
    if (!texture) {
        engine::log("toolkit", "texture '%s' is not in the texture cache", name.c_str());
        return nullptr;
    }
    return create(rect, texture);
}

HxExtendSprite::~HxExtendSprite()
{
    engine::safeRelease(m_Texture);
    engine::safeRelease(m_SpriteFrame);
}

bool HxExtendSprite::init()
{
    if (!engine::Node::init()) return false;
    m_ShaderProgram = engine::ShaderCache::getInstance()->getProgram(engine::ShaderCache::kPositionTextureColor);
    return true;
}

void HxExtendSprite::setTexture(engine::Texture2D* texture)
{
    if (texture == m_Texture) return;
    // Retained before the old one is released, in case the old one holds the last other reference
    // to the new.
    engine::safeRetain(texture);
    engine::safeRelease(m_Texture);
    m_Texture = texture;
}

void HxExtendSprite::setSpriteFrame(engine::SpriteFrame* frame)
{
    if (frame == m_SpriteFrame) return;
    engine::safeRetain(frame);
    engine::safeRelease(m_SpriteFrame);
    m_SpriteFrame = frame;
}

engine::Size HxExtendSprite::getFrameSize()
{
    if (m_Texture) return engine::Size(static_cast<float>(m_Texture->getPixelsWide()), static_cast<float>(m_Texture->getPixelsHigh()));
    if (m_SpriteFrame) return m_SpriteFrame->getOriginalSizeInPixels();
    return engine::Size();
}

engine::Vec2 HxExtendSprite::getLowTexCoord()
{
    // A whole texture spans (0, 0) to (1, 1), so just a frame needs the division below.
    if (m_Texture || !m_SpriteFrame || !m_SpriteFrame->getTexture()) return engine::Vec2(0, 0);
    const engine::Rect& r = m_SpriteFrame->getRectInPixels();
    const float W = static_cast<float>(m_SpriteFrame->getTexture()->getPixelsWide());
    const float H = static_cast<float>(m_SpriteFrame->getTexture()->getPixelsHigh());
    if (W <= 0.f || H <= 0.f) return engine::Vec2(0, 0);
    // Rect y runs down from the top, hence the flip: a frame at y 32 to 96 in a 256-pixel-high
    // texture gives low v (256 - 96) / 256 = 0.625.
    return engine::Vec2(r.getMinX() / W, (H - r.getMaxY()) / H);
}

engine::Vec2 HxExtendSprite::getHighTexCoord()
{
    if (m_Texture || !m_SpriteFrame || !m_SpriteFrame->getTexture()) return engine::Vec2(1, 1);
    const engine::Rect& r = m_SpriteFrame->getRectInPixels();
    const float W = static_cast<float>(m_SpriteFrame->getTexture()->getPixelsWide());
    const float H = static_cast<float>(m_SpriteFrame->getTexture()->getPixelsHigh());
    if (W <= 0.f || H <= 0.f) return engine::Vec2(1, 1);
    // Same flip for the top edge: in that example (256 - 96 + 64) / 256 = 0.875.
    return engine::Vec2(r.getMaxX() / W, (H - r.getMaxY() + r.size.height) / H);
}

engine::Vec2 HxExtendSprite::getExtraTexCoord(const engine::Size& size)
{
    const engine::Size tile = getFrameSize();
    const engine::Vec2 low = getLowTexCoord(), high = getHighTexCoord();
    // Fraction of a tile left over: width 250 with tiles of 100 leaves 50, so 0.5 of the way from
    // low to high. A size that divides evenly gives 0, the low corner itself.
    const float fx = tile.width > 0.f ? std::fmod(size.width, tile.width) / tile.width : 0.f;
    const float fy = tile.height > 0.f ? std::fmod(size.height, tile.height) / tile.height : 0.f;
    return engine::Vec2(low.x + (high.x - low.x) * fx, low.y + (high.y - low.y) * fy);
}

void HxExtendSprite::pushQuad(const Quad& quad)
{
    m_Vertices.push_back(quad.bl);
    m_Vertices.push_back(quad.br);
    m_Vertices.push_back(quad.tl);
    m_Vertices.push_back(quad.tr);
    m_Vertices.push_back(quad.tl);
    m_Vertices.push_back(quad.br);
}

void HxExtendSprite::renderRect(const engine::Rect& rect)
{
    // Cleared before the size check, so an early return, NaN sizes included, leaves nothing for
    // draw() to show.
    m_Vertices.clear();
    const engine::Size tile = getFrameSize();
    const float fw = tile.width, fh = tile.height;
    const float w = rect.size.width, h = rect.size.height;
    // No picture, or nothing to cover: no finite tiling exists.
    if (!(fw > 0.f && fh > 0.f && w > 0.f && h > 0.f)) return;
    // Rounded up so a partial tile gets its own column: 250 / 100 gives 3.
    const int cols = static_cast<int>(std::ceil(w / fw));
    const int rows = static_cast<int>(std::ceil(h / fh));
    // An even fit must not use the extra corner, which then equals the low one and would squash
    // the last tile's picture to a single line of texels.
    const bool cutColumn = std::fmod(w, fw) != 0.f;
    const bool cutRow = std::fmod(h, fh) != 0.f;
    const engine::Vec2 low = getLowTexCoord(), high = getHighTexCoord(), extra = getExtraTexCoord(rect.size);
    const float x = rect.origin.x, y = rect.origin.y;
    m_Vertices.reserve(static_cast<size_t>(cols) * static_cast<size_t>(rows) * 6);
    for (int i = 0; i < rows; ++i) {
        // The last row stops at the rectangle's edge rather than at a full tile.
        const float y0 = y + i * fh, y1 = y + std::fmin((i + 1) * fh, h);
        // Turns v back to count from the top: low 0.625 becomes 0.375, which is 96 / 256.
        const float vBottom = 1.f - low.y;
        const float vTop = 1.f - ((cutRow && i == rows - 1) ? extra.y : high.y);
        for (int j = 0; j < cols; ++j) {
            const float x0 = x + j * fw, x1 = x + std::fmin((j + 1) * fw, w);
            const float uLeft = low.x;
            const float uRight = (cutColumn && j == cols - 1) ? extra.x : high.x;
            Quad q;
            q.bl = {x0, y0, 1, 1, 1, 1, uLeft, vBottom};
            q.br = {x1, y0, 1, 1, 1, 1, uRight, vBottom};
            q.tl = {x0, y1, 1, 1, 1, 1, uLeft, vTop};
            q.tr = {x1, y1, 1, 1, 1, 1, uRight, vTop};
            pushQuad(q);
        }
    }
}

void HxExtendSprite::draw()
{
    engine::Texture2D* texture = m_Texture ? m_Texture : (m_SpriteFrame ? m_SpriteFrame->getTexture() : nullptr);
    if (m_Vertices.empty() || !m_ShaderProgram || !texture) return;
    engine::SpriteBatcher::flush();
    m_ShaderProgram->use();
    m_ShaderProgram->setUniformsForBuiltins();
    texture->bind();
    engine::GLStateCache::enableVertexAttribs(engine::GLStateCache::kFlagPosColorTex);
    const auto* base = reinterpret_cast<const unsigned char*>(m_Vertices.data());
    const GLsizei stride = sizeof(Vertex);
    // The pointers below address client memory, which needs buffer 0 bound.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(engine::GLStateCache::kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, x));
    glVertexAttribPointer(engine::GLStateCache::kAttribColor, 4, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, r));
    glVertexAttribPointer(engine::GLStateCache::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, u));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_Vertices.size()));
    engine::GLStateCache::addDrawCalls(1);
}
