#include <gtest/gtest.h>

#include "host/TiltModel.h"

using host::TiltModel;

namespace {
// Advances in hundredths of a second; adding 0.5 before the cast rounds the count to the nearest
// whole step.
void run(TiltModel& tilt, float seconds)
{
    for (int i = 0; i < static_cast<int>(seconds * 100.f + 0.5f); ++i) tilt.step(0.01f);
}
}  // namespace

// A key reaches full tilt within a tenth of a second and levels as fast on
// release, so a coin a short way off can be steered to and stopped at.
TEST(TiltModel, HeldKeyLeansToHalfAGInATenthOfASecondAndLevelsAsFast)
{
    TiltModel tilt;
    tilt.setKeys(false, true, false, false);  // right
    run(tilt, 0.05f);
    EXPECT_NEAR(tilt.x(), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(tilt.y(), 0.f);
    run(tilt, 0.05f);
    EXPECT_FLOAT_EQ(tilt.x(), TiltModel::kFullTilt);
    run(tilt, 1.f);
    EXPECT_FLOAT_EQ(tilt.x(), TiltModel::kFullTilt);

    tilt.setKeys(false, false, true, false);  // down only: x settles back, y leans
    run(tilt, 0.05f);
    EXPECT_NEAR(tilt.x(), 0.25f, 1e-4f);
    EXPECT_NEAR(tilt.y(), -0.25f, 1e-4f);
    tilt.setKeys(false, false, false, false);
    run(tilt, 0.1f);
    EXPECT_NEAR(tilt.x(), 0.f, 1e-5f);
    EXPECT_NEAR(tilt.y(), 0.f, 1e-5f);
}

TEST(TiltModel, OppositeKeysCancel)
{
    TiltModel tilt;
    tilt.setKeys(true, true, false, false);
    run(tilt, 1.f);
    EXPECT_FLOAT_EQ(tilt.x(), 0.f);
}

TEST(TiltModel, StickTiltsAtOnceOutsideItsDeadZone)
{
    TiltModel tilt;
    tilt.setStick(1.f, -0.5f);
    tilt.step(0.01f);
    EXPECT_FLOAT_EQ(tilt.x(), 0.5f);
    EXPECT_FLOAT_EQ(tilt.y(), -0.25f);

    // A held key wins over the stick on its axis.
    tilt.setKeys(true, false, false, false);
    tilt.step(0.03f);
    EXPECT_NEAR(tilt.x(), 0.35f, 1e-4f);
    EXPECT_FLOAT_EQ(tilt.y(), -0.25f);

    tilt.setKeys(false, false, false, false);
    tilt.setStick(0.1f, 0.05f);  // inside the dead zone: lets go and settles
    run(tilt, 1.f);
    EXPECT_FLOAT_EQ(tilt.x(), 0.f);
    EXPECT_FLOAT_EQ(tilt.y(), 0.f);
}

TEST(TiltModel, TimelineReadingHoldsAndBecomesTheRestPosition)
{
    TiltModel tilt;
    tilt.setDirect(0.3f, -0.2f);
    EXPECT_FLOAT_EQ(tilt.x(), 0.3f);
    run(tilt, 1.f);
    EXPECT_FLOAT_EQ(tilt.x(), 0.3f);
    EXPECT_FLOAT_EQ(tilt.y(), -0.2f);
    tilt.setKeys(false, true, false, false);
    run(tilt, 1.f);
    EXPECT_FLOAT_EQ(tilt.x(), 0.5f);
    tilt.setKeys(false, false, false, false);
    run(tilt, 1.f);
    EXPECT_FLOAT_EQ(tilt.x(), 0.3f);
}
