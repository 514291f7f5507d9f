// A particle emitter node: emits particles at its rate for its duration and
// moves, colours, sizes and spins them over their life. It is configured
// from a particle property list or in code; ParticleSystemQuad draws it.
//
// The simulation steps in doUpdate(dt), so it animates wherever the update
// walk runs over it (the game scene's walk). In a tree nobody walks, call
// scheduleUpdate() on the system: its update(dt) is the same walk.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/render/ParticleEmitterConfig.h"
#include "engine/scene/Node.h"

namespace engine {

class Dictionary;
class Texture2D;

struct Particle {
    Vec2 pos;       // relative to the emitter's source
    Vec2 startPos;  // emitter origin at birth (world for Free, parent space for Relative)
    Color4F color;
    Color4F deltaColor;
    float size = 0.f;
    float deltaSize = 0.f;
    float rotation = 0.f;
    float deltaRotation = 0.f;
    float timeToLive = 0.f;
    // Gravity mode.
    Vec2 dir;
    float radialAccel = 0.f;
    float tangentialAccel = 0.f;
    // Radius mode.
    float angle = 0.f;             // radians
    float degreesPerSecond = 0.f;  // radians per second
    float radius = 0.f;
    float deltaRadius = 0.f;
};

class ParticleSystem : public Node {
public:
    ~ParticleSystem() override;

    // From a particle property list read through FileUtils; its texture
    // file is taken relative to the list's directory, or decoded from the
    // embedded image data when the file is missing. False (logged) when the
    // list cannot be read.
    bool initWithFile(const std::string& plistFile);
    // From an already read list; `directory` resolves the texture file.
    bool initWithDictionary(Dictionary* dict, const std::string& directory);
    // An empty system of the given capacity, configured in code.
    virtual bool initWithTotalParticles(unsigned int count);

    // The simulation step (see the file comment).
    void doUpdate(float dt) override;

    // Ends emission; live particles play out their life.
    void stopSystem();
    // Restarts emission from the beginning and drops live particles.
    void resetSystem();
    bool isActive() const { return m_active; }
    // Emission has ended and the last particle is gone.
    bool isFinished() const { return !m_active && m_particles.empty(); }
    bool isFull() const { return m_particles.size() >= m_totalParticles; }
    // When set, a finished system marks itself dead; its parent's walk
    // removes it.
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }

    unsigned int getTotalParticles() const { return m_totalParticles; }
    virtual void setTotalParticles(unsigned int count);
    unsigned int getParticleCount() const { return static_cast<unsigned int>(m_particles.size()); }
    const std::vector<Particle>& getParticles() const { return m_particles; }
    float getElapsed() const { return m_elapsed; }

    const ParticleEmitterConfig& getConfig() const { return m_config; }
    ParticleEmitterConfig& config() { return m_config; }
    void setConfig(const ParticleEmitterConfig& config) { m_config = config; }
    float getEmissionRate() const { return m_config.emissionRate; }
    void setEmissionRate(float rate) { m_config.emissionRate = rate; }
    float getDuration() const { return m_config.duration; }
    void setDuration(float duration) { m_config.duration = duration; }

    Texture2D* getTexture() const { return m_texture.get(); }
    virtual void setTexture(Texture2D* texture);
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }

protected:
    ParticleSystem();
    // Adds one particle at the source; false when the system is full.
    bool addParticle();
    void initParticle(Particle& p);
    // Origin of the emitter as Free / Relative particles remember it.
    Vec2 currentEmitterOrigin() const;

    ParticleEmitterConfig m_config;
    std::vector<Particle> m_particles;
    unsigned int m_totalParticles = 0;
    float m_emitCounter = 0.f;
    float m_elapsed = 0.f;
    bool m_active = true;
    bool m_autoRemoveOnFinish = false;
    RefPtr<Texture2D> m_texture;
    BlendFunc m_blendFunc;

private:
    void loadTexture(Dictionary* dict, const std::string& directory);
};

}  // namespace engine
