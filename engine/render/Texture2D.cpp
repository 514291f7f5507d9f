/*
 * Records a picture's size and its source, either kept pixels or a file path, and turns them into
 * a GL texture once a context exists. Uploads happen during initialisation, in reload() or, when
 * deferred, in getName(); each allocates through createStorage() and then sets filter and wrap in
 * applyParameters(). A zero m_name means there is no GL storage, so releasing a texture leaves it
 * ready to be built again. The sprite queue holds bare texture pointers, so it is flushed before a
 * texture is created, changed or deleted.
 */
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Image.h"
#include "engine/render/PngRowReader.h"
#include "engine/render/SpriteBatcher.h"

namespace engine {

namespace {
const char* const kTag = "texture";
// Rows decoded and sent to GL at a time from a file.
constexpr int kRowsPerUpload = 64;
// Shared by all textures: getName() stamps it into m_lastUsedFrame, which releaseIfIdle()
// compares.
unsigned long g_frameClock = 0;
}  // namespace

void Texture2D::setFrameClock(unsigned long frame) { g_frameClock = frame; }

Texture2D* Texture2D::create() { return autoreleased(new Texture2D()); }

Texture2D::~Texture2D()
{
    // Queued sprite quads may still name this texture, uploaded or not.
    if (GLContext::isAvailable()) SpriteBatcher::flush();
    // Must follow the flush, which can itself upload this texture through getName() and so create
    // a name to delete.
    releaseGLTexture();
}

bool Texture2D::initWithImage(Image* image)
{
    if (!image || image->empty()) {
        log(kTag, "no image to make a texture from");
        return false;
    }
    return initWithPixels(image->getData(), image->getWidth(), image->getHeight(), image->isOpaque());
}

bool Texture2D::initWithData(const unsigned char* rgba, int pixelsWide, int pixelsHigh)
{
    // The size checks come first so that the pixel count is computed from positive numbers; bad
    // input leaves this false and is rejected by initWithPixels().
    bool opaque = rgba && pixelsWide > 0 && pixelsHigh > 0 &&
                  Image::allOpaque(rgba, static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh));
    return initWithPixels(rgba, pixelsWide, pixelsHigh, opaque);
}

bool Texture2D::initWithPixels(const unsigned char* rgba, int pixelsWide, int pixelsHigh, bool opaque)
{
    if (!rgba || pixelsWide <= 0 || pixelsHigh <= 0) {
        log(kTag, "texture of size %dx%d rejected", pixelsWide, pixelsHigh);
        return false;
    }
    // createStorage() overwrites m_name, so an earlier texture has to be deleted here or its name
    // would be lost.
    releaseGLTexture();
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_premultiplied = true;
    m_opaque = opaque;
    // A copy only where it is needed: for the upload still to come
    // (headless) or for reloads when there is no file to read again.
    if (m_sourcePath.empty() || !GLContext::isAvailable())
        m_pixels.assign(rgba, rgba + static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh) * 4);
    else std::vector<unsigned char>().swap(m_pixels);
    // With a source path m_pixels is empty at this point, and the caller's buffer goes to GL
    // directly.
    if (GLContext::isAvailable()) upload(m_pixels.empty() ? rgba : m_pixels.data());
    return true;
}

bool Texture2D::initWithSizeOnly(int pixelsWide, int pixelsHigh)
{
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        log(kTag, "texture of size %dx%d rejected", pixelsWide, pixelsHigh);
        return false;
    }
    releaseGLTexture();
    std::vector<unsigned char>().swap(m_pixels);
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_premultiplied = true;
    m_opaque = false;
    return true;
}

bool Texture2D::initOnDemand(const std::string& fullPath, int pixelsWide, int pixelsHigh)
{
    if (fullPath.empty()) {
        log(kTag, "on-demand texture without a file rejected");
        return false;
    }
    // Runs before the path is stored, so a rejected size leaves the earlier source untouched.
    if (!initWithSizeOnly(pixelsWide, pixelsHigh)) return false;
    m_sourcePath = fullPath;
    m_onDemand = true;
    m_fileFailed = false;
    return true;
}

void Texture2D::setSourcePath(const std::string& fullPath)
{
    m_sourcePath = fullPath;
    // The file can be read again; no need to hold the pixels once on the GPU.
    if (!m_sourcePath.empty() && m_name) std::vector<unsigned char>().swap(m_pixels);
}

bool Texture2D::createStorage(const unsigned char* rgba)
{
    // Flushing binds other textures, so it comes before the bind below. When getName() is called
    // from within a flush, the queue count is already 0 and this returns at once.
    SpriteBatcher::flush();
    GLuint name = 0;
    glGenTextures(1, &name);
    if (!name) {
        log(kTag, "glGenTextures failed");
        return false;
    }
    m_name = name;
    GLStateCache::bindTexture2D(m_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // A null pointer allocates storage with undefined contents, which uploadRows() then fills.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_pixelsWide, m_pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return true;
}

bool Texture2D::upload(const unsigned char* rgba)
{
    if (!GLContext::isAvailable() || !rgba) return false;
    if (!createStorage(rgba)) return false;
    applyParameters();
    // The argument may point into m_pixels, so the copy is freed only after GL has taken the data.
    if (!m_sourcePath.empty()) std::vector<unsigned char>().swap(m_pixels);
    return true;
}

bool Texture2D::uploadRows(PngRowReader& rows)
{
    if (!GLContext::isAvailable()) return false;
    // Sets the members that createStorage() and the stripe size below are computed from.
    noteSize(rows.width(), rows.height());
    if (!createStorage(nullptr)) return false;
    std::vector<unsigned char> stripe(static_cast<size_t>(m_pixelsWide) * 4 * kRowsPerUpload);
    bool ok = true;
    // A height of 150 goes up as 64, 64 and 22 rows, at y = 0, 64 and 128.
    for (int y = 0; ok && y < m_pixelsHigh; y += kRowsPerUpload) {
        const int n = std::min(kRowsPerUpload, m_pixelsHigh - y);
        ok = rows.readRows(stripe.data(), n);
        if (ok) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, m_pixelsWide, n, GL_RGBA, GL_UNSIGNED_BYTE, stripe.data());
    }
    // finish() is asked only after every row was read. A failure part way deletes the half-filled
    // texture, so m_name is 0 again.
    if (!ok || !rows.finish()) {
        log(kTag, "%s", rows.error().c_str());
        log(kTag, "cannot decode \"%s\"", m_sourcePath.c_str());
        releaseGLTexture();
        return false;
    }
    m_opaque = rows.opaqueSoFar();
    applyParameters();
    return true;
}

void Texture2D::noteSize(int pixelsWide, int pixelsHigh)
{
    if (pixelsWide != m_pixelsWide || pixelsHigh != m_pixelsHigh)
        log(kTag, "\"%s\" changed size on reload (%dx%d, was %dx%d)", m_sourcePath.c_str(), pixelsWide, pixelsHigh,
            m_pixelsWide, m_pixelsHigh);
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
}

void Texture2D::applyParameters()
{
    // Without a name the settings just stay in m_linear and m_repeat; the next upload applies
    // them.
    if (!m_name || !GLContext::isAvailable()) return;
    // Quads already queued must be drawn with the old filter and wrap.
    SpriteBatcher::flush();
    GLStateCache::bindTexture2D(m_name);
    GLint filter = m_linear ? GL_LINEAR : GL_NEAREST;
    GLint wrap = m_repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

unsigned Texture2D::getName()
{
    // Stamped on every request, since this is what keeps an on-demand texture from counting as
    // idle.
    m_lastUsedFrame = g_frameClock;
    if (!m_name && GLContext::isAvailable() && m_pixelsWide > 0) {
        // Kept pixels win over the file. A failed on-demand file is skipped, and 0 is returned.
        if (!m_pixels.empty()) upload(m_pixels.data());
        else if (!m_fileFailed) uploadFromFile();
    }
    return m_name;
}

void Texture2D::bind() { GLStateCache::bindTexture2D(getName()); }

void Texture2D::setFilter(bool linear)
{
    // An unchanged value returns early, which also spares breaking the current sprite batch.
    if (m_linear == linear) return;
    m_linear = linear;
    applyParameters();
}

void Texture2D::setRepeat(bool repeat)
{
    if (m_repeat == repeat) return;
    m_repeat = repeat;
    applyParameters();
}

bool Texture2D::reload()
{
    // The old name belonged to the lost context.
    m_name = 0;
    // Gives a file that failed before another try.
    m_fileFailed = false;
    // Headless, the result only tells whether there is a source to upload from later.
    if (!GLContext::isAvailable()) return !m_pixels.empty() || !m_sourcePath.empty();
    if (!m_pixels.empty()) return upload(m_pixels.data());
    // Read again when it is next drawn, as at first.
    if (m_onDemand) return true;
    return uploadFromFile();
}

bool Texture2D::uploadFromFile()
{
    std::vector<unsigned char> bytes;
    if (!m_sourcePath.empty()) bytes = FileUtils::getInstance()->getFileData(m_sourcePath, "rb");
    // A plain PNG goes up a few rows at a time: no whole decoded copy
    // beside the texture's own storage.
    PngRowReader rows;
    bool uploaded = false;
    // When open() declines the data, the whole picture is decoded through Image instead.
    if (!bytes.empty() && rows.open(bytes.data(), bytes.size())) {
        uploaded = uploadRows(rows);
    } else if (!bytes.empty()) {
        Image* image = Image::create();
        if (image->initWithImageData(bytes.data(), bytes.size())) {
            // Comes before upload(), which allocates with the member sizes, so a file that changed
            // size still gets matching storage.
            noteSize(image->getWidth(), image->getHeight());
            m_opaque = image->isOpaque();
            uploaded = upload(image->getData());
            // Decoded again only to reach GL: not kept until the pool drains.
            image->releaseData();
        } else {
            log(kTag, "cannot decode \"%s\"", m_sourcePath.c_str());
        }
    }
    if (!uploaded) {
        log(kTag, "cannot reload texture%s%s", m_sourcePath.empty() ? "" : " from ", m_sourcePath.c_str());
        // Set only for on-demand textures; it stops getName() from reading the file at each draw
        // until reload() or initOnDemand() clears it.
        m_fileFailed = m_onDemand;
    }
    return uploaded;
}

bool Texture2D::releaseIfIdle(unsigned long frame, unsigned long idleFrames)
{
    // Last used in frame 100 with 60 idle frames, it stays through frame 160 and goes at 161.
    // Adding avoids the unsigned wrap that frame - idleFrames would give in early frames.
    if (!m_onDemand || !m_name || m_lastUsedFrame + idleFrames >= frame) return false;
    releaseGLTexture();
    return true;
}

void Texture2D::releaseGLTexture()
{
    if (m_name && GLContext::isAvailable()) {
        // Done while m_name is still set, so queued quads draw with the existing texture rather
        // than uploading a new one.
        SpriteBatcher::flush();
        GLStateCache::deleteTexture(m_name);
    }
    m_name = 0;
}

}  // namespace engine
