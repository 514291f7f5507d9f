/*
 * Checks that the node tree stays intact when it is misused or changed in the middle of a walk.
 * Refused addChild and reorderChild calls must leave parents, counts and z orders as they were and
 * log exactly one line. An exit walk must leave no child running, even when a handler removes a
 * sibling on the way.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class NodeTreeTest : public testsupport::EngineFixture {};

TEST_F(NodeTreeTest, RefusesCyclesSecondParentsAndStrangersWithALogLine)
{
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* other = Node::create();
    a->addChild(b);
    b->addChild(c);

    struct Case {
        const char* what;
        Node* parent;
        Node* child;
    } cases[] = {
        {"itself", a, a},
        {"its ancestor", c, a},
        {"its parent", c, b},
        {"a node with a parent", other, c},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        logLines.clear();
        // The state is taken before the call, since each case starts from a different one: b
        // already has parent a, while a has none.
        Node* parentBefore = k.child->getParent();
        size_t childrenBefore = k.parent->getChildrenCount();
        k.parent->addChild(k.child);
        EXPECT_EQ(k.child->getParent(), parentBefore);
        EXPECT_EQ(k.parent->getChildrenCount(), childrenBefore);
        EXPECT_EQ(logLines.size(), 1u);
    }
    EXPECT_EQ(a->countNodes(), 3u);

    // Sorting clears the flag raised by the earlier addChild, so a dirty flag seen below could
    // only come from the refused reorder.
    a->sortAllChildren();
    logLines.clear();
    other->setZOrder(4);
    a->reorderChild(other, 9);
    EXPECT_EQ(other->getZOrder(), 4);
    EXPECT_FALSE(a->isReorderDirty());
    EXPECT_EQ(logLines.size(), 1u);
}

}  // namespace

namespace {

// Removes its next sibling when it exits, as a script handler might.
struct SiblingRemover : engine::Node {
    void onExit() override
    {
        engine::Node* parent = getParent();
        // With remover, second and third as children, index 1 is second, and the list shrinks
        // while the parent is walking it.
        if (parent && parent->getChildrenCount() > 1) parent->removeChild(parent->getChildren()[1], false);
        engine::Node::onExit();
    }
};

class NodeLifecycleTest : public testsupport::EngineFixture {};

TEST_F(NodeLifecycleTest, ExitReachesEveryChildEvenWhenAHandlerRemovesASibling)
{
    engine::Node* parent = engine::Node::create();
    auto* remover = new SiblingRemover();
    remover->init();
    parent->addChild(remover);
    remover->release();
    engine::Node* second = engine::Node::create();
    engine::Node* third = engine::Node::create();
    // The extra reference keeps second readable after its removal from the parent.
    second->retain();
    parent->addChild(second);
    parent->addChild(third);
    parent->onEnter();
    parent->onExit();
    EXPECT_FALSE(remover->isRunning());
    EXPECT_FALSE(second->isRunning());
    EXPECT_FALSE(third->isRunning());
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    second->release();
}

}  // namespace
