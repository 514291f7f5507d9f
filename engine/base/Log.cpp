/*
 * Formats a printf-style message into a string of exactly the needed length and hands it to the
 * installed sink, or to stderr when the sink is empty.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {
LogSink& sink()
{
    static LogSink s;
    return s;
}
}  // namespace

void setLogSink(LogSink s) { sink() = std::move(s); }

void log(const char* tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring consumes a va_list, so the first pass reads a copy and the second reads args.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0) {
        // The extra byte holds the terminator: "abc" measures 3, needs 4 and is assigned as 3.
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        line.assign(buf.data(), static_cast<size_t>(n));
    }
    va_end(args);
    if (sink()) {
        sink()(tag ? tag : "", line);
    } else {
        std::fprintf(stderr, "[%s] %s\n", tag ? tag : "", line.c_str());
    }
}

}  // namespace engine
