// Phone screens the player can stand in for with --device NAME, in the
// game's landscape orientation.
#pragma once

#include <string>
#include <vector>

namespace host {

struct DevicePreset {
    const char* name;
    int width;
    int height;
    const char* description;
};

class DevicePresets {
public:
    static const std::vector<DevicePreset>& all();
    // Null for a name that is not in the list.
    static const DevicePreset* find(const std::string& name);
    // "name1, name2, ..." for messages.
    static std::string names();
};

}  // namespace host
