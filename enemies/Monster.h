// Every enemy of a round: grows in, walks by its movement behaviour
// (MoveAI), can be stunned, hurt or killed (ObjectState), and on death
// drops coins, counts in the statistics and credits missions.
#pragma once

#include "engine/base/RefPtr.h"
#include "world/GameObj.h"
#include "world/MoveAI.h"

class HxSpriteX;

class Monster : public GameObj {
public:
    // picture may be null (a missing animation): the monster goes on
    // without one.
    static Monster* create(HxSpriteX* picture);
    ~Monster() override;

    void onEnter() override;
    void doUpdate(float dt) override;
    void doSetState(int state) override;

    virtual int getMoveAI() { return m_MoveAI; }
    virtual void setMoveAI(int ai) { m_MoveAI = ai; }
    virtual float getLiveTime() { return m_LiveTime; }
    virtual void setLiveTime(float seconds) { m_LiveTime = seconds; }

    HxSpriteX* getPicture() const { return m_Picture.get(); }

    // Set by GameObjManager::createMonster.
    int m_Kind = 0;  // MonsterKind
    int m_Hits = 0;  // hits still needed to kill

protected:
    explicit Monster(HxSpriteX* picture);

private:
    int m_MoveAI = MoveAI::moveToPlayerAI;
    float m_LiveTime = 10.f;
    engine::RefPtr<HxSpriteX> m_Picture;
};
