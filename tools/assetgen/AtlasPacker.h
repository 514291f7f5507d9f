// Places rectangles on one atlas picture, shelf by shelf, and picks the
// width that wastes least; the height is what the shelves use.
#pragma once

#include <vector>

namespace assetgen {

class AtlasPacker {
public:
    struct Item {
        int width = 0, height = 0;
        int x = 0, y = 0;  // filled by pack()
    };
    // Gap kept around each item so that filtering never reads a neighbour.
    explicit AtlasPacker(int gap = 2) : m_Gap(gap) {}
    // Places every item; false when they do not fit in maxSize x maxSize.
    bool pack(std::vector<Item>& items, int maxSize, int& atlasWidth, int& atlasHeight) const;

private:
    bool packInto(std::vector<Item>& items, int width, int& usedHeight) const;
    int m_Gap;
};

}  // namespace assetgen
