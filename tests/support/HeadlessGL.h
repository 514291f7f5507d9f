// A GL ES 2.0 context for tests: one offscreen context (854x480 by default)
// shared by the whole test process, made current on demand, with pixel
// read-back in design coordinates. HeadlessGLFixture gives each test a
// fresh director whose view matches the framebuffer, GL defaults set and
// the GL caches invalidated; it skips the test only when no context can be
// created at all.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "support/EngineFixture.h"

namespace testsupport {

class HeadlessGL {
public:
    // The process-wide context, created (and made current) on first use;
    // null when it cannot be created (reason in lastError()).
    static HeadlessGL* acquire(int width = 854, int height = 480);
    static const std::string& lastError();

    int width() const;
    int height() const;
    // Flushes pending sprites, reads the framebuffer (rows from the top).
    std::vector<unsigned char> readPixels() const;
    // The pixel at (x, y) with y up from the bottom edge, as the design
    // coordinates of the director's 854x480 view.
    engine::Color4B pixelAt(int x, int y) const;
    // The same from a buffer readPixels() returned.
    engine::Color4B pixelAt(const std::vector<unsigned char>& pixels, int x, int y) const;
    bool savePNG(const std::string& path) const;
    // Clears the framebuffer to a colour.
    void clear(float r, float g, float b, float a) const;
};

class HeadlessGLFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Clears, visits the running scene and flushes: one drawn frame.
    void drawFrame();
    HeadlessGL* gl = nullptr;
};

}  // namespace testsupport
