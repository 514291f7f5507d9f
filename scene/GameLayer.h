// The play field of a normal round: the layer every object of the round
// lives on. It owns the HUD (stamina bar, kill and coin counters, pause
// button) and the background, and its doUpdate is the round's per-frame
// bookkeeping: field-wide missions, the round clock, the background change
// every 100 s, the dash and the stamina rules. Touches pause the game or
// start the dash. The tutorial's play field derives from it.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class LabelBMFont;
class ProgressTimer;
class Sprite;
}

class GameLayer : public engine::Layer {
public:
    static constexpr float kDefaultWinkTime = 0.5f;
    // Where the pause button sits, from the window's top-right corner, and
    // the half sizes of the box a touch on it must fall strictly inside.
    static constexpr float kPauseRight = 50.f;
    static constexpr float kPauseTop = 40.f;
    static constexpr float kPauseHalfWidth = 40.f;
    static constexpr float kPauseHalfHeight = 42.f;
    static constexpr int kBackgroundCount = 5;

    static GameLayer* create();
    ~GameLayer() override;

    virtual float getWinkDistance() { return m_WinkDistance; }
    virtual void setWinkDistance(float distance) { m_WinkDistance = distance; }
    virtual int getFrameCount() { return m_FrameCount; }
    virtual void setFrameCount(int frames) { m_FrameCount = frames; }
    virtual int getProgressValue() { return m_ProgressValue; }
    virtual void setProgressValue(int percent) { m_ProgressValue = percent; }
    // How long a dash ghost takes to fade out.
    virtual float getWinkTime() { return m_WinkTime; }
    virtual void setWinkTime(float seconds) { m_WinkTime = seconds; }

    void onEnter() override;
    void doUpdate(float dt) override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Kills the monsters on the field, moves the music on and shows a
    // background other than the current one.
    void randomScene();
    // Starts a dash.
    void Touch();
    // The pressed pause button's look ends.
    void callBack();

    // The pause button's box, strictly inside.
    static bool isOnPauseButton(const engine::Vec2& location);
    // Where the music cycle stands (1-3); it carries over between rounds.
    // Another position is refused with a log line.
    static int getMusicCycle();
    static void setMusicCycle(int position);

    bool isDashing() const { return m_ShunBu; }
    int getDashFrames() const { return m_ShunBuFrames; }
    int getBackgroundIndex() const { return m_BackgroundIndex; }
    engine::Sprite* getBackground() const { return m_Background; }
    engine::ProgressTimer* getTiLiBar() const { return m_TiLiBar; }
    engine::Sprite* getPauseButton() const { return m_PauseButton; }
    // Every listed ghost off the layer and out of the hero's list.
    void removeGhosts(bool onlyFaded);

    // The play field the world manager is bound to, when it is one.
    static GameLayer* bound();
    // The HUD's coin and kill counts (the kill count pops).
    void showCoins(int coins);
    void showKills(int kills);

    // The HUD labels; null when the font is missing.
    engine::LabelBMFont* m_KillLabel = nullptr;
    engine::LabelBMFont* m_JinBiLabel = nullptr;

protected:
    GameLayer();
    bool init() override;

private:
    void buildHud();
    void checkFieldMissions();
    void dashStep(float dt, int seconds);
    void staminaStep(float dt, int seconds);
    void endDash();
    // Takes the old background off the layer and, once unused, out of the texture cache.
    void dropBackground();
    void removeFadedGhosts();

    float m_WinkDistance = 7.f;
    int m_FrameCount = 2;
    int m_ProgressValue = 1;
    float m_WinkTime = kDefaultWinkTime;
    bool m_ShunBu = false;
    int m_ShunBuFrames = 0;
    engine::ProgressTimer* m_TiLiBar = nullptr;  // children of the layer
    engine::Sprite* m_PauseButton = nullptr;
    engine::Sprite* m_PauseButtonPressed = nullptr;
    engine::Sprite* m_Background = nullptr;
    int m_BackgroundIndex = -1;
    bool m_SceneChangeArmed = true;
};
