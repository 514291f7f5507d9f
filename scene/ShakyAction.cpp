/*
 * Builds the shake as one sequence of moves, a rest and a call-back, and uses the global ready
 * flag to refuse a second shake meanwhile. The flag is cleared when the sequence is built, not
 * when it first runs, and comes back through the call-back or the destructor.
 */
#include "scene/ShakyAction.h"

#include <vector>

#include "app/GlobalObj.h"
#include "engine/actions/Actions.h"
#include "world/GameObjManager.h"

namespace {

const float kAmplitude = 3.f;

}  // namespace

ShakyAction* ShakyAction::create()
{
    auto* shake = new ShakyAction();
    shake->init();
    shake->autorelease();
    return shake;
}

ShakyAction::~ShakyAction()
{
    if (m_Shaking) setShakyActionKaiGuan();
}

engine::Action* ShakyAction::getShakyAction(const engine::Vec2& p)
{
    GlobalObj::getInstance()->m_ShakeReady = false;
    m_Shaking = true;
    m_Amplitude = kAmplitude;
    // Around (0, 0) the layer goes to (3, 3), (0, 0), (-3, 3), (0, 0) and so on. Every second
    // point is p, so the last move ends at rest.
    const float a = m_Amplitude;
    // The first move is always 3 off; the rest follow the amplitude.
    const engine::Vec2 points[] = {
        {p.x + 3.f, p.y + 3.f}, p, {p.x - a, p.y + a}, p, {p.x + a, p.y + a}, p,
        {p.x - a, p.y + a},     p, {p.x + a, p.y + a}, p, {p.x - a, p.y + a}, p,
    };
    std::vector<engine::FiniteTimeAction*> steps;
    for (const engine::Vec2& point : points) steps.push_back(engine::MoveTo::create(kStepSeconds, point));
    steps.push_back(engine::DelayTime::create(kRestSeconds));
    steps.push_back(engine::CallFunc::create(this, &ShakyAction::setShakyActionKaiGuan));
    return engine::Sequence::create(steps);
}

void ShakyAction::setShakyActionKaiGuan()
{
    m_Shaking = false;
    GlobalObj::getInstance()->m_ShakeReady = true;
}

bool ShakyAction::shakeCurLayer()
{
    engine::Node* layer = GameObjManager::getInstance()->getCurLayer();
    // Both tests come before create(), so a refused shake leaves the flag untouched.
    if (!layer || !GlobalObj::getInstance()->m_ShakeReady) return false;
    ShakyAction* shake = create();
    layer->runAction(shake->getShakyAction(engine::Vec2(0.f, 0.f)));
    return true;
}
