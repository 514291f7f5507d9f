// A scripted input timeline for automated runs: one event per line,
// "FRAME tilt X Y", "FRAME touch-down|touch-move|touch-up X Y",
// "FRAME background", "FRAME foreground", "FRAME context-lost".
#pragma once

#include <string>
#include <vector>

namespace host {

enum class InputKind { Tilt, TouchDown, TouchMove, TouchUp, Background, Foreground, ContextLost };

struct InputEvent {
    long frame = 0;
    InputKind kind = InputKind::Tilt;
    float x = 0.f;  // touches: frame pixels, origin top-left; tilt: g
    float y = 0.f;
    int line = 0;   // where it was written, for messages
};

class InputTimeline {
public:
    // Touches must lie inside a frame of this size.
    InputTimeline(int frameWidth, int frameHeight);

    // On failure: false, and error is "line N: ..." for the first bad line.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);

    // Events of one frame, in the order they were written.
    std::vector<InputEvent> eventsAt(long frame) const;
    const std::vector<InputEvent>& events() const { return m_events; }
    long lastFrame() const { return m_events.empty() ? 0 : m_events.back().frame; }

    static const char* kindName(InputKind kind);

private:
    bool parseLine(const std::string& line, int number, std::string& error);
    bool checkTouchOrder(std::string& error) const;

    int m_frameWidth;
    int m_frameHeight;
    std::vector<InputEvent> m_events;  // sorted by frame, stable
};

}  // namespace host
