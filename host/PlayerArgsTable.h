// The player's arguments as the scripts see them: the global table
// PLAYER_ARGS (documented in docs/host.md).
#pragma once

#include <string>

#include "host/PlayerOptions.h"

struct lua_State;

namespace host {

class PlayerArgsTable {
public:
    static constexpr const char* kGlobalName = "PLAYER_ARGS";

    // Sets the global in L. projectDir and dataDir are the resolved ones.
    static void install(lua_State* L, const PlayerOptions& options, const std::string& projectDir,
                        const std::string& dataDir);
};

}  // namespace host
