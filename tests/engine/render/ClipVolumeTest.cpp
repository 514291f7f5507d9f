#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Mat4.h"
#include "engine/render/ClipVolume.h"

namespace {

using engine::Mat4;

// The director's 854x480 view: design points straight to the viewport.
Mat4 view() { return Mat4::orthographic(0.f, 854.f, 0.f, 480.f, -1024.f, 1024.f); }

TEST(ClipVolumeTest, OutsideOnlyWhenEveryPointIsBeyondOneSide)
{
    struct Case {
        const char* what;
        std::vector<float> xy;
        bool outside;
    } cases[] = {
        // what, x y pairs, all beyond one side
        {"left of the view", {-60, 10, -1, 10, -1, 50, -60, 50}, true},
        {"right of it", {855, 10, 900, 10, 900, 50}, true},
        {"below it", {10, -40, 50, -40, 50, -0.5f}, true},
        {"above it", {10, 481, 50, 481, 50, 700}, true},
        {"across the left border", {-60, 10, 5, 10, 5, 50}, false},
        {"half a pixel in from the right border", {853.5f, 10, 900, 10, 900, 50}, false},
        {"inside", {100, 100, 200, 100, 200, 200}, false},
        // Each corner off screen, but on different sides: the quad covers the view.
        {"around the whole view", {-10, -10, 900, -10, -10, 500, 900, 500}, false},
        // Left of and above the view, but not all beyond either side.
        {"around a corner", {-50, 470, 10, 530, -50, 530}, false},
        {"no points", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::outsideClipVolume(view(), c.xy.data(), c.xy.size() / 2), c.outside) << c.what;
}

TEST(ClipVolumeTest, TheModelviewIsApplied)
{
    // A 40x40 square at the origin, moved by the node transform.
    const float square[] = {0, 0, 40, 0, 0, 40, 40, 40};
    struct Case {
        Mat4 modelView;
        bool outside;
    } cases[] = {
        // node transform, square beyond the view
        {Mat4::translation(-41.f, 100.f), true},
        {Mat4::translation(-39.f, 100.f), false},
        {Mat4::translation(400.f, 481.f), true},
        // Turned half a turn about the origin and moved: it now spans x -41..-1.
        {Mat4::fromAffine(-1.f, 0.f, 0.f, -1.f, -1.f, 100.f), true},
        {Mat4::fromAffine(-1.f, 0.f, 0.f, -1.f, 20.f, 20.f), false},
        // Scaled down a hundredfold beside the left border: still inside.
        {Mat4::fromAffine(0.01f, 0.f, 0.f, 0.01f, 0.f, 100.f), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::outsideClipVolume(view() * c.modelView, square, 4), c.outside)
            << c.modelView.m[12] << "," << c.modelView.m[13];
}

}  // namespace
