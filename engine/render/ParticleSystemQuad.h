// The particle system drawn as one textured, tinted, spun square per
// particle, all in one draw call through a texture atlas. Without a
// picture it draws soft white discs.
#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

class ParticleSystemQuad : public ParticleSystem {
public:
    // From a particle property list; null (logged) when it cannot be read.
    // Autoreleased.
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithDictionary(Dictionary* dict, const std::string& directory);
    // An empty system for configuration in code. Autoreleased.
    static ParticleSystemQuad* createWithTotalParticles(unsigned int count);
    ~ParticleSystemQuad() override;

    bool initWithTotalParticles(unsigned int count) override;
    void setTotalParticles(unsigned int count) override;
    // Shows the whole picture on every particle.
    void setTexture(Texture2D* texture) override;
    // Shows a rectangle of the picture (pixels, origin top-left).
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    const Rect& getTextureRect() const { return m_textureRect; }

    // Writes one quad per live particle into the atlas (node space).
    void updateQuads();
    TextureAtlas* getTextureAtlas() const { return m_atlas.get(); }

    void draw() override;

    // The disc picture used when none is set (shared, from the texture cache).
    static Texture2D* defaultTexture();

protected:
    ParticleSystemQuad();

private:
    RefPtr<TextureAtlas> m_atlas;
    Rect m_textureRect;
};

}  // namespace engine
