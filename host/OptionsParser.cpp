/*
 * Turns a list of command-line arguments into PlayerOptions and builds the help text, both from
 * the one table kFlags. parse() resets the options, walks the arguments from left to right, finds
 * each flag's row and calls that row's apply function, which checks the value and stores it or
 * writes a one-line error. Rules that involve two flags wait until the walk is over, because flags
 * may come in either order. The first failure ends the work, and the options may then be partly
 * filled. A new flag needs a row in the table and an apply function.
 */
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

// Both limits fit an int, so the casts in applyFps and readCount lose nothing.
constexpr long kMaxFps = 1000;
constexpr long kMaxCount = 1000000;  // bot rounds and revives

// Takes the text only if the whole of it is a number: strtol stops at the first character it
// cannot use, so end must have reached the terminator. "12" passes; "12x", "x" and "" fail. out is
// written on success only.
bool parseLong(const std::string& text, long& out)
{
    if (text.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure here.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0') return false;
    out = value;
    return true;
}

// Same rules as parseLong, and it also refuses "inf" and "nan", which strtod reads as numbers. A
// NaN would slip through range checks such as dt <= 0.0 || dt > 1.0, since each of those
// comparisons is false for it.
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
    // Only the first colon splits, so in "120:f('a:b')" the frame is 120 and the rest keeps its
    // own colon.
    size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    long value = 0;
    if (!parseLong(text.substr(0, colon), value) || value < 1 || value > kMaxFrameNumber) return false;
    rest = text.substr(colon + 1);
    if (rest.empty()) return false;
    // Stored last: when the rest is empty the caller gets false and its frame is unchanged, though
    // rest has been overwritten.
    frame = value;
    return true;
}

// The flag as given, without an inline value.
std::string flagName(const std::string& arg) { return arg.substr(0, arg.find('=')); }

// Looks at the raw arguments, because the parsed options cannot tell a given value from a default:
// "--frame 854x480" leaves the same size as no flag at all. Cutting at '=' makes "--seed=5" and
// "--seed" compare alike.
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
    // Player::takeScreenshots relies on this refusal: without a GL context it returns before it
    // looks at the requests.
    if (given(args, "--no-draw") && given(args, "--screenshot")) {
        error = "--screenshot cannot go with --no-draw: nothing is drawn";
        return false;
    }
    // Both flags write frameWidth and frameHeight, so without this check the later one would win
    // without a word.
    if (given(args, "--device") && given(args, "--frame")) {
        error = "--device and --frame both set the frame size; give one";
        return false;
    }
    if (!given(args, "--replay")) return true;
    // The recording says how its session ran.
    for (const char* flag : {"--seed", "--frame", "--device", "--fixed-dt", "--input", "--record"}) {
        // --frames is not in the list, since it may cut a replay short. The others would be
        // overwritten by Player::loadReplay or, for --record, write a recording of a recording.
        if (given(args, flag)) {
            error = std::string(flag) + " cannot go with --replay: the recording sets how the session runs";
            return false;
        }
    }
    return true;
}

// Builds, for example, "--fps: expected frames per second, 1 to 1000, got 'abc'". The value is the
// user's own text and goes through printableText; the flag has already matched a known name by the
// time an apply function runs.
std::string badValue(const std::string& flag, const std::string& value, const std::string& expected)
{
    return flag + ": expected " + expected + ", got '" + printableText(value) + "'";
}

// Each reads its value into options; false with error set when it is bad.
using Apply = bool (*)(const std::string& flag, const std::string& value, PlayerOptions& options, std::string& error);

// Returns false in every case, so an apply function can set the message and leave in one
// statement.
bool fail(std::string& error, const std::string& flag, const std::string& value, const std::string& expected)
{
    error = badValue(flag, value, expected);
    return false;
}

// A value that names a file or directory: anything but empty.
bool setPath(std::string& out, const std::string& flag, const std::string& value, const char* what,
             std::string& error)
{
    // An empty value comes from "--record=" or a quoted empty argument. Player reads an empty path
    // as "not given", so letting it through would drop the flag in silence.
    if (value.empty()) return fail(error, flag, value, what);
    out = value;
    return true;
}

// The assignment has the value true, which is also the success result. Parsing goes on after
// --help, so a bad flag later in the line still fails.
bool applyHelp(const std::string&, const std::string&, PlayerOptions& o, std::string&) { return o.help = true; }
bool applyHeadless(const std::string&, const std::string&, PlayerOptions& o, std::string&) { return o.headless = true; }
bool applyNoDraw(const std::string&, const std::string&, PlayerOptions& o, std::string&)
{
    // Set here as well so that code which tests only headless, such as the audio setup in
    // Player::boot, also holds for --no-draw.
    o.headless = true;
    return o.noDraw = true;
}
bool applyStats(const std::string&, const std::string&, PlayerOptions& o, std::string&) { return o.stats = true; }
bool applyBot(const std::string&, const std::string&, PlayerOptions& o, std::string&) { return o.bot.enabled = true; }

// Only emptiness is checked here; whether the directory exists and holds a main script is checked
// by Player::prepare.
bool applyProject(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    return setPath(o.projectDir, f, v, "a directory", e);
}

bool applyDataDir(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    return setPath(o.dataDir, f, v, "a directory", e);
}

bool applyInput(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    return setPath(o.inputFile, f, v, "a timeline file", e);
}

bool applyRecord(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    return setPath(o.recordFile, f, v, "a file", e);
}

// A non-empty replayFile is how Player tells a replay from a normal session, in its dt choice, its
// window input and its relaunch key.
bool applyReplay(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    return setPath(o.replayFile, f, v, "a file", e);
}

bool applyBotReport(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    return setPath(o.bot.reportPath, f, v, "a file", e);
}

// Zero is refused because frames == 0 means no limit, both in checkFrameLimits and in
// Player::runFrames.
bool applyFrames(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    long n = 0;
    if (!parseLong(v, n) || n < 1 || n > kMaxFrameNumber)
        return fail(e, f, v, "a whole number of frames, 1 to " + std::to_string(kMaxFrameNumber));
    o.frames = n;
    return true;
}

// Zero is refused because Player::nextDt takes fixedDt > 0 as the sign that a fixed step was asked
// for. 1 passes, 1.5 does not.
bool applyFixedDt(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    double dt = 0.0;
    if (!parseDouble(v, dt) || dt <= 0.0 || dt > 1.0) {
        return fail(e, f, v, "seconds above 0 and at most 1 (such as 0.016667)");
    }
    o.fixedDt = dt;
    return true;
}

// Zero is refused because Player::createPacer reads fps > 0 as "the user asked for a rate".
bool applyFps(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    long fps = 0;
    if (!parseLong(v, fps) || fps < 1 || fps > kMaxFps) {
        return fail(e, f, v, "frames per second, 1 to " + std::to_string(kMaxFps));
    }
    o.fps = static_cast<int>(fps);
    return true;
}

// Any long is a valid seed, 0 and negatives included, so no value can stand for "none"; hasSeed
// says that instead. parseLong leaves o.seed alone when it fails.
bool applySeed(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    if (!parseLong(v, o.seed)) return fail(e, f, v, "a whole number");
    o.hasSeed = true;
    return true;
}

bool applyFrame(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    if (parseFrameSize(v, o.frameWidth, o.frameHeight)) return true;
    return fail(e, f, v, "WIDTHxHEIGHT in pixels, each 1 to " + std::to_string(kMaxFrameSide) + " (such as 854x480)");
}

// Looks the name up first and changes the options only when a preset is found. A wrong name gets
// the list of valid ones in its error.
bool applyDevice(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    const DevicePreset* preset = DevicePresets::find(v);
    if (!preset) return fail(e, f, v, "one of " + DevicePresets::names());
    o.device = preset->name;
    o.frameWidth = preset->width;
    o.frameHeight = preset->height;
    return true;
}

bool applyScreenshot(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    ScreenshotRequest shot;
    if (!parseFramePrefixed(v, shot.frame, shot.path)) {
        return fail(e, f, v,
                    "FRAME:PATH with FRAME 1 to " + std::to_string(kMaxFrameNumber) + " (such as 300:title.png)");
    }
    // Repeated flags add up in the order given. Whether the frame lies within --frames is not
    // checked here, since --frames may come later in the line; checkFrameLimits does it at the
    // end.
    o.screenshots.push_back(shot);
    return true;
}

// The chunk is kept as text and not compiled, so a Lua error in it shows up when Player::runExecs
// reaches its frame.
bool applyExecAt(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    ExecRequest exec;
    if (!parseFramePrefixed(v, exec.frame, exec.code)) {
        return fail(e, f, v,
                    "FRAME:LUA with FRAME 1 to " + std::to_string(kMaxFrameNumber) + " (such as '120:print(1)')");
    }
    o.execs.push_back(exec);
    return true;
}

bool applyBotMode(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    // The match is exact, so "Normal" is refused. Checking before the store means that a bad mode
    // leaves the earlier one in place.
    if (v != "normal" && v != "difficult") return fail(e, f, v, "normal or difficult");
    o.bot.difficult = v == "difficult";
    return true;
}

// Unlike --frames, a count may be 0. The range is checked on the long before it is narrowed to an
// int, so a huge value is refused and does not wrap.
bool readCount(const std::string& f, const std::string& v, int& out, std::string& e)
{
    long n = 0;
    if (!parseLong(v, n) || n < 0 || n > kMaxCount)
        return fail(e, f, v, "a whole number, 0 to " + std::to_string(kMaxCount));
    out = static_cast<int>(n);
    return true;
}

bool applyBotRevives(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    return readCount(f, v, o.bot.revives, e);
}

bool applyBotRounds(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    return readCount(f, v, o.bot.rounds, e);
}

// Accepts values above 0 and up to 1e6 seconds, that limit included.
bool applyBotSeconds(const std::string& f, const std::string& v, PlayerOptions& o, std::string& e)
{
    double seconds = 0.0;
    if (!parseDouble(v, seconds) || seconds <= 0.0 || seconds > 1e6) return fail(e, f, v, "seconds of game time above 0");
    o.bot.roundSeconds = seconds;
    return true;
}

// Each line begins with a newline and two spaces, so the list starts below the text of --device;
// usage() then indents it like any other help line.
std::string devices()
{
    std::string out;
    for (const DevicePreset& preset : DevicePresets::all()) {
        char line[160];
        // snprintf cuts a line at 159 characters, so a long description is shortened and cannot
        // overrun the buffer.
        std::snprintf(line, sizeof line, "\n  %-9s %4dx%-4d  %s", preset.name, preset.width, preset.height,
                      preset.description);
        out += line;
    }
    return out;
}

// value does two jobs: it is the placeholder shown by --help, and being null it tells parse() not
// to take the next argument.
struct Flag {
    const char* name;
    const char* value;  // its value's name in --help; null for a flag without one
    const char* help;   // lines after the first are indented under it
    Apply apply;
    std::string (*more)();  // help made when asked, or null
};

// The player's flags, in the order --help lists them; parsing and --help
// both read this table.
const Flag kFlags[] = {
    {"--project", "DIR", "application package to run (default: the sample package\nof the build tree)", applyProject,
     nullptr},
    {"--headless", nullptr, "no window: an EGL surfaceless context, silent audio", applyHeadless, nullptr},
    {"--no-draw", nullptr,
     "no window and no GL context: the game runs, nothing is drawn\n(implies --headless; the same rounds, much faster)",
     applyNoDraw, nullptr},
    {"--frames", "N", "quit after N frames", applyFrames, nullptr},
    {"--fixed-dt", "SECONDS", "step every frame with this dt instead of the measured one", applyFixedDt, nullptr},
    {"--seed", "N", "seed the 48-bit random generator (srand48)", applySeed, nullptr},
    {"--fps", "N",
     "at most N frames a second (default: one per vsync, or the\ndisplay's rate, 60 if unknown, where vsync does not "
     "wait)",
     applyFps, nullptr},
    {"--frame", "WxH", "frame size in pixels (default 854x480)", applyFrame, nullptr},
    {"--device", "NAME", "a phone's frame size:", applyDevice, devices},
    {"--data-dir", "DIR",
     "where the settings store lives (default: $XDG_DATA_HOME/\noldwoman if absolute, else ~/.local/share/oldwoman, else\n/tmp/oldwoman-UID)", applyDataDir,
     nullptr},
    {"--screenshot", "FRAME:PATH", "write frame FRAME as a PNG (may repeat)", applyScreenshot, nullptr},
    {"--input", "FILE",
     "input timeline, one event a line:\n"
     "  FRAME tilt X Y | FRAME touch-down X Y | FRAME touch-move X Y\n"
     "  FRAME touch-up X Y | FRAME touch-cancel X Y\n"
     "  FRAME background | FRAME foreground | FRAME back\n"
     "  FRAME context-lost      (X Y of touches in frame pixels,\n"
     "  of tilt in g; '#' starts a comment)",
     applyInput, nullptr},
    {"--exec-at", "FRAME:LUA", "run a Lua chunk before frame FRAME (may repeat)", applyExecAt, nullptr},
    {"--record", "FILE",
     "write the session's input as a timeline headed by its seed,\nframe size and dt mode (each frame's dt when "
     "measured)",
     applyRecord, nullptr},
    {"--replay", "FILE",
     "play a recording back as it ran (with its seed, frame, dt\nand frame count; --frames may cut it short)",
     applyReplay, nullptr},
    {"--stats", nullptr, "print one JSON line of frame statistics at exit", applyStats, nullptr},
    {"--bot", nullptr,
     "the autopilot plays: it starts rounds, steers by tilt, dashes\nby touch, revives through the revive dialog "
     "(docs/bot.md)",
     applyBot, nullptr},
    {"--bot-mode", "MODE", "normal (default) or difficult rounds", applyBotMode, nullptr},
    {"--bot-revives", "N", "revives per round (default 1)", applyBotRevives, nullptr},
    {"--bot-rounds", "N", "quit when N rounds have ended (default: keep playing)", applyBotRounds, nullptr},
    {"--bot-seconds", "S", "end the run when a round reaches S seconds of game time\n(its figures end there, \"time limit\")",
     applyBotSeconds, nullptr},
    {"--bot-report", "FILE", "write the rounds' figures as CSV at exit", applyBotReport, nullptr},
    {"--help", nullptr, "this text", applyHelp, nullptr},
};

// Where --help starts a flag's text.
constexpr size_t kHelpColumn = 25;

// Names must match in full, which keeps "--frame" and "--frames" apart. Returns null for an
// unknown name; the pointer refers to the static table and stays valid.
const Flag* findFlag(const std::string& name)
{
    if (name == "-h") return findFlag("--help");
    for (const Flag& flag : kFlags) {
        if (name == flag.name) return &flag;
    }
    return nullptr;
}

}  // namespace

OptionsParser::OptionsParser(std::string defaultProject) : m_defaultProject(std::move(defaultProject)) {}

// Takes both "--seed 5" and "--seed=5". When a flag is repeated the last value counts, except for
// --screenshot and --exec-at, which collect.
bool OptionsParser::parse(const std::vector<std::string>& args, PlayerOptions& options, std::string& error) const
{
    // A full reset, so nothing from an earlier call stays behind. The raw arguments are kept
    // because Player hands them to the scripts and uses them to relaunch.
    options = PlayerOptions();
    options.projectDir = m_defaultProject;
    options.arguments = args;

    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool inlineValue = false;
        // Only arguments that begin with "--" are split, so "-h=1" stays whole and ends up as an
        // unknown option.
        if (flag.rfind("--", 0) == 0) {
            size_t eq = flag.find('=');
            if (eq != std::string::npos) {
                // The cut is at the first '=', so "--exec-at=5:x=1" gives the value "5:x=1".
                value = flag.substr(eq + 1);
                flag = flag.substr(0, eq);
                // Remembered apart from the value because "--project=" has an empty one; testing
                // value.empty() would wrongly take the next argument.
                inlineValue = true;
            }
        }
        const Flag* known = findFlag(flag);
        if (!known) {
            error = "unknown option '" + printableText(args[i]) + "' (see --help)";
            return false;
        }
        if (!known->value) {
            if (inlineValue) {
                error = printableText(flag) + " takes no value";
                return false;
            }
        } else if (!inlineValue) {
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return false;
            }
            // The next argument is taken as it stands, even with a leading dash, so "--seed -5"
            // works. The increment keeps the loop from reading it again as a flag.
            value = args[++i];
        }
        if (!known->apply(flag, value, options, error)) return false;
    }

    // Both checks need the whole command line, so they cannot run inside the loop.
    if (!checkConflicts(args, error)) return false;
    return checkFrameLimits(options, error);
}

bool OptionsParser::checkFrameLimits(const PlayerOptions& options, std::string& error)
{
    // With frames at 0 there is no last frame and everything passes. With --frames 300 a
    // screenshot at 300 passes and one at 301 is refused, as that frame would never run.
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

// Pads each row so that its text lines up at kHelpColumn, then indents the lines that follow.
std::string OptionsParser::usage()
{
    std::string text = "usage: player [options]\n"
                       "Plays an application package of the game: loads libgame.so, opens an OpenGL ES 2.0\n"
                       "window and drives one frame per vsync, standing in for the phone.\n"
                       "\n"
                       "options:\n";
    for (const Flag& flag : kFlags) {
        // "  --seed N" has 10 characters and gets 15 spaces, which brings its text to column 25. "
        // --screenshot FRAME:PATH" already has 25 and gets two, so its text starts at 27.
        std::string head = std::string("  ") + flag.name + (flag.value ? std::string(" ") + flag.value : "");
        // The text starts in its column, or two spaces after a longer head.
        head += std::string(head.size() < kHelpColumn - 2 ? kHelpColumn - head.size() : 2, ' ');
        std::string help = flag.help;
        // Appended before the indenting below, so the generated lines are indented too.
        if (flag.more) help += flag.more();
        // at is the index of a newline. After 25 spaces go in behind it, the step of 26 skips
        // both, and the search goes on in the text that follows.
        for (size_t at = 0; (at = help.find('\n', at)) != std::string::npos; at += kHelpColumn + 1) {
            help.insert(at + 1, kHelpColumn, ' ');
        }
        text += head + help + "\n";
    }
    return text + "\n"
                  "Frames count from 1. In the window: the mouse is the finger; arrow keys or WASD tilt\n"
                  "the phone (a game controller's left stick too); B sends the game to the background\n"
                  "and back; L simulates a lost GL context; F11 fullscreen; F12 saves a screenshot into\n"
                  "<data dir>/screenshots; F3 shows frame times; Ctrl+R relaunches the package with its\n"
                  "scripts reloaded; Esc is the phone's Back key (it pauses a round; on the title it\n"
                  "asks before quitting). Closing the window quits.\n";
}

}  // namespace host
