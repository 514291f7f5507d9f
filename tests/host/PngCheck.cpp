// png_check FILE [MIN_COLOURS]: exits 0 when FILE is a PNG with at least
// MIN_COLOURS (default 8) distinct colours, i.e. not a blank frame.
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_check FILE [MIN_COLOURS]\n");
        // Status 2 marks wrong usage, kept apart from 1 for a picture that fails the check.
        return 2;
    }
    size_t minColours = argc > 2 ? static_cast<size_t>(std::atoi(argv[2])) : 8;
    engine::RefPtr<engine::Image> image(engine::Image::create());
    if (!image->initWithImageFile(argv[1]) || image->getFormat() != engine::Image::Format::Png) {
        std::fprintf(stderr, "png_check: %s is no readable PNG\n", argv[1]);
        return 1;
    }
    std::set<unsigned> colours;
    const unsigned char* p = image->getData();
    // Four bytes make one pixel, and i + 3 keeps the last read inside the buffer. The scan stops
    // at the wanted count, so a varied picture is not read to its end.
    for (size_t i = 0; i + 3 < image->getDataLength() && colours.size() < minColours; i += 4)
        colours.insert(p[i] | (p[i + 1] << 8) | (p[i + 2] << 16) | (static_cast<unsigned>(p[i + 3]) << 24));
    // Alpha is part of the packed value: two pixels that differ in alpha alone count as two
    // colours.
    if (colours.size() < minColours) {
        std::fprintf(stderr, "png_check: %s is blank (%zu colours)\n", argv[1], colours.size());
        return 1;
    }
    // The plus sign is there because counting stopped at the minimum.
    std::printf("png_check: %s %dx%d, %zu+ colours\n", argv[1], image->getWidth(), image->getHeight(),
                colours.size());
    return 0;
}
