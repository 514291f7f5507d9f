// The world manager: monsters by kind, the lists and their pruning, the
// spawner slots and their step, the hero, shots by type and the halt.
#include <gtest/gtest.h>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "attacks/Shot.h"
#include "enemies/Monster.h"
#include "enemies/MonsterCreater.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "player/Actor.h"
#include "scene/RoundFixture.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/ResourcesManager.h"
#include "world/GameObjManager.h"
#include "world/Money.h"
#include "world/MoneyCreater.h"
#include "world/MoveAI.h"
#include "world/Prop.h"
#include "world/PropCreater.h"

namespace {

// Spawners that count their steps.
struct CountingMonsters : MonsterCreater {
    // The base update is left out, so a step is counted but spawns nothing; the two spawners below
    // do the same. Here the count is a member, so it can be read only while the object lives.
    void update(float) override { ++steps; }
    int steps = 0;
};
struct CountingMoney : MoneyCreater {
    void update(float) override { ++steps; }
    int steps = 0;
};
struct CountingProps : PropCreater {
    void update(float) override { ++steps; }
    int steps = 0;
};

class GameObjManagerTest : public testsupport::RoundFixture {
protected:
    void SetUp() override
    {
        RoundFixture::SetUp();
        // The sprites are loaded before a test creates monsters, whose pictures and sequences are
        // checked below.
        ResourcesManager::getInstance()->loadSpx("member", "memberG");
        ResourcesManager::getInstance()->loadSpx("member", "shisheng");
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        layer = engine::Node::create();
        scene->addChild(layer);
        // Binding comes last and is what lets the world create objects: without a layer the create
        // calls return null, as the last test shows.
        world()->blindLayer(layer);
    }
    engine::Scene* scene = nullptr;
    engine::Node* layer = nullptr;
};

TEST_F(GameObjManagerTest, TheWorldBoxIsTheWindowLess20AllRound)
{
    engine::Rect box;
    world()->getWorldBox(box);
    // The rectangle is origin and size, not two corners: 854 - 2 * 20 = 814 and 480 - 2 * 20 =
    // 440.
    EXPECT_EQ(box, engine::Rect(20, 20, 814, 440));
    EXPECT_EQ(world()->getDaoJuShu(), 3);
}

TEST_F(GameObjManagerTest, MonstersAreDressedByKind)
{
    // Kind 1 is missing here because its radius and scale vary from one monster to the next; the
    // loop further down covers it.
    struct Case {
        int kind;
        int sequence;
        int hits;
        float radius;
        float speed;
        int breathing;  // running actions on the sprite
    } cases[] = {
        {2, 3, 1, 20, 30, 1}, {3, 4, 1, 30, 170, 0}, {4, 6, 2, 30, 25, 0},
        {5, 5, 2, 30, 25, 0}, {6, 7, 3, 70, 25, 0},
    };
    for (const Case& c : cases) {
        // The boss count is compared with its value just before the call, so earlier cases don't
        // matter. Kind 6 alone raises it.
        const int bosses = GameDataCount::getInstance()->getBossNumber();
        Monster* m = world()->createMonster(c.kind, MoveAI::lineMoveAi);
        ASSERT_NE(m, nullptr) << c.kind;
        EXPECT_EQ(m->m_Kind, c.kind);
        EXPECT_EQ(m->m_Hits, c.hits);
        EXPECT_FLOAT_EQ(m->getBodyRadius(), c.radius);
        EXPECT_FLOAT_EQ(m->getSpeeed(), c.speed);
        EXPECT_EQ(m->getMoveAI(), MoveAI::lineMoveAi);
        EXPECT_EQ(m->getParent(), layer);
        EXPECT_EQ(m->getZOrder(), 2);
        EXPECT_EQ(world()->getMonsters()->lastObject(), m);
        ASSERT_NE(m->getPicture(), nullptr);
        EXPECT_EQ(m->getPicture()->m_SequenceIndex, c.sequence);
        EXPECT_FLOAT_EQ(m->getPicture()->getScale(), 0.8f);
        EXPECT_EQ(static_cast<int>(m->getPicture()->numberOfRunningActions()), c.breathing);
        EXPECT_EQ(GameDataCount::getInstance()->getBossNumber(), bosses + (c.kind == 6 ? 1 : 0));
    }
    // Entry 1 is the second case, kind 3. This holds because the list starts empty and new
    // monsters go to its end.
    EXPECT_FLOAT_EQ(static_cast<Monster*>(world()->getMonsters()->objectAt(1))->getLiveTime(), 10.f);

    // ShiSheng comes in three size classes.
    for (int i = 0; i < 40; ++i) {
        // The caller can't choose the class, so the test accepts all three radii and pins the
        // pairing instead: radius 18 goes with scale 0.4, 25 with 0.6 and 30 with 0.7.
        Monster* m = world()->createMonster(1, 0);
        const float r = m->getBodyRadius();
        EXPECT_TRUE(r == 18.f || r == 25.f || r == 30.f) << r;
        const float scale = m->getPicture()->getScale();
        EXPECT_FLOAT_EQ(scale, r == 18.f ? 0.4f : r == 25.f ? 0.6f : 0.7f);
    }

    const size_t listed = world()->getMonsters()->count();
    // 0 and 7 lie just outside the valid kinds 1 to 6. A refused kind gives null and must not
    // leave an entry behind, so the list stays at 5 + 40 = 45.
    for (int kind : {0, 7, -1}) EXPECT_EQ(world()->createMonster(kind, 0), nullptr);
    EXPECT_EQ(world()->getMonsters()->count(), listed);
}

TEST_F(GameObjManagerTest, DeadEntriesLeaveTheListsAtTheNextUpdate)
{
    // The two dead monsters are neighbours on purpose. Once a is removed, b slides into index 0,
    // and a pruning loop that moved on to index 1 would miss it.
    Monster* a = world()->createMonster(2, 0);
    Monster* b = world()->createMonster(2, 0);
    Monster* c = world()->createMonster(2, 0);
    Money* coin = world()->createMoney(1);
    Prop* prop = world()->createProp(4);
    EXPECT_EQ(coin->getZOrder(), 1);
    EXPECT_EQ(prop->getZOrder(), 1);
    a->setIsDead(true);
    b->setIsDead(true);
    coin->setIsDead(true);
    prop->setIsDead(true);
    // The layer and the list both let go of a below; this reference keeps it alive for the checks
    // on its parent and state.
    a->retain();
    // Leaving the tree and leaving the lists are separate steps: the scene's update does the
    // first, the world's update the second. Between them a list can hold an object that has no
    // parent.
    scene->update(RoundFixture::kDt);  // the layer drops them from the tree
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(world()->getMonsters()->count(), 3u);  // the list still holds them
    world()->update(RoundFixture::kDt);
    ASSERT_EQ(world()->getMonsters()->count(), 1u);
    EXPECT_EQ(world()->getMonsters()->objectAt(0), c);
    EXPECT_EQ(a->getState(), ObjectState::State_Dead);
    EXPECT_TRUE(world()->getMoneys()->empty());
    EXPECT_TRUE(world()->getProps()->empty());
    a->release();
}

TEST_F(GameObjManagerTest, SpawnersStepInOrderAndThePropSpawnerStopsLateInTheTutorial)
{
    auto* monsters = new CountingMonsters();
    auto* money = new CountingMoney();
    auto* props = new CountingProps();
    world()->setMonsterCreater(monsters);
    world()->setMoneyCreater(money);
    world()->setPropCreater(props);
    // Setting the same spawner again must keep the count level: an extra retain would leak it, and
    // a release without a retain could free it while in use.
    const unsigned refs = monsters->getReferenceCount();
    world()->setMonsterCreater(monsters);  // the same object: nothing changes
    EXPECT_EQ(monsters->getReferenceCount(), refs);

    // Step 4 is the tutorial's free play, where the 120 s limit on props applies. The limit itself
    // is already too late: 119.9 still steps, 120 does not.
    GlobalObj::getInstance()->m_JiaoChengStep = 4;
    struct Case {
        float time;
        int propSteps;
    } cases[] = {{0.f, 1}, {119.9f, 1}, {120.f, 0}, {300.f, 0}};
    for (const Case& c : cases) {
        GameDataCount::getInstance()->setGameTime(c.time);
        const int before = props->steps;
        const int monsterBefore = monsters->steps;
        world()->update(RoundFixture::kDt);
        EXPECT_EQ(props->steps - before, c.propSteps) << c.time;
        EXPECT_EQ(monsters->steps - monsterBefore, 1);
    }
    // The clock still reads 300 from the last case, yet in step 3 the prop spawner runs again.
    // That makes 2 + 1 = 3 prop steps, while money has stepped in all 5 updates.
    GlobalObj::getInstance()->m_JiaoChengStep = 3;
    world()->update(RoundFixture::kDt);
    EXPECT_EQ(props->steps, 3);
    EXPECT_EQ(money->steps, 5);
    // The references from new were kept so the counters could be read; they are given back after
    // the last read.
    monsters->release();
    money->release();
    props->release();
}

TEST_F(GameObjManagerTest, OnlyTheNewestHeroIsKept)
{
    Actor* first = world()->createActor();
    // Both create calls fill the same hero slot. Replacing the hero changes what getActor returns
    // but does not take the earlier one off the layer.
    Actor* second = world()->createHelpTestActor();
    EXPECT_EQ(world()->getActor(), second);
    EXPECT_EQ(first->getParent(), layer);  // stays on its layer
    EXPECT_EQ(second->getZOrder(), 3);
}

TEST_F(GameObjManagerTest, ShotsWithoutABuilderDieAtTheEndOfTheirFirstFrame)
{
    // A type without a builder, negative ones included, is answered with null.
    for (int type : {-1, 0, 3, 5, 6, 7, 11, 13, 40})
        EXPECT_EQ(GameObjManager::shotBuilder(type), nullptr) << type;
    for (int type : {4, 8, 12, 14, 39}) EXPECT_NE(GameObjManager::shotBuilder(type), nullptr) << type;

    // Type 11 has no builder, yet createShot still returns a shot on the layer, just without
    // children and with the id -1. A caller can't tell from the pointer that nothing was built.
    Shot* shot = world()->createShot(11);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getParent(), layer);
    EXPECT_EQ(shot->getChildrenCount(), 0u);
    EXPECT_EQ(shot->getJiNeng_ID(), -1);
    EXPECT_TRUE(world()->getRabbits()->empty());
    // The layer drops the shot during the next update, so the test needs its own reference to look
    // at the parent afterwards.
    shot->retain();
    scene->update(RoundFixture::kDt);
    EXPECT_EQ(shot->getParent(), nullptr);
    shot->release();
}

TEST_F(GameObjManagerTest, HaltingStandsEveryMonsterStillAndCleanEmptiesTheLists)
{
    // Three different movement values go in, so at least two of them must be changed by the halt
    // for the check to hold.
    for (int ai : {0, 3, 5}) world()->createMonster(2, ai);
    world()->YouXiZhanTing();
    for (engine::Ref* m : *world()->getMonsters()) EXPECT_EQ(static_cast<Monster*>(m)->getMoveAI(), MoveAI::idleAI);
    world()->createMoney(2);
    world()->createProp(0);
    world()->clean();
    EXPECT_TRUE(world()->getMonsters()->empty());
    EXPECT_TRUE(world()->getMoneys()->empty());
    EXPECT_TRUE(world()->getProps()->empty());
    // 3 monsters, 1 coin and 1 prop are still children: clean empties the lists without detaching
    // anything.
    EXPECT_EQ(layer->getChildrenCount(), 5u);  // the objects stay on the layer
}

TEST_F(GameObjManagerTest, WithoutALayerNothingIsCreated)
{
    // This undoes the binding made in SetUp.
    world()->blindLayer(nullptr);
    EXPECT_EQ(world()->createMonster(2, 0), nullptr);
    EXPECT_EQ(world()->createShot(4), nullptr);
    EXPECT_EQ(world()->createActor(), nullptr);
    EXPECT_TRUE(world()->getMonsters()->empty());
    // One line for each of the three refused calls; the comparison leaves room for further lines.
    // The empty list above shows that a refused monster isn't listed either.
    EXPECT_GE(logged("no play-field layer"), 3);
}

}  // namespace
