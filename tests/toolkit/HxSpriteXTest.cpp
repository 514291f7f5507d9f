/*
 * Checks how HxSpriteX plays a small animation built in memory: stepping by time, looping or
 * holding, calling point and rect listeners, and reporting geometry and colour. The fixture
 * encodes five frames to bytes, has SPXData parse them over a 4 x 4 texture and gives each test a
 * new sprite on that data. Tests place the sprite by writing m_SequenceIndex and m_FrameIndex
 * directly, then move it with nextFrame() or doUpdate() and check where it lands, what the
 * listeners received and how much elapsed time is left over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"
#include "tests/toolkit/SpxBytes.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/SPXData.h"

namespace {

// Five frames; frames 1 and 3 carry reference point (4, -6) and a collision
// rectangle; sequence 0 plays them in order, sequence 1 is frame 2 alone.
SPXData* fiveFrameData()
{
    testsupport::File f;
    f.tiles = {{0, 0, 4, 4}};
    for (int i = 0; i < 5; ++i) {
        testsupport::Frame fr;
        // The stored y axis points down, so top -40 and bottom 0 become an engine rect with y 0
        // and height 40.
        fr.top = -40, fr.bottom = 0, fr.left = -20, fr.right = 20;
        fr.refs = {{0, i, 0, 0}};
        if (i == 1 || i == 3) {
            // The sign of y flips on the way out: (4, -6) is reported as an offset of (4, 6) from
            // the sprite's position.
            fr.points = {{4, -6}};
            // Stored as left, top, width, height. The engine rect starts at the bottom edge, -(-30
            // + 30) = 0, which gives (-10, 0, 20, 30).
            fr.rects = {{-10, -30, 20, 30}};
        }
        f.frames.push_back(fr);
    }
    f.sequences = {{{0, 1, 2, 3, 4}}, {{2}}};
    std::vector<unsigned char> bytes = f.encode();
    std::vector<unsigned char> pixels(4 * 4 * 4, 255);
    engine::Texture2D* texture = engine::Texture2D::create();
    texture->initWithData(pixels.data(), 4, 4);
    SPXData* data = SPXData::create();
    data->readSpxBytes(bytes.data(), bytes.size(), texture, "five.sprite");
    return data;
}

class HxSpriteXTest : public testsupport::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        data = fiveFrameData();
        sprite = HxSpriteX::createSpriteX(data.get());
    }
    void TearDown() override
    {
        // Both references go before the base class takes the engine fixture down, the sprite ahead
        // of the data it plays.
        sprite.reset();
        data.reset();
        EngineFixture::TearDown();
    }
    engine::RefPtr<SPXData> data;
    engine::RefPtr<HxSpriteX> sprite;
};

TEST_F(HxSpriteXTest, StartsOnTheFirstFrameOfSequenceZero)
{
    EXPECT_EQ(sprite->m_SequenceIndex, 0);
    EXPECT_EQ(sprite->m_FrameIndex, 0);
    EXPECT_FLOAT_EQ(sprite->getFrameFrequency(), 24.f);
    EXPECT_EQ(sprite->getTexture(), data->getTexture2D());
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(sprite->getBlendFunc(), (engine::BlendFunc{1, 771}));
    EXPECT_NE(sprite->getShaderProgram(), nullptr);
}

TEST_F(HxSpriteXTest, TimeStepsFramesAndCarriesTheRemainder)
{
    // At 24 fps 0.1 s is 2.4 intervals: two steps are taken and about 0.0167 s waits for the next
    // update.
    sprite->doUpdate(0.1f);
    EXPECT_EQ(sprite->m_FrameIndex, 2);
    EXPECT_NEAR(sprite->getElapsedTime(), 0.1f - 2.f / 24.f, 1e-5);
    sprite->doUpdate(1.f / 60.f);  // 1/60 + 1/60 < 1/24: no step
    EXPECT_EQ(sprite->m_FrameIndex, 2);

    sprite->setFrameFrequency(12.f);
    sprite->setFrameFrequencyScale(2.f);
    EXPECT_FLOAT_EQ(sprite->getFrameInterval(), 1.f / 24.f);
    // Zero frequency never steps (and never hangs); neither does a negative one.
    sprite->setFrameFrequency(0.f);
    sprite->doUpdate(10.f);
    sprite->setFrameFrequency(-5.f);
    sprite->doUpdate(10.f);
    EXPECT_EQ(sprite->m_FrameIndex, 2);
}

// The elapsed-time rule played one interval at a time, as a reference.
struct SteppedClock {
    float elapsed = 0.f;
    // Adds dt, takes off whole intervals and returns how many there were; elapsed keeps the rest
    // for the next call. The interval must be positive, or the loop would not end.
    int steps(float dt, float interval)
    {
        int n = 0;
        for (elapsed += dt; elapsed >= interval; elapsed -= interval) ++n;
        return n;
    }
};

TEST_F(HxSpriteXTest, OrdinaryTimeStepsAsOneIntervalAtATime)
{
    const float frequencies[] = {24.f, 60.f, 7.f};
    // The largest pairing, 60 s at 60 fps, asks for about 3600 steps in one update.
    const float dts[] = {1.f / 60.f, 0.1f, 0.37f, 2.5f, 60.f};
    for (float frequency : frequencies) {
        for (float dt : dts) {
            // A new sprite for each pairing starts on frame 0 with no time carried over, just as
            // the new clock does.
            engine::RefPtr<HxSpriteX> s(HxSpriteX::createSpriteX(data.get()));
            s->setFrameFrequency(frequency);
            SteppedClock clock;
            int frame = 0;
            for (int update = 0; update < 40; ++update) {
                frame = (frame + clock.steps(dt, s->getFrameInterval())) % 5;
                s->doUpdate(dt);
                ASSERT_EQ(s->m_FrameIndex, frame) << frequency << " fps, dt " << dt << ", update " << update;
                // Compared exactly, not nearly: the sprite's remainder has to round as repeated
                // float subtraction does, so a shortcut in doUpdate() that rounds differently
                // fails here.
                ASSERT_EQ(s->getElapsedTime(), clock.elapsed) << frequency << " fps, dt " << dt;
            }
        }
    }
}

TEST_F(HxSpriteXTest, AListenerThatChangesTheRateTakesEffectWithinTheStep)
{
    // Six intervals at 24 fps; the second step lands on frame 1, whose
    // listener slows the sprite to 1 fps: the step ends there.
    sprite->m_FrameIndex = 4;
    sprite->registerPointListener([](HxSpriteX* s, void*) { s->setFrameFrequency(1.f); }, 0);
    const float dt = 6.f / 24.f + 0.001f;
    sprite->doUpdate(dt);
    EXPECT_EQ(sprite->m_FrameIndex, 1);
    // The second step is charged at the interval the listener has just set, 1 s instead of 1/24 s.
    // That leaves 0.251 - 0.0417 - 1, about -0.79, so elapsed time can be negative after a
    // slowdown.
    EXPECT_NEAR(sprite->getElapsedTime(), dt - 1.f / 24.f - 1.f, 1e-6);

    // Sped up past any frame's worth of steps: the update still ends, with
    // no more than its share of steps and less than an interval left.
    engine::RefPtr<HxSpriteX> fast(HxSpriteX::createSpriteX(data.get()));
    int calls = 0;
    fast->registerPointListener(
        [&calls](HxSpriteX* s, void*) {
            ++calls;
            // The new interval of 1e-9 s is too small to change a float near 0.25, so taking it
            // off one step at a time would never use up the remainder.
            s->setFrameFrequency(1e9f);
        },
        0);
    fast->doUpdate(dt);
    // More than one call shows that stepping went on after the rate changed, since frames 1 and 3
    // both carry the point.
    EXPECT_GT(calls, 1);
    EXPECT_LE(calls, HxSpriteX::kMaxStepsPerUpdate);
    EXPECT_GE(fast->getElapsedTime(), 0.f);
    EXPECT_LT(fast->getElapsedTime(), fast->getFrameInterval());
}

TEST_F(HxSpriteXTest, AHugeTimeStepEndsOnTheFrameEveryStepWouldReach)
{
    struct Case {
        float frequency;
        float dt;
        bool hold;
    } cases[] = {
        {24.f, 2e6f, false}, {24.f, 2e6f, true}, {24.f, 3e38f, false}, {1e9f, 1.f, false}, {24.f, 4097.f / 24.f, false},
    };
    for (const Case& c : cases) {
        engine::RefPtr<HxSpriteX> s(HxSpriteX::createSpriteX(data.get()));
        s->setFrameFrequency(c.frequency);
        s->setIsFinalHold(c.hold);
        int calls = 0;
        s->registerPointListener([&](HxSpriteX*, void*) { ++calls; }, 0);
        s->doUpdate(c.dt);
        const double interval = s->getFrameInterval();
        // Counted in double from the sprite's own interval. For 3e38 s the count is about 7e39,
        // far beyond an int, so fmod brings it down to 0..4 before the cast. A held sequence ends
        // on 4, the last of the five positions.
        const double whole = std::floor(static_cast<double>(c.dt) / interval);
        const int expected = c.hold ? 4 : static_cast<int>(std::fmod(whole, 5.0));
        EXPECT_EQ(s->m_FrameIndex, expected) << c.frequency << " fps, dt " << c.dt;
        EXPECT_GE(s->getElapsedTime(), 0.f);
        EXPECT_LT(s->getElapsedTime(), s->getFrameInterval());
        // At most one update's worth of listener calls.
        EXPECT_GT(calls, 0);
        EXPECT_LE(calls, HxSpriteX::kMaxStepsPerUpdate);
    }
    // An infinite or NaN dt is no time at all.
    sprite->doUpdate(INFINITY);
    sprite->doUpdate(NAN);
    EXPECT_EQ(sprite->m_FrameIndex, 0);
    EXPECT_EQ(sprite->getElapsedTime(), 0.f);
}

TEST_F(HxSpriteXTest, LoopsOrHoldsTheFinalFrame)
{
    struct Case {
        bool hold;
        std::vector<int> positions;
    } cases[] = {
        {false, {1, 2, 3, 4, 0, 1, 2}},
        {true, {1, 2, 3, 4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        // One sprite serves both cases, so it has to go back to the start first.
        sprite->m_FrameIndex = 0;
        sprite->setIsFinalHold(c.hold);
        for (int expected : c.positions) {
            sprite->nextFrame();
            EXPECT_EQ(sprite->m_FrameIndex, expected) << c.hold;
        }
        // Looping stops on frame 2 and holding on frame 4, so the answer equals the hold flag.
        EXPECT_EQ(sprite->isFinalFrame(), c.hold);
    }
    // A sequence the data lacks steps without reading outside it.
    sprite->m_SequenceIndex = 9;
    sprite->nextFrame();
    EXPECT_EQ(sprite->getCurrentFrame(), -1);
}

TEST_F(HxSpriteXTest, ListenersFireOnEveryStepLandingOnTheirFrames)
{
    sprite->setPosition(100.5f, 50.f);
    std::vector<engine::Vec2> points;
    std::vector<engine::Rect> rects;
    // Both lambdas capture locals of this test by reference, so the sprite must not step again
    // once the body has ended; TearDown() only releases it.
    sprite->registerPointListener([&](HxSpriteX* s, void* p) {
        EXPECT_EQ(s, sprite.get());
        points.push_back(*static_cast<engine::Vec2*>(p));
    }, 0);
    sprite->registerRectListener([&](HxSpriteX*, void* r) { rects.push_back(*static_cast<engine::Rect*>(r)); }, 0);
    sprite->setIsFinalHold(true);
    sprite->m_FrameIndex = 2;
    sprite->doUpdate(3.f / 24.f + 0.001f);  // lands on 3, 4, 4
    // Of the three landings only frame 3 carries the point and the rectangle; frame 4, repeated
    // while held, has neither.
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], engine::Vec2(104.5f, 56.f));  // moved by the exact position
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], engine::Rect(90, 50, 20, 30));  // moved by the truncated position

    // Wrapping around, every landing on frame 1 or 3 fires.
    sprite->m_SequenceIndex = 0;
    sprite->m_FrameIndex = 3;
    sprite->setIsFinalHold(false);
    points.clear();
    for (int i = 0; i < 10; ++i) sprite->nextFrame();  // 4 0 1 2 3 4 0 1 2 3
    EXPECT_EQ(points.size(), 4u);

    // A listener on a point no frame has is never called.
    sprite->registerPointListener([&](HxSpriteX*, void*) { ADD_FAILURE(); }, 1);
    for (int i = 0; i < 5; ++i) sprite->nextFrame();
}

struct Gun : engine::Ref {
    // Copies the value it is handed, so shots does not depend on how long the pointer stays valid.
    void fire(engine::Node*, void* point) { shots.push_back(*static_cast<engine::Vec2*>(point)); }
    std::vector<engine::Vec2> shots;
};

TEST_F(HxSpriteXTest, MemberFunctionListenerAndAListenerThatRemovesItsSprite)
{
    engine::RefPtr<Gun> gun;
    gun = new Gun();
    // The RefPtr took its own reference on assignment; this gives back the one from new, leaving
    // the RefPtr as the only owner.
    gun->release();
    sprite->registerPointListener(gun.get(), spritex_listener(Gun::fire), 0);
    sprite->nextFrame();
    ASSERT_EQ(gun->shots.size(), 1u);
    sprite->registerPointListener(nullptr, nullptr, 0);
    // These two steps land on frames 2 and 3. Frame 3 has the point, so an unchanged count shows
    // that registering null removed the listener.
    sprite->nextFrame();
    sprite->nextFrame();
    EXPECT_EQ(gun->shots.size(), 1u);

    // The callee drops the last reference mid-step: the sprite lives until
    // the end of the frame.
    engine::Node* parent = engine::Node::create();
    // Without this reference the drain below would free the parent, and the sprite with it.
    parent->retain();
    HxSpriteX* s = HxSpriteX::createSpriteX(data.get());
    parent->addChild(s);
    engine::AutoreleasePool::getInstance()->drain();  // only the parent holds it now
    int calls = 0;
    s->registerPointListener([&](HxSpriteX* self, void*) {
        ++calls;
        // The first call, on frame 1, gives up the parent's reference while doUpdate() is still
        // stepping; the second, on frame 3, runs when there is no parent any more.
        self->removeFromParent();
    }, 0);
    s->doUpdate(4.f / 24.f + 0.001f);  // frames 1 and 3 both fire
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    parent->release();
}

TEST_F(HxSpriteXTest, GeometryUsesThePositionOnly)
{
    // Rectangles use the position cut toward zero, (10, -3); rounding down would give -4 for y.
    // The left edge is then -20 + 10 = -10. Scale, rotation and mirroring must not show in any
    // result below.
    sprite->setPosition(10.7f, -3.2f);
    sprite->setScale(3.f);
    sprite->setRotation(45.f);
    sprite->setIsMirror(true);
    engine::Rect r;
    ASSERT_TRUE(sprite->getFrameBounds(r));
    EXPECT_EQ(r, engine::Rect(-10, -3, 40, 40));
    const engine::Rect before(1, 1, 1, 1);
    // A failed lookup has to leave the caller's rect as it was.
    r = before;
    EXPECT_FALSE(sprite->getCollision(0, r));  // frame 0 has none
    EXPECT_EQ(r, before);
    sprite->m_FrameIndex = 1;
    ASSERT_TRUE(sprite->getCollision(0, r));
    EXPECT_EQ(r, engine::Rect(-10 + 10, 0 - 3, 20, 30));
    EXPECT_FALSE(sprite->getCollision(1, r));
    engine::Vec2 p;
    ASSERT_TRUE(sprite->getReferencePoint(0, p));
    // Points use the exact position: 10.7 + 4 = 14.7 and -3.2 + 6 = 2.8.
    EXPECT_NEAR(p.x, 14.7f, 1e-5);
    EXPECT_NEAR(p.y, 2.8f, 1e-5);
    ASSERT_TRUE(sprite->getFrameBounds(4, r));  // any frame by number
    EXPECT_FALSE(sprite->getFrameBounds(5, r));
}

TEST_F(HxSpriteXTest, ColourAndOpacity)
{
    // Channels are cut, not rounded: 0.5 * 255 = 127.5 becomes 127, and 0.25 * 255 = 63.75 below
    // becomes 63.
    sprite->setColor(1.0f, 0.5f, 0.0f, 0.5f);
    EXPECT_EQ(sprite->getColor(), engine::Color3B(255, 127, 0));
    EXPECT_EQ(sprite->getOpacity(), 127);
    sprite->setColor(2.0f, -1.0f, 0.25f, 1.0f);  // out-of-range channels clamp
    EXPECT_EQ(sprite->getColor(), engine::Color3B(255, 0, 63));
    EXPECT_EQ(sprite->getOpacity(), 255);
    // Setting the flag to false has no effect; it still reads true.
    sprite->setOpacityModifyRGB(false);
    EXPECT_TRUE(sprite->isOpacityModifyRGB());
}

}  // namespace
