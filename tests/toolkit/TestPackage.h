// Writes small SPX animations (picture + ".sprite") into a scratch package
// directory for tests that load through the file utilities.
#pragma once

#include <string>
#include <vector>

#include "tests/toolkit/SpxBytes.h"

namespace testsupport {

// A fresh, empty directory under the build tree.
std::string scratchDir(const std::string& name);
// Writes dir/sub/name.png (w x h of one colour, RGBA) and dir/sub/name.sprite.
void writeAnimation(const std::string& dir, const std::string& sub, const std::string& name, const File& file,
                    int w, int h, const unsigned char rgba[4]);
void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes);
// One tile of the whole w x h picture, one frame placing it at the origin,
// `frames` frames and one sequence over them.
File simpleAnimation(int w, int h, int frames);

}  // namespace testsupport
