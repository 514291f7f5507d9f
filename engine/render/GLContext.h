// Whether a GL ES 2.0 context is current. With none, nothing issues GL
// calls: textures still know their sizes and visits still sort.
#pragma once

namespace engine {

class GLContext {
public:
    static bool isAvailable() { return s_available; }
    // Set by the host (or a test fixture) once it made a context current.
    static void setAvailable(bool available) { s_available = available; }

private:
    static inline bool s_available = false;
};

}  // namespace engine
