// What the autopilot (--bot) was asked to do.
#pragma once

#include <string>

namespace host {

struct BotOptions {
    bool enabled = false;
    bool difficult = false;   // rounds in the difficult mode (game mode 0), else normal (1)
    int revives = 1;          // revives per round
    int rounds = 0;           // quit after this many rounds ended; 0: keep playing
    double roundSeconds = 0;  // a round reaching this game time ends the run ("time limit"); 0: none
    std::string reportPath;   // CSV of the rounds' figures; empty: none
};

}  // namespace host
