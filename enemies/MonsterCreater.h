// The enemy wave spawner: random waves that grow with the round's time
// and, from 20 s on, formations. Owned by the world manager, which steps
// it every frame while the round runs; never in the node tree.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

class MonsterCreater : public engine::Ref {
public:
    static MonsterCreater* create();

    virtual void update(float dt);

    void lineCreaterLogic(float dt);
    void crossCreaterLogic(float dt);
    void roundCreaterLogic(float dt);
    void triangleCreaterLogic(float dt);
    void matrixCreaterLogic(float dt);
    void randomCreaterLogic(float dt);
    void randomCreaterLogic_difficult(float dt);
    // A random place in the world box away from the hero.
    void randomPoint(engine::Vec2& point);

    // Set by the practice round: forces the difficult wave logic.
    bool m_PracticeMode = false;

protected:
    MonsterCreater() = default;

    float m_Elapsed = 0.f;
    float m_WaveTimer = 0.f;
    int m_FormationPeriod = 500;
    int m_FormationCounter = 0;
};
