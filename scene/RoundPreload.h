// Brings the round's pictures (those not loaded on demand) into the texture cache while the title (or
// any screen but the round) is shown: they decode on the cache's threads
// and upload a few per frame, within a small time budget, so the frame
// that enters a round only reads its animations. Nothing it loads changes
// what a round draws or does; a picture it cannot load is left to the
// round's own load, which reports it as always.
#pragma once

#include <cstddef>

#include "engine/base/Ref.h"

class RoundPreload : public engine::Ref {
public:
    static RoundPreload* getInstance();
    // Starts with the next frame (once, at start-up); headless without GL
    // it does nothing.
    void start();
    bool isRunning() const { return m_running; }

private:
    RoundPreload() = default;
    void step();
    void stop();

    size_t m_next = 0;
    unsigned m_frames = 0;
    bool m_running = false;
    bool m_decoding = false;
};
