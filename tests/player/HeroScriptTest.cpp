// The hero as the scripts see it, and the debug hand-out of a prop.
#include <gtest/gtest.h>

#include "app/GlobalObj.h"
#include "player/Actor.h"
#include "player/HeroFixture.h"
#include "world/ActorMode.h"

namespace {

class HeroScriptTest : public testsupport::HeroFixture {};

// Hands out props one after another in the same round, so each row also has to take over from the
// mode that the row before left.
TEST_F(HeroScriptTest, ScriptsReadTheHeroAndCanHandHerAnyProp)
{
    Actor* h = normalHero();
    EXPECT_EQ(number("Hero.getMode()"), ActorMode::Normal);
    EXPECT_EQ(text("Hero.getBody()"), "simple");
    EXPECT_DOUBLE_EQ(number("Hero.getTiltLimit()"), 0.5);
    struct Case {
        int propId;
        int mode;
        const char* body;
        // A negative value means that the timer is not compared.
        double timer;
    };
    // The groups follow from the id divided by three: 21 gives 7, the JinZhongZhao group, and 66
    // gives 22, DiYuTanKe.
    const Case cases[] = {
        {21, ActorMode::JinZhongZhao, "simple", -1.0},
        {12, ActorMode::HeDanJiQiang, "cannon", 5.0},
        {66, ActorMode::DiYuTanKe, "tank", -1.0},
        {54, ActorMode::GeLinJiQiang, "gatling", 5.0},
        {33, ActorMode::XiaoLongFuTi, "effect", -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.propId);
        // The script returns a boolean; tostring turns it into text that can be compared.
        EXPECT_EQ(text(("tostring(debug_giveProp(" + std::to_string(c.propId) + "))").c_str()), "true");
        EXPECT_EQ(number("Hero.getMode()"), c.mode);
        EXPECT_EQ(text("Hero.getBody()"), c.body);
        if (c.timer >= 0.0) {
            EXPECT_DOUBLE_EQ(number("Hero.getModeTimer()"), c.timer);
        }
    }
    // Id 21 was accepted in the first row, so the refusal here comes from the Dying mode and not
    // from the prop.
    h->setMode(ActorMode::Dying);
    EXPECT_EQ(text("tostring(debug_giveProp(21))"), "false");
    EXPECT_EQ(text("Hero.getBody()"), "death");
    EXPECT_GE(logged("the hero is down"), 1);
    EXPECT_NE(run("debug_giveProp('x')"), "");  // a wrong argument is a script error
}

}  // namespace
