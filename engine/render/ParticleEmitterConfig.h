// The tunables of a particle emitter, as a particle property list gives
// them. Each "var" widens its value by a uniform amount in [-var, var].
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace engine {

struct ParticleEmitterConfig {
    enum class Mode { Gravity = 0, Radius = 1 };
    // Free: particles stay where they were born when the emitter moves;
    // Relative: they follow the emitter's position in its parent;
    // Grouped: they move with the emitter entirely.
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

    static constexpr float kDurationInfinity = -1.f;
    static constexpr float kSizeEqualToStart = -1.f;
    static constexpr float kRadiusEqualToStart = -1.f;

    Mode mode = Mode::Gravity;
    PositionType positionType = PositionType::Free;
    float duration = kDurationInfinity;  // seconds of emission, -1 = forever
    float emissionRate = 0.f;            // particles per second

    float life = 1.f, lifeVar = 0.f;
    float angle = 90.f, angleVar = 0.f;  // degrees counter-clockwise from +x
    Vec2 sourcePosition;                 // emission point in node space
    Vec2 positionVar;

    float startSize = 8.f, startSizeVar = 0.f;
    float endSize = kSizeEqualToStart, endSizeVar = 0.f;
    Color4F startColor{1.f, 1.f, 1.f, 1.f}, startColorVar{0.f, 0.f, 0.f, 0.f};
    Color4F endColor{1.f, 1.f, 1.f, 0.f}, endColorVar{0.f, 0.f, 0.f, 0.f};
    float startSpin = 0.f, startSpinVar = 0.f;  // degrees, clockwise
    float endSpin = 0.f, endSpinVar = 0.f;

    // Gravity mode.
    Vec2 gravity;
    float speed = 0.f, speedVar = 0.f;
    float radialAccel = 0.f, radialAccelVar = 0.f;
    float tangentialAccel = 0.f, tangentialAccelVar = 0.f;

    // Radius mode: particles turn around the source while the radius goes
    // from start to end over their life.
    float startRadius = 0.f, startRadiusVar = 0.f;
    float endRadius = kRadiusEqualToStart, endRadiusVar = 0.f;
    float rotatePerSecond = 0.f, rotatePerSecondVar = 0.f;  // degrees
};

}  // namespace engine
