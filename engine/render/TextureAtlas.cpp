/*
 * Keeps a fixed-capacity array of quads in client memory and draws runs of it as indexed
 * triangles. The vector's size is the capacity, while m_totalQuads says how many leading quads are
 * in use; edits shift quads within the array and adjust that count. Nothing is held in GL buffers,
 * so a changed quad shows at the next draw.
 */
#include "engine/render/TextureAtlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// Quads one draw call takes with 16-bit indices.
constexpr size_t kMaxQuadsPerDraw = 16384;

// Built at the first draw and shared by all atlases. Quad i uses vertices 4i to 4i+3 as two
// triangles, so quad 1 gives 4,5,6 and 7,6,5. The last of the 16384 quads ends at vertex 65535,
// the highest a GLushort can hold.
const std::vector<GLushort>& quadIndices()
{
    static std::vector<GLushort> indices;
    if (indices.empty()) {
        indices.resize(kMaxQuadsPerDraw * 6);
        for (size_t i = 0; i < kMaxQuadsPerDraw; ++i) {
            GLushort base = static_cast<GLushort>(i * 4);
            GLushort* idx = &indices[i * 6];
            idx[0] = base;
            idx[1] = static_cast<GLushort>(base + 1);
            idx[2] = static_cast<GLushort>(base + 2);
            idx[3] = static_cast<GLushort>(base + 3);
            idx[4] = static_cast<GLushort>(base + 2);
            idx[5] = static_cast<GLushort>(base + 1);
        }
    }
    return indices;
}
}  // namespace

TextureAtlas* TextureAtlas::create(const std::string& file, size_t capacity)
{
    auto* atlas = new TextureAtlas();
    return autoreleased(atlas, atlas->initWithFile(file, capacity));
}

TextureAtlas* TextureAtlas::createWithTexture(Texture2D* texture, size_t capacity)
{
    auto* atlas = new TextureAtlas();
    return autoreleased(atlas, atlas->initWithTexture(texture, capacity));
}

bool TextureAtlas::initWithFile(const std::string& file, size_t capacity)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        log("texture", "no picture \"%s\"", file.c_str());
        return false;
    }
    return initWithTexture(texture, capacity);
}

// Drops any earlier quads and starts with zero in use. A null texture is accepted; drawing then
// binds name 0.
bool TextureAtlas::initWithTexture(Texture2D* texture, size_t capacity)
{
    m_texture = texture;
    m_quads.assign(capacity, Quad());
    m_totalQuads = 0;
    return true;
}

void TextureAtlas::updateQuad(const Quad& quad, size_t index)
{
    if (index >= m_quads.size()) {
        log("texture", "quad %zu beyond capacity %zu", index, m_quads.size());
        return;
    }
    m_quads[index] = quad;
    // Writing past the end also counts the slots between: with 2 in use, an update at index 5
    // makes 6, and slots 2 to 4 are drawn with whatever they hold.
    m_totalQuads = std::max(m_totalQuads, index + 1);
}

bool TextureAtlas::insertQuad(const Quad& quad, size_t index) { return insertQuads(&quad, index, 1); }

// An index equal to the total appends. On failure nothing has been changed. The source must not
// lie in this atlas's own quads, as those may have been shifted before it is read.
bool TextureAtlas::insertQuads(const Quad* quads, size_t index, size_t amount)
{
    if (!quads || amount == 0) return true;
    if (index > m_totalQuads || m_totalQuads + amount > m_quads.size()) {
        log("texture", "cannot insert %zu quads at %zu (%zu of %zu used)", amount, index, m_totalQuads,
            m_quads.size());
        return false;
    }
    // The ranges can overlap, hence memmove. Inserting 2 at index 1 of 5 moves four quads from 1
    // to 3. Quads are copied as raw bytes, so Quad has to stay trivially copyable.
    std::memmove(&m_quads[index + amount], &m_quads[index], (m_totalQuads - index) * sizeof(Quad));
    std::memcpy(&m_quads[index], quads, amount * sizeof(Quad));
    m_totalQuads += amount;
    return true;
}

void TextureAtlas::removeQuadAtIndex(size_t index) { removeQuadsAtIndex(index, 1); }

void TextureAtlas::removeQuadsAtIndex(size_t index, size_t amount)
{
    if (index >= m_totalQuads || amount == 0) return;
    // Clamped so that the count moved below cannot wrap around: with 5 in use, removing 10 from
    // index 3 removes 2 and moves none.
    amount = std::min(amount, m_totalQuads - index);
    std::memmove(&m_quads[index], &m_quads[index + amount], (m_totalQuads - index - amount) * sizeof(Quad));
    m_totalQuads -= amount;
}

bool TextureAtlas::resizeCapacity(size_t capacity)
{
    // This may move the array, so pointers from getQuads must be fetched again. Added slots hold
    // value-initialised quads.
    m_quads.resize(capacity);
    m_totalQuads = std::min(m_totalQuads, capacity);
    return true;
}

void TextureAtlas::increaseTotalQuadsWith(size_t amount) { m_totalQuads = std::min(m_quads.size(), m_totalQuads + amount); }

// Leaves the total alone, so cleared quads below it still count as used.
void TextureAtlas::fillWithEmptyQuadsFromIndex(size_t index)
{
    for (size_t i = index; i < m_quads.size(); ++i) m_quads[i] = Quad();
}

// The range is limited by the capacity and not by the total, so a caller may draw slots it filled
// through getQuads without counting them.
void TextureAtlas::drawNumberOfQuads(size_t n, size_t start)
{
    if (!GLContext::isAvailable() || n == 0 || start >= m_quads.size()) return;
    n = std::min(n, m_quads.size() - start);
    GLStateCache::bindTexture2D(m_texture ? m_texture->getName() : 0);
    GLStateCache::enableVertexAttribs(GLStateCache::kFlagPosColorTex);
    // With no buffers bound, GL takes the pointers below as client memory addresses instead of
    // buffer offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    const std::vector<GLushort>& indices = quadIndices();
    while (n > 0) {
        size_t chunk = std::min(n, kMaxQuadsPerDraw);
        // The attributes are pointed at the chunk's first quad, so the same indices from 0 serve
        // every chunk. 20000 quads take two calls, of 16384 and 3616.
        const char* base = reinterpret_cast<const char*>(&m_quads[start]);
        const GLsizei stride = sizeof(QuadVertex);
        glVertexAttribPointer(GLStateCache::kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride,
                              base + offsetof(QuadVertex, x));
        // Colour bytes are normalised, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(GLStateCache::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              base + offsetof(QuadVertex, color));
        glVertexAttribPointer(GLStateCache::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                              base + offsetof(QuadVertex, u));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(chunk * 6), GL_UNSIGNED_SHORT, indices.data());
        GLStateCache::addDrawCalls(1);
        start += chunk;
        n -= chunk;
    }
}

}  // namespace engine
