// Holds the latest accelerometer reading; registered with the director as
// its accelerometer delegate. All zero before the first reading.
#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Accelerometer.h"

class HxAccelerateManager : public engine::Ref, public engine::AccelerometerDelegate {
public:
    // The first call registers the manager as the delegate, replacing any
    // other; later calls register it again only with a director that has no
    // delegate (a new director).
    static HxAccelerateManager* getInstance();

    void didAccelerate(const engine::Acceleration& acceleration) override;
    float getAccelerationX() const { return static_cast<float>(m_X); }
    float getAccelerationY() const { return static_cast<float>(m_Y); }
    float getAccelerationZ() const { return static_cast<float>(m_Z); }
    // x, y, z into out; out's time stamp is left as it was.
    void getAcceleration(engine::Acceleration* out) const;

private:
    HxAccelerateManager();
    ~HxAccelerateManager() override;
    void ensureRegistered();

    double m_X = 0.0;
    double m_Y = 0.0;
    double m_Z = 0.0;
};
