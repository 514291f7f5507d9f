// The play field of a normal round: the HUD, the order of a frame, the
// dash, stamina, the background change, the pause button and the rules
// read from the scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "enemies/Monster.h"
#include "enemies/MonsterCreater.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "player/Actor.h"
#include "scene/GameLayer.h"
#include "scene/MyGame.h"
#include "scene/RoundFixture.h"
#include "support/RecordedAudio.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"

namespace {

using testsupport::RoundFixture;

// Expected positions are measured from these edges: the pause button at W - 50, H - 40 is (804,
// 440), and the hero starts at the centre, (427, 240).
const float W = 854.f;
const float H = 480.f;

// Records the round's clock whenever the walk reaches it.
std::vector<std::string> order;

// The time it logs tells on which side of the clock's advance the walk reached it, so one frame's
// entries give both the order of the calls and the moment the clock moved.
struct ClockProbe : engine::Node {
    static ClockProbe* create(const char* name)
    {
        // The creator's reference goes to the autorelease pool, so the probe lives on only through
        // the parent it is added to; add it at once.
        auto* p = new ClockProbe();
        p->name = name;
        p->init();
        p->autorelease();
        return p;
    }
    void doUpdate(float) override
    {
        // The time is logged as text with six decimals; expected values must be formatted with
        // std::to_string too, or equal times would not compare equal.
        order.push_back(name + "@" + std::to_string(GameDataCount::getInstance()->getGameTime()));
    }
    std::string name;
};

// Stands in for the round's own creator. It overrides update without calling the base, so it adds
// an entry to the log and spawns nothing into the measured frame.
struct ClockSpawner : MonsterCreater {
    void update(float) override
    {
        order.push_back("spawner@" + std::to_string(GameDataCount::getInstance()->getGameTime()));
    }
};

class GameLayerTest : public RoundFixture {
protected:
    // Each call builds a new round, so a field pointer from an earlier call must be fetched again.
    // Script values that the field reads while it is built have to be set before this call.
    GameLayer* round()
    {
        startRound();
        return field();
    }
    // Counts looping requests only and matches the track by part of its path. The count runs over
    // the whole record, so a result that stays at 1 after more frames proves that the track was
    // not asked for again.
    int musicRequests(const std::string& track)
    {
        int n = 0;
        for (const engine::AudioRequest& r : testsupport::recordedAudio().requests())
            if (r.op == "playMusic" && r.path.find(track) != std::string::npos && r.loop) ++n;
        return n;
    }
};

// The HUD elements are recognised by their z order of 999 and matched to the table by child order,
// so adding one, or adding them in another order, shifts the indexes used below: 1 is the stamina
// bar, 7 and 8 are the two pictures of the pause button.
TEST_F(GameLayerTest, TheHudStandsWhereTheTableSays)
{
    GameLayer* f = round();
    ASSERT_NE(f, nullptr);
    struct Case {
        // The last two entries are equal because both pause pictures stand on one spot, and
        // visibility decides which one shows.
        float x, y;
    } hud[] = {{170, 40}, {205, 33}, {45, H - 45}, {90, H - 50}, {120, H - 65}, {45, H - 102}, {80, H - 110},
               {W - 50, H - 40}, {W - 50, H - 40}};
    std::vector<engine::Node*> elements;
    for (engine::Node* child : f->getChildren())
        if (child->getZOrder() == 999) elements.push_back(child);
    // The count has to stop the test on a mismatch, since the loop below indexes the nine-entry
    // table by element.
    ASSERT_EQ(elements.size(), 9u);
    for (size_t i = 0; i < elements.size(); ++i) {
        EXPECT_FLOAT_EQ(elements[i]->getPositionX(), hud[i].x) << i;
        EXPECT_FLOAT_EQ(elements[i]->getPositionY(), hud[i].y) << i;
    }
    engine::ProgressTimer* bar = f->getTiLiBar();
    EXPECT_EQ(elements[1], bar);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100.f);
    // A midpoint on the left edge and a change rate along x alone make the bar shrink towards its
    // left end.
    EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0.f, 0.5f));
    EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(1.f, 0.f));
    ASSERT_NE(f->m_KillLabel, nullptr);
    ASSERT_NE(f->m_JinBiLabel, nullptr);
    EXPECT_EQ(f->m_KillLabel->getString(), "0");
    EXPECT_EQ(f->m_KillLabel->getAnchorPoint(), engine::Vec2(0.f, 0.f));
    EXPECT_FLOAT_EQ(f->m_JinBiLabel->getScale(), 1.2f);
    EXPECT_TRUE(elements[7]->isVisible());
    EXPECT_FALSE(elements[8]->isVisible());
    EXPECT_TRUE(f->isTouchEnabled());

    engine::Sprite* bg = f->getBackground();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getZOrder(), 0);
    EXPECT_FLOAT_EQ(bg->getScale(), 1.1f);
    step();  // the zero-length move lands at the centre
    EXPECT_EQ(bg->getPosition(), engine::Vec2(W / 2, H / 2));
    EXPECT_EQ(musicRequests("youxizhong_A.mp3"), 1);
}

TEST_F(GameLayerTest, AFrameRunsTheWorldThenTheFieldThenItsObjects)
{
    GameLayer* f = round();
    startSignal();
    world()->setMonsterCreater(new ClockSpawner());
    // The world manager keeps its own reference, so the one from new is given up here; otherwise
    // the spawner would leak.
    world()->getMonsterCreater()->release();
    // A negative z order puts this child before the field's own step and a positive one puts the
    // other after it, which is why they see different times.
    f->addChild(ClockProbe::create("behind"), -1);
    f->addChild(ClockProbe::create("object"), 5);
    step();  // the list is sorted by the drawing pass
    GameDataCount::getInstance()->setGameTime(1.f);
    // The sorting step has already logged entries, so the log is emptied to hold exactly one
    // frame.
    order.clear();
    step();
    const std::string before = std::to_string(1.f);
    // With a 1/60 s frame the clock goes from 1.000000 to 1.016667 between the two probes.
    const std::string after = std::to_string(1.f + kDt);
    EXPECT_EQ(order, (std::vector<std::string>{"spawner@" + before, "behind@" + before, "object@" + after}));
}

TEST_F(GameLayerTest, DashMovesTheHeroLeavesGhostsAndCostsStamina)
{
    GameLayer* f = round();
    Actor* h = hero();
    // A dash starts only from a mode that allows it, so the hero is put in Normal first.
    h->setMode(ActorMode::Normal);
    h->setMoveAngle(0.f);
    const engine::Vec2 start = h->getPosition();
    EXPECT_EQ(start, engine::Vec2(W / 2, H / 2));
    // The point lies far outside the pause button's box, so the touch counts as a dash.
    touchBegan(engine::Vec2(100, 100));
    EXPECT_TRUE(f->isDashing());
    step(10);
    // At move angle 0 the dash runs along x alone: 70 units in 10 frames, 7 per frame on average.
    EXPECT_NEAR(h->getPositionX() - start.x, 70.f, 1e-3);
    EXPECT_FLOAT_EQ(h->getPositionY(), start.y);
    EXPECT_EQ(h->getGhosts()->count(), 15u);  // 5 calls, three copies each
    EXPECT_EQ(h->getMode(), ActorMode::Blink);
    // JiNeng_10_Lv 3: the cost is L_TiLiZhiJieSaoSpeed_2, 4 per frame.
    EXPECT_FLOAT_EQ(f->getTiLiBar()->getPercentage(), 60.f);
    EXPECT_NEAR(GameDataCount::getInstance()->getShunBuTime(), 10 * kDt, 1e-5);

    touchEnded(engine::Vec2(100, 100));
    EXPECT_FALSE(f->isDashing());
    EXPECT_EQ(f->getDashFrames(), 0);
    EXPECT_TRUE(h->getGhosts()->empty());
}

TEST_F(GameLayerTest, DashingOutOfTheBellShieldTakesItsPictureAway)
{
    round();
    Actor* h = hero();
    h->setMode(ActorMode::Normal);
    h->setMode(ActorMode::JinZhongZhao);
    ASSERT_NE(h->getChildByTag(ChildTag::BellShield), nullptr);
    touchBegan(engine::Vec2(100, 100));
    step(3);
    EXPECT_EQ(h->getMode(), ActorMode::Blink);
    EXPECT_EQ(h->getChildByTag(ChildTag::BellShield), nullptr);
    touchEnded(engine::Vec2(100, 100));
    // The division may truncate to one frame less than 360, so two more frames make sure the 6
    // seconds have passed.
    step(static_cast<int>(6.f / kDt) + 2);  // the blink is over
    EXPECT_EQ(h->getMode(), ActorMode::Normal);
    EXPECT_FLOAT_EQ(h->getBodyRadius(), 10.f);
    EXPECT_EQ(h->getChildByTag(ChildTag::BellShield), nullptr);
}

TEST_F(GameLayerTest, FadedGhostsAreDropped)
{
    GameLayer* f = round();
    hero()->setMode(ActorMode::Normal);
    touchBegan(engine::Vec2(100, 100));
    step(2);
    ASSERT_EQ(hero()->getGhosts()->count(), 3u);
    // The touch is still held, so new ghosts keep coming while the first ones fade; without
    // dropping, the count would grow with the length of the dash.
    step(static_cast<int>(f->getWinkTime() / kDt) + 2);
    // Only the ghosts of the last half second are left.
    EXPECT_LE(hero()->getGhosts()->count(), static_cast<size_t>(3 * (f->getWinkTime() / kDt / 2 + 1)));
    for (engine::Ref* g : *hero()->getGhosts()) EXPECT_GT(static_cast<engine::Node*>(g)->getOpacity(), 0);
}

TEST_F(GameLayerTest, TheDashCostFollowsTheDashLevel)
{
    struct Case {
        int level;
        int cost;
    } cases[] = {{1, 2}, {2, 1}, {3, 4}, {0, 4}};  // speeds 3 (level 1) and 4 (other levels)
    for (const Case& c : cases) {
        // The level is set before the round is built, and each case gets a fresh round to pick it
        // up.
        script("renwu_t.JiNeng_10_Lv = " + std::to_string(c.level));
        EXPECT_EQ(round()->getProgressValue(), c.cost) << c.level;
    }
}

TEST_F(GameLayerTest, ThePropLimitFollowsYiJinJing)
{
    // The base limit of 3 grows by the level only when exactly one is owned and the level is 1 to
    // 3. Level 4, or an owned count of 0 or 2, leaves it at 3.
    struct Case {
        int owned;
        int level;
        int limit;
    } cases[] = {{1, 1, 4}, {1, 2, 5}, {1, 3, 6}, {1, 4, 3}, {0, 2, 3}, {2, 3, 3}};
    for (const Case& c : cases) {
        // The world manager outlives the field, so the limit is put back to 3; otherwise one
        // case's bonus would carry over into the next.
        world()->setDaoJuShu(3);
        script("renwu_t.yijinjing = " + std::to_string(c.owned) + "; renwu_t.JiNeng_24_Lv = " + std::to_string(c.level));
        // Creating the field is enough to set the limit; it need not enter a scene.
        GameLayer::create();
        EXPECT_EQ(world()->getDaoJuShu(), c.limit) << c.owned << "/" << c.level;
    }
}

TEST_F(GameLayerTest, ExhaustedStaminaUsesARefillOrAsksForTheDialog)
{
    script("renwu_t.tilizhi = 3");
    GameLayer* f = round();
    f->getTiLiBar()->setPercentage(1.5f);
    clearHookCalls();
    step();
    EXPECT_FLOAT_EQ(f->getTiLiBar()->getPercentage(), 100.f);
    // The hook receives the number of refills left: 3 less the one just used.
    EXPECT_EQ(hookCalls("set_ti_li_zhi 2"), 1);

    script("renwu_t.tilizhi = 0");
    f->getTiLiBar()->setPercentage(1.5f);
    clearHookCalls();
    step(3);
    EXPECT_EQ(hookCalls("tilibuzu_UI"), 3);  // every frame until the dialog shows
    EXPECT_FALSE(f->isTouchEnabled());
    engine::Node* dialog = engine::Node::create();
    // The field finds an open dialog by tag 5005 in the running scene, so a plain node with that
    // tag is enough to stop the requests.
    engine::Director::getInstance()->getRunningScene()->addChild(dialog, 10, 5005);
    step(2);
    EXPECT_EQ(hookCalls("tilibuzu_UI"), 3);

    // In the 99th second neither happens.
    dialog->removeFromParent();
    // Refills are available again, so an unchanged bar shows that the time alone holds the refill
    // back.
    script("renwu_t.tilizhi = 3");
    GameDataCount::getInstance()->setGameTime(99.5f);
    step();
    EXPECT_FLOAT_EQ(f->getTiLiBar()->getPercentage(), 1.5f);
    EXPECT_EQ(hookCalls("tilibuzu_UI"), 3);
}

TEST_F(GameLayerTest, StaminaRegeneratesByTheScriptsRateAndAMissingRateMeansNone)
{
    GameLayer* f = round();
    f->getTiLiBar()->setPercentage(50.f);
    step(60);
    EXPECT_FLOAT_EQ(f->getTiLiBar()->getPercentage(), 50.f);
    // The rate is per second: 60 frames of 1/60 s at 6 add 6 to the 50. The sum is built up in
    // float steps, hence the tolerance below.
    script("Actor_LinShi_Data_t.L_TiLiZhengZhangSpeed = 6");
    step(60);
    EXPECT_NEAR(f->getTiLiBar()->getPercentage(), 56.f, 1e-3);
}

TEST_F(GameLayerTest, TheBackgroundChangesOnceAt99SecondsAndKillsTheMonsters)
{
    GameLayer* f = round();
    startSignal();
    const int firstIndex = f->getBackgroundIndex();
    std::vector<Monster*> monsters;
    for (int i = 0; i < 3; ++i) monsters.push_back(world()->createMonster(2, 0));
    // Dying takes the monsters out of the world's list, so the test holds its own references to
    // read their state afterwards and releases them at the end.
    for (Monster* m : monsters) m->retain();

    // One frame short of 99.3, so the step itself carries the clock into the 99th second.
    GameDataCount::getInstance()->setGameTime(99.3f - kDt);
    step();
    EXPECT_NE(f->getBackgroundIndex(), firstIndex);
    for (Monster* m : monsters) EXPECT_EQ(m->getState(), ObjectState::State_Dead);
    EXPECT_TRUE(world()->getMonsters()->empty());
    EXPECT_EQ(musicRequests("youxizhong_B.mp3"), 1);
    const int secondIndex = f->getBackgroundIndex();
    step(30);
    EXPECT_EQ(musicRequests("youxizhong_B.mp3"), 1);  // once

    GameDataCount::getInstance()->setGameTime(100.f);
    step();  // a new hundred arms the next change
    GameDataCount::getInstance()->setGameTime(199.f);
    GlobalObj::getInstance()->m_ActorDead = true;  // not while the hero is down
    step();
    // The clock stays in the 199th second, so the change held back here still happens on the first
    // step after the hero is up again.
    EXPECT_EQ(musicRequests("youxizhong_C.mp3"), 0);
    GlobalObj::getInstance()->m_ActorDead = false;
    step();
    EXPECT_NE(f->getBackgroundIndex(), secondIndex);
    EXPECT_EQ(musicRequests("youxizhong_C.mp3"), 1);
    EXPECT_EQ(GameLayer::getMusicCycle(), 1);  // the cycle goes round
    for (Monster* m : monsters) m->release();
}

TEST_F(GameLayerTest, NoBackgroundFollowsItselfAndTheMusicCarriesOverBetweenRounds)
{
    GameLayer* f = round();
    for (int i = 0; i < 30; ++i) {
        const int before = f->getBackgroundIndex();
        f->randomScene();
        // The choice is random, so 30 draws are made to give a repeat or an index outside 0 to 4 a
        // fair chance to show.
        EXPECT_NE(f->getBackgroundIndex(), before);
        EXPECT_GE(f->getBackgroundIndex(), 0);
        EXPECT_LT(f->getBackgroundIndex(), 5);
    }
    const int cycle = GameLayer::getMusicCycle();
    f = round();
    // Each new round moves the cycle on by one within 1 to 3: 1 becomes 2, and 3 becomes 1.
    EXPECT_EQ(GameLayer::getMusicCycle(), cycle % 3 + 1);

    // A position outside the cycle is refused, so no track is looked up
    // outside the table.
    for (int bad : {0, 4, -1}) {
        GameLayer::setMusicCycle(bad);
        EXPECT_EQ(GameLayer::getMusicCycle(), cycle % 3 + 1) << bad;
    }
    f->randomScene();
}

TEST_F(GameLayerTest, ThePauseButtonTakesTouchesStrictlyInsideItsBox)
{
    struct Case {
        float dx, dy;
        bool pauses;
    } cases[] = {{39, 0, true}, {40, 0, false}, {-39, 41, true}, {0, 42, false}, {0, -42, false}};
    for (const Case& c : cases) {
        GameLayer* f = round();
        clearHookCalls();
        // Starting the round has already made audio requests; clearing them leaves the button's
        // sound as the last one.
        testsupport::recordedAudio().clearRequests();
        touchBegan(engine::Vec2(W - 50 + c.dx, H - 40 + c.dy));
        engine::Director* director = engine::Director::getInstance();
        EXPECT_EQ(director->isPaused(), c.pauses) << c.dx << "," << c.dy;
        EXPECT_EQ(hookCalls("zhanting_UI"), c.pauses ? 1 : 0);
        if (c.pauses) {
            EXPECT_EQ(testsupport::recordedAudio().requests().back().op, "playEffect");
            touchBegan(engine::Vec2(W - 50, H - 40));  // already paused: no second dialog
            EXPECT_EQ(hookCalls("zhanting_UI"), 1);
            // The director is shared by all rounds, so it must run again before the pressed look
            // can time out and the next case can start.
            director->resume();
            // 15 frames are 0.25 s, just past the pressed look.
            step(15);  // the pressed look lasts 0.2 s
        }
        int visible = 0;
        for (engine::Node* child : f->getChildren())
            if (child->getZOrder() == 999 && child->getPositionX() == W - 50 && child->isVisible()) ++visible;
        // Pressed or not, exactly one of the two pictures may show once the touch is over.
        EXPECT_EQ(visible, 1);
    }
}

TEST_F(GameLayerTest, TouchesAreIgnoredWhileTheTutorialRuns)
{
    GameLayer* f = round();
    hero()->setMode(ActorMode::Normal);
    GlobalObj::getInstance()->m_InJiaoCheng = true;
    touchBegan(engine::Vec2(W - 50, H - 40));
    touchBegan(engine::Vec2(100, 100));
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_FALSE(f->isDashing());
    // The flag sits in a global object, so left set it would make the checks below pass for the
    // wrong reason.
    GlobalObj::getInstance()->m_InJiaoCheng = false;

    // Nor does a dash start without the skill or in a mode that forbids it.
    script("renwu_t.linboweibu = 0");
    touchBegan(engine::Vec2(100, 100));
    EXPECT_FALSE(f->isDashing());
    script("renwu_t.linboweibu = 1");
    hero()->setMode(ActorMode::Dying);
    touchBegan(engine::Vec2(100, 100));
    EXPECT_FALSE(f->isDashing());
}

TEST_F(GameLayerTest, FieldMissionsCountTheNanGuaGuaiAliveBelowTarget)
{
    // Slot 2 starts with a progress of 1 towards a target of 5, so a reported 0 can only come from
    // a reset.
    script(R"(
        renwu_t.RenWu_2 = 109; renwu_t.RenWuJinDu_2 = 1
        RenWuData_t[109] = { num_1 = 5, renwu_Type = 1 }
    )");
    round();
    startSignal();
    // Three monsters in all stay below the target of 5, whichever kind the mission counts.
    for (int i = 0; i < 2; ++i) world()->createMonster(2, 0);
    world()->createMonster(4, 0);
    clearHookCalls();
    step();
    EXPECT_EQ(hookCalls("renwu_2_jin_du 0"), 1);  // reset below target
}

TEST_F(GameLayerTest, MissingPicturesAndFontsCostALineEachAndTheRoundGoesOn)
{
    // With no search paths every file lookup fails, and this has to be in place before the field
    // loads its pictures.
    engine::FileUtils::getInstance()->setSearchPaths({});
    GameLayer* f = round();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_KillLabel, nullptr);
    EXPECT_EQ(f->getBackground(), nullptr);
    EXPECT_GE(logged("HUD element"), 6);
    EXPECT_GE(logged("background"), 1);
    hero()->setMode(ActorMode::Normal);
    touchBegan(engine::Vec2(100, 100));
    // This touch may pause the game, so the director is resumed whatever happened; otherwise the
    // steps below would not advance the round.
    touchBegan(engine::Vec2(W - 50, H - 40));
    engine::Director::getInstance()->resume();
    // From 99.2 the 20 frames run to about 99.5, through the background change. An index is still
    // chosen although there is no picture to show for it.
    GameDataCount::getInstance()->setGameTime(99.2f);
    step(20);
    EXPECT_NE(f->getBackgroundIndex(), -1);
}

}  // namespace
