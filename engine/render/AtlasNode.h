// A node drawing the quads of a texture atlas whose picture is a grid of
// equally sized items (item width x height, items per row and column).
// Subclasses write the quads in updateAtlasValues(); the node draws the
// first quadsToDraw of them, tinted by its colour and opacity through the
// "ShaderPositionTextureUColor" program.
#pragma once

#include <cstddef>

#include <string>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/TextureAtlas.h"
#include "engine/scene/Node.h"

namespace engine {

class AtlasNode : public Node {
public:
    static AtlasNode* create(const std::string& tileFile, int itemWidth, int itemHeight, size_t itemsToRender);
    static AtlasNode* createWithTexture(Texture2D* texture, int itemWidth, int itemHeight, size_t itemsToRender);
    ~AtlasNode() override;

    // False (and a log line) when the picture cannot be loaded.
    bool initWithTileFile(const std::string& tileFile, int itemWidth, int itemHeight, size_t itemsToRender);
    bool initWithTexture(Texture2D* texture, int itemWidth, int itemHeight, size_t itemsToRender);

    // Rewrites the quads; empty here.
    virtual void updateAtlasValues();

    TextureAtlas* getTextureAtlas() const { return m_atlas.get(); }
    void setTextureAtlas(TextureAtlas* atlas) { m_atlas = atlas; }
    Texture2D* getTexture() const;
    void setTexture(Texture2D* texture);
    size_t getQuadsToDraw() const { return m_quadsToDraw; }
    void setQuadsToDraw(size_t n) { m_quadsToDraw = n; }
    int getItemWidth() const { return m_itemWidth; }
    int getItemHeight() const { return m_itemHeight; }
    int getItemsPerRow() const { return m_itemsPerRow; }
    int getItemsPerColumn() const { return m_itemsPerColumn; }

    void setColor(const Color3B& color) override { Node::setColor(color); }
    void setOpacity(uint8_t opacity) override { Node::setOpacity(opacity); }
    // With premultiplied textures (the default) opacity scales r, g, b too.
    void setOpacityModifyRGB(bool modify) { m_opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const { return m_opacityModifyRGB; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setShaderProgram(ShaderProgram* program) { m_program = program; }
    ShaderProgram* getShaderProgram() const { return m_program.get(); }

    void draw() override;

protected:
    AtlasNode() = default;
    void calculateMaxItems();

    RefPtr<TextureAtlas> m_atlas;
    RefPtr<ShaderProgram> m_program;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    int m_itemsPerRow = 0;
    int m_itemsPerColumn = 0;
    size_t m_quadsToDraw = 0;
    bool m_opacityModifyRGB = true;
    BlendFunc m_blendFunc;
    int m_uniformColor = -1;
};

}  // namespace engine
