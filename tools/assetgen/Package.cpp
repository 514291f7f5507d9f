/*
 * Encodes pictures, animations and sounds in memory and passes the bytes to writeFile, which alone
 * touches the disk and lists a path as written. Encoding and disk access run outside the mutex,
 * which guards the lists, so several threads can produce files at once. Failures are returned as
 * false and also collected through fail, so a caller may ignore the result and look at the list at
 * the end. Files, animations and pictures are handed out as sorted copies, which hides the order
 * in which threads finished.
 */
#include "tools/assetgen/Package.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "tools/assetgen/Mp3Encoder.h"
#include "tools/assetgen/Png.h"

namespace assetgen {

bool Package::writeFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::filesystem::path full = std::filesystem::path(m_Root) / path;
    std::error_code ec;
    std::filesystem::create_directories(full.parent_path(), ec);
    // Unchanged files keep their time stamps, so copies made from the
    // package by later build steps stay up to date.
    std::vector<unsigned char> old;
    if (FILE* in = std::fopen(full.c_str(), "rb")) {
        // One byte more than the new content, so that a longer old file compares as different:
        // with 10 new bytes and 12 old ones, n is 11 and the file is rewritten.
        old.resize(bytes.size() + 1);
        size_t n = std::fread(old.data(), 1, old.size(), in);
        std::fclose(in);
        old.resize(n);
    }
    if (old != bytes) {
        FILE* f = std::fopen(full.c_str(), "wb");
        if (!f) {
            fail("cannot write " + full.string());
            return false;
        }
        size_t written = std::fwrite(bytes.data(), 1, bytes.size(), f);
        // Buffered bytes may reach the disk only at the close, so its result matters as much as
        // the count written.
        bool closed = std::fclose(f) == 0;
        if (written != bytes.size() || !closed) {
            fail("cannot write " + full.string());
            return false;
        }
    }
    std::lock_guard<std::mutex> lock(m_Mutex);
    // An unchanged file is listed too, and a path written twice appears twice.
    m_Files.push_back(path);
    return true;
}

bool Package::writeText(const std::string& path, const std::string& text)
{
    return writeFile(path, std::vector<unsigned char>(text.begin(), text.end()));
}

bool Package::writePicture(const std::string& path, const Canvas& picture)
{
    std::vector<unsigned char> png;
    std::string why;
    if (!encodePng(picture, png, &why)) {
        fail(path + ": " + why);
        return false;
    }
    // Kept before the write, so the contact sheet can show a picture even when its file could not
    // be written.
    if (m_Keep) {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Pictures.push_back({path, picture});
    }
    return writeFile(path, png);
}

bool Package::writeAnimation(const std::string& dir, const SpxAnimation& animation)
{
    Canvas atlas;
    std::vector<unsigned char> sprite, png;
    std::string why;
    if (!animation.build(atlas, sprite, &why) || !encodePng(atlas, png, &why)) {
        fail(dir + "/" + animation.name() + ": " + why);
        return false;
    }
    if (m_Keep) {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Animations.push_back(std::make_shared<SpxAnimation>(animation));
    }
    // The .sprite is not attempted when the .png fails.
    return writeFile(dir + "/" + animation.name() + ".png", png) &&
           writeFile(dir + "/" + animation.name() + ".sprite", sprite);
}

bool Package::writeSound(const std::string& path, const Sound& sound, int kbps)
{
    std::vector<unsigned char> mp3;
    std::string why;
    if (!encodeMp3(sound, kbps, mp3, &why)) {
        fail(path + ": " + why);
        return false;
    }
    return writeFile(path, mp3);
}

// Takes the mutex, which is not recursive, so it must not be called while the lock is held.
void Package::fail(const std::string& why)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Failures.push_back(why);
}

std::vector<std::string> Package::files() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<std::string> out = m_Files;
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> Package::failures() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Failures;
}

std::vector<std::shared_ptr<SpxAnimation>> Package::keptAnimations() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Copies the pointers, so the animations stay shared with the package.
    std::vector<std::shared_ptr<SpxAnimation>> out = m_Animations;
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->name() < b->name(); });
    return out;
}

std::vector<Package::KeptPicture> Package::keptPictures() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<KeptPicture> out = m_Pictures;
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return out;
}

}  // namespace assetgen
