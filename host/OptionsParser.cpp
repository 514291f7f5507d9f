#include "host/OptionsParser.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "host/DevicePresets.h"
#include "host/FrameSize.h"
#include "host/PrintableText.h"

namespace host {

namespace {

constexpr long kMaxFps = 1000;

bool parseLong(const std::string& text, long& out)
{
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0') return false;
    out = value;
    return true;
}

bool parseDouble(const std::string& text, double& out)
{
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (errno != 0 || end == text.c_str() || *end != '\0' || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// "FRAME:REST" with FRAME >= 1 and REST non-empty.
bool parseFramePrefixed(const std::string& text, long& frame, std::string& rest)
{
    size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    long value = 0;
    if (!parseLong(text.substr(0, colon), value) || value < 1 || value > kMaxFrameNumber) return false;
    rest = text.substr(colon + 1);
    if (rest.empty()) return false;
    frame = value;
    return true;
}

// The flag as given, without an inline value.
std::string flagName(const std::string& arg) { return arg.substr(0, arg.find('=')); }

bool given(const std::vector<std::string>& args, const char* flag)
{
    for (const std::string& arg : args) {
        if (flagName(arg) == flag) return true;
    }
    return false;
}

// Flags that say the same thing twice, or contradict a replay.
bool checkConflicts(const std::vector<std::string>& args, std::string& error)
{
    if (given(args, "--device") && given(args, "--frame")) {
        error = "--device and --frame both set the frame size; give one";
        return false;
    }
    if (!given(args, "--replay")) return true;
    // The recording says how its session ran.
    for (const char* flag : {"--seed", "--frame", "--device", "--fixed-dt", "--input", "--record"}) {
        if (given(args, flag)) {
            error = std::string(flag) + " cannot go with --replay: the recording sets how the session runs";
            return false;
        }
    }
    return true;
}

std::string badValue(const std::string& flag, const std::string& value, const std::string& expected)
{
    return flag + ": expected " + expected + ", got '" + printableText(value) + "'";
}

}  // namespace

OptionsParser::OptionsParser(std::string defaultProject) : m_defaultProject(std::move(defaultProject)) {}

bool OptionsParser::parse(const std::vector<std::string>& args, PlayerOptions& options, std::string& error) const
{
    options = PlayerOptions();
    options.projectDir = m_defaultProject;
    options.arguments = args;

    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool inlineValue = false;
        if (flag.rfind("--", 0) == 0) {
            size_t eq = flag.find('=');
            if (eq != std::string::npos) {
                value = flag.substr(eq + 1);
                flag = flag.substr(0, eq);
                inlineValue = true;
            }
        }

        if (flag == "--help" || flag == "-h") {
            options.help = true;
            continue;
        }
        if (flag == "--headless" || flag == "--stats" || flag == "--bot") {
            if (inlineValue) {
                error = printableText(flag) + " takes no value";
                return false;
            }
            (flag == "--headless" ? options.headless : flag == "--stats" ? options.stats : options.bot.enabled) = true;
            continue;
        }

        static const char* const kValueFlags[] = {"--project", "--frames",     "--fixed-dt", "--seed",
                                                  "--frame",   "--data-dir",   "--screenshot", "--input",
                                                  "--exec-at", "--fps",        "--device",   "--record",
                                                  "--replay",  "--bot-mode",   "--bot-revives", "--bot-rounds",
                                                  "--bot-report"};
        bool known = false;
        for (const char* f : kValueFlags) known = known || flag == f;
        if (!known) {
            error = "unknown option '" + printableText(args[i]) + "' (see --help)";
            return false;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return false;
            }
            value = args[++i];
        }

        if (flag == "--project") {
            if (value.empty()) {
                error = badValue(flag, value, "a directory");
                return false;
            }
            options.projectDir = value;
        } else if (flag == "--frames") {
            long n = 0;
            if (!parseLong(value, n) || n < 1 || n > kMaxFrameNumber) {
                error = badValue(flag, value, "a whole number of frames, at least 1");
                return false;
            }
            options.frames = n;
        } else if (flag == "--fixed-dt") {
            double dt = 0.0;
            if (!parseDouble(value, dt) || dt <= 0.0 || dt > 1.0) {
                error = badValue(flag, value, "seconds above 0 and at most 1 (such as 0.016667)");
                return false;
            }
            options.fixedDt = dt;
        } else if (flag == "--fps") {
            long fps = 0;
            if (!parseLong(value, fps) || fps < 1 || fps > kMaxFps) {
                error = badValue(flag, value, "frames per second, 1 to " + std::to_string(kMaxFps));
                return false;
            }
            options.fps = static_cast<int>(fps);
        } else if (flag == "--seed") {
            long seed = 0;
            if (!parseLong(value, seed)) {
                error = badValue(flag, value, "a whole number");
                return false;
            }
            options.hasSeed = true;
            options.seed = seed;
        } else if (flag == "--frame") {
            if (!parseFrameSize(value, options.frameWidth, options.frameHeight)) {
                error = badValue(flag, value,
                                 "WIDTHxHEIGHT in pixels, each 1 to " + std::to_string(kMaxFrameSide) +
                                     " (such as 854x480)");
                return false;
            }
        } else if (flag == "--device") {
            const DevicePreset* preset = DevicePresets::find(value);
            if (!preset) {
                error = badValue(flag, value, "one of " + DevicePresets::names());
                return false;
            }
            options.device = preset->name;
            options.frameWidth = preset->width;
            options.frameHeight = preset->height;
        } else if (flag == "--record" || flag == "--replay") {
            if (value.empty()) {
                error = badValue(flag, value, "a file");
                return false;
            }
            (flag == "--record" ? options.recordFile : options.replayFile) = value;
        } else if (flag == "--data-dir") {
            if (value.empty()) {
                error = badValue(flag, value, "a directory");
                return false;
            }
            options.dataDir = value;
        } else if (flag == "--screenshot") {
            ScreenshotRequest shot;
            if (!parseFramePrefixed(value, shot.frame, shot.path)) {
                error = badValue(flag, value, "FRAME:PATH with FRAME 1 or more (such as 300:title.png)");
                return false;
            }
            options.screenshots.push_back(shot);
        } else if (flag == "--input") {
            if (value.empty()) {
                error = badValue(flag, value, "a timeline file");
                return false;
            }
            options.inputFile = value;
        } else if (flag == "--exec-at") {
            ExecRequest exec;
            if (!parseFramePrefixed(value, exec.frame, exec.code)) {
                error = badValue(flag, value, "FRAME:LUA with FRAME 1 or more (such as '120:print(1)')");
                return false;
            }
            options.execs.push_back(exec);
        } else if (flag == "--bot-mode") {
            if (value != "normal" && value != "difficult") {
                error = badValue(flag, value, "normal or difficult");
                return false;
            }
            options.bot.difficult = value == "difficult";
        } else if (flag == "--bot-revives" || flag == "--bot-rounds") {
            long n = 0;
            if (!parseLong(value, n) || n < 0 || n > 1000000) {
                error = badValue(flag, value, "a whole number, 0 or more");
                return false;
            }
            (flag == "--bot-revives" ? options.bot.revives : options.bot.rounds) = static_cast<int>(n);
        } else if (flag == "--bot-report") {
            if (value.empty()) {
                error = badValue(flag, value, "a file");
                return false;
            }
            options.bot.reportPath = value;
        }
    }

    if (!checkConflicts(args, error)) return false;
    return checkFrameLimits(options, error);
}

bool OptionsParser::checkFrameLimits(const PlayerOptions& options, std::string& error)
{
    if (options.frames > 0) {
        for (const ScreenshotRequest& shot : options.screenshots) {
            if (shot.frame > options.frames) {
                error = "--screenshot: frame " + std::to_string(shot.frame) + " comes after the last frame (" +
                        std::to_string(options.frames) + ")";
                return false;
            }
        }
        for (const ExecRequest& exec : options.execs) {
            if (exec.frame > options.frames) {
                error = "--exec-at: frame " + std::to_string(exec.frame) + " comes after the last frame (" +
                        std::to_string(options.frames) + ")";
                return false;
            }
        }
    }
    return true;
}

namespace {

std::string devices()
{
    std::string out;
    for (const DevicePreset& preset : DevicePresets::all()) {
        char line[160];
        std::snprintf(line, sizeof line, "\n                           %-9s %4dx%-4d  %s", preset.name, preset.width,
                      preset.height, preset.description);
        out += line;
    }
    return out;
}

}  // namespace

std::string OptionsParser::usage()
{
    return "usage: player [options]\n"
           "Plays an application package of the game: loads libgame.so, opens an OpenGL ES 2.0\n"
           "window and drives one frame per vsync, standing in for the phone.\n"
           "\n"
           "options:\n"
           "  --project DIR          application package to run (default: the sample package\n"
           "                         of the build tree)\n"
           "  --headless             no window: an EGL surfaceless context, silent audio\n"
           "  --frames N             quit after N frames\n"
           "  --fixed-dt SECONDS     step every frame with this dt instead of the measured one\n"
           "  --seed N               seed the 48-bit random generator (srand48)\n"
           "  --fps N                at most N frames a second (default: one per vsync, or the\n"
           "                         display's rate, 60 if unknown, where vsync does not wait)\n"
           "  --frame WxH            frame size in pixels (default 854x480)\n"
           "  --device NAME          a phone's frame size:" + devices() + "\n"
           "  --data-dir DIR         where the settings store lives (default:\n"
           "                         $XDG_DATA_HOME/oldwoman or ~/.local/share/oldwoman)\n"
           "  --screenshot FRAME:PATH  write frame FRAME as a PNG (may repeat)\n"
           "  --input FILE           input timeline, one event a line:\n"
           "                           FRAME tilt X Y | FRAME touch-down X Y | FRAME touch-move X Y\n"
           "                           FRAME touch-up X Y | FRAME touch-cancel X Y\n"
           "                           FRAME background | FRAME foreground\n"
           "                           FRAME context-lost      (X Y of touches in frame pixels,\n"
           "                           of tilt in g; '#' starts a comment)\n"
           "  --exec-at FRAME:LUA    run a Lua chunk before frame FRAME (may repeat)\n"
           "  --record FILE          write the session's input as a timeline headed by its seed,\n"
           "                         frame size and dt mode (each frame's dt when measured)\n"
           "  --replay FILE          play a recording back as it ran (with its seed, frame, dt\n"
           "                         and frame count; --frames may cut it short)\n"
           "  --stats                print one JSON line of frame statistics at exit\n"
           "  --bot                  the autopilot plays: it starts rounds, steers by tilt, dashes\n"
           "                         by touch, revives through the revive dialog (docs/bot.md)\n"
           "  --bot-mode MODE        normal (default) or difficult rounds\n"
           "  --bot-revives N        revives per round (default 1)\n"
           "  --bot-rounds N         quit when N rounds have ended (default: keep playing)\n"
           "  --bot-report FILE      write the rounds' figures as CSV at exit\n"
           "  --help                 this text\n"
           "\n"
           "Frames count from 1. In the window: the mouse is the finger; arrow keys or WASD tilt\n"
           "the phone (a game controller's left stick too); B sends the game to the background\n"
           "and back; L simulates a lost GL context; F11 fullscreen; F12 saves a screenshot into\n"
           "<data dir>/screenshots; F3 shows frame times; Ctrl+R relaunches the package with its\n"
           "scripts reloaded; Esc quits.\n";
}

}  // namespace host
