// player: the desktop stand-in for the phone's Java side (see docs/host.md).
#include <cstdio>
#include <string>
#include <vector>

#include "host/OptionsParser.h"
#include "host/Player.h"

#ifndef PLAYER_DEFAULT_PROJECT
#define PLAYER_DEFAULT_PROJECT "demo-package"
#endif

int main(int argc, char** argv)
{
    // Starts at argv + 1 because argv[0] is the program's own name, which the parser must not see.
    std::vector<std::string> args(argv + 1, argv + argc);
    host::PlayerOptions options;
    std::string error;
    // A rejected command line ends with exit status 2; help, an answered request, goes to stdout
    // with status 0.
    if (!host::OptionsParser(PLAYER_DEFAULT_PROJECT).parse(args, options, error)) {
        std::fprintf(stderr, "player: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(host::OptionsParser::usage().c_str(), stdout);
        return 0;
    }
    return host::Player(options).run();
}
