/*
 * Puts animation files on disk for toolkit tests. A test takes a scratch folder, describes an
 * animation or has simpleAnimation() make one, and writeAnimation() stores it as a .sprite file
 * beside a one-colour PNG with the same base name. Folders on the way to a file are created when
 * needed.
 */
#include "tests/toolkit/TestPackage.h"

#include <cstdio>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace testsupport {

std::string scratchDir(const std::string& name)
{
    // ctest runs each test in a process of its own, in parallel: one folder per process.
    std::filesystem::path dir = std::filesystem::path(TEST_BINARY_DIR) / "toolkit-scratch" /
                                (name + "-" + std::to_string(static_cast<long>(getpid())));
    // Process ids are reused, so a folder of this name may be left from an earlier run.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void writeAnimation(const std::string& dir, const std::string& sub, const std::string& name, const File& file,
                    int w, int h, const unsigned char rgba[4])
{
    const std::string base = dir + "/" + sub + "/" + name;
    std::filesystem::create_directories(dir + "/" + sub);
    std::vector<unsigned char> pixels(static_cast<size_t>(w * h * 4));
    for (int i = 0; i < w * h; ++i)
        for (int k = 0; k < 4; ++k) pixels[static_cast<size_t>(4 * i + k)] = rgba[k];
    engine::Image::savePixelsToPNG(base + ".png", pixels.data(), w, h);
    writeBytes(base + ".sprite", file.encode());
}

File simpleAnimation(int w, int h, int frames)
{
    File f;
    f.tiles = {{0, 0, w, h}};
    Sequence all;
    for (int i = 0; i < frames; ++i) {
        Frame fr;
        // y counts downwards, so -h puts the picture's bottom edge on the origin: with h = 10 it
        // spans -10 to 0.
        fr.top = -h, fr.bottom = 0, fr.left = 0, fr.right = w;
        fr.refs = {{0, 0, -h, 0}};
        f.frames.push_back(fr);
        all.entries.push_back(i);
    }
    f.sequences = {all};
    return f;
}

}  // namespace testsupport
