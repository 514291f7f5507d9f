/*
 * Loads animations by pairing a picture from the engine's texture cache with frame data parsed by
 * SPXData, and keeps each result in one retained dictionary. The key is the bare name without the
 * directory, so equal names from two directories replace one another. Loading has to come before
 * getSpriteX, which looks the name up and builds a node around the shared data. Releasing takes
 * the picture out of the texture cache first and then drops the dictionary entry.
 */
#include "toolkit/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystemQuad.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/SPXData.h"

namespace {

std::string filePath(const std::string& dir, const std::string& name, const char* extension)
{
    return dir + "/" + name + extension;
}

}  // namespace

ResourcesManager* ResourcesManager::getInstance()
{
    // Lives as long as the process; never torn down.
    static ResourcesManager* manager = new ResourcesManager();
    return manager;
}

// The retain is balanced by the release in the destructor.
ResourcesManager::ResourcesManager() : m_SpxCache(engine::Dictionary::create()) { m_SpxCache->retain(); }

ResourcesManager::~ResourcesManager() { m_SpxCache->release(); }

void ResourcesManager::loadSpx(const std::string& dir, const std::string& name) { loadSpx(dir, name, false); }

void ResourcesManager::loadSpxOnDemand(const std::string& dir, const std::string& name) { loadSpx(dir, name, true); }

void ResourcesManager::loadSpx(const std::string& dir, const std::string& name, bool onDemand)
{
    const std::string picture = filePath(dir, name, ".png");
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* texture = onDemand ? cache->addImageOnDemand(picture) : cache->addImage(picture);
    if (!texture) engine::log("toolkit", "animation '%s': picture '%s' is missing; it draws nothing", name.c_str(), picture.c_str());
    SPXData* data = SPXData::create();
    // The result is not checked: the entry is cached even when the read fails, so isSpxLoaded then
    // answers true for an animation with nothing to draw.
    data->readSpxFile(filePath(dir, name, ".sprite"), texture);
    m_SpxCache->setObject(data, name);
}

void ResourcesManager::loadSpx(const std::string& dir, const char* const* names, int n)
{
    for (int i = 0; i < n; ++i) loadSpx(dir, names[i]);
}

SPXData* ResourcesManager::getSpxData(const std::string& name) const
{
    // The cast holds because loadSpx alone stores into this dictionary, and it stores SPXData.
    return static_cast<SPXData*>(m_SpxCache->objectForKey(name));
}

int ResourcesManager::getSpxCount() const { return static_cast<int>(m_SpxCache->count()); }

HxSpriteX* ResourcesManager::getSpriteX(const std::string& name)
{
    SPXData* data = getSpxData(name);
    if (!data) {
        engine::log("toolkit", "animation '%s' is not loaded; no sprite", name.c_str());
        return nullptr;
    }
    return HxSpriteX::createSpriteX(data);
}

void ResourcesManager::releaseSpx(const std::string& name)
{
    SPXData* data = getSpxData(name);
    if (!data) {
        engine::log("toolkit", "animation '%s' is not loaded; nothing to release", name.c_str());
        return;
    }
    // Must precede the removal below, which may drop the last reference to data and leave the
    // pointer dangling.
    if (data->getTexture2D()) releaseTexture2D(data->getTexture2D());
    m_SpxCache->removeObjectForKey(name);
}

void ResourcesManager::releaseTexture2D(engine::Texture2D* texture)
{
    engine::TextureCache::getInstance()->removeTexture(texture);
}

engine::Texture2D* ResourcesManager::loadTexture2D(const std::string& dir, const std::string& name)
{
    return engine::TextureCache::getInstance()->addImage(filePath(dir, name, ".png"));
}

engine::ParticleSystemQuad* ResourcesManager::loadParticleSystemQuad(const std::string& dir, const std::string& name)
{
    return engine::ParticleSystemQuad::create(filePath(dir, name, ".plist"));
}
