// The phone's tilt as the keyboard, a game controller or a timeline set
// it, in g. A held key leans its axis to +-0.5 g within a tenth of a
// second and letting go levels it as quickly, so a key steers about as
// promptly as a wrist; the stick and the timeline set it at once.
#pragma once

namespace host {

class TiltModel {
public:
    static constexpr float kFullTilt = 0.5f;    // g, the hero's top speed
    static constexpr float kTiltRate = 5.0f;    // g per second while a key is held: full tilt in 0.1 s
    static constexpr float kSettleRate = 5.0f;  // g per second back to rest: level in 0.1 s
    static constexpr float kStickDeadZone = 0.15f;

    // Keys held this frame: negative and positive direction of each axis.
    void setKeys(bool left, bool right, bool down, bool up);
    // Left stick in -1..1 (y up); inside the dead zone the stick lets go.
    void setStick(float x, float y);
    // A timeline reading: the tilt is this from now on, and the rest
    // position too (keys lean away from it and settle back to it).
    void setDirect(float x, float y);

    void step(float dt);

    float x() const { return m_x; }
    float y() const { return m_y; }

private:
    struct Axis {
        int keyDirection = 0;  // -1, 0, +1
        bool stickActive = false;
        float stick = 0.f;
        float rest = 0.f;
    };
    static float approach(float value, float target, float maxStep);
    static void stepAxis(float& value, const Axis& axis, float dt);

    Axis m_axisX;
    Axis m_axisY;
    float m_x = 0.f;
    float m_y = 0.f;
};

}  // namespace host
