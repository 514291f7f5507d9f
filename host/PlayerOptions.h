// Everything the player was asked to do, as parsed from its command line.
#pragma once

#include <string>
#include <vector>

#include "host/BotOptions.h"

namespace host {

// The largest frame number any option or timeline event may name.
constexpr long kMaxFrameNumber = 1000000000L;

// Frames are counted from 1: frame 1 is the first director main loop.
struct ScreenshotRequest {
    long frame = 0;
    std::string path;
};

struct ExecRequest {
    long frame = 0;
    std::string code;
};

struct PlayerOptions {
    std::string projectDir;     // the application package
    bool headless = false;
    bool noDraw = false;        // no GL context at all: the round's logic only (implies headless)
    long frames = 0;            // 0: run until the window closes (or SIGINT)
    double fixedDt = 0.0;       // 0: measured dt
    int fps = 0;                // 0: the display's rate, kept only where vsync is not in effect
    bool hasSeed = false;
    long seed = 0;
    int frameWidth = 854;
    int frameHeight = 480;
    std::string device;         // the --device preset, empty with --frame or neither
    std::string dataDir;        // empty: the per-user default
    std::vector<ScreenshotRequest> screenshots;
    std::string inputFile;      // empty: no timeline
    std::string recordFile;     // empty: not recording
    std::string replayFile;     // empty: not a replay (the timeline then sets seed, frame, dt, frames)
    std::vector<ExecRequest> execs;
    bool stats = false;
    BotOptions bot;             // --bot and its settings
    bool help = false;
    std::vector<std::string> arguments;  // as given, without the program name
};

}  // namespace host
