// A node showing one rectangle of a texture: from a picture file (through
// the texture cache), a texture and rectangle, or a sprite frame. Colour
// and opacity tint it, flipX/flipY mirror it, and a tile grid (set by grid
// actions) draws it as moved tiles. Sprites draw through SpriteBatcher, so
// thousands of sprites on one texture cost a handful of draw calls.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Quad.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureProtocol.h"
#include "engine/render/TileGrid.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node, public TextureProtocol {
public:
    // An empty sprite (no texture, nothing drawn).
    static Sprite* create();
    // The whole picture; null (and a log line) when it cannot be loaded.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // From the sprite-frame cache; null when the name is unknown.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithFile(const std::string& filename, const Rect& rect);
    // A null texture gives an empty sprite of the rectangle's size.
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Keeps the texture rectangle (call setTextureRect to show all of it).
    void setTexture(Texture2D* texture) override;
    Texture2D* getTexture() const override { return m_texture.get(); }
    // Rectangle in texture pixels (origin top-left); sets the content size.
    void setTextureRect(const Rect& rect);
    // `untrimmedSize` becomes the content size; the rectangle sits at the
    // frame's offset inside it.
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // Shows the frame (texture, rectangle, offset, untrimmed size).
    void setSpriteFrame(SpriteFrame* frame);
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // The frame being shown: the one set, or a new one from texture and rect.
    SpriteFrame* getSpriteFrame() const;

    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    // With premultiplied textures (the default) opacity scales r, g, b too.
    void setOpacityModifyRGB(bool modify);
    bool isOpacityModifyRGB() const { return m_opacityModifyRGB; }
    void setBlendFunc(const BlendFunc& blend) override { m_blendFunc = blend; }
    BlendFunc getBlendFunc() const override { return m_blendFunc; }
    // "ShaderPositionTextureColor" unless set otherwise.
    void setShaderProgram(ShaderProgram* program) { m_program = program; }
    ShaderProgram* getShaderProgram() const { return m_program.get(); }

    // Draws the sprite as grid->cols x grid->rows tiles, each moved by its
    // (x, y) offset in points on screen (the node's scale does not apply);
    // z scales the tile slightly about its centre (by z / 100).
    // The grid is copied; nullptr draws the sprite whole again.
    void setTileGrid(const TileGrid* grid);
    const TileGrid* getTileGrid() const { return m_tileGrid.empty() ? nullptr : &m_tileGrid; }

    // Corners in node space, colours, texture coordinates as last built.
    const Quad& getQuad() const { return m_quad; }
    // Where the texture rectangle sits inside the content size.
    const Vec2& getOffsetPosition() const { return m_offsetPosition; }

    void draw() override;

protected:
    Sprite();
    void updateQuadPositions();
    void updateQuadTexCoords();
    void updateQuadColors();
    void drawTiles(const Mat4& modelView, const Mat4& projection);

    RefPtr<Texture2D> m_texture;
    RefPtr<SpriteFrame> m_frame;
    RefPtr<ShaderProgram> m_program;
    Rect m_rect;
    bool m_rectRotated = false;
    Vec2 m_unflippedOffset;
    Vec2 m_offsetPosition;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_opacityModifyRGB = true;
    BlendFunc m_blendFunc;
    TileGrid m_tileGrid;
    Quad m_quad;
};

}  // namespace engine
