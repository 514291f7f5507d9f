// Brings the engine's GL objects back after the host made a new context
// current in place of a lost one: re-initialises the primitive-drawing
// state, forgets the cached GL state and the sprite batcher's buffers,
// rebuilds every program of the shader cache and uploads every texture of
// the texture cache again. Objects kept outside the caches reload themselves
// (Texture2D::reload, ShaderProgram::reload).
#pragma once

namespace engine {

class GLContextRecovery {
public:
    static void recover();
};

}  // namespace engine
