#include "host/InputTimeline.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/PlayerOptions.h"
#include "host/PrintableText.h"

namespace host {

namespace {

struct KindName {
    const char* name;
    InputKind kind;
    bool hasPoint;
};

// Column meaning: the word in the file, the event, whether X Y follow.
const KindName kKinds[] = {
    {"tilt", InputKind::Tilt, true},
    {"touch-down", InputKind::TouchDown, true},
    {"touch-move", InputKind::TouchMove, true},
    {"touch-up", InputKind::TouchUp, true},
    {"background", InputKind::Background, false},
    {"foreground", InputKind::Foreground, false},
    {"context-lost", InputKind::ContextLost, false},
};

// A tilt beyond 2 g is no phone held in a hand.
constexpr float kMaxTilt = 2.f;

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
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || errno != 0 || *end != '\0' || v < 1 || v > kMaxFrameNumber) return false;
    out = v;
    return true;
}

std::string at(int line) { return "line " + std::to_string(line) + ": "; }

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

bool InputTimeline::parse(const std::string& text, std::string& error)
{
    m_events.clear();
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
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    if (!checkTouchOrder(error)) {
        m_events.clear();
        return false;
    }
    return true;
}

bool InputTimeline::parseLine(const std::string& rawLine, int number, std::string& error)
{
    std::string line = rawLine.substr(0, rawLine.find('#'));
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) return true;

    InputEvent event;
    event.line = number;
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
                "' (tilt, touch-down, touch-move, touch-up, background, foreground, context-lost)";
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
    if (w.size() != 4) {
        error = at(number) + w[1] + " needs X and Y";
        return false;
    }
    if (!toFloat(w[2], event.x) || !toFloat(w[3], event.y)) {
        error = at(number) + w[1] + ": X and Y must be numbers, got '" + printableText(w[2]) + "' '" +
                printableText(w[3]) + "'";
        return false;
    }
    if (event.kind == InputKind::Tilt) {
        if (std::fabs(event.x) > kMaxTilt || std::fabs(event.y) > kMaxTilt) {
            error = at(number) + "tilt X and Y are in g and must lie within -2 to 2";
            return false;
        }
    } else if (event.x < 0.f || event.y < 0.f || event.x > m_frameWidth || event.y > m_frameHeight) {
        error = at(number) + w[1] + " at (" + w[2] + ", " + w[3] + ") lies outside the " +
                std::to_string(m_frameWidth) + "x" + std::to_string(m_frameHeight) + " frame";
        return false;
    }
    m_events.push_back(event);
    return true;
}

// One finger: a move or an up needs a down before it, a down needs the
// finger to be up.
bool InputTimeline::checkTouchOrder(std::string& error) const
{
    bool down = false;
    for (const InputEvent& e : m_events) {
        if (e.kind == InputKind::TouchDown) {
            if (down) {
                error = at(e.line) + "touch-down while the finger is already down";
                return false;
            }
            down = true;
        } else if (e.kind == InputKind::TouchMove || e.kind == InputKind::TouchUp) {
            if (!down) {
                error = at(e.line) + std::string(kindName(e.kind)) + " without a touch-down before it";
                return false;
            }
            if (e.kind == InputKind::TouchUp) down = false;
        }
    }
    return true;
}

std::vector<InputEvent> InputTimeline::eventsAt(long frame) const
{
    auto first = std::lower_bound(m_events.begin(), m_events.end(), frame,
                                  [](const InputEvent& e, long f) { return e.frame < f; });
    std::vector<InputEvent> out;
    for (auto it = first; it != m_events.end() && it->frame == frame; ++it) out.push_back(*it);
    return out;
}

}  // namespace host
