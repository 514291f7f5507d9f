#include "host/PlayerArgsTable.h"

#include <cstdio>

namespace host {

namespace {

std::string number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string field(const std::string& name, const std::string& value)
{
    return "PLAYER_ARGS." + name + " = " + value + "\n";
}

}  // namespace

std::string PlayerArgsTable::quote(const std::string& s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c == 127) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03u", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string PlayerArgsTable::chunk(const PlayerOptions& options, const std::string& projectDir,
                                   const std::string& dataDir)
{
    std::string code = "PLAYER_ARGS = type(PLAYER_ARGS) == \"table\" and PLAYER_ARGS or {}\n";
    code += field("project", quote(projectDir));
    code += field("headless", options.headless ? "true" : "false");
    code += field("frames", number(static_cast<double>(options.frames)));
    code += field("fixed_dt", number(options.fixedDt));
    if (options.hasSeed) code += field("seed", number(static_cast<double>(options.seed)));
    code += field("frame_width", number(options.frameWidth));
    code += field("frame_height", number(options.frameHeight));
    code += field("data_dir", quote(dataDir));
    if (!options.inputFile.empty()) code += field("input", quote(options.inputFile));
    if (!options.device.empty()) code += field("device", quote(options.device));
    if (!options.recordFile.empty()) code += field("record", quote(options.recordFile));
    if (!options.replayFile.empty()) code += field("replay", quote(options.replayFile));
    code += field("stats", options.stats ? "true" : "false");
    std::string shots = "{";
    for (const ScreenshotRequest& shot : options.screenshots) {
        shots += "{frame = " + number(static_cast<double>(shot.frame)) + ", path = " + quote(shot.path) + "}, ";
    }
    code += field("screenshots", shots + "}");
    return code;
}

}  // namespace host
