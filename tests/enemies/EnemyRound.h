// A normal round with its spawners taken away, so a test places the
// monsters, coins and props itself: the hero stands at the window's
// centre, the statistics start at zero.
#pragma once

#include "app/GameDataCount.h"
#include "enemies/Monster.h"
#include "engine/base/ObjectArray.h"
#include "player/Actor.h"
#include "scene/RoundFixture.h"
#include "world/GameObjManager.h"
#include "world/ObjectState.h"

namespace testsupport {

class EnemyRound : public RoundFixture {
protected:
    static constexpr float W = 854.f;
    static constexpr float H = 480.f;
    static constexpr float kHeroX = W / 2.f;
    static constexpr float kHeroY = H / 2.f;

    void SetUp() override
    {
        RoundFixture::SetUp();
        GameDataCount::getInstance()->clean();
        startRound();
        world()->setMonsterCreater(nullptr);
        world()->setMoneyCreater(nullptr);
        world()->setPropCreater(nullptr);
        hero()->setPosition(kHeroX, kHeroY);
        clearHookCalls();
    }

    // A monster of the kind and move-AI at p, already in state.
    static Monster* spawn(int kind, int moveAI, const engine::Vec2& p, int state = ObjectState::Run)
    {
        Monster* m = world()->createMonster(kind, moveAI);
        m->setPosition(p);
        m->setState(state);
        return m;
    }

    template <class T>
    static T* listed(engine::ObjectArray* list, size_t i)
    {
        return static_cast<T*>(list->objectAt(i));
    }
    static Monster* monster(size_t i) { return listed<Monster>(world()->getMonsters(), i); }
    static size_t monsterCount() { return world()->getMonsters()->count(); }
    static size_t coinCount() { return world()->getMoneys()->count(); }
};

}  // namespace testsupport
