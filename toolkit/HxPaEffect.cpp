/*
 * Carries a particle system along with a followed node and marks itself dead when it is done.
 * create() takes references to both, onEnter() attaches the system as a child, and doUpdate() then
 * moves the effect and checks the end conditions each time it is called.
 */
#include "toolkit/HxPaEffect.h"

#include "engine/render/ParticleSystem.h"

HxPaEffect* HxPaEffect::create(engine::ParticleSystem* particleSystem, engine::Node* followedNode,
                               const engine::Vec2& offset)
{
    auto* effect = new HxPaEffect();
    effect->init();
    effect->setPs(particleSystem);
    effect->setFlowObj(followedNode);
    effect->m_Offset = offset;
    effect->autorelease();
    return effect;
}

HxPaEffect::~HxPaEffect()
{
    engine::safeRelease(m_FlowObj);
    engine::safeRelease(m_Ps);
}

void HxPaEffect::setPs(engine::ParticleSystem* particleSystem)
{
    if (particleSystem == m_Ps) return;
    engine::safeRetain(particleSystem);
    engine::safeRelease(m_Ps);
    m_Ps = particleSystem;
}

void HxPaEffect::setFlowObj(engine::Node* node)
{
    if (node == m_FlowObj) return;
    engine::safeRetain(node);
    engine::safeRelease(m_FlowObj);
    m_FlowObj = node;
}

void HxPaEffect::onEnter()
{
    // A second entry (after an exit) finds the system already attached.
    if (m_Ps && !m_Ps->getParent()) addChild(m_Ps);
    engine::Node::onEnter();
}

void HxPaEffect::doUpdate(float dt)
{
    setPosition(m_FlowObj ? m_FlowObj->convertToWorldSpace(m_Offset) : m_Offset);
    // Zero or less means no limit, so the countdown runs just for a positive life time.
    if (m_LifeTime > 0.f) {
        m_LifeTime -= dt;
        // Used up exactly (0.5 in two steps of 0.25) is used up too.
        if (m_LifeTime <= 0.f) setIsDead(true);
    }
    // The reference taken in setFlowObj() keeps the node readable here after others let go of it.
    if (m_FlowObj && m_FlowObj->getIsDead()) {
        if (m_Ps) m_Ps->stopSystem();
        setIsDead(true);
    }
    if (m_Ps && m_Ps->getIsDead()) setIsDead(true);
}
