// The scene of one round: created by the scripts through Link, it preloads
// the round's animations, chooses the tutorial or a normal round, keeps the
// round's state and mode, and is the one node the scheduler updates.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "world/ChildTag.h"

enum MyGameMode {
    MyGameMode_Difficult = 0,
    MyGameMode_Normal = 1,
    MyGameMode_JiaoCheng = 2,
};

enum MyGameState {
    MyGameState_Running = 0,
    MyGameState_Starting = 1,
    MyGameState_Halted = 2,
};

class MyGame : public engine::Scene {
public:
    // Tag of the play-field layer (the current layer) in the scene.
    static constexpr int kCurLayerTag = ChildTag::CurLayer;
    // Seconds from a normal round's build to its start signal.
    static constexpr float kStartDelay = 4.5f;

    // A new autoreleased scene, recorded as the current instance.
    static MyGame* create();
    // The most recently created scene that still exists, or null.
    static MyGame* getInstance();
    ~MyGame() override;

    virtual int getMode() { return m_Mode; }
    virtual void setMode(int mode) { m_Mode = mode; }
    int getState() const { return m_State; }
    void setState(int state) { m_State = state; }

    void onEnter() override;
    void update(float dt) override;
    void doUpdate(float dt) override;

    // Build a normal round / the tutorial round.
    void gameStart();
    void jiaochengStart();
    // The start signal of a normal round.
    void setKaiShiYouYi(float dt);

    // Replaces the current layer: the old one is marked dead (the walk
    // removes it at the end of the frame), the new one added with z 0.
    void setCurLayer(engine::Node* node, int tag);
    // Drops the scene's reference to the current layer; the layer itself
    // stays in the scene until the scene goes away.
    void removeCulLayer();
    engine::Node* getCurLayer() const { return m_CurLayer.get(); }

    // The orbiting staff or staffs, when the staff skill is owned.
    void addBaoDongJiaYa();
    // Hide / show the staffs (tags 3001, 3002 of the world's layer).
    void YingChangJiaYa_YES();
    void YingChangJiaYa_NO();

private:
    MyGame();

    static MyGame* s_Instance;

    int m_Mode;
    int m_State = MyGameState_Starting;
    engine::RefPtr<engine::Node> m_CurLayer;
};
