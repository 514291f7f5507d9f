/*
 * Maps keys to shared textures. A file name is turned into its full path and looked up in
 * m_textures; on a miss the texture comes from pixels decoded ahead, a decode on the spot, the
 * header's size alone when drawing is disabled, or an on-demand texture. Each route stores its
 * texture in the map only after it initialised, so a failure leaves nothing cached and the next
 * call tries again. Callers get a plain pointer, while the map holds its own reference until the
 * entry is removed.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/core/HeapTuning.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/Image.h"
#include "engine/render/PictureDecodeAhead.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
const char* const kTag = "texture";
TextureCache* g_cache = nullptr;
}  // namespace

TextureCache* TextureCache::getInstance()
{
    if (!g_cache) g_cache = new TextureCache();
    return g_cache;
}

void TextureCache::destroyInstance()
{
    // The destructor empties the cache while g_cache still points to it; a later getInstance()
    // starts with a new, empty one.
    delete g_cache;
    g_cache = nullptr;
}

TextureCache::~TextureCache() { removeAllTextures(); }

void TextureCache::decodeAhead(const std::vector<std::string>& paths)
{
    if (GLContext::isDrawingDisabled()) return;  // nothing is decoded at all
    std::vector<std::string> fullPaths;
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
        // Compared by full path, the same string addImage later looks up and passes to take().
        if (!m_textures.count(fullPath)) fullPaths.push_back(fullPath);
    }
    if (fullPaths.empty()) return;
    if (!m_ahead) m_ahead = std::make_unique<PictureDecodeAhead>();
    m_ahead->start(fullPaths);
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    if (path.empty()) {
        log(kTag, "empty picture path");
        return nullptr;
    }
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    auto it = m_textures.find(fullPath);
    if (it != m_textures.end()) return it->second.get();
    if (GLContext::isDrawingDisabled()) {
        if (Texture2D* texture = addSizeOnly(fullPath)) return texture;
        // An unreadable header takes the ordinary path, which reports it.
    }

    Image* image = Image::create();
    Image::Decoded ahead;
    // When take() has nothing for this path, the file is decoded here, in the call itself.
    if (m_ahead && m_ahead->take(fullPath, ahead)) {
        image->initWithDecoded(std::move(ahead));
    } else if (!image->initWithImageFile(fullPath)) {
        log(kTag, "cannot load picture \"%s\"", path.c_str());
        return nullptr;
    }
    return upload(image, fullPath);
}

Texture2D* TextureCache::addImageOnDemand(const std::string& path)
{
    if (path.empty()) return addImage(path);
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    auto it = m_textures.find(fullPath);
    if (it != m_textures.end()) return it->second.get();
    int width = 0, height = 0;
    // The size has to be known before any pixels are, so a file whose PNG header can't be read is
    // left to addImage, which also does the logging.
    if (!FileUtils::getInstance()->isReadableFile(fullPath) || !Image::readPngSize(fullPath, width, height))
        return addImage(path);
    Texture2D* texture = Texture2D::create();
    if (!texture->initOnDemand(fullPath, width, height)) return addImage(path);
    m_textures.emplace(fullPath, texture);
    return texture;
}

unsigned TextureCache::releaseIdleTextures(unsigned long frame, unsigned long idleFrames)
{
    unsigned released = 0;
    for (auto& entry : m_textures) released += entry.second->releaseIfIdle(frame, idleFrames);
    // The rasteriser frees a texture's storage once no draw in flight uses
    // it: give the pages back on the next pass too.
    if (released || m_releasedLastPass) returnFreeHeap();
    // If three passes release 2, 0 and 0 textures, the heap is trimmed on the first and second but
    // not on the third.
    m_releasedLastPass = released != 0;
    return released;
}

Texture2D* TextureCache::preloadImage(const std::string& path)
{
    if (path.empty()) return nullptr;
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    auto it = m_textures.find(fullPath);
    if (it != m_textures.end()) return it->second.get();
    // Quietly, like the decode: a damaged header is the later load's to report.
    if (GLContext::isDrawingDisabled()) return addSizeOnly(fullPath);
    if (!m_ahead) m_ahead = std::make_unique<PictureDecodeAhead>();
    // A picture already handed to the decoder isn't started twice; one that is new to it is
    // started and taken through the same path, so a failure ends in a silent null.
    if (!m_ahead->has(fullPath)) m_ahead->start({fullPath});
    Image::Decoded decoded;
    if (!m_ahead->take(fullPath, decoded)) return nullptr;
    Image* image = Image::create();
    image->initWithDecoded(std::move(decoded));
    return upload(image, fullPath);
}

// Last step shared by addImage and preloadImage. Both have already missed in the map, which
// matters because emplace would keep an existing entry. The image gives up its pixels only after
// the texture was built from them.
Texture2D* TextureCache::upload(Image* image, const std::string& fullPath)
{
    Texture2D* texture = Texture2D::create();
    // The path first: the pixels then go to GL without a copy, and are
    // decoded again from the file after a lost context.
    texture->setSourcePath(fullPath);
    if (!texture->initWithImage(image)) return nullptr;
    image->releaseData();
    m_textures.emplace(fullPath, texture);
    return texture;
}

Texture2D* TextureCache::addSizeOnly(const std::string& fullPath)
{
    const std::vector<unsigned char> bytes = FileUtils::getInstance()->getFileData(fullPath, "rb");
    int width = 0, height = 0;
    // Null leaves the decision to the caller: addImage goes on to a full decode, preloadImage
    // gives up.
    if (!Image::readSize(bytes.data(), bytes.size(), width, height)) return nullptr;
    Texture2D* texture = Texture2D::create();
    texture->setSourcePath(fullPath);
    if (!texture->initWithSizeOnly(width, height)) return nullptr;
    m_textures.emplace(fullPath, texture);
    return texture;
}

// The key is used exactly as given, not resolved to a path. The lookup comes before the image
// check, so a null image still gets the cached texture when the key is known.
Texture2D* TextureCache::addImage(Image* image, const std::string& key)
{
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second.get();
    if (!image || image->empty()) {
        log(kTag, "no image for key \"%s\"", key.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::create();
    if (!texture->initWithImage(image)) return nullptr;
    m_textures.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const
{
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second.get();
    if (key.empty()) return nullptr;
    it = m_textures.find(FileUtils::getInstance()->fullPathForFilename(key));
    return it != m_textures.end() ? it->second.get() : nullptr;
}

std::string TextureCache::keyForTexture(const Texture2D* texture) const
{
    // A linear search by address, so its cost grows with the number of cached textures.
    for (const auto& entry : m_textures)
        if (entry.second == texture) return entry.first;
    return std::string();
}

void TextureCache::removeTexture(Texture2D* texture)
{
    if (!texture) return;
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // Erasing may free the texture, so from then on the pointer is only compared, never
        // followed. The scan goes on to the end because one texture may sit under several keys.
        if (it->second == texture) {
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    auto it = m_textures.find(key);
    if (it == m_textures.end() && !key.empty()) it = m_textures.find(FileUtils::getInstance()->fullPathForFilename(key));
    if (it == m_textures.end()) return;
    m_textures.erase(it);
}

void TextureCache::removeAllTextures()
{
    // Pictures decoded ahead are dropped as well, not just finished textures.
    if (m_ahead) m_ahead->clear();
    // Emptied before the textures go, so that none of them is found cached.
    std::map<std::string, RefPtr<Texture2D>> textures;
    textures.swap(m_textures);
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the map's own reference; at 2 or more somebody else still holds the
        // texture and the entry stays.
        if (it->second->getReferenceCount() == 1) {
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::reloadAllTextures()
{
    // A texture that fails to reload keeps its entry, and the rest are still tried.
    for (auto& entry : m_textures)
        if (!entry.second->reload()) log(kTag, "texture \"%s\" not reloaded", entry.first.c_str());
}

}  // namespace engine
