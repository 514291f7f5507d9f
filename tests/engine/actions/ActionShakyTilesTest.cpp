// The shaky-tiles grid effect: a fresh grid of offsets within the range on
// every step of its run, handed to the target sprite, cleared at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Puts one sprite into a running scene. The scene holds the sprite from then on, so the tests can
// use the plain pointers while it stays a child.
class ActionShakyTilesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        sprite = Sprite::create();
        scene->addChild(sprite);
    }
    Scene* scene = nullptr;
    Sprite* sprite = nullptr;
};

// The first two flags are rules that a single offset can break, the last two are sightings that a
// single offset can prove. Over an empty grid the rules would hold trivially, so the caller checks
// the size first.
struct GridStats {
    bool inRange = true;
    bool wholePoints = true;
    bool anyXY = false;
    bool anyZ = false;
};

GridStats inspect(const TileGrid& grid, int range)
{
    GridStats s;
    for (size_t i = 0; i < grid.offsets.size(); ++i) {
        float v = grid.offsets[i];
        if (std::fabs(v) > static_cast<float>(range)) s.inRange = false;
        if (v != std::floor(v)) s.wholePoints = false;
        // Offsets lie as x, y, z per tile, so every third value, at index 2, 5, 8 and so on, is a
        // depth.
        if (v != 0.f) (i % 3 == 2 ? s.anyZ : s.anyXY) = true;
    }
    return s;
}

TEST_F(ActionShakyTilesTest, ShakesEveryStepWithinRangeThenDrawsNormally)
{
    struct Case {
        int cols;
        int rows;
        int range;
        bool shakeZ;
    };
    // The ice picture of the freezing shots: 25 x 20, range 3, in depth.
    const Case cases[] = {{25, 20, 3, true}, {4, 3, 1, false}, {1, 1, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << "x" << c.rows << " range " << c.range);
        // A fixed seed makes the draws the same on each test run. The 1 x 1 case needs it most: it
        // has three offsets per step, and a chance zero in depth beside a non-zero x would fail
        // the anyZ check.
        srand48(1234);
        sprite->runAction(ShakyTiles::create(0.3f, c.cols, c.rows, c.range, c.shakeZ));
        std::vector<float> previous;
        bool changed = false;
        // The run of 0.3 s takes 18 frames; a grid must be present after each of the first 17.
        for (int frame = 1; frame < 18; ++frame) {
            frames(1);
            const TileGrid* grid = sprite->getTileGrid();
            ASSERT_NE(grid, nullptr) << "frame " << frame;
            EXPECT_EQ(grid->cols, c.cols);
            EXPECT_EQ(grid->rows, c.rows);
            ASSERT_EQ(grid->offsets.size(), static_cast<size_t>(c.cols * c.rows * 3));
            GridStats s = inspect(*grid, c.range);
            EXPECT_TRUE(s.inRange);
            EXPECT_TRUE(s.wholePoints);
            EXPECT_EQ(s.anyZ, c.shakeZ && s.anyXY);
            // One difference in the whole run is enough, as a grid this small may draw the same
            // offsets twice in a row.
            if (!previous.empty() && previous != grid->offsets) changed = true;
            previous = grid->offsets;
        }
        EXPECT_TRUE(changed) << "the tiles shake anew each step";
        frames(1);  // 0.3 s: the last step, then the stop
        EXPECT_EQ(sprite->getTileGrid(), nullptr);
        EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    }
}

// 25 x 20 tiles give 1500 offsets for the seven whole values from -3 to 3, about 214 each, so a
// value that is missing points to a range cut short at one end.
TEST_F(ActionShakyTilesTest, TheFullRangeIsUsedOnBothSides)
{
    srand48(99);
    sprite->runAction(ShakyTiles::create(1.f, 25, 20, 3, true));
    frames(1);
    const TileGrid* grid = sprite->getTileGrid();
    ASSERT_NE(grid, nullptr);
    int seen[7] = {};
    // Adding 3 maps the offsets -3 to 3 onto the indices 0 to 6. This counts on the range rule
    // that the test above checks.
    for (float v : grid->offsets) ++seen[static_cast<int>(v) + 3];
    for (int k = 0; k < 7; ++k) EXPECT_GT(seen[k], 0) << "offset " << k - 3;
}

TEST_F(ActionShakyTilesTest, ASeededRunShakesTheSameWay)
{
    std::vector<float> runs[2];
    // Both rounds reseed, then stop at frame 3 of 6 while the grid is still there. The offsets are
    // copied out before stopAllActions, because stopping the effect clears the grid.
    for (auto& run : runs) {
        srand48(7);
        sprite->runAction(ShakyTiles::create(0.1f, 5, 4, 3, true));
        frames(3);
        ASSERT_NE(sprite->getTileGrid(), nullptr);
        run = sprite->getTileGrid()->offsets;
        sprite->stopAllActions();
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(ActionShakyTilesTest, InASequenceTheNextActionsFollowAfterTheShake)
{
    // wait 0.2 s, shake 0.3 s, scale to 0 over 0.2 s, then a call-back.
    int calls = 0;
    sprite->setScale(0.3f);
    sprite->runAction(Sequence::create(DelayTime::create(0.2f), ShakyTiles::create(0.3f, 25, 20, 3, true),
                                       ScaleTo::create(0.2f, 0.f), CallFunc::create([&] { ++calls; })));
    // Frame by frame: the delay ends on frame 12, the shake on frame 30, the scaling on frame 42,
    // and the call-back fires in that same step.
    frames(11);
    EXPECT_EQ(sprite->getTileGrid(), nullptr);
    frames(1);  // 0.2 s: the delay ends and the shake starts in this step
    EXPECT_NE(sprite->getTileGrid(), nullptr);
    frames(17);
    EXPECT_NE(sprite->getTileGrid(), nullptr);
    frames(1);  // 0.5 s
    EXPECT_EQ(sprite->getTileGrid(), nullptr);
    // The scaling begins in the step that ends the shake but has no time left over, so the sprite
    // still has its first scale.
    EXPECT_EQ(sprite->getScale(), 0.3f);
    frames(12);
    EXPECT_EQ(sprite->getScale(), 0.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionShakyTilesTest, StoppedEarlyTheSpriteIsDrawnNormally)
{
    sprite->runAction(ShakyTiles::create(1.f, 25, 20, 3, false));
    frames(5);
    ASSERT_NE(sprite->getTileGrid(), nullptr);
    // Leaving the scene drops the scene's reference; without this one the sprite could be gone
    // before its grid is read. Removal with clean-up stops the action, and the stop takes the grid
    // away.
    sprite->retain();
    sprite->removeFromParentAndCleanup(true);
    EXPECT_EQ(sprite->getTileGrid(), nullptr);
    sprite->release();
}

// Three misfits are tried: a target that is no sprite, a grid with no columns and a negative
// range. Each leaves one log line and shows no grid, yet lasts its full 0.1 s, so the call-back
// behind it comes on frame 6 and not earlier.
TEST_F(ActionShakyTilesTest, ANonSpriteTargetOrBadGridOnlyKeepsTime)
{
    Node* plain = Node::create();
    scene->addChild(plain);
    int calls = 0;
    plain->runAction(Sequence::create(ShakyTiles::create(0.1f, 25, 20, 3, true), CallFunc::create([&] { ++calls; })));
    sprite->runAction(ShakyTiles::create(0.1f, 0, 20, 3, true));
    sprite->runAction(ShakyTiles::create(0.1f, 5, 5, -1, true));
    frames(5);
    EXPECT_EQ(sprite->getTileGrid(), nullptr);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_EQ(logLines.size(), 3u);
}

}  // namespace
