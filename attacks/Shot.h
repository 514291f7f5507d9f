// Every attack object on the play field. One class: its move kind (Type,
// ShotMove) decides how it moves and ends, its skill id (JiNeng_ID,
// SkillId) its hit effects and mission credit. Made only through
// GameObjManager::createShot.
#pragma once

#include "engine/base/RefPtr.h"
#include "world/GameObj.h"
#include "world/SkillId.h"

class Actor;
class Monster;

class Shot : public GameObj {
public:
    // The remaining life at which bouncing shots, rings and followers end.
    static constexpr float kEndingLife = 2.f;

    static Shot* create();
    ~Shot() override;

    // Life, the move kind's step, facing, death at the end of life, hits.
    void doUpdate(float dt) override;

    virtual float getR() { return R; }
    virtual void setR(float r) { R = r; }
    virtual float getAngel() { return angel; }
    virtual void setAngel(float a) { angel = a; }
    virtual int getJiNengCiShu() { return JiNengCiShu; }
    virtual void setJiNengCiShu(int n) { JiNengCiShu = n; }
    virtual int getYiDong() { return YiDong; }
    virtual void setYiDong(int phase) { YiDong = phase; }
    virtual int getYiDong_First() { return YiDong_First; }
    virtual void setYiDong_First(int phase) { YiDong_First = phase; }
    virtual int getMonsterID() { return MonsterID; }
    virtual void setMonsterID(int index) { MonsterID = index; }
    virtual int getType() { return Type; }
    virtual void setType(int kind) { Type = kind; }
    virtual int getJiNeng_ID() { return JiNeng_ID; }
    virtual void setJiNeng_ID(int id) { JiNeng_ID = id; }
    virtual int getHurt() { return Hurt; }
    virtual void setHurt(int hurt) { Hurt = hurt; }
    virtual float getLifeTime() { return LifeTime; }
    virtual void setLifeTime(float seconds) { LifeTime = seconds; }

    // Per move kind.
    void Shot_Type_Colion(float dt);
    void Shot_Type_Delay_Colion(float dt);
    void Shot_Type_Rings(float dt);
    void moveFollowPlayerAI(float dt);
    void moveToPlayerAI(float dt);
    void moveToMonster(float dt);
    // The hit check at the end of every frame.
    void CheckMonsters();
    // Mission credit for one kill.
    void WanChenRenWu(Monster* monster);
    // Call-backs of action sequences on the shot.
    void CallBack_HANBINGZHANG();
    void CallBack_QianNiao_1();
    void CallBack_QianNiao_2();
    void CallBack_JiuYangShenGong();

    bool isEnding() const { return m_Ending; }
    int getShotType() const { return m_ShotType; }
    Actor* getHero() const { return m_Hero.get(); }

    // Set once the shot has entered its ending (radius 0, end effect).
    bool m_Ending = false;
    int m_ShotType = 0;  // the createShot type it was built as, for tools and tests
    // The hero the shot hides, shows, follows or moves. Counted, so a shot
    // outliving its round's hero never reaches freed memory.
    engine::RefPtr<Actor> m_Hero;

protected:
    Shot();

private:
    // Move kind 5: rides on the hero, hidden until the shot's life ends.
    void rideHero();
    // The winding-up sequence of a dash (two call-backs 0.3 s apart).
    void startDashWindUp();
    // The picture (tag 1) plays `sequence` from frame 0, facing the travel.
    void showDashPose(int sequence);
    // Resets the one-blow missions of skills 16, 24 and 25.
    void resetOneBlowMissions(const int missions[3]);
    // The skill's effects on a monster it hits (ice, sparks, arrow blast).
    void hitEffects(Monster* monster);

    float R = 70.f;
    float angel = 0.f;
    int JiNengCiShu = 3;
    int YiDong = 1;
    int YiDong_First = 1;
    int MonsterID = 0;
    int Type = -1;  // no move kind until a builder sets one
    int JiNeng_ID = SkillId::None;
    int Hurt = 1;
    float LifeTime = 0.f;
};
