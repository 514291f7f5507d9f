#include "tools/assetgen/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace assetgen {

namespace {
int powerOfTwo(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}
}  // namespace

bool AtlasPacker::packInto(std::vector<Item>& items, int width, int& usedHeight) const {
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

bool AtlasPacker::pack(std::vector<Item>& items, int maxSize, int& atlasWidth, int& atlasHeight) const {
    long best = -1;
    int bestWidth = 0;
    for (int width = 64; width <= maxSize; width *= 2) {
        int used = 0;
        if (!packInto(items, width, used)) continue;
        int height = powerOfTwo(used);
        if (height > maxSize) continue;
        long area = static_cast<long>(width) * height;
        // Prefer the squarer of two equal areas.
        if (best < 0 || area < best || (area == best && std::abs(width - height) < std::abs(bestWidth - static_cast<int>(best / bestWidth)))) {
            best = area;
            bestWidth = width;
        }
    }
    if (best < 0) return false;
    int used = 0;
    packInto(items, bestWidth, used);
    atlasWidth = bestWidth;
    atlasHeight = powerOfTwo(used);
    return true;
}

}  // namespace assetgen
