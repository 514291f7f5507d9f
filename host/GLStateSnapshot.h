// The GL state the player's own window drawing (the stretched frame, the
// frame-time overlay) touches, saved and put back: the game's engine keeps
// a cache of what it bound and must find the state as it left it.
#pragma once

namespace host {

class GLStateSnapshot {
public:
    GLStateSnapshot();
    ~GLStateSnapshot();
    GLStateSnapshot(const GLStateSnapshot&) = delete;
    GLStateSnapshot& operator=(const GLStateSnapshot&) = delete;

private:
    static constexpr int kAttribs = 2;  // the player's shaders use attributes 0 and 1
    struct Attrib {
        int enabled = 0;
        int buffer = 0;
        int size = 4;
        int type = 0;
        int normalized = 0;
        int stride = 0;
        void* pointer = nullptr;
    };

    int m_framebuffer = 0;
    int m_program = 0;
    int m_activeTexture = 0;
    int m_texture = 0;  // unit 0's 2D texture
    int m_arrayBuffer = 0;
    int m_viewport[4] = {0, 0, 0, 0};
    bool m_blend = false;
    bool m_depthTest = false;
    bool m_scissorTest = false;
    bool m_stencilTest = false;
    bool m_cullFace = false;
    int m_blendSrcRgb = 0;
    int m_blendDstRgb = 0;
    int m_blendSrcAlpha = 0;
    int m_blendDstAlpha = 0;
    Attrib m_attribs[kAttribs];
};

}  // namespace host
