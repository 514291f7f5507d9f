// The screen shake of big hits: twelve short moves around the layer's
// resting point, a rest, then the end call-back that allows the next
// shake. GlobalObj::m_ShakeReady guards against overlapping shakes; the
// shake object must live until its shake ends (the sequence retains it).
#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class Action;
}

class ShakyAction : public engine::Node {
public:
    static constexpr float kStepSeconds = 0.05f;
    static constexpr float kRestSeconds = 0.5f;

    static ShakyAction* create();

    // Clears m_ShakeReady and builds the shake around p (1.1 s in all).
    engine::Action* getShakyAction(const engine::Vec2& p);
    // Sets m_ShakeReady again.
    void setShakyActionKaiGuan();

    // Runs a new shake around (0, 0) on the world manager's layer when
    // m_ShakeReady allows one; false when it was refused.
    static bool shakeCurLayer();

    float getAmplitude() const { return m_Amplitude; }

protected:
    ShakyAction() = default;
    // A shake stopped before its end call-back (its layer left the scene,
    // its actions were stopped) re-arms m_ShakeReady as it goes.
    ~ShakyAction() override;

private:
    float m_Amplitude = 10.f;
    bool m_Shaking = false;  // a shake was built and has not ended
};
