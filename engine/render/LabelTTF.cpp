#include "engine/render/LabelTTF.h"

#include "engine/render/FontRasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine {

LabelTTF::LabelTTF() = default;

LabelTTF::~LabelTTF() = default;

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return create(text, fontName, fontSize, Size(), TextHAlignment::Center, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    auto* label = new LabelTTF();
    if (!label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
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

void LabelTTF::updateTexture()
{
    TextBitmap bitmap;
    // The pixels are drawn even headless: the texture keeps them and
    // uploads once a context exists.
    if (!FontRasterizer::instance().layout(m_text, m_fontName, m_fontSize, m_dimensions, m_hAlignment, m_vAlignment,
                                           true, bitmap) ||
        bitmap.width <= 0 || bitmap.height <= 0) {
        setTexture(nullptr);
        setTextureRect(Rect(0, 0, 0, 0));
        return;
    }
    Texture2D* texture = Texture2D::create();
    if (!texture || !texture->initWithData(bitmap.rgba.data(), bitmap.width, bitmap.height)) {
        setTexture(nullptr);
        setTextureRect(Rect(0, 0, 0, 0));
        return;
    }
    setTexture(texture);
    setTextureRect(Rect(0, 0, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)));
}

}  // namespace engine
