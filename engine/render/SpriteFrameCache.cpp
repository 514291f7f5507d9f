/*
 * Reads frame lists from property lists into a table of named SpriteFrames, with a second table of
 * aliases for those names and a set of the files already read. Loading a file finds its texture,
 * hands the dictionary to addSpriteFramesWithDictionary() and then records the path, so a repeated
 * call returns at once. Since a recorded path blocks reading the file again, the methods that drop
 * frames also forget paths. Sprites hold references of their own, so a dropped frame lives on
 * while one still uses it.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cstdlib>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/StringObject.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
const char* const kTag = "sprite";
SpriteFrameCache* g_cache = nullptr;

// The numbers of a "{{x,y},{w,h}}" or "{x,y}" string, in order.
std::vector<float> numbersOf(const std::string& text)
{
    // Whatever is not part of a number is skipped, braces and commas alike: "{{2,3},{40,50}}"
    // gives 2, 3, 40, 50.
    std::vector<float> out;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            double v = std::strtod(p, &end);
            // A lone sign or point is no number; without this step the loop would stay on it for
            // ever.
            if (end == p) {
                ++p;
                continue;
            }
            out.push_back(static_cast<float>(v));
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

bool rectOf(const Dictionary* d, const char* key, Rect& out)
{
    std::vector<float> n = numbersOf(d->valueForKey(key));
    // With fewer than four numbers `out` stays untouched, and the caller skips the frame.
    if (n.size() < 4) return false;
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

Vec2 pointOf(const Dictionary* d, const char* key)
{
    std::vector<float> n = numbersOf(d->valueForKey(key));
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size sizeOf(const Dictionary* d, const char* key, const Size& fallback)
{
    std::vector<float> n = numbersOf(d->valueForKey(key));
    return n.size() >= 2 ? Size(n[0], n[1]) : fallback;
}

bool boolOf(const Dictionary* d, const char* key)
{
    auto* s = dynamic_cast<StringObject*>(d->objectForKey(key));
    return s && s->boolValue();
}

std::string replaceExtension(const std::string& path, const std::string& extension)
{
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "ui.v2/hero" becomes "ui.v2/hero.png",
    // while "ui/hero.plist" becomes "ui/hero.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + extension;
    return path.substr(0, dot) + extension;
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    if (!g_cache) g_cache = new SpriteFrameCache();
    return g_cache;
}

void SpriteFrameCache::destroyInstance()
{
    delete g_cache;
    g_cache = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    if (m_loadedFiles.count(fullPath)) return true;
    Dictionary* list = PropertyList::dictionaryFromFile(fullPath);
    if (!list) {
        log(kTag, "cannot read frame list \"%s\"", plist.c_str());
        return false;
    }
    std::string textureFile;
    if (auto* meta = dynamic_cast<Dictionary*>(list->objectForKey("metadata"))) {
        textureFile = meta->valueForKey("textureFileName");
        if (textureFile.empty()) textureFile = meta->valueForKey("realTextureFileName");
    }
    if (!textureFile.empty()) {
        std::string dir = FileUtils::directoryOf(fullPath);
        if (!dir.empty() && !FileUtils::getInstance()->isAbsolutePath(textureFile)) textureFile = dir + "/" + textureFile;
    } else {
        textureFile = replaceExtension(fullPath, ".png");
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) {
        log(kTag, "frame list \"%s\": texture \"%s\" missing", plist.c_str(), textureFile.c_str());
        return false;
    }
    addSpriteFramesWithDictionary(list, texture);
    // Recorded only after list and texture were both found, so a failed load can be tried again.
    m_loadedFiles.insert(fullPath);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture)
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    // Comes before the texture check: a list already read succeeds whatever texture is passed, and
    // its frames keep the one they have.
    if (m_loadedFiles.count(fullPath)) return true;
    if (!texture) {
        log(kTag, "frame list \"%s\" given no texture", plist.c_str());
        return false;
    }
    Dictionary* list = PropertyList::dictionaryFromFile(fullPath);
    if (!list) {
        log(kTag, "cannot read frame list \"%s\"", plist.c_str());
        return false;
    }
    addSpriteFramesWithDictionary(list, texture);
    m_loadedFiles.insert(fullPath);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile)
{
    // Loaded before the overload called below can notice that the list is already read, so a
    // missing picture fails in either case.
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) {
        log(kTag, "frame list \"%s\": texture \"%s\" missing", plist.c_str(), textureFile.c_str());
        return false;
    }
    return addSpriteFramesWithFile(plist, texture);
}

// Returns the number of frames added; 0 also stands for a list that is unusable as a whole. The
// format number, 0 without metadata, decides which keys hold a frame's values.
int SpriteFrameCache::addSpriteFramesWithDictionary(Dictionary* list, Texture2D* texture)
{
    if (!list) return 0;
    auto* frames = dynamic_cast<Dictionary*>(list->objectForKey("frames"));
    if (!frames) {
        log(kTag, "frame list without \"frames\"");
        return 0;
    }
    int format = 0;
    if (auto* meta = dynamic_cast<Dictionary*>(list->objectForKey("metadata"))) format = meta->intForKey("format");
    if (format < 0 || format > 3) {
        log(kTag, "frame list format %d not supported", format);
        return 0;
    }
    int added = 0;
    for (const auto& entry : frames->items()) {
        const std::string& name = entry.first;
        auto* d = dynamic_cast<Dictionary*>(entry.second);
        if (!d) continue;
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size original;
        bool ok = true;
        if (format == 0) {
            rect = Rect(d->floatForKey("x"), d->floatForKey("y"), d->floatForKey("width"), d->floatForKey("height"));
            offset = Vec2(d->floatForKey("offsetX"), d->floatForKey("offsetY"));
            original = Size(std::abs(d->floatForKey("originalWidth")), std::abs(d->floatForKey("originalHeight")));
            // A zero side is taken as no original size, and the picture as untrimmed.
            if (original.width == 0.f || original.height == 0.f) original = rect.size;
        } else if (format == 3) {
            ok = rectOf(d, "textureRect", rect);
            Size trimmed = sizeOf(d, "spriteSize", rect.size);
            // spriteSize wins over the size inside textureRect. Sprite expects the upright size
            // here, even for a rotated frame.
            rect.size = trimmed;
            offset = pointOf(d, "spriteOffset");
            original = sizeOf(d, "spriteSourceSize", rect.size);
            rotated = boolOf(d, "textureRotated");
            // Aliases lead straight to the frame's name; a later list using the same alias takes
            // it over.
            if (auto* aliases = dynamic_cast<ObjectArray*>(d->objectForKey("aliases")))
                for (Ref* a : *aliases)
                    if (auto* s = dynamic_cast<StringObject*>(a)) m_aliases[s->getString()] = name;
        } else {
            ok = rectOf(d, "frame", rect);
            offset = pointOf(d, "offset");
            original = sizeOf(d, "sourceSize", rect.size);
            // Formats 1 and 2 share their keys, but only 2 can mark a frame as rotated.
            rotated = format == 2 && boolOf(d, "rotated");
        }
        if (!ok) {
            log(kTag, "frame \"%s\" has no rectangle; skipped", name.c_str());
            continue;
        }
        addSpriteFrame(SpriteFrame::createWithTexture(texture, rect, rotated, offset, original), name);
        ++added;
    }
    return added;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (!frame) return;
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        // A frame already handed out is not altered; only the name now leads to the new one.
        it->second = frame;
    } else {
        m_frames.emplace(name, frame);
    }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    auto it = m_frames.find(name);
    if (it == m_frames.end()) {
        // Aliases are tried only when no frame has the name, and followed one step, so an alias of
        // an alias is not found.
        auto alias = m_aliases.find(name);
        if (alias != m_aliases.end()) it = m_frames.find(alias->second);
    }
    if (it == m_frames.end()) {
        log(kTag, "no sprite frame \"%s\"", name.c_str());
        return nullptr;
    }
    // The table keeps its reference; a caller that needs the frame beyond its removal must retain
    // it.
    return it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    std::string key = name;
    auto alias = m_aliases.find(name);
    if (alias != m_aliases.end()) {
        // Removing by alias takes the frame behind it along. The name is copied before erase()
        // destroys the entry holding it.
        key = alias->second;
        m_aliases.erase(alias);
    }
    auto it = m_frames.find(key);
    if (it == m_frames.end()) return;
    m_frames.erase(it);
    // Files must be read again to bring the frame back.
    m_loadedFiles.clear();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    // Frames do not record their list, so it is read again for the names. A frame of the same name
    // from another list goes too, and if the list cannot be read nothing is removed.
    Dictionary* list = PropertyList::dictionaryFromFile(fullPath);
    if (!list) return;
    if (auto* frames = dynamic_cast<Dictionary*>(list->objectForKey("frames")))
        for (const std::string& name : frames->allKeys()) {
            auto it = m_frames.find(name);
            if (it == m_frames.end()) continue;
            m_frames.erase(it);
        }
    m_loadedFiles.erase(fullPath);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture)
{
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        if (it->second->getTexture() == texture) {
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
    // Which lists used the texture is not known here, so all are forgotten and may be read again.
    m_loadedFiles.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    bool removed = false;
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of 1 is the table's own reference, so no sprite or other holder is left.
        if (it->second->getReferenceCount() == 1) {
            it = m_frames.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if (removed) m_loadedFiles.clear();
}

void SpriteFrameCache::removeSpriteFrames()
{
    // All three go together: a path left behind would make the next load report success without
    // adding a frame.
    m_frames.clear();
    m_aliases.clear();
    m_loadedFiles.clear();
}

}  // namespace engine
