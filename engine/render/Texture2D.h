// A GL texture with its pixel size. Content size equals pixel size (one
// point per pixel). Headless the texture still knows its size and keeps
// its pixels; it is uploaded at the first getName()/bind() once a GL
// context exists. After a context loss reload() uploads it again from its
// file (when it came from one) or from its kept copy of the pixels.
//
// GL ES 2.0 samples a repeat-wrapped texture only when its sides are powers
// of two (Mesa also accepts other sizes).
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

class Image;
class PngRowReader;

class Texture2D : public Ref {
public:
    static Texture2D* create();
    ~Texture2D() override;

    // From a decoded image; keeps a copy of its pixels for reloads unless
    // setSourcePath named a file to read again instead (set it first and
    // the pixels go straight from the image to GL, never copied).
    bool initWithImage(Image* image);
    // From width x height premultiplied RGBA8 pixels (rows from the top).
    bool initWithData(const unsigned char* rgba, int pixelsWide, int pixelsHigh);
    // A size without pixels, for a host that never draws
    // (GLContext::isDrawingDisabled): it is never uploaded.
    bool initWithSizeOnly(int pixelsWide, int pixelsHigh);
    // A picture file of known size whose pixels are read, decoded and
    // uploaded only when it is first drawn; it may give its GL storage
    // back while unused (it is "on demand", see releaseIfIdle). Its
    // opacity is known once it has been decoded (not opaque before).
    bool initOnDemand(const std::string& fullPath, int pixelsWide, int pixelsHigh);
    bool isOnDemand() const { return m_onDemand; }

    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    Size getContentSize() const { return Size(static_cast<float>(m_pixelsWide), static_cast<float>(m_pixelsHigh)); }
    Size getContentSizeInPixels() const { return getContentSize(); }
    bool hasPremultipliedAlpha() const { return m_premultiplied; }
    // Every alpha is 255: a fully opaque sprite of it needs no blending.
    bool isOpaque() const { return m_opaque; }

    // The GL name, uploading first if needed; 0 while headless.
    unsigned getName();
    // Binds to unit 0 through the GL state cache.
    void bind();

    // Filtering: linear (the default) or nearest.
    void setAntiAliasTexParameters() { setFilter(true); }
    void setAliasTexParameters() { setFilter(false); }
    void setFilter(bool linear);
    bool isLinearFilter() const { return m_linear; }
    // Repeat (for tiling) or clamp-to-edge (the default) on both axes.
    void setRepeat(bool repeat);
    bool isRepeat() const { return m_repeat; }

    // The file reload() reads; set by the texture cache for file textures,
    // which then keep no copy of their pixels once uploaded.
    void setSourcePath(const std::string& fullPath);
    const std::string& getSourcePath() const { return m_sourcePath; }

    // After a context loss: forgets the dead GL name and uploads again.
    // False (and a log line) when the source cannot be read.
    bool reload();
    // Deletes the GL texture (the pixels stay known for a later upload).
    void releaseGLTexture();
    // An on-demand texture last drawn before frame `frame - idleFrames`
    // gives its GL storage back (drawn again, it is read anew from its
    // file). True when it did.
    bool releaseIfIdle(unsigned long frame, unsigned long idleFrames);
    // The frame number draws are counted in (the director sets it).
    static void setFrameClock(unsigned long frame);
    bool isUploaded() const { return m_name != 0; }
    // Whether a copy of the pixels is held in memory (awaiting upload, or
    // for reloads of a texture that has no file).
    bool keepsPixels() const { return !m_pixels.empty(); }

private:
    Texture2D() = default;
    bool initWithPixels(const unsigned char* rgba, int pixelsWide, int pixelsHigh, bool opaque);
    bool upload(const unsigned char* rgba);
    bool uploadFromFile();
    // A new GL name with storage (filled from `rgba` unless null).
    bool createStorage(const unsigned char* rgba);
    bool uploadRows(PngRowReader& rows);
    // The file's size, with a log line when it differs from the one known.
    void noteSize(int pixelsWide, int pixelsHigh);
    void applyParameters();

    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    bool m_premultiplied = true;
    bool m_opaque = false;
    unsigned m_name = 0;
    bool m_linear = true;
    bool m_repeat = false;
    std::string m_sourcePath;
    bool m_onDemand = false;
    // An on-demand file that failed is not read again at every draw.
    bool m_fileFailed = false;
    unsigned long m_lastUsedFrame = 0;
    // Pixels awaiting upload, or kept for reloads when there is no file.
    std::vector<unsigned char> m_pixels;
};

}  // namespace engine
