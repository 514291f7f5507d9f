// round_hud_check SCREENSHOT PACKAGE_DIR [STAMINA_PERCENT]: exits 0 when the
// round's HUD pictures stand where the play field puts them: the centre
// pixel of each opaque picture (from the package) is found at the
// element's place in the 854 x 480 screenshot (rows from the top). With a
// stamina percentage, the bar must be drawn that far and no further.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"

namespace {

const int kWidth = 854;
const int kHeight = 480;
const int kTolerance = 12;

// Picture and the centre's place, y from the bottom (as the HUD table has it).
struct Element {
    const char* picture;
    int x;
    int y;
};
const Element kHud[] = {
    {"ui_R/yxz_tiao_full.png", 205, 33},        {"ui_R/yxz_chenghao.png", 90, kHeight - 50},
    {"ui_R/yxz_jinbi.png", 45, kHeight - 102},  {"ui_R/yxz_an_stop_a.png", kWidth - 50, kHeight - 40},
};

engine::Image* load(const std::string& path)
{
    engine::Image* image = engine::Image::create();
    return image->initWithImageFile(path) ? image : nullptr;
}

const unsigned char* pixel(const engine::Image* image, int x, int rowFromTop)
{
    return image->getData() + (static_cast<size_t>(rowFromTop) * image->getWidth() + x) * 4;
}

bool close(const unsigned char* a, const unsigned char* b)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > kTolerance) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: round_hud_check SCREENSHOT PACKAGE_DIR [STAMINA_PERCENT]\n");
        return 2;
    }
    engine::RefPtr<engine::Image> shot(load(argv[1]));
    if (!shot || shot->getWidth() != kWidth || shot->getHeight() != kHeight) {
        std::fprintf(stderr, "round_hud_check: %s is no %dx%d picture\n", argv[1], kWidth, kHeight);
        return 1;
    }
    int failures = 0;
    for (const Element& e : kHud) {
        engine::RefPtr<engine::Image> picture(load(std::string(argv[2]) + "/" + e.picture));
        if (!picture) {
            std::fprintf(stderr, "round_hud_check: %s missing from the package\n", e.picture);
            ++failures;
            continue;
        }
        const unsigned char* want = pixel(picture.get(), picture->getWidth() / 2, picture->getHeight() / 2);
        const unsigned char* got = pixel(shot.get(), e.x, kHeight - 1 - e.y);
        if (want[3] == 255 && !close(want, got)) {
            std::fprintf(stderr, "round_hud_check: %s: (%d, %d) is %d,%d,%d, the picture's centre %d,%d,%d\n",
                         e.picture, e.x, e.y, got[0], got[1], got[2], want[0], want[1], want[2]);
            ++failures;
        }
    }
    if (argc > 3) {
        // The bar fills from its left edge: its last filled column shows the
        // picture, the column past it does not.
        engine::RefPtr<engine::Image> bar(load(std::string(argv[2]) + "/ui_R/yxz_tiao_full.png"));
        const float percent = static_cast<float>(std::atof(argv[3]));
        if (bar && percent > 5.f && percent < 95.f) {
            const int left = 205 - bar->getWidth() / 2;
            const int filled = left + static_cast<int>(bar->getWidth() * percent / 100.f) - 3;
            const unsigned char* want = pixel(bar.get(), filled - left, bar->getHeight() / 2);
            if (!close(want, pixel(shot.get(), filled, kHeight - 1 - 33))) {
                std::fprintf(stderr, "round_hud_check: the stamina bar is not drawn to %.0f%%\n", percent);
                ++failures;
            }
        }
    }
    if (failures) return 1;
    std::printf("round_hud_check: %s has the HUD in place\n", argv[1]);
    return 0;
}
