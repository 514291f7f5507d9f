// Whether a GL ES 2.0 context is current. With none, nothing issues GL
// calls: textures still know their sizes and visits still sort. A host
// that will never draw (the player's --no-draw) says so: pictures are then
// read for their size alone, never decoded.
#pragma once

namespace engine {

class GLContext {
public:
    static bool isAvailable() { return s_available; }
    // Set by the host (or a test fixture) once it made a context current.
    static void setAvailable(bool available) { s_available = available; }

    static bool isDrawingDisabled() { return s_drawingDisabled; }
    // Set before the first picture is loaded; a context must not come after.
    static void setDrawingDisabled(bool disabled) { s_drawingDisabled = disabled; }

private:
    static inline bool s_available = false;
    static inline bool s_drawingDisabled = false;
};

}  // namespace engine
