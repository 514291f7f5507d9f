// The player's arguments as the scripts see them, in the global table
// PLAYER_ARGS: the command line as given (PLAYER_ARGS[1..n]) and what it
// means (PLAYER_ARGS.headless, .frames, .seed ...; see docs/host.md).
#pragma once

#include <string>

#include "host/PlayerOptions.h"

namespace host {

class PlayerArgsTable {
public:
    // A Lua chunk that adds the named fields to PLAYER_ARGS (creating the
    // table when it does not exist). projectDir and dataDir are the
    // resolved directories.
    static std::string chunk(const PlayerOptions& options, const std::string& projectDir, const std::string& dataDir);

    // s as a Lua string literal that reads back byte for byte.
    static std::string quote(const std::string& s);
};

}  // namespace host
