// Where the director's last frame went, for statistics only: nothing in a
// round reads it, so the wall clock it is measured with never reaches the
// game's logic.
#pragma once

namespace engine {

struct FrameTiming {
    // Scheduler step (actions, updates, scripts) and scene change.
    double logicMs = 0.0;
    // Visit and draw of the scene, up to the last batch's draw call.
    double drawMs = 0.0;
    unsigned drawCalls = 0;
};

}  // namespace engine
