#include "engine/render/SpriteBatcher.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/render/GLContext.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
constexpr unsigned kFirstQuads = 256;

struct Batch {
    std::vector<Quad> quads;
    std::vector<GLushort> indices;
    unsigned count = 0;
    Texture2D* texture = nullptr;
    ShaderProgram* program = nullptr;
    BlendFunc blend;
    Mat4 projection;
    // Streamed vertex buffer and the fixed index buffer; 0 until first use.
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;

    Batch()
    {
        // Quads grow with the longest batch seen; the indices are uploaded
        // once, for the largest batch there can be.
        quads.resize(kFirstQuads);
        indices.resize(static_cast<size_t>(SpriteBatcher::kMaxQuads) * 6);
        for (unsigned i = 0; i < SpriteBatcher::kMaxQuads; ++i) {
            GLushort base = static_cast<GLushort>(i * 4);
            GLushort* idx = &indices[static_cast<size_t>(i) * 6];
            // bl, br, tl then tr, tl, br
            idx[0] = base;
            idx[1] = static_cast<GLushort>(base + 1);
            idx[2] = static_cast<GLushort>(base + 2);
            idx[3] = static_cast<GLushort>(base + 3);
            idx[4] = static_cast<GLushort>(base + 2);
            idx[5] = static_cast<GLushort>(base + 1);
        }
    }
};

Batch& batch()
{
    static Batch b;
    return b;
}

// Whether every corner of the queue has one colour (then in `colour`).
bool sameColour(const Quad* quads, unsigned n, Color4B& colour)
{
    colour = quads[0].bl.color;
    for (unsigned i = 0; i < n; ++i) {
        const Quad& q = quads[i];
        if (!(q.bl.color == colour && q.br.color == colour && q.tl.color == colour && q.tr.color == colour))
            return false;
    }
    return true;
}

// The program that draws the queue: a queue of one colour goes without
// the colour attribute where the cache has an equivalent program.
ShaderProgram* programFor(const Batch& b, unsigned n, bool& withColour)
{
    withColour = true;
    Color4B c;
    if (!sameColour(b.quads.data(), n, c)) return b.program;
    ShaderProgram* one = ShaderCache::getInstance()->oneColourProgram(b.program, c.r / 255.f, c.g / 255.f, c.b / 255.f,
                                                                      c.a / 255.f);
    if (!one) return b.program;
    withColour = false;
    return one;
}
}  // namespace

Quad* SpriteBatcher::reserveQuad(Texture2D* texture, ShaderProgram* program, const BlendFunc& blend,
                                 const Mat4& projection)
{
    if (!GLContext::isAvailable()) return nullptr;
    Batch& b = batch();
    if (b.count > 0 && (b.count >= kMaxQuads || b.texture != texture || b.program != program || !(b.blend == blend) ||
                        std::memcmp(b.projection.m, projection.m, sizeof projection.m) != 0))
        flush();
    if (b.count == 0) {
        b.texture = texture;
        b.program = program;
        b.blend = blend;
        b.projection = projection;
    }
    if (b.count == b.quads.size()) b.quads.resize(std::min<size_t>(SpriteBatcher::kMaxQuads, 2 * b.quads.size()));
    return &b.quads[b.count++];
}

void SpriteBatcher::addQuad(const Quad& quad, Texture2D* texture, ShaderProgram* program, const BlendFunc& blend,
                            const Mat4& projection)
{
    if (Quad* q = reserveQuad(texture, program, blend, projection)) *q = quad;
}

void SpriteBatcher::flush()
{
    Batch& b = batch();
    if (b.count == 0) return;
    const unsigned n = b.count;
    // Emptied first: the calls below may flush again (use(), uploads).
    b.count = 0;
    if (!GLContext::isAvailable() || !b.program) return;

    // A node may have set its blend function or attributes before the
    // use() that brought us here: leave its state as we found it.
    const GLStateCache::Snapshot callerState = GLStateCache::snapshot();
    bool withColour = true;
    ShaderProgram* program = programFor(b, n, withColour);
    if (!program) program = b.program;
    program->use();
    program->setUniformMVP(b.projection);
    GLStateCache::bindTexture2D(b.texture ? b.texture->getName() : 0);
    GLStateCache::blendFunc(b.blend);
    GLStateCache::enableVertexAttribs(withColour ? GLStateCache::kFlagPosColorTex : GLStateCache::kFlagPosTex);
    // Buffer objects rather than client arrays: the driver then need not
    // scan the indices for their range on every draw.
    if (!b.vertexBuffer) {
        glGenBuffers(1, &b.vertexBuffer);
        glGenBuffers(1, &b.indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.indices.size() * sizeof(GLushort)),
                     b.indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
    // Orphaned first: the driver hands out fresh storage instead of
    // waiting for draws still reading the old contents.
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(n * sizeof(Quad));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, b.quads.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indexBuffer);
    const char* base = nullptr;
    const GLsizei stride = sizeof(QuadVertex);
    glVertexAttribPointer(GLStateCache::kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride, base + offsetof(QuadVertex, x));
    if (withColour)
        glVertexAttribPointer(GLStateCache::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              base + offsetof(QuadVertex, color));
    glVertexAttribPointer(GLStateCache::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(QuadVertex, u));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, nullptr);
    // Every other drawer uses client-side arrays.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    GLStateCache::addDrawCalls(1);
    GLStateCache::restore(callerState);
}

unsigned SpriteBatcher::pendingQuads() { return batch().count; }

void SpriteBatcher::discard() { batch().count = 0; }

void SpriteBatcher::invalidate()
{
    Batch& b = batch();
    b.count = 0;
    b.vertexBuffer = b.indexBuffer = 0;
}

}  // namespace engine
