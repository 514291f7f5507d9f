// The guided round on the round fixture: a new profile's Start (the
// tutorial not yet done) builds the practice layer, its tutorial play field
// and the practice spawner. Helpers reach the tutorial's layers and run
// whole seconds of frames so the hints' actions play out.
#pragma once

#include "scene/RoundFixture.h"

class HelpTestLayer;
class HxTeachLayer;
class TestMonster;

namespace testsupport {

class TutorialFixture : public RoundFixture {
protected:
    static constexpr float W = 854.f;
    static constexpr float H = 480.f;

    void SetUp() override;
    void TearDown() override;

    // Start with renwu_t.JiaoCheng_Tag at 0 and the step at 0.
    MyGame* startTutorial();
    HelpTestLayer* practice() const;
    HxTeachLayer* teach() const;
    static TestMonster* spawner();
    // Frames for `seconds` of the round at the fixture's dt.
    void seconds(float s) { step(static_cast<int>(s / kDt + 0.5f)); }
    static int tutorialStep();
    static void setTutorialStep(int step);
};

}  // namespace testsupport
