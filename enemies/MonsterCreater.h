// The enemy wave spawner: random waves that grow with the round's time
// and, from 20 s on, every 500th call a formation (line, block, ring,
// triangle or cross) of straight-line walkers. Owned by the world manager,
// which steps it every frame while the round runs; never in the node tree.
// Every position, angle and choice is an lrand48 draw, in a fixed order.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

class MonsterCreater : public engine::Ref {
public:
    static constexpr float kFormationAfter = 20.f;  // seconds
    static constexpr int kMaxWave = 10;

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

    // The size of a random wave at elapsed seconds into the round.
    static int waveSize(float elapsed);

    float getElapsed() const { return m_Elapsed; }
    float getWaveTimer() const { return m_WaveTimer; }
    int getFormationCounter() const { return m_FormationCounter; }

    // One outcome of a random wave's die (the tables are in the source).
    struct WaveRow;

    // Set by the practice round: forces the difficult wave logic.
    bool m_PracticeMode = false;

protected:
    MonsterCreater() = default;

    float m_Elapsed = 0.f;
    float m_WaveTimer = 0.f;
    int m_FormationPeriod = 500;
    int m_FormationCounter = 0;

private:
    // The wave procedure both logics share.
    void randomWave(float dt, const WaveRow* table, bool difficult);
    // A formation walker (kind 1, lineMoveAi) at p heading angle degrees,
    // unless p lies outside the world box.
    void placeWalker(const engine::Vec2& p, float angle);
    // Pass i = 0 .. passes-1 puts a walker at s - i d and one at
    // s + (i + 1) d, d being length along angle a (degrees).
    void placeBar(const engine::Vec2& s, float a, float length, int passes, float angle);
};
