// A particle effect that follows a node: each frame it moves to the
// followed node's point `offset` in world coordinates, and it ends itself
// (dead flag) when its life time runs out, the followed node dies or the
// particle system dies. Place it under a parent at the world origin.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class ParticleSystem;
}

class HxPaEffect : public engine::Node {
public:
    // Retains both; followedNode may be null (the offset is then the
    // position itself). Autoreleased; life time -1 (unlimited).
    static HxPaEffect* create(engine::ParticleSystem* particleSystem, engine::Node* followedNode,
                              const engine::Vec2& offset);
    ~HxPaEffect() override;

    // Adds the particle system as a child (once).
    void onEnter() override;
    void doUpdate(float dt) override;

    void setLifeTime(float seconds) { m_LifeTime = seconds; }
    float getLifeTime() const { return m_LifeTime; }
    void setPs(engine::ParticleSystem* particleSystem);
    engine::ParticleSystem* getPs() const { return m_Ps; }
    void setFlowObj(engine::Node* node);
    engine::Node* getFlowObj() const { return m_FlowObj; }
    void setOffset(const engine::Vec2& offset) { m_Offset = offset; }
    const engine::Vec2& getOffset() const { return m_Offset; }

protected:
    HxPaEffect() = default;

private:
    float m_LifeTime = -1.f;
    engine::Node* m_FlowObj = nullptr;
    engine::ParticleSystem* m_Ps = nullptr;
    engine::Vec2 m_Offset;
};
