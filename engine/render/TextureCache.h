// The process-wide set of textures by key. Pictures loaded by file are
// keyed by their full path (FileUtils::fullPathForFilename), so one file is
// decoded and uploaded once however it is named.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Image;
class PictureDecodeAhead;
class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // The cached texture for the file, loading it on first use. Null (and a
    // log line) when the file is missing or not a picture.
    Texture2D* addImage(const std::string& path);
    // Starts decoding these picture files on a few threads, so the
    // addImage calls that follow (in any order) only upload. The cache is
    // still filled by those calls, in their order, and a missing or broken
    // file fails there as it always does. Pictures cached already are skipped.
    void decodeAhead(const std::vector<std::string>& paths);
    // As addImage for a large picture seldom drawn: a PNG file becomes an
    // on-demand texture (Texture2D::initOnDemand), sized from its header,
    // decoded at its first draw. Anything else (or a file that is not
    // there) goes the way of addImage. An entry cached already is returned.
    Texture2D* addImageOnDemand(const std::string& path);
    // On-demand textures not drawn in the last `idleFrames` frames give
    // their GL storage back (and the heap its free pages). The count
    // given back.
    unsigned releaseIdleTextures(unsigned long frame, unsigned long idleFrames);
    // As addImage for a picture wanted later: a file that is missing or
    // does not decode logs nothing here and stays uncached, so the load
    // that needs it meets and reports the fault as it always would.
    Texture2D* preloadImage(const std::string& path);
    // A texture from the image under `key`; the cached one when the key is
    // taken already. Null for an empty image.
    Texture2D* addImage(Image* image, const std::string& key);
    // By key as given, else by the key's full path. Null when absent.
    Texture2D* textureForKey(const std::string& key) const;
    // The key the texture is cached under ("" when it is not cached).
    std::string keyForTexture(const Texture2D* texture) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Drops the textures nobody else holds.
    void removeUnusedTextures();
    // After a context loss: every texture uploads again from its source.
    void reloadAllTextures();
    size_t count() const { return m_textures.size(); }

private:
    // With drawing disabled: the picture's size from its header, no pixels.
    Texture2D* addSizeOnly(const std::string& fullPath);
    TextureCache() = default;
    Texture2D* upload(Image* image, const std::string& fullPath);
    ~TextureCache();
    std::map<std::string, RefPtr<Texture2D>> m_textures;
    std::unique_ptr<PictureDecodeAhead> m_ahead;
    bool m_releasedLastPass = false;
};

}  // namespace engine
