// What a balancing run was asked to do, as parsed from balance's command
// line.
#pragma once

#include <string>
#include <vector>

namespace balance {

struct VariantArgument {
    std::string name;  // letters, digits, '-' and '_'
    std::string file;  // a Lua chunk run after the data scripts
};

struct BalanceOptions {
    std::string player;
    std::string project;
    std::string out = "balance-out";
    int rounds = 8;
    int seconds = 300;
    int jobs = 4;
    bool jobsGiven = false;
    std::vector<std::string> modes{"normal", "difficult"};
    std::vector<VariantArgument> variants;  // the baseline is always played too
    std::string hostsFile;                  // empty: rounds run on this machine
    bool transfer = false;                  // send the player and package to the hosts
};

// False with error set for a bad command line; false with error empty for
// --help.
bool parseOptions(const std::vector<std::string>& args, BalanceOptions& options, std::string& error);
std::string usage();

// The baseline's name in every table.
extern const char* const kBaseline;

}  // namespace balance
