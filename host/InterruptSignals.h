// SIGINT and SIGTERM for the player. The first one asks the frame loop to
// stop (a flag read between frames) and gives the defaults back, so a
// second one ends the process at once; if the loop does not take the
// request within a grace time (a script that never returns), the process
// ends by the first signal as if it had no handler.
#pragma once

namespace host {

class InterruptSignals {
public:
    static constexpr unsigned kGraceSeconds = 2;

    static void install();
    static bool requested();
    // The loop has seen the request and is stopping: no forced end.
    static void acknowledge();
};

}  // namespace host
