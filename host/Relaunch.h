// Ctrl+R: the player starts over as a new process image with the same
// command line, so the library's state, the scripts and the package's
// files are all loaded afresh, as when the app is started again.
#pragma once

#include <string>
#include <vector>

namespace host {

// Replaces the process with the player run with args (without the program
// name). Returns only when that failed, with a message.
std::string relaunchPlayer(const std::vector<std::string>& args);

}  // namespace host
