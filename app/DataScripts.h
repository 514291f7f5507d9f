// The game-data scripts, run after the main script in this order: between
// them they define every tunable table the library reads.
#pragma once

struct DataScripts {
    static constexpr const char* kDirectory = "scripts/game/data";
    static constexpr const char* kFiles[] = {"LinkData.lua", "jiNeng.lua", "ActorLinShiData.lua", "RenWu.lua"};
};
