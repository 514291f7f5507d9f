// Draws the quads of consecutive sprites that share texture, program,
// blend function and projection in one draw call. Sprites queue their
// quads already moved by the modelview matrix; a change of any of those
// four, a full buffer or flush() draws the queue.
//
// Anyone issuing GL draws of their own must call SpriteBatcher::flush()
// first (ShaderProgram::use() does it, so nodes drawing through a program
// get it for free), and the frame must end with a flush before the buffers
// are read or swapped. A flush puts the cached GL state (blend function,
// enabled attributes, texture, program) back as it found it, so a node may
// set those before its use().
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Mat4.h"
#include "engine/render/Quad.h"

namespace engine {

class ShaderProgram;
class Texture2D;

class SpriteBatcher {
public:
    // Most quads one draw call takes (16-bit indices).
    static constexpr unsigned kMaxQuads = 16384;

    // Queues one quad whose positions are in eye space (modelview applied);
    // `projection` is the matrix they are drawn with. No-op headless.
    static void addQuad(const Quad& quad, Texture2D* texture, ShaderProgram* program, const BlendFunc& blend,
                        const Mat4& projection);
    // The same without a copy: room for one quad the caller fills in at
    // once (before any other batcher call). Null headless.
    static Quad* reserveQuad(Texture2D* texture, ShaderProgram* program, const BlendFunc& blend,
                             const Mat4& projection);
    // Draws and empties the queue; nothing happens when it is empty.
    static void flush();
    // Quads waiting for the next flush.
    static unsigned pendingQuads();
    // Drops the queue without drawing.
    static void discard();
    // After a context loss: drops the queue and forgets the buffer objects
    // (they died with the context); new ones are made at the next flush.
    static void invalidate();
};

}  // namespace engine
