// MP3 files of synthesized sounds through libmp3lame (mono, constant
// bit rate).
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Sound.h"

namespace assetgen {

bool encodeMp3(const Sound& sound, int kbps, std::vector<unsigned char>& out, std::string* error);

}  // namespace assetgen
