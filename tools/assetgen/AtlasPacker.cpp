#include "tools/assetgen/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace assetgen {

namespace {
// Widths tried step by this much: rows stay 4-byte aligned and the search short.
constexpr int kWidthStep = 16;
}  // namespace

bool AtlasPacker::packInto(std::vector<Item>& items, int width, int& usedHeight) const
{
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return items[a].height > items[b].height; });
    int x = m_Gap, y = m_Gap, shelf = 0;
    for (size_t i : order) {
        Item& it = items[i];
        if (it.width + 2 * m_Gap > width) return false;
        if (x + it.width + m_Gap > width) {
            x = m_Gap;
            y += shelf + m_Gap;
            shelf = 0;
        }
        it.x = x;
        it.y = y;
        x += it.width + m_Gap;
        shelf = std::max(shelf, it.height);
    }
    usedHeight = y + shelf + m_Gap;
    return true;
}

bool AtlasPacker::pack(std::vector<Item>& items, int maxSize, int& atlasWidth, int& atlasHeight) const
{
    // The game's textures neither repeat nor use mipmaps, so GL ES 2.0 takes
    // any size: the atlas is exactly as large as its shelves need, with no
    // rounding up to powers of two (which cost up to half the memory).
    int widest = 0;
    for (const Item& it : items) widest = std::max(widest, it.width + 2 * m_Gap);
    long best = -1;
    int bestWidth = 0, bestHeight = 0;
    for (int width = std::max(kWidthStep, (widest + kWidthStep - 1) / kWidthStep * kWidthStep); width <= maxSize;
         width += kWidthStep) {
        int used = 0;
        if (!packInto(items, width, used) || used > maxSize) continue;
        long area = static_cast<long>(width) * used;
        // Prefer the squarer of two equal areas.
        if (best < 0 || area < best || (area == best && std::abs(width - used) < std::abs(bestWidth - bestHeight))) {
            best = area;
            bestWidth = width;
            bestHeight = used;
        }
    }
    if (best < 0) return false;
    int used = 0;
    packInto(items, bestWidth, used);
    atlasWidth = bestWidth;
    atlasHeight = used;
    return true;
}

}  // namespace assetgen
