// What a recorded round depends on besides its input: the settings values
// the sample game's round reads as it starts (whether the profile exists,
// the tutorial mark, since a fresh store plays the tutorial, and the skill
// levels). A recording notes them as the session found them; a replay
// compares them with its own store and says plainly when they differ.
#pragma once

#include <string>
#include <vector>

#include "host/InputTimeline.h"

namespace host {

class GameLibrary;

class ReplayStore {
public:
    static std::vector<std::string> keys();
    // The values of keys() in the library's store (opened if need be).
    static std::vector<StoreValue> snapshot(GameLibrary& library);
    // "" when every recorded value is as now; else the first differing
    // keys, "KEY: recorded A, here B" joined by "; " (a missing key reads
    // "none"), and how many more differ.
    static std::string differences(const std::vector<StoreValue>& recorded, const std::vector<StoreValue>& now);
};

}  // namespace host
