/*
 * Turns a rectangle of a texture into a quad in node space and queues it with SpriteBatcher.
 * Setters store their value and rebuild the part of m_quad that depends on it: positions, texture
 * coordinates or colours. draw() then moves the finished corners by the current modelview matrix
 * and writes them into the batcher's queue, whole or cut into the tiles of a grid. Positions are
 * worked out from the content size and the frame's offset, so both must be stored before the
 * rebuild.
 */
#include "engine/render/Sprite.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
template <class Init>
Sprite* make(Sprite* sprite, Init init)
{
    return autoreleased(sprite, init(sprite));
}

// Multiplies by a column-major matrix, taking w as 1. The x and y rows leave out in.z (m[8] and
// m[9]), which is exact only while corners lie at z = 0, as updateQuadPositions() sets them.
inline void transformInto(QuadVertex& out, const QuadVertex& in, const float* m)
{
    out.x = m[0] * in.x + m[4] * in.y + m[12];
    out.y = m[1] * in.x + m[5] * in.y + m[13];
    out.z = m[2] * in.x + m[6] * in.y + m[10] * in.z + m[14];
    out.color = in.color;
    out.u = in.u;
    out.v = in.v;
}

// With every texel and the colour at full alpha the standard blends give
// back the source exactly, so blending (a read of the framebuffer per
// pixel) can be left off: the full-screen backgrounds are drawn this way.
BlendFunc effectiveBlend(const BlendFunc& blend, const Texture2D& texture, const Quad& quad)
{
    const bool standard = blend.dst == GL_ONE_MINUS_SRC_ALPHA && (blend.src == GL_ONE || blend.src == GL_SRC_ALPHA);
    if (!standard || !texture.isOpaque()) return blend;
    if (quad.bl.color.a != 255 || quad.br.color.a != 255 || quad.tl.color.a != 255 || quad.tr.color.a != 255)
        return blend;
    // The blend function is part of what the batcher compares, so an opaque sprite and a
    // half-faded one on the same texture land in different batches.
    BlendFunc none;
    none.src = GL_ONE;
    none.dst = GL_ZERO;
    return none;
}

// A point of the quad at fractions (s, t) from its lower-left corner.
QuadVertex lerpQuad(const Quad& q, float s, float t)
{
    // Three corners are enough, as the fourth follows from them in a parallelogram; this holds for
    // flipped and rotated texture coordinates too. One corner's colour serves because
    // updateQuadColors() gives all four the same.
    QuadVertex v;
    v.x = q.bl.x + (q.br.x - q.bl.x) * s + (q.tl.x - q.bl.x) * t;
    v.y = q.bl.y + (q.br.y - q.bl.y) * s + (q.tl.y - q.bl.y) * t;
    v.u = q.bl.u + (q.br.u - q.bl.u) * s + (q.tl.u - q.bl.u) * t;
    v.v = q.bl.v + (q.br.v - q.bl.v) * s + (q.tl.v - q.bl.v) * t;
    v.color = q.bl.color;
    return v;
}
}  // namespace

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

Sprite* Sprite::create()
{
    return make(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename)
{
    return make(new Sprite(), [&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect)
{
    return make(new Sprite(), [&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    Rect rect;
    if (texture) rect.size = texture->getContentSize();
    return createWithTexture(texture, rect, false);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    return make(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return make(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) return nullptr;
    return createWithSpriteFrame(frame);
}

bool Sprite::init() { return initWithTexture(nullptr, Rect(), false); }

bool Sprite::initWithFile(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("sprite", "no picture \"%s\"", filename.c_str());
        return false;
    }
    Rect rect;
    rect.size = texture->getContentSize();
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("sprite", "no picture \"%s\"", filename.c_str());
        return false;
    }
    return initWithTexture(texture, rect, false);
}

// The other initialisers all end up here. Texture and opacity mode are set before
// setTextureRect(), whose rebuild of the quad reads them; it also picks up the cleared flips.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!Node::init()) return false;
    m_anchorPoint = Vec2(0.5f, 0.5f);
    m_program = ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTextureColor);
    m_flipX = m_flipY = false;
    m_texture = texture;
    m_opacityModifyRGB = !texture || texture->hasPremultipliedAlpha();
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        log("sprite", "no sprite frame");
        return false;
    }
    // This lays the quad out with the rectangle's own size; setSpriteFrame() then does it again
    // with the trim offset and untrimmed size.
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    setSpriteFrame(frame);
    return true;
}

// Texture coordinates are fractions of the texture's size, so the kept rectangle is converted
// again: x = 64 is u = 0.25 on a texture 256 wide but 0.125 on one 512 wide. Colours follow
// because premultiplication may differ.
void Sprite::setTexture(Texture2D* texture)
{
    if (m_texture == texture) return;
    m_texture = texture;
    if (texture) m_opacityModifyRGB = texture->hasPremultipliedAlpha();
    updateQuadTexCoords();
    updateQuadColors();
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    m_rect = rect;
    m_rectRotated = rotated;
    setContentSize(untrimmedSize);
    updateQuadPositions();
    updateQuadTexCoords();
    updateQuadColors();
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame) return;
    m_frame = frame;
    m_unflippedOffset = frame->getOffset();
    if (frame->getTexture() != m_texture.get()) setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    // Compares what is shown, not the pointer: another frame object with the same texture and
    // rectangle also counts as displayed.
    return frame && frame->getTexture() == m_texture.get() && frame->getRect() == m_rect;
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    // m_frame stays set when setTexture() or setTextureRect() changes the picture later, hence the
    // check. The frame built instead is autoreleased; a caller keeping it must retain it.
    if (m_frame && isFrameDisplayed(m_frame.get())) return m_frame.get();
    return SpriteFrame::createWithTexture(m_texture.get(), m_rect, m_rectRotated, m_unflippedOffset, m_contentSize);
}

// Positions change as well as texture coordinates, because a trimmed picture's offset is mirrored
// with it.
void Sprite::setFlipX(bool flip)
{
    if (m_flipX == flip) return;
    m_flipX = flip;
    updateQuadPositions();
    updateQuadTexCoords();
}

void Sprite::setFlipY(bool flip)
{
    if (m_flipY == flip) return;
    m_flipY = flip;
    updateQuadPositions();
    updateQuadTexCoords();
}

void Sprite::setColor(const Color3B& color)
{
    Node::setColor(color);
    updateQuadColors();
}

void Sprite::setOpacity(uint8_t opacity)
{
    Node::setOpacity(opacity);
    updateQuadColors();
}

void Sprite::setOpacityModifyRGB(bool modify)
{
    if (m_opacityModifyRGB == modify) return;
    m_opacityModifyRGB = modify;
    updateQuadColors();
}

// draw() takes an empty m_tileGrid as the sign to draw the sprite whole, so a grid without tiles
// counts as none.
void Sprite::setTileGrid(const TileGrid* grid)
{
    if (grid && !grid->empty())
        m_tileGrid = *grid;
    else
        m_tileGrid = TileGrid();
}

// The offset runs between the untrimmed and trimmed centres; adding half the size difference gives
// the lower-left corner. Content 100 x 80, rectangle 60 x 40 and offset (5, -10) give x = 5 + 20 =
// 25 and y = -10 + 20 = 10. With flipX the offset becomes -5 and the quad spans x 15 to 75 instead
// of 25 to 85, its mirror image about x = 50.
void Sprite::updateQuadPositions()
{
    Vec2 offset = m_unflippedOffset;
    if (m_flipX) offset.x = -offset.x;
    if (m_flipY) offset.y = -offset.y;
    m_offsetPosition.x = offset.x + (m_contentSize.width - m_rect.size.width) * 0.5f;
    m_offsetPosition.y = offset.y + (m_contentSize.height - m_rect.size.height) * 0.5f;
    float x1 = m_offsetPosition.x;
    float y1 = m_offsetPosition.y;
    float x2 = x1 + m_rect.size.width;
    float y2 = y1 + m_rect.size.height;
    m_quad.bl.x = x1, m_quad.bl.y = y1;
    m_quad.br.x = x2, m_quad.br.y = y1;
    m_quad.tl.x = x1, m_quad.tl.y = y2;
    m_quad.tr.x = x2, m_quad.tr.y = y2;
    m_quad.bl.z = m_quad.br.z = m_quad.tl.z = m_quad.tr.z = 0.f;
}

void Sprite::updateQuadTexCoords()
{
    if (!m_texture) return;
    float w = static_cast<float>(m_texture->getPixelsWide());
    float h = static_cast<float>(m_texture->getPixelsHigh());
    if (w <= 0.f || h <= 0.f) return;
    if (m_rectRotated) {
        // Stored turned 90 degrees clockwise: the picture's width runs down.
        float left = m_rect.origin.x / w;
        // m_rect.size is the upright size, so height runs across and width down. A 64 x 32 picture
        // at the origin of a 128 x 128 texture gives right = 32 / 128 = 0.25 and bottom = 64 / 128
        // = 0.5.
        float right = (m_rect.origin.x + m_rect.size.height) / w;
        float top = m_rect.origin.y / h;
        float bottom = (m_rect.origin.y + m_rect.size.width) / h;
        // The picture's horizontal axis lies along v here, so flipX swaps top and bottom, the
        // reverse of the upright case.
        if (m_flipX) std::swap(top, bottom);
        if (m_flipY) std::swap(left, right);
        m_quad.bl.u = left, m_quad.bl.v = top;
        m_quad.br.u = left, m_quad.br.v = bottom;
        m_quad.tl.u = right, m_quad.tl.v = top;
        m_quad.tr.u = right, m_quad.tr.v = bottom;
    } else {
        float left = m_rect.origin.x / w;
        float right = (m_rect.origin.x + m_rect.size.width) / w;
        float top = m_rect.origin.y / h;
        float bottom = (m_rect.origin.y + m_rect.size.height) / h;
        if (m_flipX) std::swap(left, right);
        if (m_flipY) std::swap(top, bottom);
        // v grows downwards from the texture's top while y grows upwards, so the lower corners get
        // the bottom value.
        m_quad.bl.u = left, m_quad.bl.v = bottom;
        m_quad.br.u = right, m_quad.br.v = bottom;
        m_quad.tl.u = left, m_quad.tl.v = top;
        m_quad.tr.u = right, m_quad.tr.v = top;
    }
}

void Sprite::updateQuadColors()
{
    Color4B c(m_color.r, m_color.g, m_color.b, m_opacity);
    if (m_opacityModifyRGB) {
        // Integer division drops the fraction: 200 at opacity 128 becomes 25600 / 255 = 100.
        // Opacity 255 leaves the channel as it is.
        c.r = static_cast<uint8_t>(m_color.r * m_opacity / 255);
        c.g = static_cast<uint8_t>(m_color.g * m_opacity / 255);
        c.b = static_cast<uint8_t>(m_color.b * m_opacity / 255);
    }
    m_quad.bl.color = m_quad.br.color = m_quad.tl.color = m_quad.tr.color = c;
}

void Sprite::draw()
{
    if (!m_texture || !m_program) return;
    const Mat4& mv = MatrixStack::modelView().top();
    const Mat4& projection = MatrixStack::projection().top();
    if (!m_tileGrid.empty()) {
        drawTiles(mv, projection);
        return;
    }
    Quad* q = SpriteBatcher::reserveQuad(m_texture.get(), m_program.get(),
                                         effectiveBlend(m_blendFunc, *m_texture, m_quad), projection);
    // Null means there is no GL context. Otherwise q points into the batcher's queue and must be
    // filled before the next batcher call, which may draw it.
    if (!q) return;
    transformInto(q->bl, m_quad.bl, mv.m);
    transformInto(q->br, m_quad.br, mv.m);
    transformInto(q->tl, m_quad.tl, mv.m);
    transformInto(q->tr, m_quad.tr, mv.m);
}

// Cuts the quad evenly in node space, transforms each tile, then moves the transformed corners.
// Row 0 is the bottom row.
void Sprite::drawTiles(const Mat4& modelView, const Mat4& projection)
{
    const int cols = m_tileGrid.cols;
    const int rows = m_tileGrid.rows;
    const float* offsets = m_tileGrid.offsets.data();
    const size_t needed = static_cast<size_t>(cols) * static_cast<size_t>(rows) * 3;
    // Three floats per tile, row by row: a 4 x 3 grid needs 36, and row 1, column 2 starts at (1 *
    // 4 + 2) * 3 = 18. With too few, tiles are drawn unmoved.
    const bool haveOffsets = m_tileGrid.offsets.size() >= needed;
    const BlendFunc blend = effectiveBlend(m_blendFunc, *m_texture, m_quad);
    for (int r = 0; r < rows; ++r) {
        // One row's t1 is computed exactly like the next row's t0, so unmoved tiles share their
        // edges without gaps.
        float t0 = static_cast<float>(r) / rows;
        float t1 = static_cast<float>(r + 1) / rows;
        for (int c = 0; c < cols; ++c) {
            float s0 = static_cast<float>(c) / cols;
            float s1 = static_cast<float>(c + 1) / cols;
            Quad tile{lerpQuad(m_quad, s0, t0), lerpQuad(m_quad, s1, t0), lerpQuad(m_quad, s0, t1),
                      lerpQuad(m_quad, s1, t1)};
            Quad* q = SpriteBatcher::reserveQuad(m_texture.get(), m_program.get(), blend, projection);
            if (!q) return;
            transformInto(q->bl, tile.bl, modelView.m);
            transformInto(q->br, tile.br, modelView.m);
            transformInto(q->tl, tile.tl, modelView.m);
            transformInto(q->tr, tile.tr, modelView.m);
            if (!haveOffsets) continue;
            // Offsets are in points on screen, whatever the node's scale.
            const float* o = offsets + (static_cast<size_t>(r) * cols + c) * 3;
            float scale = 1.f + o[2] / 100.f;
            float cx = (q->bl.x + q->tr.x) * 0.5f;
            float cy = (q->bl.y + q->tr.y) * 0.5f;
            for (QuadVertex* v : {&q->bl, &q->br, &q->tl, &q->tr}) {
                // Scaled about the centre first and moved after, so the offset itself is not
                // scaled: cx = 100, x = 90, scale 1.5 and an offset of 7 give 100 - 15 + 7 = 92.
                v->x = cx + (v->x - cx) * scale + o[0];
                v->y = cy + (v->y - cy) * scale + o[1];
            }
        }
    }
}

}  // namespace engine
