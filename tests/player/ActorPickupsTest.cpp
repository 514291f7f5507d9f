// What the hero touches: coins, monsters, props of every group at every
// level, and the practice round's variants.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "attacks/Shot.h"
#include "enemies/Monster.h"
#include "engine/render/LabelBMFont.h"
#include "player/Actor.h"
#include "player/HeroFixture.h"
#include "scene/GameLayer.h"
#include "world/ActorMode.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/Money.h"
#include "world/MonsterKind.h"
#include "world/ObjectState.h"
#include "world/Prop.h"
#include "world/ShotType.h"
#include "world/SkillLevel.h"

namespace {

using testsupport::HeroFixture;
using M = ActorMode::Value;
// Used as a Want's spread: a slack of 1e9 accepts a shot wherever it stands, so for such rows just
// type and number are compared.
const float kAnywhere = 1e9f;
class ActorPickupsTest : public HeroFixture {
protected:
    // What the world's next update does before the hero's next frame.
    void dropTakenProps()
    {
        // Walks from the back because a removal shifts the later entries, which have been visited
        // already. The test i-- > 0 compares before it decrements, so an empty array ends the loop
        // at once and the unsigned index is not used after wrapping.
        engine::ObjectArray* props = world()->getProps();
        for (size_t i = props->count(); i-- > 0;)
            if (static_cast<Prop*>(props->objectAt(i))->getIsDead()) props->removeObjectAt(i);
    }
};

// Pins the pick-up distance as a strict limit and then the credits per mission slot. The three
// slots hold different missions, so the two coins give each slot its own expected count.
TEST_F(ActorPickupsTest, CoinsCloserThanEightyAreTakenOnceAndCredited)
{
    Actor* h = normalHero();
    mission(1, 57);
    mission(2, 58);  // timed: only while the round is at most num_3 seconds old
    // These two coins sit on either side of the limit: 79.9 is taken, exactly 80 is not. The
    // second stays on the field for the rest of the test and must not add to the later counts
    // either.
    Money* near = coinAt(79.9f, 0.f);
    Money* edge = coinAt(0.f, 80.f);
    step();
    EXPECT_TRUE(near->m_Collected);
    // The same step may already have removed the coin from its parent, so either sign of its end
    // is accepted.
    EXPECT_TRUE(near->getIsDead() || near->getParent() == nullptr);
    EXPECT_FALSE(edge->m_Collected);
    EXPECT_EQ(GameDataCount::getInstance()->getGetMoneyN(), 1);
    ASSERT_NE(field()->m_JinBiLabel, nullptr);
    EXPECT_EQ(field()->m_JinBiLabel->getString(), "1");
    EXPECT_EQ(credits(1), 1);
    EXPECT_EQ(credits(2), 1);
    // The elapsed time of a round cannot be at or below -1, so the timed mission gets nothing from
    // the next coin: slot 2 stays at 1 while slot 1 goes on to 2.
    exec("RenWuData_t[58].num_3 = -1");
    coinAt(0.f, 0.f);
    h->setMode(M::QianKunDaNuoYi);
    // Slot 3 is filled after the first coin was counted, so its single credit can come from the
    // second coin alone, taken with the hero in QianKunDaNuoYi.
    mission(3, 97);
    step();
    EXPECT_EQ(GameDataCount::getInstance()->getGetMoneyN(), 2);
    EXPECT_EQ(credits(1), 2);
    EXPECT_EQ(credits(2), 1);
    EXPECT_EQ(credits(3), 1);
}

// Checks contact twice over: what one monster does to the hero and to itself, then how two
// touching monsters share a frame. The last part shows that state matters as well as distance.
TEST_F(ActorPickupsTest, MonsterContactByKindAndListOrder)
{
    struct Case {
        std::vector<int> kinds;  // in list order, all touching
        int mode;
        // A hero in Normal starts with 0.5. Touching NanGuaGuai lowers it to 0.2 without changing
        // the mode, so the mode alone would not reveal that contact.
        float tiltLimit;
        std::vector<int> states;
    };
    const int R = ObjectState::Run, D = ObjectState::State_Dead;
    // The two-monster rows show that order decides. After NanGuaGuai, a ShiSheng that would put
    // the hero in Dying has no effect; after ShiSheng, the ZuoGui behind it is still killed
    // although the hero is already Dying.
    const Case cases[] = {
        {{MonsterKind::NanGuaGuai}, M::Normal, 0.2f, {D}},
        {{MonsterKind::ZuoGui}, M::Normal, 0.5f, {D}},
        {{MonsterKind::ShiSheng}, M::Dying, 0.5f, {R}},
        {{MonsterKind::TwoHitB}, M::Dying, 0.5f, {R}},
        {{MonsterKind::ShiTouRen}, M::Dying, 0.5f, {R}},
        {{MonsterKind::NanGuaGuai, MonsterKind::ShiSheng}, M::Normal, 0.2f, {D, R}},
        {{MonsterKind::ShiSheng, MonsterKind::ZuoGui}, M::Dying, 0.5f, {R, D}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first kind " << c.kinds[0] << " of " << c.kinds.size());
        // A fresh round for each row, because the row before may have left the hero Dying, the
        // tilt limit lowered and monsters in the world.
        Actor* h = normalHero();
        std::vector<Monster*> monsters;
        for (int kind : c.kinds) monsters.push_back(monsterAt(kind, 3.f, 0.f));
        step();
        EXPECT_EQ(h->getMode(), c.mode);
        EXPECT_FLOAT_EQ(h->getTiltLimit(), c.tiltLimit);
        for (size_t i = 0; i < monsters.size(); ++i) EXPECT_EQ(monsters[i]->getState(), c.states[i]);
    }
    // A monster still growing in, or already dying, is harmless.
    Actor* h = normalHero();
    // monsterAt leaves the monster in Run, so the state has to be replaced afterwards. Both
    // monsters stand exactly on the hero, which rules out distance as the reason that nothing
    // happens.
    monsterAt(MonsterKind::ShiSheng, 0.f, 0.f)->setState(ObjectState::Spawn);
    monsterAt(MonsterKind::ShiSheng, 0.f, 0.f)->setState(ObjectState::State_Dead);
    step();
    EXPECT_EQ(h->getMode(), M::Normal);
}

// Takes one prop per row and compares the hero's mode, the sound and the new shots. Each Want is
// matched by type and place first and then by the values it names; the total at the end catches
// shots that no Want describes.
TEST_F(ActorPickupsTest, EveryPropGroupAtEveryLevel)
{
    // A shot expected: its type, skill id (-1: untouched), life (0:
    // untouched), radius (0: untouched), offset from the hero (or the fixed
    // point when `fixed`), and the count of such shots.
    struct Want {
        int type;
        int count;
        int skillId;
        // An upper bound and not an exact value: a shot passes if its life time is at most this
        // long.
        float life;
        float radius;
        float dx, dy;
        bool fixed;    // dx, dy is the point itself
        // Left at 0 the point must match to within 0.001. With 25 around -75, each coordinate may
        // lie between -100 and -50.
        float spread = 0.f;  // how far the point may lie from dx, dy (a random offset)
    };
    struct Case {
        int group;
        // 0 means the row sets no level. A level of 0 with a real key is still written, as in the
        // third NianHuaZhi row, which expects no shots.
        int levelKey;
        int level;
        int mode;
        std::vector<Want> shots;
        // A null pointer leaves the sound unchecked; it does not demand silence.
        const char* sound;
    };
    // Stands in the life and radius columns where the row makes no demand, since a value of 0
    // switches that comparison off.
    const float N = 0.f;
    const Case cases[] = {
        {0, SkillLevel::HanBinZhang, 1, M::HanBinZhang,
         {{8, 1, -1, N, 130.f, 0, 0, false}, {8, 1, -1, N, 130.f, -75.f, -75.f, false, 25.f}}, "xuanmingshenzhang"},
        {0, SkillLevel::HanBinZhang, 3, M::HanBinZhang,
         {{8, 1, -1, N, 100.f, 170, 0, false}, {8, 1, -1, N, 100.f, -170, 0, false},
          {8, 1, -1, N, 100.f, 0, 170, false}, {8, 1, -1, N, 100.f, 0, -170, false},
          {8, 1, -1, N, 150.f, 0, 0, false}},
         nullptr},
        {0, SkillLevel::HanBinZhang, 4, M::HanBinZhang, {}, nullptr},
        {1, SkillLevel::NianHuaZhi, 1, M::NianHuaZhi, {{9, 2, -1, N, N, 0, 0, false}}, nullptr},
        {1, SkillLevel::NianHuaZhi, 3, M::NianHuaZhi, {{9, 2, -1, N, N, 0, 0, false}}, nullptr},
        {1, SkillLevel::NianHuaZhi, 0, M::NianHuaZhi, {}, nullptr},
        {2, 0, 0, M::Normal, {{17, 1, -1, N, N, 0, 0, false}}, "huowangtianluo"},
        {3, 0, 0, M::DaGouBang, {}, "xianglongbangfa"},
        {4, 0, 0, M::HeDanJiQiang, {}, "huimiedanmu"},
        {5, SkillLevel::ChangEYueTu, 1, M::SkillCast, {{33, 1, -1, N, N, 0, 0, false, kAnywhere}}, "yuezhishentu"},
        {5, SkillLevel::ChangEYueTu, 2, M::SkillCast, {{33, 6, -1, N, N, 0, 0, false, kAnywhere}}, nullptr},
        {5, SkillLevel::ChangEYueTu, 3, M::SkillCast, {}, nullptr},
        {6, SkillLevel::KuangShenTieQiu, 2, M::KuangShenTieQiu, {{19, 1, -1, 8.f, 100.f, 0, 0, false}},
         "huoyuntieqiu"},
        {6, SkillLevel::KuangShenTieQiu, 3, M::KuangShenTieQiu,
         {{19, 1, -1, N, 50.f, 0, 0, false}, {38, 1, -1, 5.f, N, -100, -100, false},
          {38, 1, -1, 5.f, N, 200, 100, false}},
         nullptr},
        {7, 0, 0, M::JinZhongZhao, {}, "xuanmingzhidun"},
        {8, 0, 0, M::DingShenDaFa, {{36, 1, -1, N, N, 427, 240, true}}, "zixiashengong"},
        {9, 0, 0, M::SkillCast, {}, nullptr},
        {10, SkillLevel::AnRanXiaoHunXie, 2, M::SkillCast, {{21, 1, 21, 5.f, N, 0, 0, false}}, nullptr},
        {10, SkillLevel::AnRanXiaoHunXie, 3, M::SkillCast,
         {{22, 1, 22, 3.f, N, 0, 0, false}, {23, 1, 23, 3.f, N, 0, 0, false}}, nullptr},
        {11, 0, 0, M::XiaoLongFuTi, {}, "shenlonghuti"},
        {12, 0, 0, M::CiBaoShouLiJian, {}, nullptr},
        {13, 0, 0, M::SkillCast, {}, "paishandaohai"},
        {14, SkillLevel::LiuMaiShenJian, 1, M::SkillCast, {{26, 3, -1, N, N, 0, 0, false}}, nullptr},
        {14, SkillLevel::LiuMaiShenJian, 2, M::SkillCast, {{26, 6, -1, N, N, 0, 0, false}}, nullptr},
        {15, 0, 0, M::KuiHuaDianXue, {}, "lanhuafuxueshou"},
        {16, SkillLevel::QianNiao, 3, M::QianNiao, {{15, 1, -1, 2000.f, N, 0, 0, false}}, nullptr},
        {17, SkillLevel::XiXinDaFa, 3, M::XiXinDaFa, {{29, 1, 29, 5.f, 100.f, 0, 0, false}}, "douzhuanxingyi"},
        {18, 0, 0, M::GeLinJiQiang, {}, "jiateyingjiqiang"},
        {19, 0, 0, M::Normal, {}, nullptr},
        {20, 0, 0, M::SkillCast, {}, "rulaishenzhang"},
        {21, 0, 0, M::QianKunDaNuoYi, {{31, 1, -1, N, N, 0, 0, false}}, "wanfaguizong"},
        {22, 0, 0, M::DiYuTanKe, {}, nullptr},
        {23, 0, 0, M::Normal, {}, nullptr},
    };
    // Script levels stay as written from row to row, so a row that depends on a level has to name
    // its key and value itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " level " << c.level);
        if (c.levelKey) level(c.levelKey, c.level);
        Actor* h = normalHero();
        // Two monsters for the homing flowers to pick.
        monsterAt(MonsterKind::ShiSheng, 300.f, 150.f);
        monsterAt(MonsterKind::ShiSheng, -300.f, 150.f);
        // Taken before the prop is used, so that the offsets are measured from where the hero
        // stood at the moment of contact.
        const engine::Vec2 at = h->getPosition();
        // Prop ids come in threes per group, so group 5 gives id 16, the middle one of 15 to 17.
        // At 20 from the hero it is well within the body radius of 40 that propAt sets.
        Prop* prop = propAt(c.group * 3 + 1, 20.f, 0.f);
        const size_t before = shots().size();
        // The audio requests pile up over the rows, so the test compares with the number before
        // the contact and expects exactly one more.
        const int sounds = c.sound ? soundsPlayed(std::string("musice/") + c.sound + ".mp3") : 0;
        // Called directly and not through step(), so no frame passes in which the new shots could
        // move away from the offsets being compared.
        h->checkProp();
        EXPECT_TRUE(prop->getIsDead());
        EXPECT_EQ(h->getMode(), c.mode);
        if (c.sound) {
            EXPECT_EQ(soundsPlayed(std::string("musice/") + c.sound + ".mp3"), sounds + 1);
        }
        // Sums the expected counts. For HanBinZhang at level 1 that is 1 + 1 = 2, and a row
        // without shots demands that none were added.
        size_t total = 0;
        for (const Want& w : c.shots) {
            int found = 0;
            for (Shot* s : shotsOfType(w.type)) {
                const float ox = w.fixed ? 0.f : at.x;
                const float oy = w.fixed ? 0.f : at.y;
                const float slack = w.spread + 1e-3f;
                const bool placed = std::fabs(s->getPositionX() - ox - w.dx) <= slack &&
                                    std::fabs(s->getPositionY() - oy - w.dy) <= slack;
                if (!placed) continue;
                if (w.skillId >= 0 && s->getJiNeng_ID() != w.skillId) continue;
                if (w.life > 0.f && s->getLifeTime() > w.life) continue;
                if (w.radius > 0.f && s->getBodyRadius() != w.radius) continue;
                ++found;
            }
            EXPECT_EQ(found, w.count) << "shot type " << w.type;
            total += static_cast<size_t>(w.count);
        }
        EXPECT_EQ(shots().size() - before, total);
    }
}

// Both props touch the hero at once, yet each checkProp call takes just one, the earlier in the
// list. Ids 21 and 63 belong to groups 7 and 21.
TEST_F(ActorPickupsTest, OnePropPerFrameInListOrder)
{
    Actor* h = normalHero();
    Prop* first = propAt(3 * 7, 10.f, 0.f);  // the bell shield
    Prop* second = propAt(3 * 21, -10.f, 0.f);
    h->checkProp();
    EXPECT_EQ(h->getMode(), M::JinZhongZhao);
    EXPECT_NE(h->getChildByTag(ChildTag::BellShield), nullptr);
    EXPECT_TRUE(first->getIsDead() || first->getParent() == nullptr);
    EXPECT_FALSE(second->getIsDead());
    // No world update runs between the two calls, so the taken prop has to leave the list by hand
    // before the next one is tried.
    dropTakenProps();
    h->checkProp();
    EXPECT_EQ(h->getMode(), M::QianKunDaNuoYi);
    EXPECT_EQ(h->getChildByTag(ChildTag::BellShield), nullptr);  // its removeMode ended the shield
}

// Separates the cast from its announcement: the script hook is called in both halves, but the mode
// changes to SkillCast just when the hero was in Normal.
TEST_F(ActorPickupsTest, DaZhaoCastOnlyFromNormalAndAnnounceThemselves)
{
    Actor* h = normalHero();
    propAt(3 * 13, 0.f, 0.f);
    step();
    EXPECT_EQ(h->getMode(), M::SkillCast);
    EXPECT_EQ(hookCalls("fadazhao_paishandaohai_UI"), 1);
    h->setMode(M::NianHuaZhi);
    dropTakenProps();
    propAt(3 * 20, 0.f, 0.f);
    step();
    EXPECT_EQ(h->getMode(), M::NianHuaZhi);  // the running mode goes on
    EXPECT_EQ(hookCalls("fadazhao_rulaishengzhang_UI"), 1);
}

TEST_F(ActorPickupsTest, PracticeCoinsAndMonstersNeverHurtAndShowTheNextHint)
{
    Actor* h = normalHero();
    h->setMode(M::Practice);
    GlobalObj::getInstance()->m_JiaoChengStep = 0;
    // Two short of 15, so that the pulled coin and the touching one reach it together in one
    // frame, where the hint is expected. The third coin makes 16 and must not bring another.
    GameDataCount::getInstance()->setGetHelpTestMoneyN(13);
    // Counted before the coins are added, so one child more after the step means that both coins
    // have gone and one hint has come.
    const size_t children = field()->getChildrenCount();
    Money* pulled = coinAt(45.f, 0.f);  // within the magnet, outside the touch
    coinAt(0.f, 0.f);
    step();
    EXPECT_EQ(GameDataCount::getInstance()->getGetHelpTestMoneyN(), 15);
    EXPECT_TRUE(pulled->m_Collected);
    EXPECT_EQ(field()->getChildrenCount(), children + 1);  // the hint (the coins left)
    coinAt(0.f, 0.f);
    step();
    EXPECT_EQ(GameDataCount::getInstance()->getGetHelpTestMoneyN(), 16);
    EXPECT_EQ(field()->getChildrenCount(), children + 1);  // no second hint
    // 360 frames are six seconds, enough for the hint to end and raise the tutorial step from 0 to
    // 1.
    step(60 * 6);
    EXPECT_EQ(GlobalObj::getInstance()->m_JiaoChengStep, 1);  // the hint's call-back

    // The same kind that puts a Normal hero in Dying; in Practice the monster dies and the mode
    // stays.
    Monster* killer = monsterAt(MonsterKind::ShiSheng, 0.f, 0.f);
    Prop* prop = propAt(0, 0.f, 0.f);
    h->checkPropFromHelpTest();
    h->checkMonsterFromHelpTest();
    EXPECT_EQ(killer->getState(), ObjectState::State_Dead);
    EXPECT_EQ(h->getMode(), M::Practice);
    EXPECT_TRUE(prop->getIsDead());
    EXPECT_EQ(s_PracticePropCount, 1);
    // Five shots, as many as the level 3 row for group 0 lists in the table above.
    EXPECT_EQ(shotsOfType(ShotType::HanBingZhang).size(), 5u);
}

}  // namespace
