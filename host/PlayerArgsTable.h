// The player's arguments as the scripts see them, in the global table
// PLAYER_ARGS: the command line as given (PLAYER_ARGS[1..n]) and what it
// means (PLAYER_ARGS.headless, .frames, .seed ...; see docs/host.md). The
// library builds the table from these fields (game_set_player_args).
#pragma once

#include <string>
#include <vector>

#include "app/host/PlayerBridge.h"
#include "host/PlayerOptions.h"

namespace host {

struct PlayerArgField {
    std::string path;  // "frames", "screenshots.1.path"
    int kind = GAME_ARG_TEXT;
    std::string text;
    double number = 0.0;
};

class PlayerArgsTable {
public:
    // The named fields; projectDir and dataDir are the resolved directories.
    // Absent values (no seed, no input file) have no field.
    static std::vector<PlayerArgField> fields(const PlayerOptions& options, const std::string& projectDir,
                                              const std::string& dataDir);
};

}  // namespace host
