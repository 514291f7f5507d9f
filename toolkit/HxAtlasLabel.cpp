/*
 * Draws a string as a row of equal cells cut from one picture. A character map, filled once at
 * init, turns each character into a cell number. Each setString makes room in the atlas, rewrites
 * one quad per character, then sets the content size and the number of quads to draw.
 */
#include "toolkit/HxAtlasLabel.h"

#include <cstring>

#include "engine/render/Quad.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAtlas.h"

HxAtlasLabel* HxAtlasLabel::labelWithString(const std::string& text, const std::string& atlasFile, int itemWidth,
                                            int itemHeight, const std::string& charMap)
{
    auto* label = new HxAtlasLabel();
    if (!label->initWithString(text, atlasFile, itemWidth, itemHeight, charMap)) {
        // Drops the reference held since new, which frees the half-built label.
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool HxAtlasLabel::initWithString(const std::string& text, const std::string& atlasFile, int itemWidth,
                                  int itemHeight, const std::string& charMap)
{
    // Counts up to the first zero byte, so text after an embedded zero is not shown.
    const size_t n = std::strlen(text.c_str());
    if (!initWithTileFile(atlasFile, itemWidth, itemHeight, n)) return false;
    // Codes are kept unsigned, so characters above 127 are found as well.
    m_CharMap.clear();
    for (size_t i = 0; i < charMap.size(); ++i)
        m_CharMap.emplace(static_cast<unsigned char>(charMap[i]), static_cast<int>(i));  // first position wins
    // Must follow the filling of the map, because the quads are built from it.
    setString(text);
    return true;
}

int HxAtlasLabel::cellOf(unsigned char c) const
{
    auto it = m_CharMap.find(c);
    return it == m_CharMap.end() ? 0 : it->second;
}

void HxAtlasLabel::setString(const std::string& text)
{
    const size_t n = std::strlen(text.c_str());
    engine::TextureAtlas* atlas = getTextureAtlas();
    // Room has to be made before the quads are written, as updateAtlasValues stops at the atlas
    // capacity.
    if (atlas && atlas->getCapacity() < n) atlas->resizeCapacity(n);
    m_String = text.substr(0, n);
    updateAtlasValues();
    setContentSize(engine::Size(static_cast<float>(n * static_cast<size_t>(m_itemWidth)), static_cast<float>(m_itemHeight)));
    // Quads left over from a longer earlier text stay in the atlas; this count keeps them from
    // being drawn.
    setQuadsToDraw(n);
}

void HxAtlasLabel::updateAtlasValues()
{
    engine::TextureAtlas* atlas = getTextureAtlas();
    engine::Texture2D* texture = atlas ? atlas->getTexture() : nullptr;
    // The sizes are divisors below, so zero must not get through.
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return;
    const float W = static_cast<float>(texture->getPixelsWide()), H = static_cast<float>(texture->getPixelsHigh());
    const float w = static_cast<float>(m_itemWidth), h = static_cast<float>(m_itemHeight);
    // A picture narrower than one item still has one cell per row.
    const int perRow = m_itemsPerRow > 0 ? m_itemsPerRow : 1;
    for (size_t i = 0; i < m_String.size() && i < atlas->getCapacity(); ++i) {
        auto code = static_cast<unsigned char>(m_String[i]);
        auto it = m_CharMap.find(code);
        // A character outside the map is added with cell 0 and so shows the first picture.
        if (it == m_CharMap.end()) it = m_CharMap.emplace(code, 0).first;
        const int cell = static_cast<uint8_t>(it->second);
        // With 10 cells per row, cell 13 is column 3 of row 1.
        const int column = cell % perRow, row = cell / perRow;
        // Texture coordinates are fractions of the picture: column 3 of 16-pixel items in a
        // 160-pixel picture spans 0.3 to 0.4.
        const float left = column * w / W, right = left + w / W;
        const float top = row * h / H, bottom = top + h / H;
        const float x0 = static_cast<float>(i) * w, x1 = static_cast<float>(i + 1) * w;

        engine::Quad quad;
        // v grows downwards in the picture while y grows upwards, so the lower corners take the
        // larger v.
        quad.bl.x = x0, quad.bl.y = 0, quad.bl.u = left, quad.bl.v = bottom;
        quad.br.x = x1, quad.br.y = 0, quad.br.u = right, quad.br.v = bottom;
        quad.tl.x = x0, quad.tl.y = h, quad.tl.u = left, quad.tl.v = top;
        quad.tr.x = x1, quad.tr.y = h, quad.tr.u = right, quad.tr.v = top;
        atlas->updateQuad(quad, i);
    }
}
