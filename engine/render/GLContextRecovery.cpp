/*
 * Runs the recovery steps in a fixed order: the cached GL state is forgotten before programs and
 * textures reload, so that no bind through it is skipped as redundant.
 */
#include "engine/render/GLContextRecovery.h"

#include "engine/render/DrawPrimitives.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/TextureCache.h"

namespace engine {

void GLContextRecovery::recover()
{
    DrawPrimitives::reset();
    DrawPrimitives::init();
    GLStateCache::invalidate();
    SpriteBatcher::invalidate();
    ShaderCache::getInstance()->reloadDefaultShaders();
    TextureCache::getInstance()->reloadAllTextures();
}

}  // namespace engine
