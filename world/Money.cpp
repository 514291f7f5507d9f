/*
 * Builds a coin of a given kind and runs its two countdowns, life and pickup, either of which
 * marks it dead for the world manager to prune. The picture is made in create but attached in
 * onEnter, and a coin without one still works.
 */
#include "world/Money.h"

#include <cmath>

#include "engine/actions/MoveBy.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/ResourcesManager.h"
#include "world/RandomDraw.h"

namespace {

// Coin kinds and their scales; a kind not listed keeps 1.0.
struct CoinLook {
    int kind;
    float scale;
};
const CoinLook kCoinLooks[] = {
    {CoinKind::Plain, 1.0f},
    {CoinKind::Small, 0.9f},
    {CoinKind::Large, 1.1f},
};

const float kScatterDistance = 50.f;
const float kScatterSeconds = 0.2f;

}  // namespace

Money::Money() = default;

Money::~Money() = default;

float Money::scaleOfKind(int kind)
{
    for (const CoinLook& look : kCoinLooks)
        if (look.kind == kind) return look.scale;
    return 1.f;
}

Money* Money::create(int kind)
{
    auto* money = new Money();
    money->init();
    money->autorelease();
    money->m_Kind = kind;
    money->m_Picture = ResourcesManager::getInstance()->getSpriteX("jinbi");
    if (money->m_Picture) {
        money->m_Picture->setFrameFrequency(kPictureFrameRate);
        money->m_Picture->setScale(scaleOfKind(kind));
    }
    money->setBodyRadius(kBodyRadius);
    return money;
}

void Money::onEnter()
{
    GameObj::onEnter();
    // The parent check keeps the picture from being added twice when the coin enters the scene
    // again.
    if (m_Picture && !m_Picture->getParent()) addChild(m_Picture.get(), 0);
}

void Money::doUpdate(float dt)
{
    m_LifeLeft -= dt;
    // One step a frame, wrapping from 0 to 255.
    if (m_LifeLeft < kFadeSeconds && m_Picture) m_Picture->setOpacity(static_cast<uint8_t>(m_Picture->getOpacity() - 1));
    if (m_LifeLeft < 0.f) setIsDead(true);
    // Life keeps running after pickup, so a coin collected with 0.05 s left goes then, not after
    // the full 0.1 s.
    if (m_Collected) {
        m_CollectDelay -= dt;
        if (m_CollectDelay < 0.f) setIsDead(true);
    }
}

void Money::scatter()
{
    const float a = static_cast<float>(RandomDraw::modulo(360) + 1);
    // The move is relative, so the coin must be put in place before scatter is called.
    runAction(engine::MoveBy::create(kScatterSeconds,
                                     engine::Vec2(kScatterDistance * cosf(a), kScatterDistance * sinf(a))));
}
