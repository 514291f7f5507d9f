// A text node in a system font: the text is drawn with FreeType into a
// texture of white glyphs that the sprite's colour tints. The font is
// looked up by name (FontLocator), the size is in points (one point per
// pixel). Without a GL context the label still knows its content size.
#pragma once

#include <string>

#include "engine/base/Size.h"
#include "engine/render/LabelProtocol.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAlignment.h"

namespace engine {

class LabelTTF : public Sprite, public LabelProtocol {
public:
    // Autoreleased; null only when out of memory. An unusable font leaves
    // an empty label (and a log line).
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    // A fixed box: a non-zero width wraps lines, the text is aligned in it.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment = TextVAlignment::Top);
    ~LabelTTF() override;

    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::Center,
                        TextVAlignment vAlignment = TextVAlignment::Top);

    // Each setter draws the text again when something changed.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_text; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return m_fontName; }
    void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

protected:
    LabelTTF();

private:
    void updateTexture();
    void forgetTexture();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 12.f;
    Size m_dimensions;
    TextHAlignment m_hAlignment = TextHAlignment::Center;
    TextVAlignment m_vAlignment = TextVAlignment::Top;
    // The text's texture sits in the texture cache under this key so a
    // context-loss reload restores it with the file textures.
    std::string m_textureKey;
};

}  // namespace engine
