// A table of the game's named colours.
#pragma once

#include "engine/base/Color.h"

// Stateless table reached through getInstance(), since the default constructor is private; its
// getters return constants.
class HxColorUtils {
public:
    static HxColorUtils* getInstance();

    engine::Color3B getRed() const { return {255, 0, 0}; }
    engine::Color3B getGreen() const { return {0, 255, 0}; }
    engine::Color3B getBlue() const { return {0, 0, 255}; }
    // Not the full-strength mix: 250 rather than 255, plus 5 of blue.
    engine::Color3B getYellow() const { return {250, 250, 5}; }
    engine::Color3B getPink() const { return {250, 50, 244}; }
    engine::Color3B getCoffee() const { return {70, 40, 10}; }

private:
    HxColorUtils() = default;
};
