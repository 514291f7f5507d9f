/*
 * Keeps one fixed table of screen sizes and answers queries from it. The lookup and the joined
 * list of names both walk the table that all() hands out, so a row added there shows up in both,
 * in table order.
 */
#include "host/DevicePresets.h"

namespace host {

const std::vector<DevicePreset>& DevicePresets::all()
{
    // Column meaning: name, frame width and height in pixels (landscape), what it is.
    static const std::vector<DevicePreset> presets = {
        {"hvga", 480, 320, "HVGA, the first Android phones"},
        {"wvga", 800, 480, "WVGA, Nexus One and its time"},
        {"fwvga", 854, 480, "FWVGA, Motorola Droid; the game's design size (default)"},
        {"iphone5", 1136, 640, "iPhone 5 / SE"},
        {"hd", 1280, 720, "720p, Galaxy S III"},
        {"fullhd", 1920, 1080, "1080p, Nexus 5, Galaxy S5"},
        {"pixel7", 2400, 1080, "20:9, Pixel 7"},
        {"galaxys8", 2960, 1440, "18.5:9, Galaxy S8"},
    };
    return presets;
}

const DevicePreset* DevicePresets::find(const std::string& name)
{
    // The table is static, so the returned pointer stays valid after the call. Names compare
    // exactly: "HD" does not find "hd".
    for (const DevicePreset& preset : all()) {
        if (name == preset.name) return &preset;
    }
    return nullptr;
}

std::string DevicePresets::names()
{
    std::string out;
    for (const DevicePreset& preset : all()) out += (out.empty() ? "" : ", ") + std::string(preset.name);
    return out;
}

}  // namespace host
