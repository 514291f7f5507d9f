// A texture and an array of quads on it, drawn in one call: the quads are
// kept as they are written (the capacity is fixed until resized) and the
// first n can be drawn with any program the caller has set up. Positions
// are in the space of the caller's MVP matrix.
#pragma once

#include <cstddef>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureAtlas : public Ref {
public:
    // Texture from the texture cache; null when the picture cannot be loaded.
    static TextureAtlas* create(const std::string& file, size_t capacity);
    static TextureAtlas* createWithTexture(Texture2D* texture, size_t capacity);

    bool initWithFile(const std::string& file, size_t capacity);
    bool initWithTexture(Texture2D* texture, size_t capacity);

    Texture2D* getTexture() const { return m_texture.get(); }
    void setTexture(Texture2D* texture) { m_texture = texture; }
    // Quads in use (0..capacity).
    size_t getTotalQuads() const { return m_totalQuads; }
    size_t getCapacity() const { return m_quads.size(); }
    Quad* getQuads() { return m_quads.empty() ? nullptr : m_quads.data(); }
    const Quad* getQuads() const { return m_quads.empty() ? nullptr : m_quads.data(); }

    // Writes the quad at index (< capacity); total grows to index + 1 if needed.
    void updateQuad(const Quad& quad, size_t index);
    // Inserts at index (<= total), shifting later quads; false when full.
    bool insertQuad(const Quad& quad, size_t index);
    bool insertQuads(const Quad* quads, size_t index, size_t amount);
    void removeQuadAtIndex(size_t index);
    void removeQuadsAtIndex(size_t index, size_t amount);
    void removeAllQuads() { m_totalQuads = 0; }
    // New capacity; quads beyond it are dropped, total is clamped to it.
    bool resizeCapacity(size_t capacity);
    // Marks `amount` more quads as used (up to the capacity).
    void increaseTotalQuadsWith(size_t amount);
    // Zeroes the quads from index to the capacity.
    void fillWithEmptyQuadsFromIndex(size_t index);

    // Binds the texture, points the position/colour/texture-coordinate
    // attributes at the quads and draws them. The caller has flushed the
    // sprite batcher, made its program current and set its uniforms.
    void drawQuads() { drawNumberOfQuads(m_totalQuads, 0); }
    void drawNumberOfQuads(size_t n, size_t start = 0);

private:
    TextureAtlas() = default;
    void ensureIndices(size_t quads);

    RefPtr<Texture2D> m_texture;
    std::vector<Quad> m_quads;
    size_t m_totalQuads = 0;
};

}  // namespace engine
