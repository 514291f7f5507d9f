// The action manager inside the frame: stopping, pausing, targets removed
// while their actions run, actions started from call-backs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// Frames are sixtieths of a second, so 30 of them bring a one-second action to its half; `node` is
// already a child of `scene`.
class ActionManagerTest : public testsupport::SceneFixture {};

TEST_F(ActionManagerTest, StopAllStopsEveryActionAtOnce)
{
    int calls = 0;
    node->setVisible(true);
    node->runAction(MoveBy::create(1.f, Vec2(60.f, 0.f)));
    node->runAction(Blink::create(1.f, 1));
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })));
    // A quarter of a second in, the single blink is in its hidden half and the delay of 0.5 has
    // not run out.
    frames(15);
    Vec2 at = node->getPosition();
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // Stopping a blink midway must give back the visibility the node had before it, or the node
    // would stay hidden.
    EXPECT_TRUE(node->isVisible());
    // Long enough for the move and the delayed call to have finished if either were still running.
    frames(60);
    EXPECT_EQ(node->getPosition(), at);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Director::getInstance()->getActionManager()->targetCount(), 0u);
}

TEST_F(ActionManagerTest, StopAllFromACallbackEndsTheRestOfTheStep)
{
    // The hero's mode switch stops all of its actions from inside one.
    std::vector<int> trace;
    // Instant actions follow each other within one frame, so 1 and 2 are both traced before the
    // stop takes effect.
    node->runAction(Sequence::create(CallFunc::create([&] { trace.push_back(1); }),
                                     CallFunc::create([&](Node* n) {
                                         trace.push_back(2);
                                         n->stopAllActions();
                                     }),
                                     CallFunc::create([&] { trace.push_back(3); })));
    // This action and the next belong to the same target but come later in the pass; the stop must
    // keep 4 and 5 from being traced at all.
    node->runAction(CallFunc::create([&] { trace.push_back(4); }));
    node->runAction(Repeat::create(CallFunc::create([&](Node* n) {
                        trace.push_back(5);
                        n->stopAllActions();
                    }),
                                   3));
    frames(1);
    EXPECT_EQ(trace, (std::vector<int>{1, 2}));
    // More frames, to catch an action that was merely skipped once and not removed.
    frames(5);
    EXPECT_EQ(trace, (std::vector<int>{1, 2}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, StopOneActionOrByTagLeavesTheOthers)
{
    auto* move = MoveBy::create(1.f, Vec2(60.f, 0.f));
    auto* spin = RotateBy::create(1.f, 60.f);
    spin->setTag(7);
    node->runAction(move);
    node->runAction(spin);
    node->runAction(ScaleTo::create(1.f, 2.f));
    frames(30);
    EXPECT_EQ(node->getActionByTag(7), spin);
    node->stopActionByTag(7);
    node->stopAction(move);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(30);
    // Both stopped halfway and keep what they had reached, 30 of 60, while the scaling runs on to
    // exactly 2.
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);
    EXPECT_NEAR(node->getRotation(), 30.f, 1e-3f);
    EXPECT_EQ(node->getScale(), 2.f);
}

TEST_F(ActionManagerTest, NothingStepsWhileTheDirectorIsPaused)
{
    int calls = 0;
    node->runAction(MoveTo::create(1.f, Vec2(60.f, 0.f)));
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })));
    frames(15);
    Vec2 at = node->getPosition();
    Director::getInstance()->pause();
    // Two seconds of paused frames, more than either action needs to finish.
    frames(120);
    EXPECT_EQ(node->getPosition(), at);
    EXPECT_EQ(calls, 0);
    Director::getInstance()->resume();
    frames(1);  // the first frame after a resume has dt 0
    EXPECT_EQ(node->getPosition(), at);
    // 15 frames before the pause and 15 now make the 0.5 seconds of the delay; the 30 after that
    // complete the move's full second.
    frames(15);
    EXPECT_EQ(calls, 1);
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(60.f, 0.f));
}

TEST_F(ActionManagerTest, TargetRemovedWithCleanupInItsOwnCallbackIsSafe)
{
    // A one-shot effect that removes itself at the end of its sequence.
    Node* effect = Node::create();
    scene->addChild(effect);
    int after = 0;
    effect->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(5.f, 0.f)),
                                       CallFunc::create([](Node* n) { n->removeFromParentAndCleanup(true); }),
                                       CallFunc::create([&] { ++after; })));
    // Endless, so the manager would list the effect for good unless its removal with clean-up
    // drops this action as well.
    effect->runAction(RepeatForever::create(RotateBy::create(1.f, 90.f)));
    frames(30);
    // What remains is the fixture's own node.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Director::getInstance()->getActionManager()->targetCount(), 0u);
}

TEST_F(ActionManagerTest, TargetRemovedWithoutCleanupIsKeptAliveAndResumesOnReentry)
{
    Node* holder = Node::create();
    // The holder has no parent yet, so without this reference it would be freed during the frames
    // below.
    holder->retain();
    Node* child = Node::create();
    scene->addChild(child);
    child->runAction(MoveBy::create(1.f, Vec2(60.f, 0.f)));
    frames(30);
    child->removeFromParentAndCleanup(false);
    frames(30);  // off the scene: its actions wait, the manager keeps it alive
    EXPECT_NEAR(child->getPositionX(), 30.f, 1e-3f);
    // Joining a holder that is off the scene is not enough; the actions go on once the holder
    // itself enters.
    holder->addChild(child);
    scene->addChild(holder);
    frames(30);
    // 30 frames before the removal and 30 after the return make the full second; the frames spent
    // outside do not count.
    EXPECT_EQ(child->getPositionX(), 60.f);
    holder->removeFromParent();
    holder->release();
}

TEST_F(ActionManagerTest, CleanUpOfANodeKeptOnlyByItsActions)
{
    // Taken out without clean-up, the node lives on through its action;
    // cleaning it up then stops that action and drops its last reference
    // in the middle of the clean-up.
    Node* child = Node::create();
    scene->addChild(child);
    child->addChild(Node::create());
    child->runAction(RepeatForever::create(RotateBy::create(1.f, 90.f)));
    child->schedule([](float) {}, "tick", 1.f);
    scene->removeChild(child, false);
    // One frame lets the references still waiting for automatic release go, which leaves the
    // action's hold as the last one.
    frames(1);
    const int live = Ref::liveCount();
    child->cleanup();
    // Below live - 1 means that at least two objects were freed.
    EXPECT_LT(Ref::liveCount(), live - 1);  // it and its child are gone
    EXPECT_EQ(Director::getInstance()->getActionManager()->targetCount(), 0u);
}

TEST_F(ActionManagerTest, ActionsStartedByACallbackFirstStepInTheNextFrame)
{
    // `later` gets its first action mid-pass, so it is listed after `node`.
    Node* later = Node::create();
    scene->addChild(later);
    // Covers both ways to start an action during a pass: on a target that is new to the manager
    // and on the one being stepped.
    node->runAction(CallFunc::create([&] {
        later->runAction(MoveBy::create(1.f, Vec2(60.f, 0.f)));
        node->runAction(MoveBy::create(1.f, Vec2(0.f, 60.f)));
    }));
    frames(1);
    EXPECT_EQ(later->getPositionX(), 0.f);
    EXPECT_EQ(node->getPositionY(), 0.f);
    frames(1);
    // 60 points a second for one frame is 1 point, so exactly one step has been taken.
    EXPECT_NEAR(later->getPositionX(), 1.f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 1.f, 1e-4f);
}

TEST_F(ActionManagerTest, ActionsOfANodeOutsideTheSceneWaitForItsEntry)
{
    Node* loose = Node::create();
    loose->runAction(MoveBy::create(0.5f, Vec2(10.f, 0.f)));
    // Twice the length of the action, yet none of that time may be charged to it.
    frames(60);
    EXPECT_EQ(loose->getPositionX(), 0.f);
    scene->addChild(loose);
    // 30 frames are the full 0.5 seconds, counted from the entry into the scene.
    frames(30);
    EXPECT_EQ(loose->getPositionX(), 10.f);
}

}  // namespace
