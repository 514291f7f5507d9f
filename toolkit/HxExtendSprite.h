// Fills a rectangle of any size by repeating a picture (a whole texture or
// one sprite frame) in rows and columns; the last column and row show the
// left and bottom part of the picture, cut to fit.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace engine {
class ShaderProgram;
class SpriteFrame;
class Texture2D;
}

class HxExtendSprite : public engine::Node {
public:
    // Interleaved: position, colour, texture coordinate (v from the top).
    struct Vertex {
        float x, y;
        float r, g, b, a;
        float u, v;
    };
    // Corners of one quad: bottom-left, bottom-right, top-left, top-right.
    struct Quad {
        Vertex bl, br, tl, tr;
    };

    static HxExtendSprite* create(const engine::Rect& rect, engine::SpriteFrame* spriteFrame);
    static HxExtendSprite* create(const engine::Rect& rect, engine::Texture2D* texture);
    // From the sprite-frame cache / the texture cache; null (logged) when
    // the name is not there.
    static HxExtendSprite* createWithSpriteFrameName(const engine::Rect& rect, const std::string& name);
    static HxExtendSprite* createWithTextureName(const engine::Rect& rect, const std::string& name);
    ~HxExtendSprite() override;

    bool init() override;
    void draw() override;

    // Setters retain the new object and release the old one.
    virtual engine::Texture2D* getTexture() { return m_Texture; }
    virtual void setTexture(engine::Texture2D* texture);
    virtual engine::SpriteFrame* getSpriteFrame() { return m_SpriteFrame; }
    virtual void setSpriteFrame(engine::SpriteFrame* frame);

    // Rebuilds the tiles for rect. With no picture (tile size 0) the list
    // stays empty and nothing is drawn.
    void renderRect(const engine::Rect& rect);
    // Texture pixel size, else the frame's untrimmed size, else (0, 0).
    engine::Size getFrameSize();
    // The tile's texture corners, v counted from the bottom of the picture.
    engine::Vec2 getLowTexCoord();
    engine::Vec2 getHighTexCoord();
    // The corner that ends a cut tile for a rectangle of this size.
    engine::Vec2 getExtraTexCoord(const engine::Size& size);
    // Appends two triangles: bl, br, tl and tr, tl, br.
    void pushQuad(const Quad& quad);

    const std::vector<Vertex>& getVertices() const { return m_Vertices; }
    void setShaderProgram(engine::ShaderProgram* program) { m_ShaderProgram = program; }
    engine::ShaderProgram* getShaderProgram() const { return m_ShaderProgram; }

protected:
    HxExtendSprite() = default;

private:
    engine::Texture2D* m_Texture = nullptr;
    engine::SpriteFrame* m_SpriteFrame = nullptr;
    std::vector<Vertex> m_Vertices;
    engine::ShaderProgram* m_ShaderProgram = nullptr;
};
