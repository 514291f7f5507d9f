// Remembers the GL state drawing nodes set most often (bound texture per
// unit, current program, blend function, enabled vertex attributes) so
// redundant GL calls are skipped. Every call is a no-op while
// !GLContext::isAvailable(). After a context loss call invalidate().
//
// Vertex attribute slots are fixed for every program of the engine:
// position 0, colour 1, texture coordinate 2.
#pragma once

#include "engine/base/Color.h"

namespace engine {

class GLStateCache {
public:
    enum Attrib : unsigned { kAttribPosition = 0, kAttribColor = 1, kAttribTexCoord = 2 };
    enum AttribFlag : unsigned {
        kFlagNone = 0,
        kFlagPosition = 1u << kAttribPosition,
        kFlagColor = 1u << kAttribColor,
        kFlagTexCoord = 1u << kAttribTexCoord,
        kFlagPosColorTex = kFlagPosition | kFlagColor | kFlagTexCoord,
        kFlagPosColor = kFlagPosition | kFlagColor,
        kFlagPosTex = kFlagPosition | kFlagTexCoord,
    };
    static constexpr unsigned kMaxTextureUnits = 8;

    // Binds a GL texture name to GL_TEXTURE_2D on unit 0 / on `unit`.
    static void bindTexture2D(unsigned textureName);
    static void bindTexture2DN(unsigned unit, unsigned textureName);
    // Deletes the texture and forgets it wherever it was bound.
    static void deleteTexture(unsigned textureName);
    static void useProgram(unsigned program);
    static void deleteProgram(unsigned program);
    // GL_ONE/GL_ZERO turns blending off; anything else turns it on.
    static void blendFunc(unsigned src, unsigned dst);
    static void blendFunc(const BlendFunc& blend) { blendFunc(blend.src, blend.dst); }
    // Enables exactly the attributes in `flags` (a mask of AttribFlag).
    static void enableVertexAttribs(unsigned flags);

    // Forgets everything, so the next call of each kind reaches GL. Call
    // after a context loss or after raw GL calls that changed this state.
    static void invalidate();

    static unsigned boundTexture(unsigned unit = 0);
    static unsigned currentProgram();
    static BlendFunc currentBlendFunc();
    static unsigned enabledAttribs();

    // What the cache knows, to put back after drawing on someone's behalf
    // (the sprite batcher flushes in the middle of other nodes' set-up).
    struct Snapshot {
        unsigned texture0, program, blendSrc, blendDst, attribs;
        int blendEnabled;
    };
    static Snapshot snapshot();
    // Re-applies the known parts of a snapshot (unknown parts stay as they are).
    static void restore(const Snapshot& snapshot);

    // Draw calls issued since the last reset (every drawing node adds its own).
    static void addDrawCalls(unsigned n) { s_drawCalls += n; }
    static unsigned drawCalls() { return s_drawCalls; }
    static void resetDrawCalls() { s_drawCalls = 0; }

private:
    static inline unsigned s_drawCalls = 0;
};

}  // namespace engine
