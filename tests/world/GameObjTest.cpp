// The object base: the state protocol, motion by angle, the arena clamp,
// both contact tests, hit points, sprite ownership and angle conversion.
#include <gtest/gtest.h>

#include <cmath>

#include "support/SceneFixture.h"
#include "toolkit/HxSpriteX.h"
#include "world/GameObj.h"
#include "world/GameObjManager.h"

namespace {

// Records each state passed to doSetState, in order, so a test can tell how often the entry action
// ran as well as which state is current.
class Probe : public GameObj {
public:
    static Probe* create()
    {
        auto* p = new Probe();
        p->init();
        // The caller gets no reference of its own: the probe must be added to a parent or retained
        // to outlive the autorelease pool.
        p->autorelease();
        return p;
    }
    void doSetState(int s) override { entries.push_back(s); }
    std::vector<int> entries;
};

class GameObjTest : public testsupport::SceneFixture {
protected:
    // The scene holds the probe once it is added. A direct child of the scene is placed in scene
    // coordinates, so x and y can be compared with the arena's limits.
    Probe* probeAt(float x, float y, float radius = 0.f)
    {
        Probe* p = Probe::create();
        p->setPosition(x, y);
        p->setBodyRadius(radius);
        scene->addChild(p);
        return p;
    }
};

TEST_F(GameObjTest, StateChangesRunTheEntryActionOnlyWhenTheyChangeUnlessDirect)
{
    Probe* p = probeAt(0, 0);
    EXPECT_EQ(p->getState(), -1);
    p->setState(21);
    p->setState(21);
    // The second setState(21) above adds no entry because the state is already 21, while the
    // direct call runs the action again. That gives 21, 21, 42.
    p->setStateDirect(21);
    p->setState(42);
    EXPECT_EQ(p->entries, (std::vector<int>{21, 21, 42}));
    EXPECT_EQ(p->getState(), 42);
}

TEST_F(GameObjTest, MovesAlongItsAngleBySpeedTimesDt)
{
    Probe* p = probeAt(100, 100);
    p->setSpeeed(50.f);
    p->setMoveAngle(90.f);
    // At 90 degrees the step is 50 × 0.5 = 25 straight up, from y 100 to 125. The later 180 degree
    // step goes 50 to the left.
    p->moveByAngle(0.5f);
    EXPECT_NEAR(p->getPositionX(), 100.f, 1e-4);
    EXPECT_NEAR(p->getPositionY(), 125.f, 1e-4);
    p->setMoveAngle(180.f);
    p->moveByAngle(1.f);
    EXPECT_NEAR(p->getPositionX(), 50.f, 1e-3);

    // The step is sin θ × speed × dt in that order, to the last bit (the
    // other grouping rounds differently at this angle).
    Probe* q = probeAt(0, 0);
    q->setSpeeed(22.f);
    q->setMoveAngle(15.f);
    const float dt = 1.f / 60.f;
    q->moveByAngle(dt);
    // The exact comparison below holds only if theta is built from the same constant and in the
    // same single precision as the code under test.
    const float theta = 15.f * GameObj::kDegToRad;
    EXPECT_EQ(q->getPositionX(), cosf(theta) * 22.f * dt);
    EXPECT_EQ(q->getPositionY(), sinf(theta) * 22.f * dt);
}

// The limits lie inside the world box by 40 at the left and right and 60 at the top and bottom: x
// in [60, 794], y in [80, 400]. The result is 0 for no contact, 1 top, 2 bottom, 3 left, 4 right.
// In a corner the vertical side is the one reported.
TEST_F(GameObjTest, ArenaClampKeepsObjectsInsideAndReportsTheLastSide)
{
    // The world box is (20, 20, 814, 440) in the 854 x 480 window.
    struct Case {
        float x, y;
        float wantX, wantY;
        int side;
    } cases[] = {
        {400, 240, 400, 240, 0},
        {10, 10, 60, 80, 2},      // left then bottom: bottom is the last
        {10, 240, 60, 240, 3},
        {400, 10, 400, 80, 2},
        {900, 240, 794, 240, 4},
        {400, 470, 400, 400, 1},
        {900, 470, 794, 400, 1},  // right then top
        {60, 80, 60, 80, 0},      // on the edge is inside
    };
    for (const Case& c : cases) {
        Probe* p = probeAt(c.x, c.y);
        EXPECT_EQ(p->boundaryLimit(), c.side) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p->getPositionX(), c.wantX);
        EXPECT_FLOAT_EQ(p->getPositionY(), c.wantY);
    }
}

// With radii 30 and 40 the reach is sqrt(900 + 1600) = 50, not 70, so a distance of 60 is a miss.
// Exactly 50 still touches, whereas the coin test excludes exactly 80.
TEST_F(GameObjTest, ContactUsesTheSumOfSquaredRadiiAndCoinsTheirOwnReach)
{
    struct Case {
        float distance;
        bool body;   // radii 30 and 40
        bool money;  // closer than 80
    } cases[] = {
        {49.9f, true, true}, {50.f, true, true}, {60.f, false, true}, {79.9f, false, true}, {80.f, false, false},
    };
    for (const Case& c : cases) {
        Probe* a = probeAt(100, 200, 30.f);
        Probe* b = probeAt(100 + c.distance, 200, 40.f);
        EXPECT_EQ(a->isCollisionObj(b), c.body) << c.distance;
        // The body test must give the same answer whichever object asks.
        EXPECT_EQ(b->isCollisionObj(a), c.body) << c.distance;
        EXPECT_EQ(a->isCollisionMoney(b), c.money) << c.distance;
    }
    // World positions: a parent offset counts.
    engine::Node* parent = engine::Node::create();
    parent->setPosition(300, 0);
    scene->addChild(parent);
    Probe* inner = Probe::create();
    inner->setBodyRadius(40.f);
    parent->addChild(inner);
    // The world position is (300 - 200, 0 + 200) = (100, 200), 50 away from the probe at (100,
    // 250) and so just in reach. Compared by local positions the two would be far apart.
    inner->setPosition(-200, 200);
    EXPECT_TRUE(probeAt(100, 250, 30.f)->isCollisionObj(inner));
    EXPECT_FLOAT_EQ(inner->getWorldX(), 100.f);
    EXPECT_FLOAT_EQ(inner->getWorldY(), 200.f);
}

TEST_F(GameObjTest, HitPointsEmptyOnlyThroughBeHurt)
{
    Probe* p = probeAt(0, 0);
    // A hit of 0 leaves a fresh object alive, while a hit of 1 is enough to empty it and also sets
    // the dead flag.
    p->beHurt(0);
    EXPECT_TRUE(p->isAlife());
    EXPECT_FALSE(p->getIsDead());
    p->setIsDead(true);
    p->setState(42);
    EXPECT_TRUE(p->isAlife());  // neither the flag nor a state touches them
    Probe* q = probeAt(0, 0);
    q->beHurt(1);
    EXPECT_FALSE(q->isAlife());
    EXPECT_TRUE(q->getIsDead());
}

TEST_F(GameObjTest, OwnsOneSpriteAndPassesTheMirrorOn)
{
    Probe* p = probeAt(0, 0);
    HxSpriteX* first = HxSpriteX::createSpriteX(nullptr);
    HxSpriteX* second = HxSpriteX::createSpriteX(nullptr);
    // Keeps the first sprite alive after setSpx takes it off its parent, since the test still
    // reads its parent and mirror flag. The release at the end balances this.
    first->retain();
    p->setSpx(first, 4);
    EXPECT_EQ(first->getParent(), p);
    EXPECT_EQ(first->getZOrder(), 4);
    p->setIsMirror(true);
    EXPECT_TRUE(first->getIsMirror());
    p->setSpx(second);
    EXPECT_EQ(first->getParent(), nullptr);  // the old one is removed
    EXPECT_EQ(p->getSpx(), second);
    EXPECT_EQ(second->getZOrder(), 0);
    p->setIsMirror(false);
    EXPECT_FALSE(second->getIsMirror());
    EXPECT_TRUE(first->getIsMirror());
    // Null removes the current sprite and adds none, which leaves the object without children.
    p->setSpx(nullptr);
    EXPECT_EQ(p->getChildrenCount(), 0u);
    first->release();
}

TEST_F(GameObjTest, AnglesConvertThroughEveryAncestorAndWrap)
{
    engine::Node* outer = engine::Node::create();
    engine::Node* inner = engine::Node::create();
    scene->addChild(outer);
    outer->addChild(inner);
    Probe* p = Probe::create();
    inner->addChild(p);
    p->setRotation(77.f);  // its own rotation is not counted
    inner->setRotation(30.f);
    // 170 + 30 = 200, which wraps to -160. The way back is -160 - 30 = -190, which wraps to 170.
    EXPECT_FLOAT_EQ(p->RotionNodeToWorld(170.f), -160.f);
    EXPECT_FLOAT_EQ(p->RotionWorldToNode(-160.f), 170.f);
    outer->setRotation(-100.f);
    // Both ancestors now count: 170 + 30 - 100 = 100. In reverse, -170 - 30 + 100 = -100.
    EXPECT_FLOAT_EQ(p->RotionNodeToWorld(170.f), 100.f);
    EXPECT_FLOAT_EQ(p->RotionWorldToNode(-170.f), -100.f);
}

}  // namespace
