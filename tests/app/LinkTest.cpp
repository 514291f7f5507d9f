// The script class "Link": every operation and variable, the binding's
// messages for wrong calls, and the revive with its mission credit.
#include <gtest/gtest.h>

#include "app/GlobalObj.h"
#include "app/Link.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "scene/MyGame.h"
#include "script/ScriptFixture.h"
#include "support/RecordedAudio.h"
#include "toolkit/AudioManager.h"

namespace {

// Fixture for the script binding of Link. The tests act through Lua code, mostly on the global
// link that SetUp binds to the singleton, and then read the C++ side (Link, GlobalObj, the
// director, recorded audio) to see that both views agree.
class LinkTest : public testsupport::ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        exec("link = Link:getInstance()");
    }
};

TEST_F(LinkTest, WrongCallsRaiseTheBindingsMessages)
{
    // The cases cover three kinds of misuse: no instance where one is needed, wrong arguments or a
    // wrong receiver, and assignment of a wrong type. Link.m_GameMode goes through the class
    // table, so there is no self to read from.
    struct Case {
        const char* code;
        const char* message;
    } cases[] = {
        {"Link.setState(nil, true)", "invalid 'self' in function 'setState'"},
        {"Link.getValue(nil)", "invalid 'self' in function 'getValue'"},
        {"Link.delete(nil)", "invalid 'self' in function 'delete'"},
        {"link:myAddScene(1)", "error in function 'myAddScene'."},
        {"link:setValue('abc')", "error in function 'setValue'."},
        {"link:setValue()", "error in function 'setValue'."},
        {"link:setSound(1)", "error in function 'setSound'."},
        {"Link.getState(5)", "error in function 'getState'."},
        {"Link.getInstance(link)", "error in function 'getInstance'."},
        {"x = Link.m_GameMode", "invalid 'self' in accessing variable 'm_GameMode'"},
        {"Link.m_Value = 3", "invalid 'self' in accessing variable 'm_Value'"},
        {"link.m_Value = 'abc'", "invalid type in variable assignment."},
        {"link.m_GameMode = {}", "invalid type in variable assignment."},
        {"link.m_State = 1", "invalid type in variable assignment."},
        {"link.soundState = 'yes'", "invalid type in variable assignment."},
    };
    for (const Case& c : cases) {
        // run hands back the error text for inspection. The message is searched as a substring, so
        // text that Lua puts around it does not matter.
        std::string error = run(c.code);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.code << " -> " << error;
    }
    // Several of the refused calls aimed at m_Value; it must still be 0, so a rejected value is
    // never partly applied.
    EXPECT_EQ(Link::getInstance()->m_Value, 0);
}

TEST_F(LinkTest, VariablesAndValuesWithTruncation)
{
    exec("link:setValue(2.9)");
    EXPECT_EQ(Link::getInstance()->m_Value, 2);
    // Conversion to int drops the fraction towards zero: -2.9 becomes -2, where rounding down
    // would give -3.
    exec("link:setValue(-2.9)");
    EXPECT_EQ(number("link:getValue()"), -2);
    exec("link.m_Value = 7.8; link.m_GameMode = 0; link.m_State = true; link.soundState = true");
    EXPECT_EQ(Link::getInstance()->m_Value, 7);
    EXPECT_EQ(Link::getInstance()->m_GameMode, 0);
    EXPECT_TRUE(Link::getInstance()->m_State);
    EXPECT_TRUE(Link::getInstance()->soundState);
    exec("link:setGameMode(5.5)");
    EXPECT_EQ(number("link:getGameMode()"), 5);
    // Setter, getter and the exposed variable all work on the same field, so 5.5 reads back as 5
    // either way.
    EXPECT_EQ(number("link.m_GameMode"), 5);
    exec("link:myAddLayer()");
}

TEST_F(LinkTest, InstancesBesideTheSingleton)
{
    // Four ways to make an instance besides getInstance. a and b have to be deleted by hand, while
    // c and d belong to the collector and are released at the end of the test.
    exec(R"(
        a = Link:create(); b = Link:new(); c = Link:new_local(); d = Link()
        a:setGameMode(0); b:setValue(4)
        modes = a:getGameMode() .. b:getGameMode() .. c:getGameMode() .. d:getGameMode()
        b:delete()
    )");
    exec("a:delete()");  // create()'s instance is owned by nobody
    // Only a was switched to mode 0; the others show the initial mode 1, so instances share no
    // state with each other.
    EXPECT_EQ(text("modes"), "0111");
    EXPECT_EQ(Link::getInstance()->m_GameMode, 1);
    EXPECT_EQ(Link::getInstance()->m_Value, 0);
    // Deleting the singleton is refused: it keeps serving the game.
    exec("Link:getInstance():delete(); Link:getInstance():setValue(9)");
    // The value set after the refused delete arrives, which shows that the singleton is still
    // alive.
    EXPECT_EQ(Link::getInstance()->m_Value, 9);
    EXPECT_EQ(logged("singleton ignored"), 1);
    exec("c = nil; d = nil; collectgarbage('collect')");
}

TEST_F(LinkTest, ADeletedInstanceIsFreedOnceAndReportsAnInvalidSelfAfterwards)
{
    // Collector-owned (new_local, the call form) and unowned (new) alike.
    for (const char* make : {"Link:new_local()", "Link()", "Link:new()"}) {
        // delete must also cut the tie between the Lua value and the object. Otherwise the
        // collector would free a collector-owned instance a second time when o is dropped.
        exec(std::string("o = ") + make + "; o:setValue(3); o:delete()");
        std::string error = run("o:getValue()");
        EXPECT_NE(error.find("invalid 'self' in function 'getValue'"), std::string::npos) << make << " -> " << error;
        exec("o = nil; collectgarbage('collect')");
        // A new instance may be given the address just freed. Reading back 4 shows that it is not
        // mistaken for the deleted one.
        exec(std::string("p = ") + make + "; p:setValue(4); value = p:getValue(); p = nil; collectgarbage('collect')");
        EXPECT_EQ(number("value"), 4) << make;
    }
}

TEST_F(LinkTest, GetStateResumesTheDirector)
{
    engine::Director* director = engine::Director::getInstance();
    exec("link.m_State = true");
    EXPECT_EQ(text("link:getState()"), "true");
    EXPECT_FALSE(director->isPaused());
    // The flag and the pause are independent: getState reports m_State, here false, and resumes
    // the director whatever the answer is.
    director->pause();
    exec("link.m_State = false");
    EXPECT_EQ(text("link:getState()"), "false");
    EXPECT_FALSE(director->isPaused());
}

TEST_F(LinkTest, ReviveClearsTheDeadFlagAndCreditsReviveMissionsInSlotOrder)
{
    // Slots 1 and 3 hold missions that count revives, and slot 2 holds one that does not. The
    // callbacks write the progress back, so each credit builds on the one before.
    exec(R"(
        calls = {}
        renwu_t = { RenWu_1 = 165, RenWu_2 = 7, RenWu_3 = 25, RenWuJinDu_1 = 2, RenWuJinDu_3 = 0 }
        RenWuData_t = {}
        for id = 1, 200 do RenWuData_t[id] = { renwu_Type = 5 } end
        function renwu_1_jin_du(n) calls[#calls + 1] = 'slot1=' .. n; renwu_t.RenWuJinDu_1 = n end
        function renwu_2_jin_du(n) calls[#calls + 1] = 'slot2=' .. n end
        function renwu_3_jin_du(n) calls[#calls + 1] = 'slot3=' .. n; renwu_t.RenWuJinDu_3 = n end
    )");
    // Both arguments count as a revive. Slot 1 goes from 2 to 3 and then 4, and slot 3 from 0 to 1
    // and then 2.
    for (const char* call : {"link:setState(false)", "link:setState(true)"}) {
        GlobalObj::getInstance()->m_ActorDead = true;
        // Emptied in every pass, so the check after the loop sees the second call's credits only.
        exec("calls = {}");
        // The reads happen inside the Link call; the caller's locals survive.
        exec(std::string("local before = 41; ") + call + "; after = before + 1");
        EXPECT_FALSE(GlobalObj::getInstance()->m_ActorDead);
        // The native code reads script globals in the middle of a running chunk. If it disturbed
        // the Lua stack, the local 41 would be lost; the stack top of 0 shows that nothing is left
        // behind either.
        EXPECT_EQ(number("after"), 42);
        EXPECT_EQ(stackTop(), 0);
    }
    EXPECT_EQ(text("table.concat(calls, ' ')"), "slot1=4 slot3=2");

    exec("calls = {}; link.m_Value = 0; link:myAddNode()");
    EXPECT_EQ(text("table.concat(calls, ' ')"), "slot1=5 slot3=3");
    // myAddNode credits the missions once more, and also takes m_Value from 0 to 100.
    EXPECT_EQ(Link::getInstance()->m_Value, 100);
}

TEST_F(LinkTest, SoundSwitchAndMenuSounds)
{
    engine::RecordingAudioBackend& audio = testsupport::recordedAudio();
    exec("link:setSound(false)");
    EXPECT_FALSE(AudioManager::getInstance()->getIsAudioOpen());
    EXPECT_EQ(text("link:getSound()"), "false");
    audio.clearRequests();
    exec("link:boFangYinYue(1)");
    // With the sound off only effects are checked here; other recorded operations are allowed.
    for (const engine::AudioRequest& r : audio.requests()) EXPECT_NE(r.op, "playEffect");

    exec("link:setSound(true)");
    EXPECT_EQ(text("link:getSound()"), "true");
    struct Case {
        const char* code;
        const char* op;
        const char* file;
        bool loop;
    } cases[] = {
        {"link:boFangYinYue(1)", "playEffect", "musice/youxikaishi.mp3", false},
        {"link:boFangYinYue(2.7)", "playMusic", "musice/youxifengmian.mp3", true},
    };
    for (const Case& c : cases) {
        audio.clearRequests();
        exec(c.code);
        bool found = false;
        for (const engine::AudioRequest& r : audio.requests())
            if (r.op == c.op && r.path.find(c.file) != std::string::npos && r.loop == c.loop) found = true;
        EXPECT_TRUE(found) << c.code;
    }
    audio.clearRequests();
    // 3 and 0 match no entry and must produce no audio request at all, not even a stop.
    exec("link:boFangYinYue(3); link:boFangYinYue(0)");
    EXPECT_TRUE(audio.requests().empty());
}

TEST_F(LinkTest, MyAddSceneStartsARoundInTheModeOfLink)
{
    engine::Director* director = engine::Director::getInstance();
    // Gives the director a running scene first, so that each round arrives as a replacement.
    director->runWithScene(engine::Scene::create());
    exec("renwu_t = { JiaoCheng_Tag = 1000 }");
    struct Case {
        const char* mode;
        // Link's number is not the enum value: 1 means normal, 0 means difficult, and any other
        // number tried here, negative included, starts the tutorial.
        int expected;
    } cases[] = {{"1", MyGameMode_Normal}, {"0", MyGameMode_Difficult}, {"5", MyGameMode_JiaoCheng},
                 {"-1", MyGameMode_JiaoCheng}};
    for (const Case& c : cases) {
        exec(std::string("link:setGameMode(") + c.mode + "); link:myAddScene()");
        MyGame* game = MyGame::getInstance();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getMode(), c.expected) << c.mode;
        // Right after the call the game is only the next scene; the following frame makes it the
        // running one.
        EXPECT_EQ(director->getNextScene(), game);
        frames(1);
        EXPECT_EQ(director->getRunningScene(), game);
    }
    EXPECT_TRUE(GlobalObj::getInstance()->m_InJiaoCheng);  // mode 5 and -1 run the tutorial
}

}  // namespace
