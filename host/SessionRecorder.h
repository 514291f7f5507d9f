// Writes what a live session fed the game as an input timeline that
// --replay plays back exactly: a header with the seed, the frame size and
// the dt mode, then every touch, lifecycle event and change of the tilt
// delivered, and with a measured dt each drawn frame's dt. Lines reach the
// file once a frame, so a killed player leaves all but its last frame.
#pragma once

#include <cstdio>
#include <string>

#include "host/InputTimeline.h"

namespace host {

class SessionRecorder {
public:
    SessionRecorder() = default;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;
    ~SessionRecorder();

    // Creates (or empties) the file and writes the header; fixedDt 0 for
    // a measured dt. False with a message.
    bool open(const std::string& path, long seed, int frameWidth, int frameHeight, double fixedDt, std::string& error);
    bool isOpen() const { return m_file != nullptr; }

    // A header line: a settings value the session found (before any frame).
    void storeValue(const StoreValue& value);
    void event(long frame, InputKind kind, float x = 0.f, float y = 0.f);
    // The tilt the frame delivered; written only when it changed.
    void tilt(long frame, float x, float y);
    // Written only for a measured dt.
    void dt(long frame, float seconds);
    // The frame has been run: its lines go to the file.
    void endFrame();
    // Writes the frame count and closes; false (with a message) when
    // anything could not be written.
    bool finish(long frames, std::string& error);

private:
    void line(const std::string& text);

    std::FILE* m_file = nullptr;
    std::string m_path;
    bool m_measuredDt = false;
    bool m_writeFailed = false;
    float m_tiltX = 0.f;  // the game starts untilted
    float m_tiltY = 0.f;
};

}  // namespace host
