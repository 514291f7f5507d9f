// The process-wide set of sprite frames by name, filled from property-list
// frame files (formats 0 to 3: "frames" plus "metadata"). A file's texture
// is its metadata's "textureFileName" (beside the list), else the list's
// path with ".png" in place of its extension.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/RefPtr.h"

namespace engine {

class Dictionary;
class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // False (and a log line) when the list or its texture cannot be read.
    // A list loaded before is not read again.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // The frames of an already read list; frames of an unknown format are
    // skipped with a log line. Returns the number of frames added.
    int addSpriteFramesWithDictionary(Dictionary* list, Texture2D* texture);
    // Retains; replaces an earlier frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // By name or by one of its aliases; null (and a log line) when absent.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t count() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    std::map<std::string, RefPtr<SpriteFrame>> m_frames;
    std::map<std::string, std::string> m_aliases;
    std::set<std::string> m_loadedFiles;
};

}  // namespace engine
