// The practice layer: the game scene's current layer during the guided
// round. It sets the tutorial's world up (background, the tutorial play
// field every object lives on, the practice hero and spawners, the first
// set piece) and runs the tutorial's own dash: held touches jump the hero
// along its heading on a dash energy that drains and regenerates, with no
// stamina bar, no blinking mode and no dash time.
#pragma once

#include "engine/base/Size.h"
#include "engine/scene/Layer.h"

class HxTeachLayer;

class HelpTestLayer : public engine::Layer {
public:
    // Dash energy: full, drain and regeneration per second, and the level
    // below which touches are off.
    static constexpr float kFullEnergy = 100.f;
    static constexpr float kEnergyDrain = 100.f;
    static constexpr float kEnergyRegen = 50.f;
    static constexpr float kLowEnergy = 10.f;
    // The hero dashes only this far inside the window's edges.
    static constexpr float kEdgeMargin = 20.f;

    static HelpTestLayer* create();
    ~HelpTestLayer() override;

    virtual float getWinkDistance() { return m_WinkDistance; }
    virtual void setWinkDistance(float distance) { m_WinkDistance = distance; }
    virtual int getFrameCount() { return m_FrameCount; }
    virtual void setFrameCount(int frames) { m_FrameCount = frames; }

    void onEnter() override;
    // A tutorial left before its end hands step 0 to the next one: the
    // practice layer always stages step 0, so an old step could never end.
    void onExit() override;
    void doUpdate(float dt) override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Starts a dash.
    void Touch();

    bool isDashing() const { return m_Dashing; }
    int getDashFrames() const { return m_DashFrames; }
    float getEnergy() const { return m_Energy; }
    void setEnergy(float energy) { m_Energy = energy; }
    // The tutorial play field, once entered.
    HxTeachLayer* getTeachLayer() const { return m_TeachLayer; }

protected:
    HelpTestLayer() = default;
    bool init() override;

private:
    void endDash();

    float m_WinkDistance = 7.f;
    int m_FrameCount = 2;
    bool m_Dashing = false;
    int m_DashFrames = 0;
    float m_Energy = kFullEnergy;
    HxTeachLayer* m_TeachLayer = nullptr;  // a child
};
