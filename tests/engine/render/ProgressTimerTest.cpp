/*
 * Follows a progress value to the part of a picture it shows: the percentage is held within 0 to
 * 100, becomes a rectangle or a radial outline in fractions of the picture, then quads, then
 * pixels. Fractions run from 0 at the left and bottom to 1 at the right and top. The fraction
 * tests need no picture and pass a null sprite; the quad and drawing tests use a solid-colour one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/HeadlessGL.h"

using namespace engine;

namespace {

// A solid-colour picture of w x h pixels.
Texture2D* solidTexture(int w, int h, Color4B c)
{
    std::vector<unsigned char> rgba(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
    Texture2D* tex = Texture2D::create();
    // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and this function
    // must return a pointer.
    EXPECT_TRUE(tex->initWithData(rgba.data(), w, h));
    return tex;
}

class ProgressTimerTest : public testsupport::EngineFixture {};

TEST_F(ProgressTimerTest, PercentageStaysWithinZeroToHundred)
{
    ProgressTimer* bar = ProgressTimer::create(nullptr);
    ASSERT_NE(bar, nullptr);
    const struct {
        float set, expected;
    } rows[] = {{50.f, 50.f}, {-5.f, 0.f}, {150.f, 100.f}, {100.f, 100.f}, {0.f, 0.f}, {42.5f, 42.5f},
                {std::numeric_limits<float>::quiet_NaN(), 0.f}, {std::numeric_limits<float>::infinity(), 100.f}};
    // NaN compares false with everything, so a plain pair of limit checks could let it through; it
    // must become 0. Infinity is simply above the range.
    for (const auto& r : rows) {
        bar->setPercentage(r.set);
        EXPECT_EQ(bar->getPercentage(), r.expected) << r.set;
    }
    // The stamina rule: lowered by a dash cost, raised by regeneration.
    bar->setPercentage(1.f);
    // 1 - 2 = -1 is stored as 0, and 99.5 + 3 = 102.5 below as 100, so callers can add and
    // subtract without their own limits.
    bar->setPercentage(bar->getPercentage() - 2.f);
    EXPECT_EQ(bar->getPercentage(), 0.f);
    bar->setPercentage(99.5f);
    bar->setPercentage(bar->getPercentage() + 3.f);
    EXPECT_EQ(bar->getPercentage(), 100.f);
}

TEST_F(ProgressTimerTest, BarShowsThePartGrownFromTheMidpoint)
{
    const struct {
        Vec2 midpoint, rate;
        float percentage;
        bool reverse;
        Rect expected;
    } rows[] = {
        {{0, 0.5f}, {1, 0}, 50, false, Rect(0, 0, 0.5f, 1)},       // fills from the left
        {{0, 0.5f}, {1, 0}, 100, false, Rect(0, 0, 1, 1)},
        {{0, 0.5f}, {1, 0}, 0, false, Rect(0, 0, 0, 1)},
        {{0, 0.5f}, {1, 0}, 25, true, Rect(0.75f, 0, 0.25f, 1)},   // from the right
        {{0.5f, 0.5f}, {1, 0}, 50, false, Rect(0.25f, 0, 0.5f, 1)},  // from the middle out
        {{0.5f, 0}, {0, 1}, 25, false, Rect(0, 0, 1, 0.25f)},      // from the bottom
        {{0.5f, 0.5f}, {1, 1}, 50, false, Rect(0.25f, 0.25f, 0.5f, 0.5f)},
        {{1, 1}, {0.5f, 0}, 0, false, Rect(0.5f, 0, 0.5f, 1)},     // half rate starts at half
    };
    ProgressTimer* bar = ProgressTimer::create(nullptr);
    // One bar serves all rows, so each row sets all four values and inherits nothing from the row
    // before.
    for (const auto& r : rows) {
        bar->setMidpoint(r.midpoint);
        bar->setBarChangeRate(r.rate);
        bar->setPercentage(r.percentage);
        bar->setReverseDirection(r.reverse);
        // On each axis the shown length is 1 - rate + rate * percentage / 100, placed at midpoint
        // * (1 - length). For the last row that is 1 - 0.5 + 0 = 0.5, starting at 1 * 0.5 = 0.5. A
        // rate of 0 always shows the full side. Reversing mirrors the midpoint: 0 becomes 1, and
        // 25 percent starts at 0.75.
        const Rect f = bar->barFraction();
        EXPECT_NEAR(f.origin.x, r.expected.origin.x, 1e-5f) << r.percentage;
        EXPECT_NEAR(f.origin.y, r.expected.origin.y, 1e-5f);
        EXPECT_NEAR(f.size.width, r.expected.size.width, 1e-5f);
        EXPECT_NEAR(f.size.height, r.expected.size.height, 1e-5f);
    }
}

TEST_F(ProgressTimerTest, BarQuadCutsPositionsAndTextureCoordinates)
{
    Sprite* sprite = Sprite::createWithTexture(solidTexture(100, 40, Color4B(255, 255, 255, 255)));
    ProgressTimer* bar = ProgressTimer::create(sprite);
    EXPECT_EQ(bar->getContentSize(), Size(100, 40));
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    // 30 percent of 100 gives a right edge at 30, while the height stays 40.
    bar->setPercentage(30);
    const std::vector<Quad>& quads = bar->getQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].bl.x, 0.f, 1e-4f);
    EXPECT_NEAR(quads[0].br.x, 30.f, 1e-4f);
    EXPECT_NEAR(quads[0].tr.y, 40.f, 1e-4f);
    // The texture coordinate is cut by the same share, so the picture is cropped and not squeezed.
    // It is scaled from the sprite's own right edge, not from an assumed 1.
    EXPECT_NEAR(quads[0].br.u, 0.3f * sprite->getQuad().br.u, 1e-4f);
    // An empty bar has no quad at all, not one of zero width.
    bar->setPercentage(0);
    EXPECT_TRUE(bar->getQuads().empty());
}

TEST_F(ProgressTimerTest, RadialSweepTurnsClockwiseFromTwelve)
{
    ProgressTimer* timer = ProgressTimer::create(nullptr);
    timer->setType(ProgressTimer::Type::Radial);
    timer->setPercentage(25);
    std::vector<Vec2> outline = timer->radialFraction();
    // A quarter turn runs from the centre to the top middle, round the top-right corner, to the
    // right middle. Without the corner point the shape would be a triangle that cuts the quadrant
    // in half.
    const std::vector<Vec2> quarter = {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}};
    ASSERT_EQ(outline.size(), quarter.size());
    for (size_t i = 0; i < quarter.size(); ++i) {
        EXPECT_NEAR(outline[i].x, quarter[i].x, 1e-5f) << i;
        EXPECT_NEAR(outline[i].y, quarter[i].y, 1e-5f) << i;
    }
    // Reversed, the same quarter runs the other way and ends at the left middle.
    timer->setReverseDirection(true);
    outline = timer->radialFraction();
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_NEAR(outline.back().x, 0.f, 1e-5f);
    EXPECT_NEAR(outline.back().y, 0.5f, 1e-5f);
}

class ProgressTimerDrawTest : public testsupport::HeadlessGLFixture {};

TEST_F(ProgressTimerDrawTest, HalfABarCoversHalfItsPicture)
{
    Scene* scene = Scene::create();
    // 200 x 40 picture centred at (427, 240): x 327..527, y 220..260.
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(solidTexture(200, 40, Color4B(255, 0, 0, 255))));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    bar->setPosition(427, 240);
    scene->addChild(bar);
    Director::getInstance()->runWithScene(scene);
    drawFrame();

    std::vector<unsigned char> pixels = gl->readPixels();
    int covered = 0;
    for (int y = 220; y < 260; ++y)
        for (int x = 327; x < 527; ++x)
            if (gl->pixelAt(pixels, x, y).r > 128) ++covered;
    // 200 * 40 / 2 = 4000 pixels; the margin of 40 is one column of the picture.
    EXPECT_NEAR(covered, 200 * 40 / 2, 40);
    EXPECT_GT(gl->pixelAt(pixels, 330, 240).r, 200);
    // The filled part ends at x = 427, so the probes at 424 and 430 stand just either side of the
    // edge.
    EXPECT_GT(gl->pixelAt(pixels, 424, 240).r, 200);
    EXPECT_LT(gl->pixelAt(pixels, 430, 240).r, 30);
    EXPECT_LT(gl->pixelAt(pixels, 520, 240).r, 30);

    // A radial quarter covers the top-right quadrant only.
    bar->setType(ProgressTimer::Type::Radial);
    // The sweep turns about the midpoint, which the bar had left at the left edge.
    bar->setMidpoint(Vec2(0.5f, 0.5f));
    bar->setPercentage(25);
    drawFrame();
    pixels = gl->readPixels();
    // The picture's centre is (427, 240) and y grows upwards: this point lies top right, the next
    // two top left and bottom right, all inside the picture.
    EXPECT_GT(gl->pixelAt(pixels, 477, 250).r, 200);
    EXPECT_LT(gl->pixelAt(pixels, 377, 250).r, 30);
    EXPECT_LT(gl->pixelAt(pixels, 477, 230).r, 30);
}

}  // namespace
