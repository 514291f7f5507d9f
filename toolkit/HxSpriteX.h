// The scene-graph node that plays an SPX animation: one sequence of its
// SPXData at a fixed frame frequency, the current frame drawn in one draw
// call, and the frame's bounds, collision rectangles and reference points
// reported in the parent's coordinates (position only; scale, rotation and
// mirror are not applied). Listeners call back whenever a step lands on a
// frame that carries a given reference point or collision rectangle.
//
// Pick an animation by writing m_SequenceIndex and m_FrameIndex. The node
// retains its data, so it may outlive the cache entry it was made from.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/TextureProtocol.h"
#include "engine/scene/Node.h"

namespace engine {
class Texture2D;
class ShaderProgram;
}
class SPXData;
class HxSpriteX;

// A listener as a member function of an engine object: called as
// (target->*fn)(sprite, pointer to the engine::Vec2 point or engine::Rect).
typedef void (engine::Ref::*SEL_SpriteXListener)(engine::Node* sprite, void* data);
#define spritex_listener(_FN) static_cast<SEL_SpriteXListener>(&_FN)

class HxSpriteX : public engine::Node, public engine::TextureProtocol {
public:
    using Listener = std::function<void(HxSpriteX* sprite, void* data)>;

    // Autoreleased node playing data (sequence 0, frame 0, 24 fps) with the
    // "ShaderPositionTextureColor" program.
    static HxSpriteX* createSpriteX(SPXData* data);
    ~HxSpriteX() override;

    void setData(SPXData* data);
    SPXData* getData() const { return m_Data; }

    // Steps the animation by dt (several steps for a long dt, with their
    // listener calls; the remainder carries over). Beyond
    // kMaxStepsPerUpdate steps in one update, whole turns through the
    // sequence are skipped: the frame reached is the same, their listener
    // calls are not made.
    void doUpdate(float dt) override;
    static constexpr long kMaxStepsPerUpdate = 4096;
    void draw() override;

    // One step, then the listener calls.
    void nextFrame();
    bool isFinalFrame();
    // The frame index shown now: data.getSequenceFrame(sequence, position).
    int getCurrentFrame() const;

    void setFrameFrequency(float framesPerSecond);
    float getFrameFrequency() const { return m_FrameFrequency; }
    void setFrameFrequencyScale(float scale);
    float getFrameFrequencyScale() const { return m_FrameFrequencyScale; }
    float getFrameInterval() const { return m_FrameInterval; }
    float getElapsedTime() const { return m_ElapsedTime; }

    virtual bool getIsFinalHold() { return m_IsFinalHold; }
    virtual void setIsFinalHold(bool hold) { m_IsFinalHold = hold; }
    void setIsMirror(bool mirror) { m_IsMirror = mirror; }
    bool getIsMirror() const { return m_IsMirror; }

    // Colour and opacity live in the node's own fields.
    void setColor(const engine::Color3B& color) override;
    // r, g, b, a in 0..1, each times 255 truncated; a goes to the opacity.
    void setColor(float r, float g, float b, float a);
    void setOpacity(uint8_t opacity) override;
    void setOpacityModifyRGB(bool) {}
    bool isOpacityModifyRGB() const { return true; }

    engine::BlendFunc getBlendFunc() const override { return m_BlendFunc; }
    void setBlendFunc(const engine::BlendFunc& blend) override { m_BlendFunc = blend; }
    void setBlendFunc(unsigned int source, unsigned int destination) { setBlendFunc(engine::BlendFunc{source, destination}); }
    // Not retained.
    void setTexture(engine::Texture2D* texture) override { m_Texture = texture; }
    engine::Texture2D* getTexture() const override { return m_Texture; }

    void setShaderProgram(engine::ShaderProgram* program) { m_ShaderProgram = program; }
    engine::ShaderProgram* getShaderProgram() const { return m_ShaderProgram; }

    // Geometry in the parent's space. Bounds and rectangles move by the
    // position truncated toward zero, points by the exact position. False,
    // with the output untouched, when the frame lacks what is asked for.
    bool getFrameBounds(int frame, engine::Rect& rect);
    bool getFrameBounds(engine::Rect& rect);
    bool getCollision(int i, engine::Rect& rect);
    bool getReferencePoint(int i, engine::Vec2& point);

    // Replace any earlier listener of the same kind; a null target or
    // function (or an empty callable) removes it. Targets are not retained.
    void registerPointListener(engine::Ref* target, SEL_SpriteXListener fn, int pointIndex);
    void registerPointListener(Listener fn, int pointIndex);
    void registerRectListener(engine::Ref* target, SEL_SpriteXListener fn, int rectIndex);
    void registerRectListener(Listener fn, int rectIndex);

    int m_SequenceIndex = 0;
    int m_FrameIndex = 0;

protected:
    HxSpriteX();

private:
    // The steps of an ordinary update, with their listener calls.
    void stepIntervals();
    // Past kMaxStepsPerUpdate steps: removes the whole intervals from the
    // elapsed time at once; returns how many steps to play.
    long skipWholeTurns();

    bool m_IsFinalHold = false;
    SPXData* m_Data = nullptr;
    Listener m_PointListener;
    int m_PointListenerIndex = 0;
    Listener m_RectListener;
    int m_RectListenerIndex = 0;
    bool m_IsMirror = false;
    engine::BlendFunc m_BlendFunc{engine::BlendFunc::kOne, engine::BlendFunc::kOneMinusSrcAlpha};
    engine::Texture2D* m_Texture = nullptr;
    engine::ShaderProgram* m_ShaderProgram = nullptr;
    std::vector<float> m_VertexColors;  // 4 floats per vertex, 6 per tile ref
    // What the vertex colours hold now, so an unchanged tint is not refilled.
    engine::Color4B m_FilledColor;
    int m_FilledColorVertices = 0;
    float m_FrameFrequency = 24.f;
    float m_FrameInterval = 1.f / 24.f;
    float m_ElapsedTime = 0.f;
    float m_FrameFrequencyScale = 1.f;
};
