/*
 * Writes a session as text lines through one stdio file: open makes the header, later calls add
 * lines, and endFrame flushes them. A failed write does not stop the session; it sets a flag that
 * stays set until finish reports it. While no file is open, lines are dropped silently.
 */
#include "host/SessionRecorder.h"

#include <cerrno>
#include <cstring>

#include "host/FrameSize.h"
#include "host/PrintableText.h"

namespace host {

SessionRecorder::~SessionRecorder()
{
    // A file still open here was never finished, so it has no closing frames line.
    if (m_file) std::fclose(m_file);
}

bool SessionRecorder::open(const std::string& path, long seed, int frameWidth, int frameHeight, double fixedDt,
                           std::string& error)
{
    m_file = std::fopen(path.c_str(), "w");
    if (!m_file) {
        error = "cannot write the recording '" + printableText(path) + "': " + std::strerror(errno);
        return false;
    }
    m_path = path;
    m_measuredDt = fixedDt <= 0.0;
    char dtLine[64];
    // 17 significant digits are enough for a double to read back exactly.
    std::snprintf(dtLine, sizeof dtLine, "fixed-dt %.17g", fixedDt);
    line("# A session recorded by the player; play it back with: player --replay FILE");
    line("# It starts from the settings store as the session found it (give the replay one like it,");
    line("# such as a fresh --data-dir, when the session began on a fresh one); the store lines say");
    line("# what the round read there (a key without a value was not in it).");
    line("seed " + std::to_string(seed));
    line("frame " + formatFrameSize(frameWidth, frameHeight));
    line(m_measuredDt ? "measured-dt" : dtLine);
    // Flushing the header now lets a write error fail the open, before any frame is recorded.
    endFrame();
    if (m_writeFailed) {
        error = "cannot write the recording '" + printableText(path) + "'";
        return false;
    }
    return true;
}

void SessionRecorder::line(const std::string& text)
{
    if (!m_file) return;
    if (std::fputs(text.c_str(), m_file) < 0 || std::fputc('\n', m_file) == EOF) m_writeFailed = true;
}

void SessionRecorder::storeValue(const StoreValue& value)
{
    // A value present but empty keeps the space after its key; an absent one has no space.
    line("store " + value.key + (value.present ? " " + value.value : ""));
    endFrame();
}

void SessionRecorder::event(long frame, InputKind kind, float x, float y)
{
    InputEvent e;
    e.frame = frame;
    e.kind = kind;
    e.x = x;
    e.y = y;
    line(InputTimeline::format(e));
}

void SessionRecorder::tilt(long frame, float x, float y)
{
    // Compared with the last tilt written, starting from 0, 0: x of 0, 0.5, 0.5, 0 with y at 0
    // writes two lines.
    if (x == m_tiltX && y == m_tiltY) return;
    m_tiltX = x;
    m_tiltY = y;
    event(frame, InputKind::Tilt, x, y);
}

void SessionRecorder::dt(long frame, float seconds)
{
    // The seconds travel in the event's x.
    if (m_measuredDt) event(frame, InputKind::Dt, seconds);
}

void SessionRecorder::endFrame()
{
    if (m_file && std::fflush(m_file) != 0) m_writeFailed = true;
}

bool SessionRecorder::finish(long frames, std::string& error)
{
    if (!m_file) return true;
    if (frames > 0) line("frames " + std::to_string(frames));
    // Closing writes out what is still buffered, so it can fail too; the pointer is unusable
    // either way and is cleared, which makes a second finish harmless.
    if (std::fclose(m_file) != 0) m_writeFailed = true;
    m_file = nullptr;
    if (m_writeFailed) {
        error = "the recording '" + printableText(m_path) + "' could not be written whole";
        return false;
    }
    return true;
}

}  // namespace host
