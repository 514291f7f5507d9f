// The hero: the one player-controlled object of a round. Its behaviour is
// organised around its mode (ActorMode): setMode installs a mode's look,
// radius and duration, the per-frame dispatcher runs the mode's frame.
#pragma once

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "world/ActorMode.h"
#include "world/GameObj.h"

class Actor : public GameObj {
public:
    static Actor* create();
    ~Actor() override;

    void onEnter() override;
    void doUpdate(float dt) override;

    // Installs a mode; the current mode again does nothing.
    void setMode(int mode);
    int getMode() const { return m_Mode; }
    // Leaves the current mode for Normal where the mode needs tidying.
    void removeMode();
    // Drops three fading copies of the gun sprite on the play field at the
    // hero's position (the dash trail), listed in m_Ghosts.
    void addGhost();
    // The dash ghosts still listed; the play field removes them.
    engine::ObjectArray* getGhosts() const { return m_Ghosts.get(); }

    // The per-frame mode dispatcher.
    void checkMode(float dt);

    // Special moves, run by call-back actions on the hero.
    void DuGuJiuJie_JiNeng();
    void PaiSanDaoHai_JiNeng();
    void PaiSanDaoHai_Shot();
    void RuLaiShenZhang_JiNeng();

    // Tutorial call-backs of the hint actions (tutorial/ActorJiaoCheng.cpp).
    void JiaoCheng1();
    void JiaoCheng2();
    void JiaoCheng3();
    // Latch of the practice steps: set when a step is to be set up.
    bool m_PracticeStepPending = true;

protected:
    Actor();

private:
    engine::RefPtr<engine::ObjectArray> m_Ghosts;
    int m_Mode = ActorMode::None;
};
