// A text node drawn from a bitmap font (AngelCode ".fnt"): one quad per
// glyph on the font's page pictures, laid out with the font's advances,
// offsets and kerning. '\n' breaks lines; a non-zero width wraps lines at
// spaces and aligns them inside it. Characters the font lacks are skipped.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/LabelProtocol.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextureAtlas.h"
#include "engine/scene/Node.h"

namespace engine {

class LabelBMFont : public Node, public LabelProtocol {
public:
    // Null (logged) when the font cannot be read. Autoreleased.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width,
                               TextHAlignment alignment);
    ~LabelBMFont() override;

    bool initWithString(const std::string& text, const std::string& fntFile, float width = 0.f,
                        TextHAlignment alignment = TextHAlignment::Left);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_text; }
    // Lines wider than `width` wrap at spaces; 0 = no wrapping, and the
    // widest line sets the width alignment works in.
    void setWidth(float width);
    float getWidth() const { return m_width; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return m_alignment; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }

    BMFontConfiguration* getConfiguration() const { return m_config.get(); }
    const std::string& getFntFile() const { return m_fntFile; }
    // Glyph quads laid out (over all pages), in node space.
    size_t getQuadCount() const;
    // The atlas of page `page` (null when that page's picture is missing).
    TextureAtlas* getPageAtlas(size_t page) const;

    void draw() override;

protected:
    LabelBMFont();

private:
    void loadPages();
    void updateLayout();
    void updateColors();
    float lineWidth(const std::u32string& line) const;
    std::vector<std::u32string> breakLines(const std::u32string& text) const;

    RefPtr<BMFontConfiguration> m_config;
    std::string m_fntFile;
    std::string m_text;
    float m_width = 0.f;
    TextHAlignment m_alignment = TextHAlignment::Left;
    BlendFunc m_blendFunc;
    std::vector<RefPtr<TextureAtlas>> m_pages;
};

}  // namespace engine
