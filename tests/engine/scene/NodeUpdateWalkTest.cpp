/*
 * Pins down the order in which Node::update and visit go through a tree. Test nodes and a
 * component append to one global trace as they are stepped, and each test compares that trace or
 * the children left afterwards. The cases cover z order around a node's own step, removal of dead
 * children, a paused subtree, and children added or removed during the walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/actions/MoveBy.h"
#include "engine/core/Director.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Shared by all nodes and components of a test so that it records their order relative to each
// other. SetUp clears it.
std::vector<std::string> g_trace;

class TracingNode : public Node {
public:
    static TracingNode* create(const std::string& name)
    {
        auto* n = new TracingNode(name);
        n->init();
        n->autorelease();
        return n;
    }
    void doUpdate(float) override
    {
        // The name is recorded before any node is marked dead, so a node that kills itself still
        // shows in the trace.
        g_trace.push_back(m_name);
        if (killSelf) setIsDead(true);
        if (victim) victim->setIsDead(true);
    }
    std::string m_name;
    bool killSelf = false;
    Node* victim = nullptr;

private:
    explicit TracingNode(std::string name) : m_name(std::move(name)) {}
};

class TracingComponent : public Component {
public:
    TracingComponent() : Component("trace") {}
    void update(float) override { g_trace.push_back("component"); }
};

class NodeUpdateWalkTest : public testsupport::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        g_trace.clear();
    }
};

TEST_F(NodeUpdateWalkTest, NegativeChildrenBeforeOwnStepOthersAfter)
{
    auto* parent = TracingNode::create("parent");
    parent->addChild(TracingNode::create("z2"), 2);
    parent->addChild(TracingNode::create("z0"), 0);
    parent->addChild(TracingNode::create("z-1"), -1);
    auto* comp = new TracingComponent();
    parent->addComponent(comp);
    // The component was made with new, so the test gives up its own reference once the parent has
    // it.
    comp->release();
    parent->sortAllChildren();  // the drawing pass would have sorted
    parent->update(0.016f);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"z-1", "component", "parent", "z0", "z2"}));
}

TEST_F(NodeUpdateWalkTest, DeadChildrenRemovedAtEndOfParentWalk)
{
    auto* parent = TracingNode::create("parent");
    auto* killer = TracingNode::create("killer");
    auto* victim = TracingNode::create("victim");
    auto* self = TracingNode::create("self");
    // The two deaths differ in timing: self is marked during its own step, victim by a sibling
    // that steps before it.
    self->killSelf = true;
    killer->victim = victim;
    parent->addChild(killer, 0);
    parent->addChild(victim, 1);
    parent->addChild(self, 2);
    parent->sortAllChildren();
    parent->update(0.016f);
    // The victim was marked before its turn and still ran once.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"parent", "killer", "victim", "self"}));
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildren()[0], killer);
}

TEST_F(NodeUpdateWalkTest, PauseUpdateFreezesSubtreeAndKeepsDeadChildren)
{
    auto* parent = TracingNode::create("parent");
    auto* child = TracingNode::create("child");
    auto* grandchild = TracingNode::create("grandchild");
    parent->addChild(child);
    child->addChild(grandchild);
    grandchild->setIsDead(true);
    child->setIsDead(true);
    // Both dead marks are already set, so children that survive the frames below were kept because
    // of the pause.
    parent->setIsPauseUpdate(true);
    // Actions of the frozen subtree still run: they belong to the scheduler.
    Scene* scene = Scene::create();
    scene->addChild(parent);
    Director::getInstance()->runWithScene(scene);
    grandchild->runAction(MoveBy::create(0.1f, Vec2(10.f, 0.f)));
    scene->scheduleUpdate();
    // Six frames of 1/60 s add up to the 0.1 s the action lasts, so it reaches its full 10 points.
    frames(6, 1.f / 60.f);
    EXPECT_TRUE(g_trace.empty());
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(child->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(grandchild->getPositionX(), 10.f);
    scene->unscheduleUpdate();
    // Once the pause is lifted, a single update removes the dead child.
    parent->setIsPauseUpdate(false);
    parent->update(0.016f);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeUpdateWalkTest, ChildAddedDuringWalkIsReachedSameFrame)
{
    auto* parent = TracingNode::create("parent");
    struct Spawner : Node {
        void doUpdate(float) override
        {
            // The flag limits this to one new child. Its z of 5 puts it after the spawner at 1, in
            // the part of the list still to be walked.
            if (!spawned) getParent()->addChild(TracingNode::create("late"), 5);
            spawned = true;
        }
        bool spawned = false;
    };
    auto* spawner = new Spawner();
    parent->addChild(spawner, 1);
    spawner->release();
    parent->update(0.016f);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"parent", "late"}));
}

TEST_F(NodeUpdateWalkTest, NodeThatRemovesItselfDuringItsStepFinishesItsWalk)
{
    // The parent holds the only reference, so the removal would free the
    // node while its own walk still has its children to step.
    struct Quitter : Node {
        void doUpdate(float) override { removeFromParentAndCleanup(true); }
    };
    RefPtr<Node> parent(Node::create());
    auto* quitter = new Quitter();
    parent->addChild(quitter, 0);
    quitter->release();
    quitter->addChild(TracingNode::create("grandchild"), 1);
    // Draining drops the pool's references, so from here only the tree keeps the quitter and its
    // child alive. The parent survives through its RefPtr.
    AutoreleasePool::getInstance()->drain();
    const int live = Ref::liveCount();
    parent->update(0.016f);
    // The grandchild has z 1 and is stepped after the quitter's own step, when the quitter has
    // already left its parent.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"grandchild"}));
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(Ref::liveCount(), live - 2);  // the quitter and its child are gone
}

TEST_F(NodeUpdateWalkTest, VisitSortsByZThenArrival)
{
    auto* scene = Scene::create();
    auto* a = Node::create();
    auto* b = Node::create();
    auto* c = Node::create();
    scene->addChild(a, 1);
    scene->addChild(b, 0);
    scene->addChild(c, 1);
    scene->visit();
    // b has the lowest z. a and c tie at 1 and keep the order in which they were added.
    EXPECT_EQ(scene->getChildren(), (std::vector<Node*>{b, a, c}));
    b->setZOrder(1);  // a z change counts as a new arrival
    scene->visit();
    // Now all three have z 1, and b counts as the latest to arrive.
    EXPECT_EQ(scene->getChildren(), (std::vector<Node*>{a, c, b}));
}

}  // namespace
