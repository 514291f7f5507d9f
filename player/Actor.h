// The hero: the one player-controlled object of a round. Its behaviour is
// organised around its mode (ActorMode): setMode installs a mode's look,
// radius and duration, the per-frame dispatcher checkMode runs the mode's
// frame: steering by tilt, the default gun, pickups, contacts and the
// power-up modes' own actions.
#pragma once

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Accelerometer.h"
#include "world/ActorMode.h"
#include "world/GameObj.h"

class HxSpriteX;
class Monster;
class PlayerCannonBody;
class PlayerSimpleBody;
class Shot;
struct PowerUpFrame;

// Practice props taken in the tutorial, and the latch of its next hint.
extern int s_PracticePropCount;
extern bool s_PracticeHintReady;

class Actor : public GameObj {
public:
    static constexpr float kSpeedFactor = 2000.f;
    static constexpr float kTiltLimit = 0.5f;
    static constexpr float kSlowTiltLimit = 0.2f;
    static constexpr float kSlowSeconds = 3.f;
    static constexpr float kDeathDelay = 2.f;
    static constexpr float kShieldCooldown = 3.f;

    // The bodies setMode's table may name (player/ActorLooks.cpp).
    enum class Body : int;

    static Actor* create();
    ~Actor() override;

    void onEnter() override;
    // The death delay, then checkMode.
    void doUpdate(float dt) override;

    // Replaces the current body (child tag 99).
    void setCurBody(engine::Node* node);
    engine::Node* getCurBody() const;
    // Installs a mode; the current mode again does nothing.
    void setMode(int mode);
    int getMode() const { return m_Mode; }
    // Leaves the current mode for Normal where the mode needs tidying.
    void removeMode();
    // Drops three fading copies of the gun sprite on the play field at the
    // hero's position (the dash trail), listed in m_Ghosts.
    void addGhost();
    // One frame of a dash: she moves `distance` along her heading, and on
    // every `ghostEvery`-th dash frame (none when it is 0) leaves a ghost.
    void dashStep(float distance, int ghostEvery, int dashFrame);
    // The dash ghosts still listed; the play field removes them.
    engine::ObjectArray* getGhosts() const { return m_Ghosts.get(); }

    // The per-frame mode dispatcher.
    void checkMode(float dt);

    // Pickups and contacts.
    void checkMoney();
    void checkRabbit();
    void checkProp();
    void checkMonster();
    void checkMoneyFromHelpTest();
    void checkPropFromHelpTest();
    void checkMonsterFromHelpTest();
    // The effect of a prop of this id, as if it had just been taken.
    void eatProp(int propId);

    // Prop effects.
    void Eat_HanBinZhang();
    void Eat_NianHuaZhi();
    void Eat_JiuYangShengGong();
    void Eat_HeDanJiQiang();
    void Eat_ChangEYueTu();
    void Eat_KuangShenTieQiu();
    void Eat_JinZhongZhao();
    void Eat_DuGuJiuJian();
    void Eat_AnRanXiaoHunXie();
    void Eat_LiuMaiShenJian();
    void Eat_QianNiao();
    void Eat_XiXinDaFa();

    // The power-up modes' frames, given this frame's clamped tilt.
    void Mode_HanBinZhang(float x, float y, float dt);
    void Mode_HeDanJiQiang(float x, float y, float dt);
    void Mode_DaGouBang(float x, float y, float dt);
    void Mode_KuangShenTieQiu(float x, float y, float dt);
    void Mode_CiBaoShouLiJian(float x, float y, float dt);
    void Mode_XiXinDaFa(float x, float y, float dt);
    void Mode_DiYuTanKe(float x, float y, float dt);
    void Mode_QianKunDaNuoYi(float x, float y, float dt);
    void Mode_GeLinJiQiang(float x, float y, float dt);
    void Mode_KuiHuaDianXue(float x, float y, float dt);
    void Mode_NianHuaZhi(float x, float y, float dt);
    void Mode_DingShenDaFa(float x, float y, float dt);
    void Mode_XiaoLongFuTi(float x, float y, float dt);

    // The default gun, once per frame of the modes that fire it.
    void shotPaoPaoQiang();
    // One volley of DaGouBang.
    void shotDaGouBang();
    // The delayed blow of CiBaoShouLiJian.
    void callBack_CiBaoShouLiJian();
    // The first freeze marker on the field bursts.
    void DingShenDaFa();

    // Special moves, run by call-back actions on the hero.
    void DuGuJiuJie_JiNeng();
    void PaiSanDaoHai_JiNeng();
    void PaiSanDaoHai_Shot();
    void RuLaiShenZhang_JiNeng();

    // The tutorial's steps (call-backs of its hint pictures).
    void JiaoCheng1();
    void JiaoCheng2();
    void JiaoCheng3();
    // Set by each step's call-back so the practice mode sets the new step up.
    bool m_PracticeStepPending = true;
    // Each tilt component's clamp: 0.5, or 0.2 while slowed (monster deaths read it).
    float m_TiltLimit = kTiltLimit;

    // Read by the scripts and the tests.
    float getModeTimer() const { return m_ModeTimer; }
    float getTiltLimit() const { return m_TiltLimit; }
    float getSlowTimer() const { return m_SlowTimer; }
    float getShieldCooldown() const { return m_ShieldCooldown; }
    int getFireCounter() const { return m_FireCounter; }
    bool isDying() const { return m_Dying; }
    float getDeathDelay() const { return m_DeathDelay; }
    PlayerSimpleBody* getSimpleBody() const { return m_SimpleBody.get(); }
    PlayerCannonBody* getCannonBody() const { return m_CannonBody.get(); }
    HxSpriteX* getDeathBody() const { return m_DeathBody.get(); }

protected:
    Actor();

private:
    // The tilt of this frame, clamped to m_TiltLimit (steering input).
    void readTilt(float& x, float& y);
    // Angle, speed, move, facing; nothing without tilt.
    void steer(float x, float y, float dt);
    void endOfPlay();
    void removeShield();
    void showSimpleBody();
    // setMode's dressing (player/ActorLooks.cpp): the body a mode's row
    // names, and the odd set-ups a row cannot say.
    engine::Node* makeBody(Body body);
    void setModeExtras(int mode);
    void showBellShield();
    void startStaffVolley();
    void plantFreezeMarkers();
    void makeMonstersFlee();
    // The frames of the ordinary modes that are more than their checks.
    void appearFrame(float dt);
    void normalFrame(float x, float y, float dt);
    void jinZhongZhaoFrame(float x, float y, float dt);
    void skillCastFrame(float x, float y, float dt);
    // The timed end shared by Blink, Revived.
    void endBlink(float dt);
    void practiceSteps();
    void powerUpFrame(const PowerUpFrame& frame, float x, float y, float dt);
    void vortexStep(float dt);
    void coinMagnetStep(float dt);
    void freezeStep();
    // KuiHuaDianXue's markers and flight; false when a ZuoGui ended the frame.
    bool acupointStep();
    // The hit rule over the monster list; kills credit `killCredit` when set.
    void hitMonsters(const int* killCredit, int creditCount);
    void collectCoin(engine::Node* coin);
    // removeMode, then the prop's mode.
    void switchForProp(int mode);
    // The shots of HanBinZhang, XiaoHunXie and LiuMaiShenJian at a level
    // (the practice round makes them at a fixed level).
    void hanBinZhangShots(int level, bool withShake);
    void xiaoHunXieShots(int level);
    void liuMaiShenJianShots(int level);
    // The effects the prop groups table writes out.
    void eatDaGouBang();
    void eatDingShenDaFa();
    void eatXiaoLongFuTi();
    void eatCiBaoShouLiJian();
    void eatPaiShanDaoHai();
    void eatKuiHuaDianXue();
    void eatGeLinJiQiang();
    void eatRuLaiShenZhang();
    void eatQianKunDaNuoYi();
    void eatDiYuTanKe();
    // A shot of `type` at the hero's position, or null without a field.
    Shot* shotAtHero(int type);

    engine::RefPtr<engine::ObjectArray> m_Ghosts;
    int m_FireCounter = 0;
    int m_FirePeriod = 0;
    engine::RefPtr<PlayerSimpleBody> m_SimpleBody;
    engine::RefPtr<PlayerCannonBody> m_CannonBody;
    engine::RefPtr<HxSpriteX> m_DeathBody;
    float m_SpeedFactor = kSpeedFactor;
    bool m_Dying = false;
    float m_DeathDelay = kDeathDelay;
    float m_ShieldCooldown = kShieldCooldown;
    int m_Mode = ActorMode::None;
    float m_ModeTimer = 0.f;
    float m_SlowTimer = 0.f;
    engine::Acceleration m_Acceleration;
};
