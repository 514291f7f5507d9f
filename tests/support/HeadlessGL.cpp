#include "support/HeadlessGL.h"

#include <cstdlib>

#include <GLES2/gl2.h>

#include <memory>

#include "engine/core/Director.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/OffscreenGLContext.h"
#include "engine/render/SpriteBatcher.h"

namespace testsupport {

namespace {
// One context for the whole test process: creating one costs more than
// most tests that draw.
struct Shared {
    engine::OffscreenGLContext context;
    HeadlessGL handle;
    bool tried = false;
    std::string error;
};

Shared& shared()
{
    static Shared s;
    return s;
}
}  // namespace

HeadlessGL* HeadlessGL::acquire(int width, int height)
{
    Shared& s = shared();
    if (s.context.isValid() && (s.context.getWidth() != width || s.context.getHeight() != height))
        s.context.destroy();
    if (!s.context.isValid()) {
        if (s.tried && !s.error.empty()) return nullptr;
        s.tried = true;
        if (!s.context.create(width, height)) {
            s.error = s.context.error();
            return nullptr;
        }
        s.error.clear();
    }
    engine::GLContext::setAvailable(true);
    s.context.bindFramebuffer();
    return &s.handle;
}

const std::string& HeadlessGL::lastError() { return shared().error; }

int HeadlessGL::width() const { return shared().context.getWidth(); }
int HeadlessGL::height() const { return shared().context.getHeight(); }

std::vector<unsigned char> HeadlessGL::readPixels() const { return shared().context.readPixels(); }

engine::Color4B HeadlessGL::pixelAt(const std::vector<unsigned char>& pixels, int x, int y) const
{
    int w = width(), h = height();
    if (x < 0 || y < 0 || x >= w || y >= h || pixels.size() < static_cast<size_t>(w) * h * 4) return {0, 0, 0, 0};
    // readPixels rows run from the top; y here counts from the bottom.
    const unsigned char* p = &pixels[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

engine::Color4B HeadlessGL::pixelAt(int x, int y) const { return pixelAt(readPixels(), x, y); }

bool HeadlessGL::savePNG(const std::string& path) const { return shared().context.savePNG(path); }

void HeadlessGL::clear(float r, float g, float b, float a) const
{
    engine::SpriteBatcher::flush();
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void HeadlessGLFixture::SetUp()
{
    EngineFixture::SetUp();
    gl = HeadlessGL::acquire();
    if (!gl) {
        // CI has Mesa's surfaceless EGL: there a missing context is a failure,
        // not a reason to skip the pixel checks quietly.
        const char* allow = std::getenv("ENGINE_TESTS_ALLOW_NO_GL");
        if (allow && *allow == '1') GTEST_SKIP() << "no GL ES 2.0 context: " << HeadlessGL::lastError();
        FAIL() << "no GL ES 2.0 context (set ENGINE_TESTS_ALLOW_NO_GL=1 to skip): " << HeadlessGL::lastError();
    }
    engine::GLStateCache::invalidate();
    engine::Director* director = engine::Director::getInstance();
    director->setClearColor(0.f, 0.f, 0.f, 1.f);
    director->setGLDefaultValues();
}

void HeadlessGLFixture::TearDown()
{
    engine::SpriteBatcher::discard();
    EngineFixture::TearDown();
    // Later tests of the process run headless unless they ask again.
    engine::GLContext::setAvailable(false);
}

void HeadlessGLFixture::drawFrame()
{
    engine::Director::getInstance()->drawScene();
    engine::SpriteBatcher::flush();
}

}  // namespace testsupport
