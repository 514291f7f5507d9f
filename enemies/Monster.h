// Every enemy of a round: grows in, walks by its movement behaviour
// (MoveAI), can be stunned, hurt or killed (ObjectState), and on death
// drops coins, counts in the statistics and credits missions.
//
// Attackers follow one rule (ObjectState::isHittable): only a living
// monster in Run, Stun or Bite can be hit; with one hit left it goes to
// State_Dead, with two or three to Wounded, where it blinks for a second
// and then counts the hit.
#pragma once

#include "enemies/MonsterKinds.h"
#include "engine/base/RefPtr.h"
#include "world/GameObj.h"
#include "world/MoveAI.h"
#include "world/ObjectState.h"

class Actor;
class HxSpriteX;

class Monster : public GameObj {
public:
    static constexpr float kSpawnSeconds = 2.f;
    static constexpr float kSpawnSpin = 100.f;  // degrees per second
    // A ShiSheng bites closer than this to the hero.
    static constexpr float kBiteReach = 80.f;
    static constexpr float kDeathSeconds = 0.3f;
    static constexpr float kBlinkSeconds = 1.f;
    // lineMoveAi walkers leave this far outside the window.
    static constexpr float kWindowMargin = 10.f;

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

    // The hit rule, shared by every attacker: only a living monster in
    // Run, Stun or Bite can be hit.
    bool canBeHit() { return isAlife() && ObjectState::isHittable(getState()); }
    // The next hit kills.
    bool isLastHit() const { return m_Hits == 1; }
    // A hit on a monster that can be hit: the last one kills (State_Dead),
    // an earlier one of a two- or three-hit monster wounds it; any other
    // hit count leaves it alone.
    void takeHit();

    // The frames of states Run and State_Dead.
    void State_Run(float dt);
    void State_Dead(float dt);

    // The movement behaviours, one per MoveAI value.
    void moveToPlayerAI(float dt);
    void idleAI(float dt);
    void autoMoveAI(float dt);
    void getAwayAI(float dt);
    void getAwayAI_2(float dt);
    void lineMoveAi(float dt);
    void colonyAi(float dt);

    // The picture shown now: the walk picture, then the death picture;
    // null when the kind adds none or the animation is missing.
    HxSpriteX* getPicture() const { return m_Picture.get(); }
    float getStateTimer() const { return m_StateTimer; }
    float getDeathTimer() const { return m_DeathTimer; }
    float getBlinkTimer() const { return m_BlinkTimer; }
    bool isBiting() const { return m_BiteAnim; }

    // Set by GameObjManager::createMonster.
    int m_Kind = 0;  // MonsterKind
    int m_Hits = 0;  // hits still needed to kill

protected:
    explicit Monster(HxSpriteX* picture);

private:
    // Points the move angle and the face along atan2(d) plus turn, where d
    // runs from the monster to the hero, and takes one step. False, with
    // nothing moved, when there is no hero.
    bool stepRelativeToHero(float dt, float turn);
    float distanceToHero() const;
    void stateSpawn(float dt);
    void stateBite(float dt);
    void stateStun(float dt);
    void stateWounded(float dt);
    // Death step 1: the walk or last death picture goes, a fresh death
    // picture of the kind comes.
    void replaceDeathPicture();
    // The end of the death: drops, counters, credit, the HUD kill count.
    void finishDeath();
    // The kind's drop where it stands.
    void drop(MonsterKinds::Drop what);
    void dropCoin(int kind, float x, float y);

    int m_MoveAI = MoveAI::moveToPlayerAI;
    float m_LiveTime = 10.f;
    float m_StateTimer = 0.f;
    float m_DeathTimer = kDeathSeconds;
    float m_BlinkTimer = kBlinkSeconds;
    bool m_BiteAnim = false;
    engine::RefPtr<HxSpriteX> m_Picture;
    // Where the death picture goes: the monster itself, so not counted.
    engine::Node* m_DeathParent = nullptr;
};
