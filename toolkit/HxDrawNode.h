// Draws one filled convex polygon (or a rectangle) in the node's colour and
// opacity (the node's own setColor / setOpacity).
#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace engine {
class ShaderProgram;
}

class HxDrawNode : public engine::Node {
public:
    // Autoreleased, with the "ShaderPositionColor" program.
    static HxDrawNode* create();
    ~HxDrawNode() override = default;

    // Corners (x, y), (x + w, y), (x + w, y + h), (x, y + h).
    void renderRect(const engine::Rect& rect);
    // A copy of the n points (a convex polygon, drawn as a fan).
    void renderPolygon(const engine::Vec2* points, int n);
    // Draws only with more than two vertices.
    void draw() override;

    int getVertexCount() const { return static_cast<int>(m_Vertices.size() / 2); }
    const std::vector<float>& getVertices() const { return m_Vertices; }
    void setBlendFunc(const engine::BlendFunc& blend) { m_BlendFunc = blend; }
    const engine::BlendFunc& getBlendFunc() const { return m_BlendFunc; }
    void setShaderProgram(engine::ShaderProgram* program) { m_ShaderProgram = program; }
    engine::ShaderProgram* getShaderProgram() const { return m_ShaderProgram; }

protected:
    HxDrawNode() = default;

private:
    std::vector<float> m_Vertices;  // x, y per vertex
    engine::BlendFunc m_BlendFunc{engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOneMinusSrcAlpha};
    std::vector<float> m_Colors;    // r, g, b, a per vertex, filled at draw
    engine::ShaderProgram* m_ShaderProgram = nullptr;
};
