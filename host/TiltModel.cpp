/*
 * Setters record what each input wants of an axis, and step then moves the tilt by elapsed time.
 * Keys win over the stick, and the stick over settling to rest.
 */
#include "host/TiltModel.h"

#include <cmath>

namespace host {

void TiltModel::setKeys(bool left, bool right, bool down, bool up)
{
    // Opposite keys held together cancel out to 0.
    m_axisX.keyDirection = (right ? 1 : 0) - (left ? 1 : 0);
    m_axisY.keyDirection = (up ? 1 : 0) - (down ? 1 : 0);
}

void TiltModel::setStick(float x, float y)
{
    bool active = std::sqrt(x * x + y * y) > kStickDeadZone;
    m_axisX.stickActive = active;
    m_axisY.stickActive = active;
    m_axisX.stick = active ? x * kFullTilt : 0.f;
    m_axisY.stick = active ? y * kFullTilt : 0.f;
}

void TiltModel::setDirect(float x, float y)
{
    m_x = m_axisX.rest = x;
    m_y = m_axisY.rest = y;
}

float TiltModel::approach(float value, float target, float maxStep)
{
    // Stops at the target without overshooting: from 0.45 towards 0.5 with a step of 0.1 gives
    // 0.5.
    if (value < target) return value + maxStep >= target ? target : value + maxStep;
    if (value > target) return value - maxStep <= target ? target : value - maxStep;
    return value;
}

void TiltModel::stepAxis(float& value, const Axis& axis, float dt)
{
    if (axis.keyDirection != 0) {
        // At 1.5 g per second, a level axis reaches 0.5 g in a third of a second.
        value = approach(value, axis.keyDirection * kFullTilt, kTiltRate * dt);
    } else if (axis.stickActive) {
        value = axis.stick;
    } else {
        value = approach(value, axis.rest, kSettleRate * dt);
    }
}

void TiltModel::step(float dt)
{
    if (dt < 0.f) dt = 0.f;
    stepAxis(m_x, m_axisX, dt);
    stepAxis(m_y, m_axisY, dt);
}

}  // namespace host
