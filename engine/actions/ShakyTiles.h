// Grid effect: for its duration the target sprite is drawn as cols x rows
// tiles, each shaken every step by a random offset within +-range points
// on x and y (and z when shaking in depth). At the stop the sprite is
// drawn normally again. Draws use lrand48, so a seeded run repeats.
// A target that is not a sprite only keeps time (logged once).
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/render/TileGrid.h"

namespace engine {

class Sprite;

class ShakyTiles : public ActionInterval {
public:
    // A grid below 1 x 1 or a negative range is logged; such an action only
    // keeps time.
    static ShakyTiles* create(float duration, int cols, int rows, int range, bool shakeZ);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    int getCols() const { return m_cols; }
    int getRows() const { return m_rows; }
    int getRange() const { return m_range; }
    bool isShakeZ() const { return m_shakeZ; }
    // The grid of the last step.
    const TileGrid& getGrid() const { return m_grid; }

protected:
    ShakyTiles(float duration, int cols, int rows, int range, bool shakeZ);
    int m_cols;
    int m_rows;
    int m_range;
    bool m_shakeZ;
    TileGrid m_grid;
    Sprite* m_sprite = nullptr;  // the target as a sprite, or null
};

}  // namespace engine
