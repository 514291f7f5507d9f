// Shader programs: fixed attribute slots, compile errors logged, programs
// made headless build once a context exists.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include "engine/render/GLContext.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "support/HeadlessGL.h"

using namespace engine;

namespace {

// The position adds a_texCoord and the colour goes out through a varying, so all three attributes
// are really used. A linker may drop an unused attribute, and its location would then read -1
// instead of its fixed slot.
const char* kVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_color;
void main() { gl_Position = u_MVPMatrix * a_position + vec4(a_texCoord, 0.0, 0.0); v_color = a_color; }
)";
// lowp is spelled out because GLSL ES gives fragment shaders no default float precision. Without
// it this text would not compile.
const char* kFragment = "varying lowp vec4 v_color;\nvoid main() { gl_FragColor = v_color; }\n";

class RenderShaderTest : public testsupport::HeadlessGLFixture {};

TEST_F(RenderShaderTest, BuiltInProgramsExistUnderTheirKeysWithFixedAttributeSlots)
{
    ShaderCache* cache = ShaderCache::getInstance();
    cache->loadDefaultShaders();
    for (const char* key : {ShaderCache::kPositionTextureColor, ShaderCache::kPositionColor,
                            ShaderCache::kPositionTexture, ShaderCache::kPositionTextureUColor,
                            ShaderCache::kPositionTextureColorAlphaTest}) {
        SCOPED_TRACE(key);
        ShaderProgram* p = cache->getProgram(key);
        ASSERT_NE(p, nullptr);
        p->use();
        EXPECT_TRUE(p->isLinked());
        EXPECT_GE(p->getUniformLocationMVP(), 0);
        EXPECT_EQ(p->getAttribLocation("a_position"), 0);
        int color = p->getAttribLocation("a_color");
        // A program that lacks the attribute reports -1, so the slot is checked only where it
        // exists. Position has no such guard: each of these programs must have it, at 0.
        if (color >= 0) {
            EXPECT_EQ(color, 1);
        }
        int tex = p->getAttribLocation("a_texCoord");
        if (tex >= 0) {
            EXPECT_EQ(tex, 2);
        }
    }
    EXPECT_EQ(cache->getProgram("NoSuchShader"), nullptr);
}

TEST_F(RenderShaderTest, SourcesInitialisedThenLinkedSeparately)
{
    ShaderProgram* p = ShaderProgram::create();
    // Texts read from files carry their zero terminator along.
    ASSERT_TRUE(p->initWithSources(std::string(kVertex) + '\0', kFragment));
    // initWithSources() alone leaves the program unlinked. The attribute and uniform lookups below
    // are made only after link() and updateUniforms().
    EXPECT_FALSE(p->isLinked());
    ASSERT_TRUE(p->link());
    p->updateUniforms();
    EXPECT_TRUE(p->isLinked());
    EXPECT_EQ(p->getAttribLocation("a_texCoord"), 2);
    EXPECT_GE(p->getUniformLocationMVP(), 0);
    ShaderCache::getInstance()->addProgram(p, "RenderShaderTest");
    EXPECT_EQ(ShaderCache::getInstance()->getProgram("RenderShaderTest"), p);

    p->reset();
    EXPECT_FALSE(p->isLinked());
    EXPECT_FALSE(p->hasSources());
    // The cache is shared by the whole process, so the key is taken out again. Otherwise a later
    // lookup would find this program, which reset() has emptied.
    ShaderCache::getInstance()->removeProgram("RenderShaderTest");
}

TEST_F(RenderShaderTest, CompileAndLinkErrorsAreLoggedAndFail)
{
    // Emptied first so that logLines[0] below is the first line of this compile and not a leftover
    // from the setup.
    logLines.clear();
    EXPECT_EQ(ShaderProgram::createWithSources("void main() { this is not glsl }", kFragment), nullptr);
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines[0].find("vertex shader failed to compile"), std::string::npos) << logLines[0];

    // Both compile, but the fragment reads a varying the vertex never writes.
    logLines.clear();
    const char* vertexWithoutVarying = "attribute vec4 a_position; void main() { gl_Position = a_position; }";
    const char* fragmentNeedsVarying = "varying lowp vec4 v_other; void main() { gl_FragColor = v_other; }";
    ShaderProgram* p = ShaderProgram::create();
    // The mismatch may be reported as early as initWithSources(), so link() and its log are
    // checked only when that call succeeded. Either way the program must end up unlinked.
    if (p->initWithSources(vertexWithoutVarying, fragmentNeedsVarying)) {
        EXPECT_FALSE(p->link());
        EXPECT_FALSE(logLines.empty());
    }
    // A broken program is inert: use() does not retry or crash.
    p->use();
    EXPECT_FALSE(p->isLinked());
}

TEST_F(RenderShaderTest, ProgramMadeHeadlessBuildsAtFirstUseAndReloads)
{
    // With no context the sources cannot be built, yet creation must still hand out a program. Its
    // GL name stays 0 until use() runs with a context.
    GLContext::setAvailable(false);
    ShaderProgram* p = ShaderProgram::createWithSources(kVertex, kFragment);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getProgram(), 0u);
    GLContext::setAvailable(true);
    p->use();
    EXPECT_TRUE(p->isLinked());
    EXPECT_EQ(GLStateCache::currentProgram(), p->getProgram());

    // The name is kept because getProgram() may return another one after reload(), and the test
    // must still look at the old program and delete it.
    unsigned before = p->getProgram();
    ASSERT_TRUE(p->reload());
    EXPECT_TRUE(p->isLinked());
    EXPECT_TRUE(glIsProgram(p->getProgram()));
    // The old name is left alone: after a real loss it belongs to nobody.
    EXPECT_TRUE(glIsProgram(before));
    // reload() does not delete the old name, and here the context is still alive, so the test
    // frees it by hand.
    glDeleteProgram(before);
}

TEST(RenderGLStateCacheTest, HeadlessCallsTouchNothing)
{
    GLContext::setAvailable(false);
    // Clears whatever earlier tests left in the cache. The zeros expected below then show that the
    // three headless calls recorded nothing.
    GLStateCache::invalidate();
    GLStateCache::bindTexture2D(5);
    GLStateCache::useProgram(7);
    GLStateCache::enableVertexAttribs(GLStateCache::kFlagPosColorTex);
    EXPECT_EQ(GLStateCache::boundTexture(), 0u);
    EXPECT_EQ(GLStateCache::currentProgram(), 0u);
    EXPECT_EQ(GLStateCache::enabledAttribs(), 0u);
}

}  // namespace
