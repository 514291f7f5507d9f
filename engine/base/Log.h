// The platform log: tagged lines on stderr. Tests can capture it.
#pragma once

#include <functional>
#include <string>

namespace engine {

// printf-style; one line per call, prefixed with the tag. The engine tags a
// line with its area, one lower-case name each, so that a reader can filter
// by it: "objects", "actions", "node", "ui", "texture", "sprite", "shader",
// "font", "particles", "file", "plist", "settings", "audio", "lua".
void log(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Replaces the sink (stderr by default); pass an empty function to restore.
using LogSink = std::function<void(const std::string& tag, const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace engine
