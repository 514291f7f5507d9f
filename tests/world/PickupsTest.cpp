// Coins and props and their spawners: coin scales, fading and life, the
// prop's pop-in, drift, turns and bounces, the coin drop schedule and its
// draws, the practice ring, and the prop cap over the owned skills.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "enemies/EnemyRound.h"
#include "scene/GameLayer.h"
#include "toolkit/HxSpriteX.h"
#include "world/ActorMode.h"
#include "world/Money.h"
#include "world/MoneyCreater.h"
#include "world/Prop.h"
#include "world/PropCreater.h"

namespace {

using engine::Vec2;

float uniform(long r) { return static_cast<float>(r) * 4.656613e-10f; }

// Seeds lrand48 with the first seed whose next draws satisfy wanted and
// returns those draws.
template <class Wanted>
std::vector<long> seedWhere(Wanted wanted)
{
    for (long seed = 1;; ++seed) {
        srand48(seed);
        std::vector<long> d(8);
        for (long& r : d) r = lrand48();
        if (!wanted(d)) continue;
        srand48(seed);
        return d;
    }
}

// A prop whose turn timer the test sets.
struct OpenProp : Prop {
    static OpenProp* make(int id)
    {
        auto* p = new OpenProp(id);
        p->init();
        p->autorelease();
        return p;
    }
    explicit OpenProp(int id) : Prop(id) {}
    void setTurn(float clock, float after)
    {
        m_TurnClock = clock;
        m_TurnAfter = after;
    }
};

class PickupsTest : public testsupport::EnemyRound {
protected:
    static Prop* prop(size_t i) { return listed<Prop>(world()->getProps(), i); }
    static Money* coin(size_t i) { return listed<Money>(world()->getMoneys(), i); }

    // A prop on the field drifting at 60 points a second, no turn due.
    OpenProp* drifting(const Vec2& at, float angle)
    {
        OpenProp* p = OpenProp::make(0);
        field()->addChild(p, 1);
        p->setPosition(at);
        p->setSpeeed(60.f);
        p->setMoveAngle(angle);
        p->setTurn(0.f, 1000.f);
        return p;
    }
};

TEST_F(PickupsTest, CoinsAreScaledByKindAndShowTheirPicture)
{
    const std::pair<int, float> kinds[] = {{1, 1.0f}, {2, 0.9f}, {3, 1.1f}, {5, 1.0f}};
    for (const auto& k : kinds) {
        Money* m = world()->createMoney(k.first);
        EXPECT_EQ(m->m_Kind, k.first);
        EXPECT_FLOAT_EQ(m->getBodyRadius(), 25.f);
        ASSERT_NE(m->getPicture(), nullptr);
        EXPECT_FLOAT_EQ(m->getPicture()->getScale(), k.second) << k.first;
        EXPECT_FLOAT_EQ(m->getPicture()->getFrameFrequency(), 10.f);
        EXPECT_EQ(m->getPicture()->getParent(), m);
    }
}

TEST_F(PickupsTest, ACoinFadesAStepAFrameOverItsLastTwoSecondsThenGoes)
{
    Money* m = world()->createMoney(1);
    for (int i = 0; i < 8; ++i) m->doUpdate(0.25f);  // 2.0 s left: not yet fading
    EXPECT_EQ(m->getPicture()->getOpacity(), 255);
    m->doUpdate(0.25f);
    m->doUpdate(0.25f);  // 1.5 s left, two fading frames
    EXPECT_EQ(m->getPicture()->getOpacity(), 253);
    m->getPicture()->setOpacity(0);
    m->doUpdate(0.25f);
    EXPECT_EQ(m->getPicture()->getOpacity(), 255);  // wraps
    for (int i = 0; i < 4; ++i) m->doUpdate(0.25f);  // 0.25 s left
    EXPECT_FALSE(m->getIsDead());
    m->doUpdate(0.5f);
    EXPECT_TRUE(m->getIsDead());

    Money* taken = world()->createMoney(1);
    taken->m_Collected = true;
    taken->doUpdate(0.05f);
    EXPECT_FALSE(taken->getIsDead());
    taken->doUpdate(0.06f);
    EXPECT_TRUE(taken->getIsDead());
}

TEST_F(PickupsTest, APropPopsInShowingItsIconAndDrawsSpeedHeadingAndTurn)
{
    const std::vector<long> d = seedWhere([](const std::vector<long>&) { return true; });
    Prop* p = world()->createProp(41);
    ASSERT_NE(p->getSpx(), nullptr);
    EXPECT_EQ(p->getSpx()->m_SequenceIndex, 41);
    EXPECT_EQ(p->getSpx()->m_FrameIndex, 0);
    EXPECT_FLOAT_EQ(p->getSpeeed(), 40.f + 40.f * uniform(d[0]));
    EXPECT_FLOAT_EQ(p->getMoveAngle(), 360.f * uniform(d[1]));
    EXPECT_FLOAT_EQ(p->getTurnAfter(), 50.f * uniform(d[2]));
    EXPECT_FLOAT_EQ(p->getBodyRadius(), 40.f);
    EXPECT_FLOAT_EQ(p->getScale(), 0.f);
    step(31);
    EXPECT_FLOAT_EQ(p->getScale(), 1.f);
}

TEST_F(PickupsTest, PropsDriftAndBounceOffTheArenaMargins)
{
    // 60 points a second: one a frame. The margins keep x in [60, 794]
    // and y in [80, 400].
    struct Case {
        Vec2 start;
        float angle;
        Vec2 end;
        float endAngle;
    } cases[] = {
        {{300, 300}, 30, {300.866025f, 300.5f}, 30},
        {{60.5f, 240}, 180, {60, 240}, 0},
        {{793.5f, 240}, 0, {794, 240}, 180},
        {{427, 399.5f}, 90, {427, 400}, -90},
        {{427, 80.5f}, 270, {427, 80}, -270},
    };
    for (const Case& c : cases) {
        OpenProp* p = drifting(c.start, c.angle);
        p->doUpdate(1.f / 60.f);
        EXPECT_NEAR(p->getPositionX(), c.end.x, 1e-3) << c.angle;
        EXPECT_NEAR(p->getPositionY(), c.end.y, 1e-3) << c.angle;
        EXPECT_NEAR(p->getMoveAngle(), c.endAngle, 1e-3) << c.angle;
        p->removeFromParent();
    }
}

TEST_F(PickupsTest, PropsSpinTurnWhenTheirTimeIsUpAndStandStillWhileTheHeroDies)
{
    OpenProp* p = drifting({300, 300}, 30);
    p->setRotation(358.f);
    p->doUpdate(1.f / 60.f);
    EXPECT_NEAR(p->getRotation(), 4.f, 1e-3);  // a turn a second, kept under 360

    // a turn timer of 0 turns at the next frame
    p->setTurn(0.f, 0.f);
    p->doUpdate(1.f / 60.f);
    EXPECT_FLOAT_EQ(p->getTurnClock(), 0.f);
    EXPECT_NE(p->getMoveAngle(), 30.f);

    hero()->setMode(ActorMode::Dying);
    const Vec2 at = p->getPosition();
    const float rotation = p->getRotation();
    p->doUpdate(1.f / 60.f);
    EXPECT_EQ(p->getPosition(), at);
    EXPECT_NEAR(p->getRotation(), rotation + 6.f, 1e-3);
}

TEST_F(PickupsTest, TheCoinSpawnerDropsOnThe50thCallThenEvery299)
{
    // The drop draws the point (x, y), then one or two coins, then each
    // coin's flight.
    for (long pair = 0; pair < 2; ++pair) {
        world()->getMoneys()->removeAllObjects();
        MoneyCreater* spawner = MoneyCreater::create();
        for (int call = 1; call < 50; ++call) spawner->update(kDt);
        EXPECT_EQ(coinCount(), 0u);
        const std::vector<long> d = seedWhere([&](const std::vector<long>& d) { return d[2] % 2 == pair; });
        spawner->update(kDt);
        ASSERT_EQ(coinCount(), pair ? 2u : 1u);
        const Vec2 p(40.f + uniform(d[0]) * (814 - 80), 60.f + uniform(d[1]) * (440 - 120));
        for (size_t i = 0; i < coinCount(); ++i) {
            EXPECT_EQ(coin(i)->m_Kind, pair ? 2 : 1);
            EXPECT_EQ(coin(i)->getPosition(), p);
        }
        const size_t first = coinCount();
        for (int call = 1; call < 299; ++call) spawner->update(kDt);
        EXPECT_EQ(coinCount(), first);
        spawner->update(kDt);
        EXPECT_GT(coinCount(), first);
    }
}

TEST_F(PickupsTest, ThePracticeRingIsFifteenLastingCoinsAroundTheCentre)
{
    MoneyCreater::create()->testmoney();
    ASSERT_EQ(coinCount(), 15u);
    for (size_t i = 0; i < 15; ++i) {
        const float a = static_cast<float>(i) * 24.f * 0.017453292f;
        EXPECT_EQ(coin(i)->m_Kind, 1);
        EXPECT_FLOAT_EQ(coin(i)->m_LifeLeft, 9999.f);
        EXPECT_NEAR(coin(i)->getPositionX(), kHeroX + 150.f * cosf(a), 1e-3) << i;
        EXPECT_NEAR(coin(i)->getPositionY(), kHeroY + 150.f * sinf(a), 1e-3) << i;
    }
}

TEST_F(PickupsTest, ThePropSpawnerKeepsTheFieldAtTheCapWithOwnedSkills)
{
    script("JiNeng_Num_t = { jinengNum = 2 }; JiNeng_YiGouMai_t = { 7, 41 }");
    PropCreater* spawner = PropCreater::create();
    // the owned skill at 1 + r mod n; the prop's own speed, heading and
    // turn as it enters the field; then the point (x, y) in the box
    const std::vector<long> d = seedWhere([](const std::vector<long>& d) {
        const float x = 20 + uniform(d[4]) * 814;
        const float y = 20 + uniform(d[5]) * 440;
        return std::fabs(x - kHeroX) >= 120 || std::fabs(y - kHeroY) >= 120;
    });
    spawner->update(kDt);
    ASSERT_EQ(world()->getProps()->count(), 1u);
    EXPECT_EQ(prop(0)->getPropId(), d[0] % 2 == 0 ? 7 : 41);
    EXPECT_FLOAT_EQ(prop(0)->getSpeeed(), 40.f + 40.f * uniform(d[1]));
    EXPECT_EQ(prop(0)->getPosition(), Vec2(20 + uniform(d[4]) * 814, 20 + uniform(d[5]) * 440));

    for (int i = 0; i < 5; ++i) spawner->update(kDt);
    ASSERT_EQ(world()->getProps()->count(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 p = prop(i)->getPosition();
        EXPECT_TRUE(prop(i)->getPropId() == 7 || prop(i)->getPropId() == 41);
        EXPECT_TRUE(std::fabs(p.x - kHeroX) >= 120 || std::fabs(p.y - kHeroY) >= 120) << p.x << "," << p.y;
    }

    // one picked up: replaced in the next step after it left the list
    prop(1)->setIsDead(true);
    spawner->update(kDt);
    EXPECT_EQ(world()->getProps()->count(), 3u);
    world()->update(kDt);
    EXPECT_EQ(world()->getProps()->count(), 2u);
    spawner->update(kDt);
    EXPECT_EQ(world()->getProps()->count(), 3u);

    world()->setDaoJuShu(5);
    for (int i = 0; i < 5; ++i) spawner->update(kDt);
    EXPECT_EQ(world()->getProps()->count(), 5u);
}

TEST_F(PickupsTest, WithoutOwnedSkillsThePropSpawnerMakesNothing)
{
    int spawners = 0;
    for (const char* owned : {"JiNeng_Num_t = { jinengNum = 0 }", "JiNeng_Num_t = nil"}) {
        script(owned);
        PropCreater* spawner = PropCreater::create();
        for (int i = 0; i < 3; ++i) spawner->update(kDt);
        EXPECT_EQ(world()->getProps()->count(), 0u) << owned;
        EXPECT_EQ(logged("no owned skills"), ++spawners) << owned;  // once per spawner
    }
}

}  // namespace
