// A node drawn as cols x rows tiles, each moved by its own offset (x, y in
// points; z kept for depth effects). Grid actions fill it; sprites draw it.
#pragma once

#include <cstddef>

#include <vector>

namespace engine {

struct TileGrid {
    int cols = 0;
    int rows = 0;
    // 3 floats per tile, row-major from the lower-left tile.
    std::vector<float> offsets;

    bool empty() const { return cols <= 0 || rows <= 0; }
    void resize(int c, int r)
    {
        cols = c;
        rows = r;
        offsets.assign(static_cast<size_t>(c > 0 && r > 0 ? c * r * 3 : 0), 0.f);
    }
};

}  // namespace engine
