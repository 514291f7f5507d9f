// One round's figures as its bot report gives them: the end, and the
// sample rows every 10 s of game time.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace balance {

struct Sample {
    double kills = 0, coins = 0, monsters = 0, props = 0;
};

struct RoundResult {
    std::string variant, mode;
    long seed = 0;
    bool ok = false;            // a round row was read
    double survival = 0;        // game time at the end
    bool reachedLimit = false;  // ended at the time limit
    double kills = 0, coins = 0;
    std::map<int, Sample> samples;  // by whole second of game time
    std::vector<std::string> rows;  // the report's rows, without its header
};

// Reads a report written by player --bot-report; false when it has no
// round row (the player failed).
bool readRoundResult(const std::string& path, RoundResult& out, std::string& header);

// Per round: kills and coins per minute of its own survival.
double perMinute(double count, double seconds);

}  // namespace balance
