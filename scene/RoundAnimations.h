// The animations of a round, loaded when its scene is entered, in this
// order; the title screen preloads their pictures (RoundPreload).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct RoundAnimation {
    const char* folder;
    const char* name;
    // A power-up's effect sheet: large and mostly off screen, so its
    // picture loads when first drawn (ResourcesManager::loadSpxOnDemand).
    bool onDemand;
    std::string picture() const { return std::string(folder) + "/" + name + ".png"; }
};

extern const RoundAnimation kRoundAnimations[];
extern const size_t kRoundAnimationCount;

// The pictures of those not loaded on demand, in the table's order.
std::vector<std::string> roundPictures();
