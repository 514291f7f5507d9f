/*
 * Sets up a node around a texture atlas and draws the atlas's leading quads in a single tint. Both
 * factories end in initWithTexture(), which builds the atlas, fetches the shader program and works
 * out the grid; the file variant loads its texture first. draw() then combines the atlas, program,
 * quad count, colour and blend function kept in the node. Initialising does not call
 * updateAtlasValues(), so a subclass has to write its quads itself before they are drawn.
 */
#include "engine/render/AtlasNode.h"

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

AtlasNode* AtlasNode::create(const std::string& tileFile, int itemWidth, int itemHeight, size_t itemsToRender)
{
    auto* node = new AtlasNode();
    return autoreleased(node, node->initWithTileFile(tileFile, itemWidth, itemHeight, itemsToRender));
}

AtlasNode* AtlasNode::createWithTexture(Texture2D* texture, int itemWidth, int itemHeight, size_t itemsToRender)
{
    auto* node = new AtlasNode();
    return autoreleased(node, node->initWithTexture(texture, itemWidth, itemHeight, itemsToRender));
}

AtlasNode::~AtlasNode() = default;

bool AtlasNode::initWithTileFile(const std::string& tileFile, int itemWidth, int itemHeight, size_t itemsToRender)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(tileFile);
    if (!texture) {
        log("sprite", "no picture \"%s\"", tileFile.c_str());
        return false;
    }
    return initWithTexture(texture, itemWidth, itemHeight, itemsToRender);
}

bool AtlasNode::initWithTexture(Texture2D* texture, int itemWidth, int itemHeight, size_t itemsToRender)
{
    if (!Node::init()) return false;
    if (!texture || itemWidth <= 0 || itemHeight <= 0) {
        log("sprite", "needs a texture and a positive item size (%d x %d)", itemWidth, itemHeight);
        return false;
    }
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    // Premultiplied pixels already carry alpha in r, g and b, so fading must scale those channels
    // too; straight pixels need them left alone.
    m_opacityModifyRGB = texture->hasPremultipliedAlpha();
    m_atlas = TextureAtlas::createWithTexture(texture, itemsToRender);
    m_program = ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTextureUColor);
    // -1 is GL's value for "no such uniform"; draw() looks up the real location before using it.
    m_uniformColor = -1;
    // Must follow the item size and the atlas, since the grid is computed from both.
    calculateMaxItems();
    m_quadsToDraw = itemsToRender;
    return true;
}

void AtlasNode::calculateMaxItems()
{
    Texture2D* texture = getTexture();
    if (!texture || m_itemWidth <= 0 || m_itemHeight <= 0) {
        m_itemsPerRow = m_itemsPerColumn = 0;
        return;
    }
    // Integer division drops a partial item at the edge: a picture 100 pixels wide with 32-pixel
    // items gives 3 per row.
    m_itemsPerRow = texture->getPixelsWide() / m_itemWidth;
    m_itemsPerColumn = texture->getPixelsHigh() / m_itemHeight;
}

void AtlasNode::updateAtlasValues() {}

Texture2D* AtlasNode::getTexture() const { return m_atlas ? m_atlas->getTexture() : nullptr; }

void AtlasNode::setTexture(Texture2D* texture)
{
    if (!m_atlas) return;
    m_atlas->setTexture(texture);
    // A null texture has no alpha mode to ask for, so the previous flag stays.
    if (texture) m_opacityModifyRGB = texture->hasPremultipliedAlpha();
    calculateMaxItems();
}

void AtlasNode::draw()
{
    if (!m_atlas || !m_program || m_quadsToDraw == 0) return;
    m_program->use();
    m_program->setUniformsForBuiltins();
    // Looked up each time: the program may be swapped or rebuilt.
    m_uniformColor = m_program->getUniformLocation(ShaderCache::kUniformColor);
    float o = m_opacity / 255.f;
    float r = m_color.r / 255.f, g = m_color.g / 255.f, b = m_color.b / 255.f;
    // With opacity 128, o is about 0.502, so a colour of (255, 128, 0) is sent as roughly (0.502,
    // 0.252, 0) with alpha 0.502.
    if (m_opacityModifyRGB) r *= o, g *= o, b *= o;
    m_program->setUniform4f(m_uniformColor, r, g, b, o);
    GLStateCache::blendFunc(m_blendFunc);
    m_atlas->drawNumberOfQuads(m_quadsToDraw, 0);
}

}  // namespace engine
