/*
 * Draws the text into a bitmap, hands that to the texture cache under a key of the label's own and
 * shows the result as the sprite's texture. The setters compare, store and call updateTexture,
 * which drops the old cache entry before it builds a new one. If no picture comes out, the sprite
 * is left with no texture and an empty rectangle. The destructor removes the entry as well, so the
 * cache does not hold on to pictures of labels that are gone.
 */
#include "engine/render/LabelTTF.h"

#include "engine/render/FontRasterizer.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

LabelTTF::LabelTTF() = default;

LabelTTF::~LabelTTF() { forgetTexture(); }

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return create(text, fontName, fontSize, Size(), TextHAlignment::Center, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    auto* label = new LabelTTF();
    return autoreleased(label, label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment));
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    if (!Sprite::init()) return false;
    m_text = text;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    updateTexture();
    // True even when no text could be drawn: that makes an empty label, not a failed one.
    return true;
}

void LabelTTF::setString(const std::string& text)
{
    if (text == m_text) return;
    m_text = text;
    updateTexture();
}

void LabelTTF::setFontName(const std::string& fontName)
{
    if (fontName == m_fontName) return;
    m_fontName = fontName;
    updateTexture();
}

void LabelTTF::setFontSize(float fontSize)
{
    if (fontSize == m_fontSize) return;
    m_fontSize = fontSize;
    updateTexture();
}

void LabelTTF::setDimensions(const Size& dimensions)
{
    if (dimensions == m_dimensions) return;
    m_dimensions = dimensions;
    updateTexture();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment)
{
    if (alignment == m_hAlignment) return;
    m_hAlignment = alignment;
    updateTexture();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment)
{
    if (alignment == m_vAlignment) return;
    m_vAlignment = alignment;
    updateTexture();
}

void LabelTTF::forgetTexture()
{
    // An empty key means this label has nothing in the cache, so a repeated call does nothing.
    if (!m_textureKey.empty()) TextureCache::getInstance()->removeTextureForKey(m_textureKey);
    m_textureKey.clear();
}

void LabelTTF::updateTexture()
{
    // Must come first: m_textureKey holds one key, and once overwritten the old entry could no
    // longer be removed.
    forgetTexture();
    TextBitmap bitmap;
    // The pixels are drawn even headless: the texture keeps them and
    // uploads once a context exists.
    Texture2D* texture = nullptr;
    if (FontRasterizer::getInstance()->layout(m_text, m_fontName, m_fontSize, m_dimensions, m_hAlignment, m_vAlignment,
                                          true, bitmap) &&
        bitmap.width > 0 && bitmap.height > 0) {
        // Shared by all labels and raised for each picture, so keys differ even for equal texts,
        // and one label's removal cannot take another's texture. The first key ends in 1.
        static unsigned long serial = 0;
        Image* image = Image::create();
        // The last argument says the pixels are premultiplied already, so they are not multiplied
        // by alpha again.
        if (image->initWithRawData(bitmap.rgba.data(), bitmap.width, bitmap.height, true)) {
            std::string key = "engine:LabelTTF:" + std::to_string(++serial);
            texture = TextureCache::getInstance()->addImage(image, key);
            // Remembered only if the cache returned a texture, so the key always names an entry
            // made here.
            if (texture) m_textureKey = key;
        }
    }
    if (!texture) {
        // Texture and rectangle are reset together, or the label would keep the area of its former
        // text.
        setTexture(nullptr);
        setTextureRect(Rect(0, 0, 0, 0));
        return;
    }
    setTexture(texture);
    setTextureRect(Rect(0, 0, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)));
}

}  // namespace engine
