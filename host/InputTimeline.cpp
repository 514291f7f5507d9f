/*
 * Reads a timeline text into a checked list of input events, plus the header that says how a
 * recording ran. parse hands each line to parseLine, which passes lines that do not start with a
 * number to parseHeaderLine. Once all lines are in, the events are sorted by frame, and the
 * touches are checked for position and order. eventsAt relies on that sorting when it looks up a
 * frame. setUseHeaderFrame has to be called before parse or load, because the bounds check runs
 * inside them.
 */
#include "host/InputTimeline.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/FrameSize.h"
#include "host/PlayerOptions.h"
#include "host/PrintableText.h"

namespace host {

namespace {

// One row serves both directions: parseLine goes from word to kind, and kindName and format go
// from kind to word. A new event needs a row here to be readable and writable.
struct KindName {
    const char* name;
    InputKind kind;
    // True for dt as well, though it takes a single number; parseLine and format both treat dt
    // apart before they expect a Y.
    bool hasPoint;
};

// Column meaning: the word in the file, the event, whether X Y follow.
const KindName kKinds[] = {
    {"tilt", InputKind::Tilt, true},
    {"touch-down", InputKind::TouchDown, true},
    {"touch-move", InputKind::TouchMove, true},
    {"touch-up", InputKind::TouchUp, true},
    {"touch-cancel", InputKind::TouchCancel, true},
    {"background", InputKind::Background, false},
    {"foreground", InputKind::Foreground, false},
    {"context-lost", InputKind::ContextLost, false},
    {"back", InputKind::Back, false},
    {"dt", InputKind::Dt, true},
};

bool isTouch(InputKind kind)
{
    return kind == InputKind::TouchDown || kind == InputKind::TouchMove || kind == InputKind::TouchUp ||
           kind == InputKind::TouchCancel;
}

// A frame's dt as --fixed-dt allows it.
constexpr double kMaxDt = 1.0;

// A tilt beyond 2 g is no phone held in a hand.
constexpr float kMaxTilt = 2.f;

// The whole word must be a finite number: "1.5x" leaves end at the x, and "inf" and "nan", which
// strtod accepts, fall to isfinite. Empty text needs its own test because end then already points
// at the terminator. out is untouched on failure.
bool toFloat(const std::string& text, float& out)
{
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

bool toFrame(const std::string& text, long& out)
{
    // strtol reports a number too large for long only through errno and never clears it, so an old
    // error would otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || errno != 0 || *end != '\0' || v < 1 || v > kMaxFrameNumber) return false;
    out = v;
    return true;
}

// Keeps full precision, so that a dt is held against its limits before any rounding to float.
bool toDouble(const std::string& text, double& out)
{
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::string at(int line) { return "line " + std::to_string(line) + ": "; }

// digits counts significant digits, not decimals: with 9, the float nearest 0.1 is written as
// 0.100000001.
std::string exact(double value, int digits)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

}  // namespace

InputTimeline::InputTimeline(int frameWidth, int frameHeight) : m_frameWidth(frameWidth), m_frameHeight(frameHeight)
{
}

const char* InputTimeline::kindName(InputKind kind)
{
    for (const KindName& k : kKinds) {
        if (k.kind == kind) return k.name;
    }
    return "?";
}

// Gives lines such as "12 tilt 0.5 -0.25", "40 dt 0.5" or "90 back". A kind without operands skips
// the loop body and ends after its name.
std::string InputTimeline::format(const InputEvent& event)
{
    std::string line = std::to_string(event.frame) + " " + kindName(event.kind);
    for (const KindName& k : kKinds) {
        if (k.kind != event.kind || !k.hasPoint) continue;
        // Nine digits bring a float back bit for bit.
        line += event.kind == InputKind::Dt ? " " + exact(event.x, 9)
                                            : " " + exact(event.x, 9) + " " + exact(event.y, 9);
    }
    return line;
}

bool InputTimeline::load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the input timeline '" + printableText(path) + "'";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parse(text.str(), error)) {
        error = printableText(path) + ": " + error;
        return false;
    }
    return true;
}

// Starts afresh on each call. On failure the events are emptied, so no half-read timeline can be
// played, while the header keeps the lines read up to then.
bool InputTimeline::parse(const std::string& text, std::string& error)
{
    m_events.clear();
    m_header = RecordingHeader();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!parseLine(line, number, error)) {
            m_events.clear();
            return false;
        }
    }
    // Lines may stand in any order in the file. The sort must be stable: a touch-down and a
    // touch-up on the same frame have to stay as written, or the order check would refuse them.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    // Both checks wait for the whole text: a "frame" header may come after the touches it applies
    // to, and the finger's state follows frame order, not file order. A touch-up at frame 30
    // written above its touch-down at frame 10 is accepted.
    if (!checkTouchBounds(error) || !checkTouchOrder(error)) {
        m_events.clear();
        return false;
    }
    return true;
}

bool InputTimeline::parseLine(const std::string& rawLine, int number, std::string& error)
{
    // Without a '#', find returns npos and substr keeps the whole line. A line holding only a
    // comment or blanks leaves no words and counts as valid.
    std::string line = rawLine.substr(0, rawLine.find('#'));
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) return true;

    InputEvent event;
    event.line = number;
    // The first character decides between event and header. A minus sign counts as the start of a
    // number, so "-5 tilt 0 0" is answered with the frame's range. The cast is needed because
    // isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(w[0][0])) && w[0][0] != '-') return parseHeaderLine(w, number, error);
    if (!toFrame(w[0], event.frame)) {
        error = at(number) + "the frame must be a whole number from 1 to " + std::to_string(kMaxFrameNumber) +
                ", got '" + printableText(w[0]) + "'";
        return false;
    }
    if (w.size() < 2) {
        error = at(number) + "an event must follow the frame number";
        return false;
    }
    const KindName* kind = nullptr;
    for (const KindName& k : kKinds) {
        if (w[1] == k.name) kind = &k;
    }
    if (!kind) {
        error = at(number) + "unknown event '" + printableText(w[1]) +
                "' (tilt, touch-down, touch-move, touch-up, background, foreground, context-lost, back, dt)";
        return false;
    }
    event.kind = kind->kind;
    if (!kind->hasPoint) {
        if (w.size() != 2) {
            error = at(number) + w[1] + " takes nothing after it";
            return false;
        }
        m_events.push_back(event);
        return true;
    }
    // The seconds travel in x and y stays 0. This branch comes before the test for four words,
    // which a dt line with its three would fail.
    if (event.kind == InputKind::Dt) {
        double dt = 0.0;
        if (w.size() != 3 || !toDouble(w[2], dt) || dt <= 0.0 || dt > kMaxDt) {
            error = at(number) + "dt needs the frame's seconds, above 0 and at most 1";
            return false;
        }
        event.x = static_cast<float>(dt);
        m_events.push_back(event);
        return true;
    }
    if (w.size() != 4) {
        error = at(number) + w[1] + " needs X and Y";
        return false;
    }
    if (!toFloat(w[2], event.x) || !toFloat(w[3], event.y)) {
        error = at(number) + w[1] + ": X and Y must be numbers, got '" + printableText(w[2]) + "' '" +
                printableText(w[3]) + "'";
        return false;
    }
    // The limits themselves are allowed: 2 passes and 2.01 does not. Touch positions are not
    // judged here, as the frame's size may not be known yet.
    if (event.kind == InputKind::Tilt && (std::fabs(event.x) > kMaxTilt || std::fabs(event.y) > kMaxTilt)) {
        error = at(number) + "tilt X and Y are in g and must lie within -2 to 2";
        return false;
    }
    m_events.push_back(event);
    return true;
}

bool InputTimeline::parseHeaderLine(const std::vector<std::string>& w, int number, std::string& error)
{
    const std::string& key = w[0];
    // Stays empty unless exactly one word follows the key, so "seed" and "seed 1 2" are both
    // refused by the checks on value below. measured-dt and store take other word counts and are
    // therefore handled first.
    const std::string value = w.size() == 2 ? w[1] : "";
    if (key == "measured-dt") {
        if (w.size() != 1) {
            error = at(number) + "measured-dt takes nothing after it";
            return false;
        }
        // hasDtMode with a fixedDt of 0 stands for measured time. If a file has several dt mode
        // lines, the last one wins.
        m_header.hasDtMode = true;
        m_header.fixedDt = 0.0;
        return true;
    }
    if (key == "store") {
        if (w.size() < 2 || w.size() > 3) {
            error = at(number) + "store needs a key and, when the key was there, its value";
            return false;
        }
        StoreValue entry;
        entry.key = w[1];
        // Two words record that the key was absent, three that it had a value. Values hold no
        // blanks, since the line was split at them. Entries are appended, so a repeated key is
        // kept twice.
        entry.present = w.size() == 3;
        if (entry.present) entry.value = w[2];
        m_header.store.push_back(entry);
        return true;
    }
    if (key == "seed") {
        errno = 0;
        char* end = nullptr;
        // Any whole number that fits a long will do, negative ones included, unlike the frame
        // numbers that toFrame reads.
        long seed = std::strtol(value.c_str(), &end, 10);
        if (value.empty() || errno != 0 || *end != '\0') {
            error = at(number) + "seed needs a whole number";
            return false;
        }
        m_header.hasSeed = true;
        m_header.seed = seed;
    } else if (key == "frame") {
        if (!parseFrameSize(value, m_header.frameWidth, m_header.frameHeight)) {
            error = at(number) + "frame needs WIDTHxHEIGHT, each 1 to " + std::to_string(kMaxFrameSide);
            return false;
        }
        m_header.hasFrame = true;
    } else if (key == "fixed-dt") {
        // Read into a local first, so a value out of range does not reach the header.
        double dt = 0.0;
        if (!toDouble(value, dt) || dt <= 0.0 || dt > kMaxDt) {
            error = at(number) + "fixed-dt needs seconds above 0 and at most 1";
            return false;
        }
        m_header.hasDtMode = true;
        m_header.fixedDt = dt;
    } else if (key == "frames") {
        if (!toFrame(value, m_header.frames)) {
            error = at(number) + "frames needs a whole number from 1 to " + std::to_string(kMaxFrameNumber);
            return false;
        }
    } else {
        // An unknown word is reported as a bad frame number, because that is what most lines begin
        // with.
        error = at(number) + "the frame must be a whole number from 1 to " + std::to_string(kMaxFrameNumber) +
                ", got '" + printableText(key) + "'";
        return false;
    }
    return true;
}

bool InputTimeline::checkTouchBounds(std::string& error) const
{
    // The header's size counts only if the caller asked for it and the file names one; otherwise
    // the size given to the constructor applies.
    const bool header = m_useHeaderFrame && m_header.hasFrame;
    const int width = header ? m_header.frameWidth : m_frameWidth;
    const int height = header ? m_header.frameHeight : m_frameHeight;
    for (const InputEvent& e : m_events) {
        if (!isTouch(e.kind)) continue;
        // The far edges are inside: in a 480x320 frame (480, 320) passes and (480.5, 10) does not.
        if (e.x >= 0.f && e.y >= 0.f && e.x <= width && e.y <= height) continue;
        error = at(e.line) + kindName(e.kind) + " at (" + exact(e.x, 9) + ", " + exact(e.y, 9) +
                ") lies outside the " + formatFrameSize(width, height) + " frame";
        return false;
    }
    return true;
}

// One finger: a move, an up or a cancel needs a down before it, a down
// needs the finger to be up.
bool InputTimeline::checkTouchOrder(std::string& error) const
{
    // Carried across frames, since a touch may last for many. A timeline that ends with the finger
    // still down is accepted.
    bool down = false;
    for (const InputEvent& e : m_events) {
        if (e.kind == InputKind::TouchDown) {
            if (down) {
                error = at(e.line) + "touch-down while the finger is already down";
                return false;
            }
            down = true;
        } else if (isTouch(e.kind)) {
            if (!down) {
                error = at(e.line) + std::string(kindName(e.kind)) + " without a touch-down before it";
                return false;
            }
            // An up and a cancel both end the touch, so a new touch-down may follow; a move leaves
            // the finger down.
            if (e.kind != InputKind::TouchMove) down = false;
        }
    }
    return true;
}

// A binary search finds the first event not before the frame, and the loop takes those that match.
// With events at frames 5, 5 and 9, asking for 5 gives two, and asking for 7 lands on 9 and gives
// none.
std::vector<InputEvent> InputTimeline::eventsAt(long frame) const
{
    auto first = std::lower_bound(m_events.begin(), m_events.end(), frame,
                                  [](const InputEvent& e, long f) { return e.frame < f; });
    std::vector<InputEvent> out;
    for (auto it = first; it != m_events.end() && it->frame == frame; ++it) out.push_back(*it);
    return out;
}

}  // namespace host
