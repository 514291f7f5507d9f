// The three special moves: the DuGuJiuJian sword show, the PaiShanDaoHai
// blast series, the RuLaiShenZhang palm prints, and how each move starts
// (cast mode, sound, the scripts' announcement, the delayed move, shakes).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "app/GlobalObj.h"
#include "attacks/AttackField.h"
#include "attacks/Shot.h"
#include "attacks/DaZhaoCast.h"
#include "engine/core/Director.h"
#include "player/Actor.h"
#include "toolkit/HxSpriteX.h"
#include "world/ActorMode.h"
#include "world/GameObjManager.h"

namespace {

class DaZhaoTest : public testsupport::AttackField {
protected:
    // A shot on the field to carry swords or prints.
    Shot* hostShot()
    {
        Shot* shot = Shot::create();
        // The host becomes a child of the layer, so shots() counts it along with the shots a move
        // makes.
        layer->addChild(shot);
        return shot;
    }
    // Keeps the order of getChildren, which the checks by index below rely on.
    static std::vector<HxSpriteX*> sprites(engine::Node* node)
    {
        std::vector<HxSpriteX*> out;
        for (engine::Node* child : node->getChildren())
            if (auto* s = dynamic_cast<HxSpriteX*>(child)) out.push_back(s);
        return out;
    }
};

TEST_F(DaZhaoTest, SwordShowPutsFiftySwordsOnItsHostAndOneSoundPerRingCall)
{
    Shot* host = hostShot();
    world()->m_SwordHost = host;
    // The ring makes swords only while this counter is below twenty, so it has to start at zero
    // for the full set.
    world()->m_SwordIndex = 0;
    world()->duGuJiuJian_Open();

    const std::vector<HxSpriteX*> swords = sprites(host);
    ASSERT_EQ(swords.size(), 50u);
    // Twenty sounds for fifty swords: the ready and line swords add none of this sound.
    EXPECT_EQ(sounds("musice/dugujiujian.mp3"), 20);
    EXPECT_EQ(world()->m_SwordIndex, 20);
    EXPECT_EQ(world()->m_LineSwordIndex, 10);

    // Ring (0-19), ready (20-39), lines (40-49), in the order they came.
    struct Row {
        int index;
        int tag;
        int sequence;
        int z;
        float x, y, rotation;
    } rows[] = {
        {0, 0, 0, 0, 300, 180, 0},        {5, 5, 0, 0, -300, 180, 0},     {6, 6, 0, 0, -350, 120, 270},
        {9, 9, 0, 0, -350, -120, 270},    {10, 10, 0, 0, -300, -180, 180}, {15, 15, 0, 0, 300, -180, 180},
        {16, 16, 0, 0, 350, -120, 90},    {19, 19, 0, 0, 350, 120, 90},    {20, -1, 2, 0, 300, 180, 0},
        {26, -1, 2, 0, 300, -180, 180},   {32, -1, 2, 0, 350, 120, 90},    {36, -1, 2, 0, -350, 120, 270},
        {39, -1, 2, 0, -350, -120, 270},  {40, 20, 3, 3, 300, 215, 90},    {45, 20, 3, 3, -300, 215, 90},
        {46, 20, 4, 3, -386, 120, 0},     {49, 20, 4, 3, -386, -120, 0},
    };
    for (const Row& r : rows) {
        HxSpriteX* s = swords[r.index];
        // A tag of -1 in the table marks the ready swords, whose tag is left unchecked.
        if (r.tag >= 0) {
            EXPECT_EQ(s->getTag(), r.tag) << r.index;
        }
        EXPECT_EQ(s->m_SequenceIndex, r.sequence) << r.index;
        EXPECT_EQ(s->getZOrder(), r.z) << r.index;
        // Positions are relative to the host, since the swords are its children.
        EXPECT_EQ(s->getPosition(), engine::Vec2(r.x, r.y)) << r.index;
        EXPECT_FLOAT_EQ(s->getRotation(), r.rotation) << r.index;
    }
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(swords[i]->getIsFinalHold()) << i;
    // Line swords start at scale 0 and grow to 0.87 (top) or 0.95 (left).
    EXPECT_FLOAT_EQ(swords[40]->getScale(), 0.f);
    // The growth has to be finished within these 30 frames; sword 40 stands in the top line and
    // sword 49 in the left one.
    frames(30);
    EXPECT_FLOAT_EQ(swords[40]->getScale(), 0.87f);
    EXPECT_FLOAT_EQ(swords[49]->getScale(), 0.95f);

    // Past twenty the ring only sounds and counts; past ten no line sword.
    clearSounds();
    // No sword is made here, so the missing host does not matter: the counter goes from 20 to 21
    // and one sound plays. The line call gets a real host, so its own limit of ten is what stops
    // it.
    world()->createDuGuJiuJian(nullptr, nullptr);
    world()->createDuGuJiuJian_Xian(nullptr, host);
    EXPECT_EQ(sprites(host).size(), 50u);
    EXPECT_EQ(sounds("musice/dugujiujian.mp3"), 1);
    EXPECT_EQ(world()->m_SwordIndex, 21);
}

TEST_F(DaZhaoTest, SwordsWithoutAHostAreLoggedAndNothingIsTouched)
{
    world()->m_SwordHost = nullptr;
    world()->duGuJiuJian_Open();
    world()->createDuGuJiuJian_Xian(nullptr, nullptr);
    world()->ruLaiShenZhang(nullptr, nullptr);
    world()->ruLaiShenZhang_2(nullptr, nullptr);
    // The counter advances through the whole ring even though no sword could be placed.
    EXPECT_EQ(world()->m_SwordIndex, 20);
    // A lower bound, because the three direct calls above may come on top of messages logged while
    // opening the show.
    EXPECT_GE(logged("without"), 3);
}

TEST_F(DaZhaoTest, ElevenBlastsWalkAcrossTheArenaAndTheNextUseStartsAgain)
{
    Actor* hero = world()->createActor();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;
    // Places follow the window size. In a window 900 wide and 600 high the first blast would stand
    // at (150, 450): 900 / 6 across and 5 * 600 / 6 - 50 up.
    const engine::Vec2 expected[] = {
        {W / 6, 5 * H / 6 - 50},     {5 * W / 6, 5 * H / 6 - 50}, {5 * W / 6, H / 6 + 50}, {W / 2, 5 * H / 6 - 50},
        {W / 2, H / 6 + 50},         {W / 6, H / 6 + 50},         {W / 3, H / 2 + 50},     {2 * W / 3, H / 2 + 50},
        {W / 3, H / 6 + 50},         {2 * W / 3, 5 * H / 6 - 50}, {2 * W / 3, H / 3 - 50},
    };
    // The series: eleven blasts, 0.05 s apart, and a shake at once.
    hero->PaiSanDaoHai_JiNeng();
    // The flag turns false when a shake takes it, so false right after the call means the shake
    // did not wait for the first blast.
    EXPECT_FALSE(GlobalObj::getInstance()->m_ShakeReady);
    // Two frames at 60 a second are about 0.03 s, short of the first 0.05 s step; the 60 after
    // them leave ample time for all eleven steps, 0.55 s.
    frames(2);
    EXPECT_EQ(shots().size(), 0u);
    frames(60);
    std::vector<Shot*> blasts = shots();
    ASSERT_EQ(blasts.size(), 11u);
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_NEAR(blasts[i]->getPositionX(), expected[i].x, 1e-3) << i;
        EXPECT_NEAR(blasts[i]->getPositionY(), expected[i].y, 1e-3) << i;
    }
    // The index wraps to 0 after the eleventh blast, so the single shot below lands on the first
    // place again.
    EXPECT_EQ(world()->m_BlastIndex, 0);
    hero->PaiSanDaoHai_Shot();
    ASSERT_EQ(shots().size(), 12u);
    EXPECT_NEAR(shots().back()->getPositionX(), expected[0].x, 1e-3);
    EXPECT_NEAR(shots().back()->getPositionY(), expected[0].y, 1e-3);
    EXPECT_EQ(world()->m_BlastIndex, 1);
}

TEST_F(DaZhaoTest, PalmPrintsFiveFixedThenThreeRandomInTheirBox)
{
    const engine::Vec2 fixed[] = {{245, 160}, {610, 160}, {245, 320}, {610, 320}, {427, 240}};
    for (long seed : {1L, 2L, 3L, 77L, 20240601L}) {
        // A new host for each seed, so the count of eight prints is not mixed with those of the
        // round before.
        Shot* palm = hostShot();
        // The draws the prints must use, in their order.
        srand48(seed);
        // The first draw picks the group for all five fixed prints: even gives sequences 2 to 4,
        // odd gives 5 to 7. With an odd first draw, a later draw whose remainder is 2 gives 5 + 2
        // = 7.
        const long parity = lrand48() % 2;
        int sequences[5];
        for (int& s : sequences) s = (parity == 0 ? 2 : 5) + static_cast<int>(lrand48() % 3);
        engine::Vec2 random[3];
        for (engine::Vec2& p : random) {
            // Remainders run from 0 to 653 and from 0 to 279, hence x from 100 to 753 and y from
            // 100 to 379. Each x is drawn before its y.
            p.x = static_cast<float>(100 + lrand48() % 654);
            p.y = static_cast<float>(100 + lrand48() % 280);
        }

        // Seeding again hands the moves the same numbers just drawn above. One extra or missing
        // draw, or the two calls swapped, would shift the values that follow and break the match.
        srand48(seed);
        world()->ruLaiShenZhang(nullptr, palm);
        world()->ruLaiShenZhang_2(nullptr, palm);
        const std::vector<HxSpriteX*> prints = sprites(palm);
        ASSERT_EQ(prints.size(), 8u) << seed;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(prints[i]->getPosition(), fixed[i]) << seed << "/" << i;
            EXPECT_EQ(prints[i]->m_SequenceIndex, sequences[i]) << seed << "/" << i;
        }
        for (int i = 0; i < 3; ++i) {
            HxSpriteX* p = prints[5 + i];
            EXPECT_EQ(p->m_SequenceIndex, 1);
            EXPECT_EQ(p->getPosition(), random[i]) << seed << "/" << i;
            EXPECT_GE(p->getPositionX(), 100.f);
            EXPECT_LE(p->getPositionX(), 753.f);
            EXPECT_GE(p->getPositionY(), 100.f);
            EXPECT_LE(p->getPositionY(), 379.f);
        }
    }
}

TEST_F(DaZhaoTest, EachMoveIsAnnouncedThenRunsOneSecondLater)
{
    // Defines the three announcement hooks so that each call adds the hook's own name to the calls
    // table, where hookCalls finds it.
    exec("for _, n in ipairs({'fadazhao_dugujiujian_UI', 'fadazhao_paishandaohai_UI', 'fadazhao_rulaishengzhang_UI'})"
         " do _G[n] = function() calls[#calls + 1] = n end end");
    exec("renwu_t.JiNeng_6_Lv = 0");  // the hero's own gun stays silent: only the move's shots count
    struct Case {
        void (*cast)(Actor*);
        const char* hook;
        const char* sound;  // played at the cast
        int fromMode;
        // A hero in Normal goes to SkillCast; one already in QianKunDaNuoYi or XiXinDaFa keeps
        // that mode.
        int mode;        // after the cast
        bool shakesNow;  // at the cast
        size_t shots;    // made by the move after 1 s (blasts: 0.05 s more each)
    } cases[] = {
        {DaZhaoCast::DuGuJiuJian, "fadazhao_dugujiujian_UI", nullptr, ActorMode::Normal, ActorMode::SkillCast,
         true, 1},
        {DaZhaoCast::PaiShanDaoHai, "fadazhao_paishandaohai_UI", "musice/paishandaohai.mp3", ActorMode::Normal,
         ActorMode::SkillCast, false, 11},
        {DaZhaoCast::PaiShanDaoHai, "fadazhao_paishandaohai_UI", "musice/paishandaohai.mp3",
         ActorMode::QianKunDaNuoYi, ActorMode::QianKunDaNuoYi, false, 11},
        {DaZhaoCast::RuLaiShenZhang, "fadazhao_rulaishengzhang_UI", "musice/rulaishenzhang.mp3",
         ActorMode::Normal, ActorMode::SkillCast, false, 1},
        {DaZhaoCast::RuLaiShenZhang, "fadazhao_rulaishengzhang_UI", "musice/rulaishenzhang.mp3",
         ActorMode::XiXinDaFa, ActorMode::XiXinDaFa, false, 1},
    };
    for (const Case& c : cases) {
        // Shots of the case before would otherwise be counted in this one.
        layer->removeAllChildren();
        clearHookCalls();
        clearSounds();
        // Set again for each case, since a shake started by the case before leaves it false and
        // would block this one.
        GlobalObj::getInstance()->m_ShakeReady = true;
        Actor* hero = world()->createActor();
        hero->setMode(c.fromMode);

        c.cast(hero);
        EXPECT_EQ(hookCalls(c.hook), 1) << c.hook;
        if (c.sound) {
            EXPECT_EQ(sounds(c.sound), 1) << c.hook;
        }
        EXPECT_EQ(hero->getMode(), c.mode) << c.hook;
        EXPECT_EQ(!GlobalObj::getInstance()->m_ShakeReady, c.shakesNow) << c.hook;

        // One frame short of a second, so the delayed move must not have made anything yet.
        frames(59);
        EXPECT_EQ(shots().size(), 0u) << c.hook;
        // The palm moves shake when they strike.
        GlobalObj::getInstance()->m_ShakeReady = true;
        // Two frames carry the clock past one second, and 40 more, about 0.67 s, cover the eleven
        // blasts at 0.05 s each.
        frames(2 + 40);
        EXPECT_EQ(shots().size(), c.shots) << c.hook;
        // The flag was set back to true above, so the expected value turns round: a move that
        // shook at its cast must not shake again and leaves it true, while the others take it when
        // they strike.
        EXPECT_EQ(GlobalObj::getInstance()->m_ShakeReady, c.shakesNow) << c.hook;
    }
}

TEST_F(DaZhaoTest, AShakeAlreadyRunningMeansNoSecondShake)
{
    Actor* hero = world()->createActor();
    struct Case {
        const char* name;
        void (*start)(Actor*);
    } cases[] = {
        {"DuGuJiuJian", DaZhaoCast::DuGuJiuJian},
        {"PaiShanDaoHai", [](Actor* a) { a->PaiSanDaoHai_JiNeng(); }},
        {"RuLaiShenZhang", [](Actor* a) { a->RuLaiShenZhang_JiNeng(); }},
    };
    for (const Case& c : cases) {
        // Removes the shake of the case before, so both counts below start from zero.
        layer->stopAllActions();
        GlobalObj::getInstance()->m_ShakeReady = false;
        c.start(hero);
        // Zero also shows that the delayed move is not itself an action on the layer; the single
        // action counted below is therefore the shake.
        EXPECT_EQ(layer->numberOfRunningActions(), 0u) << c.name;
        GlobalObj::getInstance()->m_ShakeReady = true;
        c.start(hero);
        EXPECT_EQ(layer->numberOfRunningActions(), 1u) << c.name;
    }
}

}  // namespace
