// A round is deterministic within one process: the same seed and dt, with
// the world reset between, play the same round twice — the statistics and
// every object on the field (what it is, where, how it faces, its state)
// frame for frame at a few checkpoints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "attacks/Shot.h"
#include "engine/core/Accelerometer.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "player/Actor.h"
#include "scene/GameLayer.h"
#include "scene/RoundFixture.h"
#include "scene/RoundProbe.h"
#include "toolkit/HxAccelerateManager.h"
#include "world/GameObj.h"
#include "world/GameObjManager.h"

namespace {

class SameRoundTwiceTest : public testsupport::RoundFixture {
protected:
    // Props given at chosen frames (id, frame), as a player would take them.
    struct Gift {
        int frame, propId;
    };

    static void tilt(double x, double y)
    {
        engine::Acceleration a;
        a.x = x;
        a.y = y;
        HxAccelerateManager::getInstance()->didAccelerate(a);
    }

    // One line per checkpoint: the statistics, then every child of the
    // field in walk order, numbers in full precision.
    std::string snapshot()
    {
        std::ostringstream out;
        out.precision(17);
        GameDataCount* c = GameDataCount::getInstance();
        out << "time " << c->getGameTime() << " kills " << c->getKillMonsterN() << " coins " << c->getGetMoneyN()
            << " shisheng " << c->getKillShiShengN() << " nangua " << c->getKillNanGuaGuaiN() << " shitouren "
            << c->getKillShiTouRenN() << " zuogui " << c->getKillZuoGuiN() << " bosses " << c->getBossNumber()
            << " dash " << c->getShunBuTime() << " rabbits " << c->getYueTuTime();
        for (engine::Node* n : field()->getChildren()) {
            out << " | " << RoundProbe::className(n) << ' ' << n->getPositionX() << ',' << n->getPositionY() << ' '
                << n->getRotation() << ' ' << n->getScale() << ' ' << n->isVisible();
            if (auto* o = dynamic_cast<GameObj*>(n)) out << " s" << o->getState() << " a" << o->getMoveAngle();
            if (auto* s = dynamic_cast<Shot*>(n)) out << " t" << s->getShotType() << " l" << s->getLifeTime();
        }
        return out.str();
    }

    // Plays the round from a fresh world and returns its checkpoints.
    std::vector<std::string> play(const std::vector<Gift>& gifts, int frames, int every)
    {
        // Both rounds replace a running scene, which takes effect a frame
        // later than running a first one.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        step();
        resetWorld();
        srand48(kSeed);
        GameLayer::setMusicCycle(1);
        GlobalObj* global = GlobalObj::getInstance();
        global->m_ActorDead = false;
        global->m_QianNiaoReady = true;
        global->m_ShakeReady = true;
        tilt(0.0, 0.0);
        startRound();
        std::vector<std::string> checkpoints;
        for (int f = 1; f <= frames; ++f) {
            // Steered about: a slow circle of tilts.
            if (f % 90 == 0) tilt(0.3 * ((f / 90) % 3 - 1), 0.3 * ((f / 180) % 3 - 1));
            for (const Gift& g : gifts)
                if (g.frame == f && hero() && hero()->getMode() != 7 && !global->m_ActorDead) hero()->eatProp(g.propId);
            step();
            if (f % every == 0) checkpoints.push_back(snapshot());
        }
        return checkpoints;
    }
};

TEST_F(SameRoundTwiceTest, TheSameSeedAndDtPlayTheSameRoundTwice)
{
    // Flowers, the iron ball, the gatling, the swords, the vortex and the
    // tank: skills that draw random angles, home on list indexes and
    // move the hero.
    script("for _, n in ipairs({6, 3, 9, 21, 22, 27}) do renwu_t['JiNeng_' .. n .. '_Lv'] = 1 end");
    const std::vector<Gift> gifts = {{700, 3}, {1000, 18}, {1300, 54}, {1600, 27}, {2000, 51}, {2300, 66}};
    const std::vector<std::string> first = play(gifts, 2700, 150);
    const std::vector<std::string> second = play(gifts, 2700, 150);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "checkpoint " << i;
    // The round did something worth comparing: monsters died, objects came.
    EXPECT_GT(GameDataCount::getInstance()->getKillMonsterN(), 10);
    EXPECT_GT(world()->getMonsters()->count(), 0u);
    EXPECT_NE(first.front(), first.back());
}

}  // namespace
