// The one place SPX animations are loaded and kept, and the factory of the
// sprite nodes that play them. An animation is cached under its bare name
// and shared by every HxSpriteX made from it. Files are dir + "/" + name +
// extension (".png" picture, ".sprite" animation, ".plist" particles).
#pragma once

#include <string>

namespace engine {
class Dictionary;
class ParticleSystemQuad;
class Texture2D;
}
class HxSpriteX;
class SPXData;

class ResourcesManager {
public:
    static ResourcesManager* getInstance();

    // Loads dir/name.png (texture cache) and dir/name.sprite into a new
    // SPXData cached under name, replacing an earlier entry of that name.
    // A missing picture or animation file is logged; the entry then holds
    // what could be loaded (possibly nothing to draw).
    void loadSpx(const std::string& dir, const std::string& name);
    void loadSpx(const std::string& dir, const char* const* names, int n);
    // The same for a large animation seldom on screen: its picture is
    // decoded when first drawn and its texture storage given back while it
    // is not (TextureCache::addImageOnDemand). Draws the same.
    void loadSpxOnDemand(const std::string& dir, const std::string& name);

    // A new autoreleased node playing the cached name; null (logged) when
    // the name is not loaded.
    HxSpriteX* getSpriteX(const std::string& name);
    // The cached data, or null.
    SPXData* getSpxData(const std::string& name) const;
    bool isSpxLoaded(const std::string& name) const { return getSpxData(name) != nullptr; }
    int getSpxCount() const;

    // Drops the cached data and its texture from the texture cache; a name
    // not loaded is logged and changes nothing.
    void releaseSpx(const std::string& name);
    void releaseTexture2D(engine::Texture2D* texture);
    // dir/name.png from the texture cache (loaded on first use).
    engine::Texture2D* loadTexture2D(const std::string& dir, const std::string& name);
    // A new autoreleased particle system from dir/name.plist; null (logged)
    // when the list cannot be read.
    engine::ParticleSystemQuad* loadParticleSystemQuad(const std::string& dir, const std::string& name);

private:
    void loadSpx(const std::string& dir, const std::string& name, bool onDemand);

    ResourcesManager();
    ~ResourcesManager();
    ResourcesManager(const ResourcesManager&) = delete;
    ResourcesManager& operator=(const ResourcesManager&) = delete;

    engine::Dictionary* m_SpxCache;
};
