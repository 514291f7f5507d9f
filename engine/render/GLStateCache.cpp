/*
 * Keeps a shadow copy of GL state and calls GL when a request differs from it. The setters update
 * the shadow together with GL, so it stays true as long as changes go through here or invalidate()
 * follows them. Queries and snapshot() read the shadow and never ask GL. One copy serves the whole
 * process, so it describes a single current context.
 */
#include "engine/render/GLStateCache.h"

#include <GLES2/gl2.h>

#include "engine/render/GLContext.h"

namespace engine {

namespace {
// ~0u marks "unknown": the next call of that kind always reaches GL.
constexpr unsigned kUnknown = ~0u;

struct State {
    unsigned textures[GLStateCache::kMaxTextureUnits];
    unsigned activeUnit = kUnknown;
    unsigned program = kUnknown;
    unsigned blendSrc = kUnknown;
    unsigned blendDst = kUnknown;
    // -1 is unknown, 0 off, 1 on.
    int blendEnabled = -1;
    unsigned attribs = kUnknown;
    State()
    {
        for (unsigned& t : textures) t = kUnknown;
    }
};

State& state()
{
    static State s;
    return s;
}
}  // namespace

void GLStateCache::bindTexture2D(unsigned textureName) { bindTexture2DN(0, textureName); }

void GLStateCache::bindTexture2DN(unsigned unit, unsigned textureName)
{
    if (!GLContext::isAvailable() || unit >= kMaxTextureUnits) return;
    State& s = state();
    // Returns before the active unit is switched, so a caller cannot rely on `unit` being active
    // afterwards.
    if (s.textures[unit] == textureName) return;
    s.textures[unit] = textureName;
    if (s.activeUnit != unit) {
        s.activeUnit = unit;
        glActiveTexture(GL_TEXTURE0 + unit);
    }
    glBindTexture(GL_TEXTURE_2D, textureName);
}

void GLStateCache::deleteTexture(unsigned textureName)
{
    if (!GLContext::isAvailable() || textureName == 0) return;
    State& s = state();
    // GL may hand the name out again; a stale entry would then skip the new texture's first bind.
    for (unsigned& t : s.textures)
        if (t == textureName) t = kUnknown;
    GLuint name = textureName;
    glDeleteTextures(1, &name);
}

void GLStateCache::useProgram(unsigned program)
{
    if (!GLContext::isAvailable()) return;
    State& s = state();
    if (s.program == program) return;
    s.program = program;
    glUseProgram(program);
}

void GLStateCache::deleteProgram(unsigned program)
{
    if (!GLContext::isAvailable() || program == 0) return;
    State& s = state();
    if (s.program == program) s.program = kUnknown;
    glDeleteProgram(program);
}

// The last factors are kept while blending is off, so turning it on again with the same pair costs
// one glEnable and no glBlendFunc.
void GLStateCache::blendFunc(unsigned src, unsigned dst)
{
    if (!GLContext::isAvailable()) return;
    State& s = state();
    bool wantBlend = !(src == GL_ONE && dst == GL_ZERO);
    if (s.blendEnabled != static_cast<int>(wantBlend)) {
        s.blendEnabled = wantBlend;
        if (wantBlend)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
    }
    if (wantBlend && (s.blendSrc != src || s.blendDst != dst)) {
        s.blendSrc = src;
        s.blendDst = dst;
        glBlendFunc(src, dst);
    }
}

// Touches just the slots that differ: going from mask 3 to mask 5 leaves slot 0, disables slot 1
// and enables slot 2.
void GLStateCache::enableVertexAttribs(unsigned flags)
{
    if (!GLContext::isAvailable()) return;
    State& s = state();
    if (s.attribs == flags) return;
    for (unsigned slot = 0; slot < 3; ++slot) {
        unsigned bit = 1u << slot;
        bool want = (flags & bit) != 0;
        // kUnknown has every bit set and would pass for "all enabled", so it is tested separately.
        if (s.attribs != kUnknown && ((s.attribs & bit) != 0) == want) continue;
        if (want)
            glEnableVertexAttribArray(slot);
        else
            glDisableVertexAttribArray(slot);
    }
    s.attribs = flags;
}

void GLStateCache::invalidate() { state() = State(); }

// An unknown binding reads as 0, the same as no texture.
unsigned GLStateCache::boundTexture(unsigned unit)
{
    if (unit >= kMaxTextureUnits) return 0;
    unsigned t = state().textures[unit];
    return t == kUnknown ? 0 : t;
}

unsigned GLStateCache::currentProgram()
{
    unsigned p = state().program;
    return p == kUnknown ? 0 : p;
}

BlendFunc GLStateCache::currentBlendFunc()
{
    const State& s = state();
    BlendFunc b;
    if (s.blendEnabled == 0) {
        b.src = GL_ONE;
        b.dst = GL_ZERO;
    } else if (s.blendSrc != kUnknown) {
        b.src = s.blendSrc;
        b.dst = s.blendDst;
    }
    return b;
}

// Copies unknown marks as they are and covers texture unit 0 alone.
GLStateCache::Snapshot GLStateCache::snapshot()
{
    const State& s = state();
    return Snapshot{s.textures[0], s.program, s.blendSrc, s.blendDst, s.attribs, s.blendEnabled};
}

// Goes through the ordinary setters, so parts that are already right cost no GL call.
void GLStateCache::restore(const Snapshot& snap)
{
    if (!GLContext::isAvailable()) return;
    if (snap.attribs != kUnknown) enableVertexAttribs(snap.attribs);
    // Blending off is asked for as ONE/ZERO, because the snapshot's factors may still be those of
    // an earlier blend.
    if (snap.blendEnabled == 0)
        blendFunc(GL_ONE, GL_ZERO);
    else if (snap.blendEnabled == 1 && snap.blendSrc != kUnknown)
        blendFunc(snap.blendSrc, snap.blendDst);
    if (snap.texture0 != kUnknown) bindTexture2DN(0, snap.texture0);
    if (snap.program != kUnknown) useProgram(snap.program);
}

unsigned GLStateCache::enabledAttribs()
{
    unsigned a = state().attribs;
    return a == kUnknown ? 0 : a;
}

}  // namespace engine
