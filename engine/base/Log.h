// The platform log: tagged lines on stderr. Tests can capture it.
#pragma once

#include <functional>
#include <string>

namespace engine {

// printf-style; one line per call, prefixed with the tag.
void log(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Replaces the sink (stderr by default); pass an empty function to restore.
using LogSink = std::function<void(const std::string& tag, const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace engine
