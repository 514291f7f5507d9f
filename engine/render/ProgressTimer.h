// Shows part of a sprite's picture by a percentage: as a bar that grows
// from a midpoint along the axes its bar change rate allows, or as a
// radial sweep (clockwise from twelve o'clock) around the midpoint. The
// percentage is kept within 0..100.
#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Quad.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    // A bar timer over the sprite (which may be null: nothing is drawn, the
    // percentage still works). Autoreleased.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    // The picture shown; the timer's content size becomes the sprite's.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite.get(); }
    void setType(Type type);
    Type getType() const { return m_type; }

    // Clamped to 0..100 (NaN reads as 0).
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    // Where the bar grows from / the sweep turns around, in fractions of
    // the picture (each coordinate clamped to 0..1). Default (0.5, 0.5).
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    // Per axis, 1 lets the bar grow along it and 0 shows it whole; values
    // in between scale from a partial start. (1, 0) is a horizontal bar.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }
    // A bar grows from the opposite side (the midpoint mirrored on the
    // axes that change); a sweep turns counter-clockwise.
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return m_reverse; }

    // The part of the picture a bar shows, in fractions ((0, 0, 1, 1) is all).
    Rect barFraction() const;
    // The outline of what a sweep shows, in fractions, starting at the
    // midpoint; empty at 0 percent.
    std::vector<Vec2> radialFraction() const;

    // Tint and opacity pass on to the sprite.
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    // The quads drawn, in node space (a sweep uses one per fan triangle).
    const std::vector<Quad>& getQuads();

    void draw() override;

protected:
    ProgressTimer();

private:
    // A point of the sprite's quad at fractions (fx, fy): position, colour
    // and texture coordinate interpolated between its corners.
    QuadVertex vertexAt(float fx, float fy) const;
    void rebuildQuads();

    RefPtr<Sprite> m_sprite;
    Type m_type = Type::Bar;
    float m_percentage = 0.f;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1.f, 1.f};
    bool m_reverse = false;
    std::vector<Quad> m_quads;
};

}  // namespace engine
