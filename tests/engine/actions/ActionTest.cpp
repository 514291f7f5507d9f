// Interval and instant actions stepped through the director's frame with a
// fixed dt: timing, exact end states, blink, fades, call-back forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/ScriptEngine.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// Adds a frame counter to the scene fixture for tests that ask when something happens, not just
// whether it does.
class ActionTest : public testsupport::SceneFixture {
protected:
    // Frames until `done` holds (at most `limit`), counted from 1.
    template <class Pred>
    int framesUntil(Pred done, float dt, int limit = 10000)
    {
        // The condition is looked at after each frame, so something that happens in the first step
        // gives 1.
        for (int i = 1; i <= limit; ++i) {
            frames(1, dt);
            if (done()) return i;
        }
        // No expected frame is negative, so running out of frames shows up as a plain mismatch.
        return -1;
    }
};

// The call-back is due on the first frame whose summed time reaches the delay. A delay of 0.25 s
// at 30 fps is 7.5 frames, so it fires on frame 8; a delay of 0 fires on frame 1. The 4.5 s case
// adds 1/60 up 270 times, where float error could easily cost or gain a frame.
TEST_F(ActionTest, DelayThenCallbackFiresOnTheFrameTheDelayEnds)
{
    struct Case {
        float delay;
        float dt;
        int frame;
    };
    const Case cases[] = {
        {0.5f, 0.1f, 5},        {0.2f, 1.f / 60, 12}, {1.0f, 1.f / 60, 60}, {4.5f, 1.f / 60, 270},
        {0.25f, 1.f / 30, 8},   {0.f, 1.f / 60, 1},   {0.3f, 0.1f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " dt " << c.dt);
        int calls = 0;
        node->runAction(Sequence::create(DelayTime::create(c.delay), CallFunc::create([&calls] { ++calls; })));
        EXPECT_EQ(framesUntil([&] { return calls > 0; }, c.dt), c.frame);
        // Three more frames show that the call is not repeated and that the sequence is gone
        // before the next case starts.
        frames(3, c.dt);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

// Interpolating as start + (end - start) * t can miss the end by the last bit even at t = 1, so
// the final position is compared with equality. The halfway point only needs to be near.
TEST_F(ActionTest, MoveToEndsExactlyOnItsTargetAndInterpolatesOnTheWay)
{
    struct Case {
        Vec2 start;
        Vec2 end;
        float duration;
        float dt;
        int frames;
    };
    // Values whose float interpolation at t = 1 misses the end by an ulp.
    const Case cases[] = {
        {{0.1f, 0.7f}, {0.3f, 0.1f}, 1.f / 3, 1.f / 60, 20},
        {{427.f, 240.f}, {427.3f, 1280.1f}, 0.5f, 1.f / 60, 30},
        {{-13.37f, 5.f}, {1e4f / 3, -0.2f}, 1.f, 0.1f, 10},
    };
    for (const Case& c : cases) {
        node->setPosition(c.start);
        node->runAction(MoveTo::create(c.duration, c.end));
        frames(c.frames / 2, c.dt);
        Vec2 half = c.start + (c.end - c.start) * 0.5f;
        EXPECT_NEAR(node->getPositionX(), half.x, 1e-2f);
        EXPECT_NEAR(node->getPositionY(), half.y, 1e-2f);
        // Steps up to the last frame but one: with 20 frames that is 10, then 9, then the single
        // frame that must land on the target.
        frames(c.frames - c.frames / 2 - 1, c.dt);
        EXPECT_NE(node->getPosition(), c.end) << "ended a frame early";
        frames(1, c.dt);
        EXPECT_EQ(node->getPosition(), c.end);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

// A move without length still waits for a step. Starting it changes nothing by itself, and its
// first step puts the node on the target.
TEST_F(ActionTest, ZeroDurationMoveAppliesOnTheFirstFrame)
{
    node->setPosition(854.f, 240.f);
    node->runAction(MoveTo::create(0.f, Vec2(427.f, 240.f)));
    EXPECT_EQ(node->getPosition(), Vec2(854.f, 240.f));  // not before the frame
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(427.f, 240.f));
}

// The four actions change separate properties and so can run side by side. Halfway, x is 10 + 2.5,
// the rotation is 30 - 45 and the opacity is 150. ScaleBy multiplies: from 2 it heads for 1.6 and
// stands at 1.8 midway, where adding 0.8 would give 2.4.
TEST_F(ActionTest, RelativeAndAbsoluteTransformsReachTheirEndStates)
{
    node->setPosition(10.f, 20.f);
    node->setScale(2.f);
    node->setRotation(30.f);
    node->setOpacity(200);
    node->runAction(MoveBy::create(0.5f, Vec2(5.f, -20.f)));
    node->runAction(ScaleBy::create(0.5f, 0.8f));
    node->runAction(RotateBy::create(0.5f, -90.f));
    node->runAction(FadeTo::create(0.5f, 100));
    frames(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 12.5f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.8f);
    EXPECT_FLOAT_EQ(node->getRotation(), -15.f);
    EXPECT_EQ(node->getOpacity(), 150);
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(15.f, 0.f));
    EXPECT_EQ(node->getScaleX(), 2.f * 0.8f);
    EXPECT_EQ(node->getScaleY(), 2.f * 0.8f);
    EXPECT_EQ(node->getRotation(), -60.f);
    EXPECT_EQ(node->getOpacity(), 100);

    // With two factors the axes scale apart from each other, so x and y have to be read separately
    // here.
    node->runAction(ScaleTo::create(0.1f, 0.5f, 3.f));
    frames(6);
    EXPECT_EQ(node->getScaleX(), 0.5f);
    EXPECT_EQ(node->getScaleY(), 3.f);
}

TEST_F(ActionTest, FadesStartFromTheCurrentOpacity)
{
    node->setOpacity(128);
    node->runAction(FadeOut::create(0.4f));
    frames(12);
    EXPECT_EQ(node->getOpacity(), 64);  // halfway from 128, not from 255
    frames(12);
    EXPECT_EQ(node->getOpacity(), 0);
    node->runAction(FadeIn::create(0.2f));
    frames(6);
    // Halfway from 0 to 255 is 127.5, which may become 127 or 128 in a whole-number opacity.
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    frames(6);
    EXPECT_EQ(node->getOpacity(), 255);
}

std::string visibility(Node* n) { return n->isVisible() ? "V" : "-"; }

// Each of the two blinks lasts 0.5 s and hides the node for its first 0.25 s. So frames 1 and 2
// are hidden, 3 and 4 shown, 5 to 7 hidden again and 8 and 9 shown. Frame 10 ends the action and
// gives back the visibility from before, which is the only letter in which the two cases differ.
TEST_F(ActionTest, BlinkHidesThenShowsEachBlinkAndRestoresVisibilityAtItsEnd)
{
    struct Case {
        bool visibleBefore;
        std::string pattern;  // one letter per frame of dt 0.1
    };
    // Blink 2 times in 1 s: hidden in the first half of each blink; the
    // last step ends a blink hidden, then the stop restores.
    const Case cases[] = {{true, "--VV---VVV"}, {false, "--VV---VV-"}};
    for (const Case& c : cases) {
        node->setVisible(c.visibleBefore);
        node->runAction(Blink::create(1.f, 2));
        std::string seen;
        for (int i = 0; i < 10; ++i) {
            frames(1, 0.1f);
            // Read after the whole step, so the last letter already shows what the stop restored.
            seen += visibility(node);
        }
        EXPECT_EQ(seen, c.pattern);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, BlinkForeverAlternatesEveryCycleUntilStopped)
{
    // The hero's blinking mode: forever [blink once in 0.2 s] at 60 fps.
    node->runAction(RepeatForever::create(Blink::create(0.2f, 1)));
    std::string seen;
    for (int i = 0; i < 36; ++i) {
        frames(1);
        seen += visibility(node);
    }
    // One blink is 12 frames. The node is shown from frame 6, hidden again on frame 12 as the next
    // blink begins in the step that ends the last, and so on. The first hidden stretch has five
    // frames instead of six because nothing is recorded for time 0.
    EXPECT_EQ(seen, "-----VVVVVV------VVVVVV------VVVVVV-");
    // Frame 38 lies in the hidden half, from 36 to 41, so the stop really has something to
    // restore.
    frames(2);
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible()) << "a stopped blink leaves the node as it found it";
    frames(10);
    EXPECT_TRUE(node->isVisible());
}

// The six forms differ in what they pass on: nothing, the target node, or the node and a data
// pointer, to a lambda or to a member function. The sequence hands its own target to each form
// that asks for one.
TEST_F(ActionTest, CallbackFormsReceiveTheTargetAndData)
{
    struct Receiver : Ref {
        void plain() { ++calls; }
        void withNode(Node* n) { nodes.push_back(n); }
        void withData(Node* n, void* d)
        {
            nodes.push_back(n);
            data.push_back(d);
        }
        int calls = 0;
        std::vector<Node*> nodes;
        std::vector<void*> data;
    };
    // The test keeps the reference that new gives, which lets it read the receiver after the
    // sequence has finished and gone; the release at the end drops it.
    auto* receiver = new Receiver();
    int plainCalls = 0;
    Node* lambdaNode = nullptr;
    void* lambdaData = nullptr;
    int payload = 7;
    node->runAction(Sequence::create({
        CallFunc::create([&] { ++plainCalls; }),
        CallFunc::create([&](Node* n) { lambdaNode = n; }),
        CallFunc::create([&](Node*, void* d) { lambdaData = d; }, &payload),
        CallFunc::create(receiver, &Receiver::plain),
        CallFunc::create(receiver, &Receiver::withNode),
        CallFunc::create(receiver, &Receiver::withData, &payload),
    }));
    frames(3);
    EXPECT_EQ(plainCalls, 1);
    EXPECT_EQ(lambdaNode, node);
    EXPECT_EQ(lambdaData, &payload);
    EXPECT_EQ(receiver->calls, 1);
    // Two entries, one from withNode and one from withData, both with the node that ran the
    // sequence.
    EXPECT_EQ(receiver->nodes, (std::vector<Node*>{node, node}));
    EXPECT_EQ(receiver->data, (std::vector<void*>{&payload}));
    receiver->release();
}

TEST_F(ActionTest, MemberCallbackKeepsItsObjectAliveWhilePending)
{
    // The shake's end call-back: its owner may be dropped by everyone else.
    struct Owner : Node {
        explicit Owner(bool* destroyed) : m_destroyed(destroyed) {}
        ~Owner() override { *m_destroyed = true; }
        void done() { ++calls; }
        bool* m_destroyed;
        int calls = 0;
    };
    bool destroyed = false;
    auto* owner = new Owner(&destroyed);
    // Gives the test's own reference to the pool. After the first drain nothing but the pending
    // call-back keeps the owner.
    owner->autorelease();
    // Starts at -1 so that a reading call-back that did not run differs from one that saw no
    // calls.
    int callsSeen = -1;
    // The count is read from inside the sequence, while the sequence still holds the owner. The
    // test cannot read it afterwards, as the owner may be gone by then.
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create(owner, &Owner::done),
                                     CallFunc::create([&] { callsSeen = owner->calls; })));
    frames(10);  // the autorelease pool has drained: only the action holds it
    EXPECT_FALSE(destroyed);
    frames(20);
    EXPECT_EQ(callsSeen, 1);
    frames(1);  // the finished sequence and its call-backs go at the drain
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionTest, ScriptCallbackCallsItsHandlerOnceAndReleasesIt)
{
    // Only executeCallFunc and removeScriptHandler record something; the other overrides just
    // return 0 because this test does not look at them.
    struct RecordingEngine : ScriptEngine {
        int executeString(const char*) override { return 0; }
        int executeScriptFile(const char*) override { return 0; }
        int executeGlobalFunction(const char*) override { return 0; }
        void removeScriptHandler(int handler) override { removed.push_back(handler); }
        int executeNodeUpdate(int, Node*, float) override { return 0; }
        int executeEnterFrame(int, Node*, float) override { return 0; }
        int executeNodeEvent(int, Node*, const char*) override { return 0; }
        int executeCallFunc(int handler, Node* n) override
        {
            calls.push_back({handler, n});
            return 0;
        }
        int executeTouchEvent(int, const char*, const std::vector<Touch*>&, bool) override { return 0; }
        int executeAccelerometer(int, float, float, float, double) override { return 0; }
        int executeSchedule(int, float) override { return 0; }
        std::vector<std::pair<int, Node*>> calls;
        std::vector<int> removed;
    };
    RecordingEngine engine;
    ScriptEngineManager::getInstance()->setScriptEngine(&engine);
    node->runAction(Sequence::create(DelayTime::create(0.1f), ScriptCallFunc::create(42)));
    // The delay of 0.1 s takes six frames, so after five the handler must not have been called.
    frames(5);
    EXPECT_TRUE(engine.calls.empty());
    frames(1);
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(engine.calls[0], std::make_pair(42, node));
    frames(1);  // drained with the finished sequence
    // The handler is given back once, when the action that owns it is destroyed, and not straight
    // after the call.
    EXPECT_EQ(engine.removed, std::vector<int>{42});
    // The manager was given a pointer to a local object, so it has to let go of it before the test
    // returns.
    ScriptEngineManager::getInstance()->removeScriptEngine();
}

// Without an engine the action still finishes like any other instant; the last log line tells why
// nothing was called.
TEST_F(ActionTest, ScriptCallbackWithoutAnEngineIsLoggedAndSkipped)
{
    node->runAction(ScriptCallFunc::create(5));
    frames(1);
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines.back().find("no script engine"), std::string::npos);
}

// Repeating nothing gives no action at all, while the other bad values are tamed: a negative
// duration becomes 0, so the move still reaches its target, and a null entry is left out, so two
// of three remain and both are called. None of them may stay behind as a running action.
TEST_F(ActionTest, BadArgumentsAreLoggedAndLoseNothing)
{
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    MoveTo* negative = MoveTo::create(-1.f, Vec2(5.f, 5.f));
    EXPECT_EQ(negative->getDuration(), 0.f);
    int calls = 0;
    Sequence* seq = Sequence::create({CallFunc::create([&] { ++calls; }), nullptr, CallFunc::create([&] { ++calls; })});
    EXPECT_EQ(seq->getActionCount(), 2u);
    node->runAction(seq);
    node->runAction(negative);
    node->runAction(Blink::create(0.1f, 0));
    node->runAction(CallFunc::create(std::function<void()>()));
    frames(10);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->getPosition(), Vec2(5.f, 5.f));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // Six at least, one for each bad argument: two null repeats, the negative duration, the null
    // entry, the blink of zero times and the empty function.
    EXPECT_GE(logLines.size(), 6u);
}

// An action carries the target and elapsed time of its run, so a second node must not take it over
// midway. The second start is refused and logged, and the first run goes on undisturbed to x = 30.
TEST_F(ActionTest, AnActionRunsInOnePlaceAtATime)
{
    Node* other = Node::create();
    scene->addChild(other);
    MoveBy* move = MoveBy::create(0.5f, Vec2(30.f, 0.f));
    move->retain();  // to run it again after it finished
    node->runAction(move);
    other->runAction(move);
    EXPECT_EQ(other->numberOfRunningActions(), 0u);
    ASSERT_FALSE(logLines.empty());
    frames(30);
    EXPECT_EQ(node->getPositionX(), 30.f);
    // The move is relative and starts anew from this node's own position, so it too ends at 30.
    other->runAction(move);  // finished: free to run again
    frames(30);
    EXPECT_EQ(other->getPositionX(), 30.f);
    move->release();
}

// The reverse of a sequence plays the reversed parts in the opposite order: turn by -90, scale by
// 0.5, wait, move by (-64, 32). It is built before the first part has run, so it can rest only on
// the relative amounts and not on a recorded state.
TEST_F(ActionTest, ReversesUndoTheirAction)
{
    node->setPosition(100.f, 50.f);
    node->setScale(1.f);
    Sequence* there = Sequence::create(MoveBy::create(0.25f, Vec2(64.f, -32.f)), DelayTime::create(0.25f),
                                       ScaleBy::create(0.25f, 2.f), RotateBy::create(0.25f, 90.f));
    Sequence* back = there->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getDuration(), 1.f);
    node->runAction(Sequence::create(there, back));
    // One second plays the way out, and x stands at 100 + 64. The next second must bring each
    // property back to exactly where it began.
    frames(60);
    EXPECT_EQ(node->getPositionX(), 164.f);
    frames(60);
    EXPECT_EQ(node->getPosition(), Vec2(100.f, 50.f));
    EXPECT_EQ(node->getScale(), 1.f);
    EXPECT_EQ(node->getRotation(), 0.f);
    // An absolute move does not know where it will start, so it has no reverse, and a sequence
    // that contains it has none either.
    EXPECT_EQ(Sequence::create(MoveTo::create(1.f, Vec2()))->reverse(), nullptr);
    // Undoing a scale means dividing by its factor, which a factor of 0 rules out.
    EXPECT_EQ(ScaleBy::create(1.f, 0.f)->reverse(), nullptr);
}

}  // namespace
