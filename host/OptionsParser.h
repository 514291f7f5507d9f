// Turns the player's command line into PlayerOptions, with one clear
// message for the first bad flag or value.
#pragma once

#include <string>
#include <vector>

#include "host/PlayerOptions.h"

namespace host {

class OptionsParser {
public:
    // defaultProject is used when --project is not given.
    explicit OptionsParser(std::string defaultProject);

    // args without the program name. On failure returns false and sets
    // error to one line naming the flag and the bad value.
    bool parse(const std::vector<std::string>& args, PlayerOptions& options, std::string& error) const;

    // Screenshots and chunks must fall within --frames; run again once a
    // replay has set the frame count.
    static bool checkFrameLimits(const PlayerOptions& options, std::string& error);

    // The text of `player --help`.
    static std::string usage();

private:
    std::string m_defaultProject;
};

}  // namespace host
