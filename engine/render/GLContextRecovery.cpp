#include "engine/render/GLContextRecovery.h"

#include "engine/render/DrawPrimitives.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/TextureCache.h"

namespace engine {

void GLContextRecovery::recover()
{
    GLStateCache::invalidate();
    SpriteBatcher::invalidate();
    ShaderCache::getInstance()->reloadDefaultShaders();
    TextureCache::getInstance()->reloadAllTextures();
    DrawPrimitives::init();
}

}  // namespace engine
