// Accelerometer readings and the one delegate the director hands them to.
#pragma once

namespace engine {

struct Acceleration {
    double x = 0.0;  // in g
    double y = 0.0;
    double z = 0.0;
    double timestamp = 0.0;  // seconds
};

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(const Acceleration& acceleration) = 0;
};

}  // namespace engine
