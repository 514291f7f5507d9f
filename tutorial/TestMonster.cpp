/*
 * Puts the tutorial's hints, coins, monsters and props into the world piece by piece, and drives
 * the world during free play. Two stagings chain on by themselves through the action on their
 * hint: CTxiaogui leads to CTmonster5, and CTShiDaoJu to CTmonster6 and then CTDaoju. Each staging
 * marks its bit in the shared record before anything that may fail, so a set bit means the piece
 * was started, not that its objects exist.
 */
#include "tutorial/TestMonster.h"

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "enemies/Monster.h"
#include "enemies/MonsterCreater.h"
#include "tutorial/JiaoCheng.h"
#include "tutorial/TeachHint.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/MoneyCreater.h"
#include "world/MonsterKind.h"
#include "world/MoveAI.h"
#include "world/Prop.h"

namespace {

// Set pieces, by bit of the staged record.
enum Piece { PieceMoney, PieceXiaogui, PieceMonster5, PieceShiDaoJu, PieceMonster6, PieceDaoju };

// z-orders of the set pieces' hints.
const int kCoinHintZ = 100;
const int kHintZ = 2;
const float kCoinHintScaleX = 0.8f;

// The ZuoGui to ram: left of the centre, running away fast, never timing out.
const float kGhostOffsetX = -100.f;
const float kGhostAngle = 180.f;
const float kGhostSpeed = 270.f;
const float kGhostLiveTime = 1e10f;
const float kGhostDelay = 0.1f;

// The power-up hint: a pause, the flight off, then monsters and props.
const float kPropHintWait = 1.f;
const float kPropHintFlight = 3.f;

// The two rows of standing ShiSheng: move angle and rotation of each row
// (the angles are the numbers the round has always used).
struct Row {
    float offsetY;
    float moveAngle;
    float rotationBase;  // rotation = base - move angle
};
const Row kRows[] = {
    {TestMonster::kRowOffsetY, 6.2831855f, -100.f},
    {-TestMonster::kRowOffsetY, 3.1415927f, 90.f},
};

// The five props to take: id and x offset from the centre, in order.
struct PropPlace {
    int id;
    float offsetX;
};
// Five is the smallest count that exceeds JiaoCheng::kPropsToExceed (4), so a shorter list could
// not end step 2 by itself.
const PropPlace kProps[] = {{2, -300.f}, {44, -200.f}, {8, -100.f}, {32, 100.f}, {65, 200.f}};

engine::Node* field() { return GameObjManager::getInstance()->getCurLayer(); }

}  // namespace

TestMonster* TestMonster::getInstance()
{
    // Not autoreleased, so taking the spawner off a practice layer does not destroy it.
    static TestMonster* instance = [] {
        auto* spawner = new TestMonster();
        spawner->init();
        return spawner;  // the construction's reference is the one kept
    }();
    return instance;
}

// The window size is read once, at first use, and later tutorials place their pieces by that same
// value.
TestMonster::TestMonster() : m_WinSize(engine::Director::getInstance()->getWinSize()) {}

void TestMonster::reset()
{
    // The CTShiDaoJu hint is a child of this layer; its cleanup drops the call-backs that would
    // otherwise stage monsters and props in the next tutorial.
    removeAllChildrenWithCleanup(true);
    stopAllActions();
    m_SetPieces = 0;
}

void TestMonster::update(float dt)
{
    if (GlobalObj::getInstance()->m_JiaoChengStep != JiaoCheng::FreePlay) return;
    GameDataCount* count = GameDataCount::getInstance();
    // The clock advances first, so the world's step runs with this frame's time already set.
    count->setGameTime(count->getGameTime() + dt);
    GameObjManager::getInstance()->update(dt);
}

void TestMonster::CTmoney()
{
    staged(PieceMoney);
    const engine::Vec2 at(m_WinSize.width / 2.f + TeachHint::kRightOfCentre, m_WinSize.height - TeachHint::kBelowTop);
    // The tag is how JiaoCheng::coinsCollected finds this hint again to send it off.
    if (engine::Node* hint = TeachHint::add(field(), "jiaoxue/clew_01.png", at, kCoinHintZ, ChildTag::PracticeHintA))
        hint->setScaleX(kCoinHintScaleX);
    MoneyCreater::create()->testmoney();
    MonsterCreater* waves = MonsterCreater::create();
    waves->m_PracticeMode = true;
    GameObjManager::getInstance()->setMonsterCreater(waves);
}

void TestMonster::CTxiaogui()
{
    staged(PieceXiaogui);
    const engine::Vec2 at(m_WinSize.width / 2.f + TeachHint::kRightOfCentre, m_WinSize.height - TeachHint::kBelowTop);
    engine::Node* hint = TeachHint::add(field(), "jiaoxue/clew_02.png", at, kHintZ, ChildTag::PracticeHintB);
    // The ghost is staged by the hint's action, so without a play field none comes. A missing
    // picture does no harm: an empty node runs the same action.
    if (!hint) return;
    hint->runAction(engine::Sequence::create(engine::DelayTime::create(kGhostDelay),
                                             engine::CallFunc::create(this, &TestMonster::CTmonster5)));
}

void TestMonster::CTmonster5()
{
    staged(PieceMonster5);
    Monster* ghost = GameObjManager::getInstance()->createMonster(MonsterKind::ZuoGui, MoveAI::getAwayAI_2);
    if (!ghost) return;
    ghost->setPosition(m_WinSize.width / 2.f + kGhostOffsetX, m_WinSize.height / 2.f);
    ghost->setMoveAngle(kGhostAngle);
    ghost->setRotation(-kGhostAngle);
    ghost->setSpeeed(kGhostSpeed);
    ghost->setLiveTime(kGhostLiveTime);
}

void TestMonster::CTShiDaoJu()
{
    staged(PieceShiDaoJu);
    const engine::Vec2 at(m_WinSize.width / 2.f + TeachHint::kRightOfCentre, m_WinSize.height - TeachHint::kBelowTop);
    // Hung on the spawner instead of the play field, so the parent is not null and the result
    // needs no check. It flies off by itself and needs no tag; monsters and props follow after 1 +
    // 3 = 4 s.
    engine::Node* hint = TeachHint::add(this, "jiaoxue/clew_03.png", at, kHintZ);
    hint->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kPropHintWait), TeachHint::flyOff(kPropHintFlight),
         engine::CallFunc::create(this, &TestMonster::CTmonster6),
         engine::CallFunc::create(this, &TestMonster::CTDaoju)}));
}

void TestMonster::CTmonster6()
{
    staged(PieceMonster6);
    GameObjManager* world = GameObjManager::getInstance();
    for (const Row& row : kRows) {
        for (int i = 0; i < kRowLength; ++i) {
            Monster* monster = world->createMonster(MonsterKind::ShiSheng, MoveAI::idleAI);
            // A failed creation ends both rows and leaves the monsters already placed.
            if (!monster) return;
            // x runs from 100 to 100 + 70 * 9 = 730 whatever the window's width; y alone follows
            // the window.
            monster->setPosition(kRowFirstX + kRowStepX * static_cast<float>(i), m_WinSize.height / 2.f + row.offsetY);
            monster->setMoveAngle(row.moveAngle);
            monster->setRotation(row.rotationBase - row.moveAngle);
        }
    }
}

void TestMonster::CTDaoju()
{
    staged(PieceDaoju);
    GameObjManager* world = GameObjManager::getInstance();
    for (const PropPlace& place : kProps) {
        Prop* prop = world->createProp(place.id);
        if (!prop) return;
        prop->setPosition(m_WinSize.width / 2.f + place.offsetX, m_WinSize.height / 2.f);
        prop->setSpeeed(0.f);
    }
}
