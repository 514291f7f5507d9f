// A variant of the game's data: a Lua chunk the player runs after the
// data scripts, before the first frame. Its code travels inside the
// player's command line as a one-line loader, so a host that shares the
// build needs nothing else, and its errors name the variant's file.
#pragma once

#include <string>

namespace balance {

struct Variant {
    std::string name;
    std::string file;    // empty for the baseline
    std::string loader;  // one line of Lua: compiles the code and runs it
};

// The baseline: no chunk.
Variant baselineVariant();
// Reads the file; false with error when it cannot be read.
bool loadVariant(const std::string& name, const std::string& file, Variant& out, std::string& error);
// One line of Lua that runs `code` as a chunk named after `file`, so that
// a fault reads "FILE:LINE: message". Every byte that could end the line or
// the string is escaped.
std::string makeLoader(const std::string& code, const std::string& file);

}  // namespace balance
