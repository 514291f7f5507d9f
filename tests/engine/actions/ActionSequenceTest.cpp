// Composite actions: sequences hand on leftover time, spawns run together,
// repeats restart from the current state, repeat-forever never ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// SceneFixture supplies the node under test and frames(), which steps the director n times, at
// 1/60 s unless a dt is given.
class ActionSequenceTest : public testsupport::SceneFixture {};

// At 60 fps a 0.05 s move spans three frames, so move k ends on frame 3k and the twelfth on frame
// 36. The rest adds 30 frames, which puts the call-back on frame 66. Rounding that slipped by one
// frame per action would add up and show here.
TEST_F(ActionSequenceTest, ScreenShakeMovesLandOnExactFramesAndTheEndCallbackOnFrame66)
{
    // Twelve 0.05 s move-tos, a 0.5 s rest and a call-back: 1.1 s at 60 fps.
    const float a = 3.f;
    const Vec2 p(0.f, 0.f);
    const Vec2 targets[12] = {{p.x + 3, p.y + 3}, p, {p.x - a, p.y + a}, p, {p.x + a, p.y + a}, p,
                              {p.x - a, p.y + a}, p, {p.x + a, p.y + a}, p, {p.x - a, p.y + a}, p};
    std::vector<FiniteTimeAction*> steps;
    for (const Vec2& t : targets) steps.push_back(MoveTo::create(0.05f, t));
    // Both counters are captured by reference. The loop sets frame before it steps, so the
    // call-back records the number of the frame in progress.
    int endFrame = 0;
    int frame = 0;
    steps.push_back(DelayTime::create(0.5f));
    steps.push_back(CallFunc::create([&] { endFrame = frame; }));
    Sequence* shake = Sequence::create(steps);
    EXPECT_FLOAT_EQ(shake->getDuration(), 1.1f);
    node->runAction(shake);
    // Four frames past the expected end, so a call-back that came late or fired again would leave
    // another number in endFrame.
    for (frame = 1; frame <= 70; ++frame) {
        frames(1);
        // Frame 3 checks targets[0] and frame 36 checks targets[11]; after that the node only
        // rests.
        if (frame % 3 == 0 && frame <= 36) {
            EXPECT_EQ(node->getPosition(), targets[frame / 3 - 1]) << "frame " << frame;
        }
    }
    EXPECT_EQ(endFrame, 66);
    EXPECT_EQ(node->getPosition(), p);
}

// With dt 0.15 the first move uses 0.1 s and passes 0.05 s on, so the second is already halfway
// after one frame: (10, 5). With dt 0.25 both moves fit into a single step, and the spare 0.05 s
// must not push the node past (10, 10). With dt 0.05 the first move ends exactly on frame 2 and
// leaves nothing over.
TEST_F(ActionSequenceTest, LeftoverTimeStartsTheNextActionWithinTheSameStep)
{
    struct Case {
        float dt;
        std::vector<Vec2> positions;  // after each frame
    };
    // MoveBy (10, 0) then MoveBy (0, 10), 0.1 s each.
    const Case cases[] = {
        {0.15f, {{10.f, 5.f}, {10.f, 10.f}}},
        {0.25f, {{10.f, 10.f}}},
        {0.05f, {{5.f, 0.f}, {10.f, 0.f}, {10.f, 5.f}, {10.f, 10.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt);
        node->setPosition(0.f, 0.f);
        node->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(10.f, 0.f)), MoveBy::create(0.1f, Vec2(0.f, 10.f))));
        for (const Vec2& expected : c.positions) {
            frames(1, c.dt);
            EXPECT_NEAR(node->getPositionX(), expected.x, 1e-4f);
            EXPECT_NEAR(node->getPositionY(), expected.y, 1e-4f);
        }
        // The frame that reaches the end also removes the sequence, so the next case starts on a
        // node without actions.
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

// Instants ahead of the delay run in the first step. The second step brings the total to 0.1 s,
// ends the delay and runs through everything behind it, since a zero-length move takes no time and
// must not hold back "e" by a frame.
TEST_F(ActionSequenceTest, InstantActionsInASequenceRunExactlyOnceInOrder)
{
    std::vector<std::string> trace;
    // The text pointer is captured by value because s is gone once mark returns; trace is a local
    // that outlives the frames run below.
    auto mark = [&trace](const char* s) { return CallFunc::create([&trace, s] { trace.push_back(s); }); };
    node->runAction(Sequence::create(mark("a"), mark("b"), DelayTime::create(0.1f), mark("c"), mark("d"),
                                     MoveBy::create(0.f, Vec2(1.f, 0.f)), mark("e")));
    frames(1, 0.05f);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
    frames(1, 0.05f);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(node->getPositionX(), 1.f);
    // More frames after the end show that the finished sequence does not call its instants again.
    frames(5, 0.05f);
    EXPECT_EQ(trace.size(), 5u);
}

// The parts last 0.5, 1 and 0.2 s, so the spawn lasts 1 s and the call-back behind it fires on
// frame 60. At frame 30 the move has just ended while the scale is halfway from 1 to 2, at 1.5.
TEST_F(ActionSequenceTest, SpawnRunsItsActionsTogetherAndEndsWithTheLongest)
{
    int endFrame = 0;
    int frame = 0;
    node->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.5f, Vec2(100.f, 0.f)), ScaleTo::create(1.f, 2.f), Blink::create(0.2f, 1)),
        CallFunc::create([&] { endFrame = frame; })));
    for (frame = 1; frame <= 30; ++frame) frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(100.f, 0.f));
    EXPECT_NEAR(node->getScale(), 1.5f, 1e-5f);
    EXPECT_TRUE(node->isVisible()) << "the blink ended long ago and restored visibility";
    // The first loop leaves frame at 31, so this one carries on with the count and endFrame stays
    // a number from the start of the run.
    for (; frame <= 70; ++frame) frames(1);
    EXPECT_EQ(node->getScale(), 2.f);
    EXPECT_EQ(endFrame, 60);
}

TEST_F(ActionSequenceTest, SpawnRepeatForeverKeepsRunningBesideAFiniteAction)
{
    // The bell shield: scale-in, and at the same time a forever breathing.
    node->setScale(0.f);
    auto* breathing = RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 0.95f), ScaleTo::create(0.5f, 1.f)));
    node->runAction(Spawn::create(ScaleTo::create(0.2f, 1.f), RotateBy::create(0.2f, 90.f)));
    node->runAction(breathing);
    // Ten seconds: the 0.2 s spawn is long finished and removed, while the 1 s breathing cycle has
    // completed ten runs. The last of them ends on a scale of 1.
    frames(600);
    EXPECT_EQ(node->getRotation(), 90.f);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(breathing->getCompletedRuns(), 10u);
    EXPECT_NEAR(node->getScale(), 1.f, 1e-5f);

    // A spawn lasts as long as its longest part, so one endless part keeps the whole spawn from
    // being done. Two seconds at 10 degrees per second add 20 to the 90 from above.
    auto* forever =
        Spawn::create(MoveBy::create(0.1f, Vec2(5.f, 0.f)), RepeatForever::create(RotateBy::create(1.f, 10.f)));
    node->runAction(forever);
    frames(120);
    EXPECT_FALSE(forever->isDone());
    EXPECT_NEAR(node->getRotation(), 110.f, 1e-3f);
}

TEST_F(ActionSequenceTest, RepeatRunsNTimesFromTheStateEachRunStartsIn)
{
    struct Case {
        unsigned int times;
        float dt;
        int framesToEnd;
    };
    // Three runs of 0.1 s take 18 frames. Five runs need 0.5 s, and a 0.25 s step holds two and a
    // half of them, so two frames do. Zero times still takes one frame to finish, but without a
    // call or a move.
    const Case cases[] = {{3, 1.f / 60, 18}, {1, 0.1f, 1}, {5, 0.25f, 2}, {0, 1.f / 60, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.times << " times at dt " << c.dt);
        node->setPosition(0.f, 0.f);
        int calls = 0;
        auto* repeat = Repeat::create(
            Sequence::create(MoveBy::create(0.1f, Vec2(10.f, 0.f)), CallFunc::create([&] { ++calls; })), c.times);
        node->runAction(repeat);
        int frame = 0;
        // The cap turns a repeat that does not end into a failed frame count instead of a hanging
        // test.
        while (node->numberOfRunningActions() > 0 && frame < 1000) {
            frames(1, c.dt);
            ++frame;
        }
        EXPECT_EQ(frame, c.framesToEnd);
        EXPECT_EQ(calls, static_cast<int>(c.times));
        // Each run moves on from where the last one stopped, so three runs end at x = 30;
        // restarting from the first position would leave 10.
        EXPECT_NEAR(node->getPositionX(), 10.f * c.times, 1e-4f);
    }
}

// An instant uses up no time, so nothing makes the repeat wait for another frame between its four
// runs.
TEST_F(ActionSequenceTest, RepeatOfAnInstantRunsAllTimesInOneStep)
{
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 4));
    frames(1);
    EXPECT_EQ(calls, 4);
}

// In 50 s the 0.1 s tick fires 500 times and the 5 s turn completes ten times, 3600 degrees in
// total. A remainder lost between runs would cost calls over that many frames.
TEST_F(ActionSequenceTest, RepeatForeverKeepsGoing)
{
    int calls = 0;
    auto* tick = Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }));
    node->runAction(RepeatForever::create(tick));
    auto* spin = RepeatForever::create(RotateBy::create(5.f, 360.f));
    node->runAction(spin);
    frames(3000);  // 50 s
    EXPECT_EQ(calls, 500);
    EXPECT_EQ(spin->getCompletedRuns(), 10u);
    EXPECT_NEAR(node->getRotation(), 3600.f, 0.05f);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);

    // Several short runs fit into one long step; an instant runs once a step.
    int shortRuns = 0;
    int instantRuns = 0;
    auto* shortTick = Sequence::create(DelayTime::create(0.01f), CallFunc::create([&] { ++shortRuns; }));
    node->runAction(RepeatForever::create(shortTick));
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++instantRuns; })));
    // Two steps of 0.1 s hold twenty runs of 0.01 s. The bare instant has no length that could use
    // up a step, so it is limited to one run in each.
    frames(2, 0.1f);
    EXPECT_EQ(shortRuns, 20);
    EXPECT_EQ(instantRuns, 2);
}

}  // namespace
