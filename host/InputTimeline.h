// A scripted input timeline for automated runs: one event per line,
// "FRAME tilt X Y", "FRAME touch-down|touch-move|touch-up X Y",
// "FRAME background", "FRAME foreground", "FRAME context-lost",
// "FRAME back" (the phone's Back key), "FRAME dt SECONDS". A recording also
// carries how it ran, in lines without a frame: "seed N", "frame WxH",
// "fixed-dt SECONDS" or "measured-dt", "store KEY [VALUE]" (a settings
// value the session found, none without VALUE), "frames N" (read by
// --replay; --input skips them).
#pragma once

#include <string>
#include <vector>

namespace host {

enum class InputKind { Tilt, TouchDown, TouchMove, TouchUp, TouchCancel, Background, Foreground, ContextLost, Back, Dt };

struct InputEvent {
    long frame = 0;
    InputKind kind = InputKind::Tilt;
    float x = 0.f;  // touches: frame pixels, origin top-left; tilt: g; dt: seconds
    float y = 0.f;
    int line = 0;   // where it was written, for messages
};

// A settings value as a recorded session found it.
struct StoreValue {
    std::string key;
    bool present = false;
    std::string value;
};

// How a recorded session ran; each part is there only when the file says it.
struct RecordingHeader {
    bool hasSeed = false;
    long seed = 0;
    bool hasFrame = false;
    int frameWidth = 0;
    int frameHeight = 0;
    bool hasDtMode = false;
    double fixedDt = 0.0;  // 0: measured, each frame's dt is in the timeline
    long frames = 0;       // 0: not said (a recording that was cut short)
    std::vector<StoreValue> store;  // what the replay depends on, in file order
};

class InputTimeline {
public:
    // Touches must lie inside a frame of this size.
    InputTimeline(int frameWidth, int frameHeight);

    // On failure: false, and error is "line N: ..." for the first bad line.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);
    // The header lines seen by the last parse. With useHeaderFrame, touches
    // are checked against the frame the header names (a replay's frame).
    const RecordingHeader& header() const { return m_header; }
    void setUseHeaderFrame(bool use) { m_useHeaderFrame = use; }

    // Events of one frame, in the order they were written.
    std::vector<InputEvent> eventsAt(long frame) const;
    const std::vector<InputEvent>& events() const { return m_events; }
    long lastFrame() const { return m_events.empty() ? 0 : m_events.back().frame; }

    static const char* kindName(InputKind kind);
    // One line of the file for the event (floats written so they read back
    // exactly), without a newline.
    static std::string format(const InputEvent& event);

private:
    bool parseLine(const std::string& line, int number, std::string& error);
    bool parseHeaderLine(const std::vector<std::string>& words, int number, std::string& error);
    bool checkTouchBounds(std::string& error) const;
    bool checkTouchOrder(std::string& error) const;

    int m_frameWidth;
    int m_frameHeight;
    bool m_useHeaderFrame = false;
    RecordingHeader m_header;
    std::vector<InputEvent> m_events;  // sorted by frame, stable
};

}  // namespace host
