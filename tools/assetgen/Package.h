// The application package being written: every file goes under one root
// directory by its package path ("affect/affect_BBgun.png"). Thread-safe;
// it remembers what it wrote, the failures, and (when asked) the pictures
// and animations for a contact sheet.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Sound.h"
#include "tools/assetgen/SpxAnimation.h"

namespace assetgen {

class Package {
public:
    explicit Package(std::string root) : m_Root(std::move(root)) {}

    void keepForSheet(bool keep) { m_Keep = keep; }

    bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes);
    bool writeText(const std::string& path, const std::string& text);
    bool writePicture(const std::string& path, const Canvas& picture);
    // dir/name.png and dir/name.sprite.
    bool writeAnimation(const std::string& dir, const SpxAnimation& animation);
    bool writeSound(const std::string& path, const Sound& sound, int kbps);
    void fail(const std::string& why);

    std::vector<std::string> files() const;
    std::vector<std::string> failures() const;

    struct KeptPicture {
        std::string path;
        Canvas picture;
    };
    std::vector<std::shared_ptr<SpxAnimation>> keptAnimations() const;
    std::vector<KeptPicture> keptPictures() const;

private:
    std::string m_Root;
    bool m_Keep = false;
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Files;
    std::vector<std::string> m_Failures;
    std::vector<std::shared_ptr<SpxAnimation>> m_Animations;
    std::vector<KeptPicture> m_Pictures;
};

}  // namespace assetgen
