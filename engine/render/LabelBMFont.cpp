/*
 * Turns a UTF-8 string into textured quads, with one atlas per font page, and draws them.
 * initWithString sets m_config and m_pages; from then on a change of text, width or alignment goes
 * through updateLayout, which empties the atlases, wraps and measures the lines and places the
 * glyphs again. Colour and opacity changes keep the quads and only rewrite their vertices through
 * updateColors. Measuring and placing move the pen by the same steps, so the widths used for
 * wrapping and alignment match what is drawn.
 */
#include "engine/render/LabelBMFont.h"

#include "engine/render/TextWrap.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

// A label's text quoted for a log line: a long one by its start, cut
// between characters, and its length.
std::string quoted(const std::string& text)
{
    const size_t kMaxBytes = 60;
    if (text.size() <= kMaxBytes) return "\"" + text + "\"";
    // text[cut] is the first byte left out; while it is a continuation byte (10xxxxxx) the cut
    // moves back. With a three-byte character at bytes 58 to 60, cut goes from 60 to 58 and the
    // character is dropped whole.
    size_t cut = kMaxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + text.substr(0, cut) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

// Fonts that already reported a missing character: once per font is enough.
std::set<std::string>& reportedFonts()
{
    static std::set<std::string> fonts;
    return fonts;
}

}  // namespace

LabelBMFont::LabelBMFont() = default;

LabelBMFont::~LabelBMFont() = default;

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile)
{
    return create(text, fntFile, 0.f, TextHAlignment::Left);
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment)
{
    auto* label = new LabelBMFont();
    return autoreleased(label, label->initWithString(text, fntFile, width, alignment));
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment)
{
    if (!Node::init()) return false;
    // Looked up before any label member is assigned, so a font that fails leaves them as they
    // were.
    BMFontConfiguration* config = BMFontConfiguration::cached(fntFile);
    if (!config) return false;
    m_config = config;
    m_fntFile = fntFile;
    m_width = std::max(0.f, width);
    m_alignment = alignment;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Must come before updateLayout, which sizes its per-page counts from m_pages.
    loadPages();
    m_text = text;
    updateLayout();
    return true;
}

void LabelBMFont::loadPages()
{
    m_pages.clear();
    for (const std::string& page : m_config->getPages()) {
        Texture2D* texture = page.empty() ? nullptr : TextureCache::getInstance()->addImage(page);
        TextureAtlas* atlas = texture ? TextureAtlas::createWithTexture(texture, 4) : nullptr;
        if (!atlas && !page.empty()) log("font", "page picture \"%s\" of \"%s\" missing", page.c_str(), m_fntFile.c_str());
        // A page without a picture still takes a slot, as a null atlas, because glyphs name their
        // page by its index here.
        m_pages.emplace_back(atlas);
    }
}

void LabelBMFont::setString(const std::string& text)
{
    if (text == m_text) return;
    m_text = text;
    updateLayout();
}

void LabelBMFont::setWidth(float width)
{
    // A negative width becomes 0, which turns wrapping off.
    m_width = std::max(0.f, width);
    updateLayout();
}

void LabelBMFont::setAlignment(TextHAlignment alignment)
{
    m_alignment = alignment;
    updateLayout();
}

void LabelBMFont::setColor(const Color3B& color)
{
    Node::setColor(color);
    updateColors();
}

void LabelBMFont::setOpacity(uint8_t opacity)
{
    Node::setOpacity(opacity);
    updateColors();
}

size_t LabelBMFont::getQuadCount() const
{
    size_t n = 0;
    for (const auto& page : m_pages)
        if (page) n += page->getTotalQuads();
    return n;
}

TextureAtlas* LabelBMFont::getPageAtlas(size_t page) const
{
    // Null also for an index past the last page.
    return page < m_pages.size() ? m_pages[page].get() : nullptr;
}

namespace {

// A line's width in a bitmap font: the pen after the last advance, or the
// right edge of a glyph drawn past it; characters the font lacks add nothing.
class BMFontLineMeasure : public LineMeasure {
public:
    explicit BMFontLineMeasure(const BMFontConfiguration& config) : m_config(config) {}

    void clear() override
    {
        m_pen = 0.f;
        m_right = 0.f;
        m_prev = 0;
    }

    float append(char32_t cp) override
    {
        // The same pen steps as in updateLayout; a change to one needs the same change in the
        // other. m_prev moves on only for glyphs the font has, so kerning pairs the neighbours on
        // either side of a skipped character.
        if (const BMFontGlyph* g = m_config.glyph(cp)) {
            if (m_prev) m_pen += static_cast<float>(m_config.kerning(m_prev, cp));
            // With the pen at 10, an offset of 1, a width of 12 and an advance of 8, the glyph
            // ends at 23 but the pen stops at 18, so the line measures 23.
            m_right = std::max(m_right, m_pen + static_cast<float>(g->xOffset) + g->rect.size.width);
            m_pen += static_cast<float>(g->xAdvance);
            m_prev = cp;
        }
        return std::max(m_pen, m_right);
    }

private:
    const BMFontConfiguration& m_config;
    float m_pen = 0.f;
    float m_right = 0.f;
    char32_t m_prev = 0;
};

}  // namespace

float LabelBMFont::lineWidth(const std::u32string& line) const
{
    BMFontLineMeasure measure(*m_config);
    return measure.widthOf(line);
}

std::vector<std::u32string> LabelBMFont::breakLines(const std::u32string& text) const
{
    BMFontLineMeasure measure(*m_config);
    return wrapText(text, m_width, measure);
}

void LabelBMFont::updateLayout()
{
    // Emptied first because the quads below are written again from index 0; an empty text thus
    // ends with none.
    for (auto& page : m_pages)
        if (page) page->removeAllQuads();
    if (!m_config) return;

    const std::u32string codepoints = utf8ToCodepoints(m_text);
    bool missing = false;
    for (char32_t cp : codepoints)
        if (cp != U'\n' && cp != U'\r' && !m_config->glyph(cp)) missing = true;
    // insert runs only when something is missing, and its second is true only the first time. The
    // key is the full path, so two names for one file share a single report.
    if (missing && reportedFonts().insert(FileUtils::getInstance()->fullPathForFilename(m_fntFile)).second)
        log("font", "\"%s\" lacks characters of %s; they are skipped", m_fntFile.c_str(), quoted(m_text).c_str());

    // An empty text gives no lines, and so a height of 0.
    const std::vector<std::u32string> lines = codepoints.empty() ? std::vector<std::u32string>() : breakLines(codepoints);
    std::vector<float> widths;
    float blockWidth = 0.f;
    for (const auto& line : lines) {
        widths.push_back(lineWidth(line));
        blockWidth = std::max(blockWidth, widths.back());
    }
    // A set width wins even over a wider line: centred in 100, a line of 120 starts at -10 and
    // sticks out on both sides.
    if (m_width > 0.f) blockWidth = m_width;
    const float lineHeight = static_cast<float>(m_config->getLineHeight());
    const float blockHeight = lines.empty() ? 0.f : lineHeight * static_cast<float>(lines.size());

    // How many quads each page needs, so every atlas grows once.
    std::vector<size_t> perPage(m_pages.size(), 0);
    // Glyphs with an empty rectangle are counted too although they get no quad, so a page may
    // reserve more than it uses.
    for (const auto& line : lines)
        for (char32_t cp : line)
            if (const BMFontGlyph* g = m_config->glyph(cp))
                if (g->page >= 0 && static_cast<size_t>(g->page) < perPage.size()) ++perPage[static_cast<size_t>(g->page)];
    for (size_t p = 0; p < m_pages.size(); ++p)
        if (m_pages[p] && m_pages[p]->getCapacity() < perPage[p]) m_pages[p]->resizeCapacity(perPage[p]);

    // The next free quad index in each page's atlas.
    std::vector<size_t> used(m_pages.size(), 0);
    for (size_t li = 0; li < lines.size(); ++li) {
        float pen = 0.f;
        // Rounded so that a line starts on a whole unit: a line of 45 in a block of 100 starts at
        // 28 when centred, 55 when aligned right.
        if (m_alignment == TextHAlignment::Center) pen = std::round((blockWidth - widths[li]) * 0.5f);
        else if (m_alignment == TextHAlignment::Right) pen = std::round(blockWidth - widths[li]);
        const float lineTop = lineHeight * static_cast<float>(li);
        char32_t prev = 0;
        for (char32_t cp : lines[li]) {
            const BMFontGlyph* g = m_config->glyph(cp);
            if (!g) continue;
            if (prev) pen += static_cast<float>(m_config->kerning(prev, cp));
            prev = cp;
            const size_t page = static_cast<size_t>(std::max(0, g->page));
            TextureAtlas* atlas = page < m_pages.size() ? m_pages[page].get() : nullptr;
            // A glyph with no area or no page picture gets no quad, but the pen still advances
            // past it below.
            if (atlas && g->rect.size.width > 0.f && g->rect.size.height > 0.f) {
                Texture2D* tex = atlas->getTexture();
                const float tw = static_cast<float>(std::max(1, tex->getPixelsWide()));
                const float th = static_cast<float>(std::max(1, tex->getPixelsHigh()));
                const float left = pen + static_cast<float>(g->xOffset);
                const float right = left + g->rect.size.width;
                // The block is laid out from its top; nodes are y up.
                const float top = blockHeight - (lineTop + static_cast<float>(g->yOffset));
                // With two lines of height 20 the block is 40 high; a glyph on the second line
                // with offset 3 and height 12 has its top at 17 and its bottom at 5.
                const float bottom = top - g->rect.size.height;
                // The rectangle is in page pixels counted from the top, so v0 is the glyph's upper
                // edge and the bottom corners take v1.
                const float u0 = g->rect.getMinX() / tw, u1 = g->rect.getMaxX() / tw;
                const float v0 = g->rect.getMinY() / th, v1 = g->rect.getMaxY() / th;
                Quad q;
                q.bl.x = left, q.bl.y = bottom, q.bl.u = u0, q.bl.v = v1;
                q.br.x = right, q.br.y = bottom, q.br.u = u1, q.br.v = v1;
                q.tl.x = left, q.tl.y = top, q.tl.u = u0, q.tl.v = v0;
                q.tr.x = right, q.tr.y = top, q.tr.u = u1, q.tr.v = v0;
                atlas->updateQuad(q, used[page]++);
            }
            pen += static_cast<float>(g->xAdvance);
        }
    }
    setContentSize(Size(blockWidth, blockHeight));
    // Last, since it tints only quads already in the atlases.
    updateColors();
}

void LabelBMFont::updateColors()
{
    // Page pictures carry premultiplied alpha, so the tint does too.
    const unsigned a = m_opacity;
    // Integer division rounds down: a component of 200 at opacity 128 becomes 100.
    const Color4B c(static_cast<uint8_t>(m_color.r * a / 255), static_cast<uint8_t>(m_color.g * a / 255),
                    static_cast<uint8_t>(m_color.b * a / 255), static_cast<uint8_t>(a));
    for (auto& page : m_pages) {
        if (!page) continue;
        Quad* quads = page->getQuads();
        for (size_t i = 0; i < page->getTotalQuads(); ++i) quads[i].bl.color = quads[i].br.color = quads[i].tl.color = quads[i].tr.color = c;
    }
}

void LabelBMFont::draw()
{
    // Leaves before any GL state is touched when there is nothing to draw.
    if (!GLContext::isAvailable() || getQuadCount() == 0) return;
    ShaderProgram* program = ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTextureColor);
    if (!program) return;
    program->use();
    program->setUniformsForBuiltins();
    // Program, uniforms and blending are set once for all pages; each page then needs its own draw
    // because its texture differs.
    GLStateCache::blendFunc(m_blendFunc);
    for (auto& page : m_pages)
        if (page && page->getTotalQuads() > 0) page->drawQuads();
}

}  // namespace engine
