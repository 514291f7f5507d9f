/*
 * Drops coins at random points by counting update calls, and lays the practice ring on request.
 * Both ways go through the world manager's createMoney and stop when it returns null.
 */
#include "world/MoneyCreater.h"

#include <cmath>

#include "engine/core/Director.h"
#include "world/GameObjManager.h"
#include "world/Money.h"
#include "world/RandomDraw.h"

MoneyCreater* MoneyCreater::create()
{
    auto* creater = new MoneyCreater();
    creater->autorelease();
    return creater;
}

void MoneyCreater::update(float)
{
    m_FrameCount += 1;
    if (m_FrameCount % kDropPeriod != 0) return;
    // The count starts at 250, so the first drop comes on call 50; restarting at 1 puts the next
    // one 299 calls later.
    m_FrameCount = 1;

    engine::Vec2 p;
    randomPoint(p);
    // One plain coin, or a pair of small ones.
    const bool pair = RandomDraw::modulo(2) + 1 == 2;
    const int kind = pair ? CoinKind::Small : CoinKind::Plain;
    for (int i = 0; i < (pair ? 2 : 1); ++i) {
        Money* coin = GameObjManager::getInstance()->createMoney(kind);
        if (!coin) return;
        // Both coins of a pair start at the same point; each scatter draws its own direction.
        coin->setPosition(p);
        coin->scatter();
    }
}

void MoneyCreater::randomPoint(engine::Vec2& point)
{
    engine::Rect box;
    GameObjManager::getInstance()->getWorldBox(box);
    // For a box 920 wide, a draw of 0.5 gives 40 + 0.5 * 840 = 460.
    point.x = 40.f + RandomDraw::uniform() * (box.size.width - 80.f);
    point.y = 60.f + RandomDraw::uniform() * (box.size.height - 120.f);
}

void MoneyCreater::testmoney()
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 c(win.width / 2.f, win.height / 2.f);
    engine::Rect box;
    GameObjManager::getInstance()->getWorldBox(box);
    if (c.x < box.origin.x || c.x > box.origin.x + box.size.width || c.y < box.origin.y ||
        c.y > box.origin.y + box.size.height)
        return;
    for (int i = 0; i < kPracticeCoins; ++i) {
        Money* coin = GameObjManager::getInstance()->createMoney(CoinKind::Plain);
        if (!coin) return;
        // Keeps the ring from fading or running out during practice.
        coin->m_LifeLeft = kPracticeLife;
        // Fifteen coins stand 24 degrees apart, the first straight to the right of the centre.
        const float a = static_cast<float>(i) * 2.f * static_cast<float>(M_PI) / kPracticeCoins;
        coin->setPosition(c.x + kPracticeRadius * cosf(a), c.y + kPracticeRadius * sinf(a));
    }
}
