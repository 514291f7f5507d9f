/*
 * Fills a grid with random offsets on each update, whatever the progress value, and hands the
 * sprite a pointer to it. The grid lives in this action, so stop takes the pointer back from the
 * sprite. m_sprite stays null when the grid settings are unusable or the target is no sprite, and
 * then only the base timing runs.
 */
#include "engine/actions/ShakyTiles.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

ShakyTiles::ShakyTiles(float duration, int cols, int rows, int range, bool shakeZ)
    : ActionInterval(duration), m_cols(cols), m_rows(rows), m_range(range), m_shakeZ(shakeZ)
{
}

ShakyTiles* ShakyTiles::create(float duration, int cols, int rows, int range, bool shakeZ)
{
    if (cols < 1 || rows < 1 || range < 0)
        log("actions", "shaky tiles with grid %d x %d and range %d: it will only keep time", cols, rows, range);
    return autoreleased(new ShakyTiles(duration, cols, rows, range, shakeZ));
}

void ShakyTiles::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Cleared first, so that a sprite from an earlier run cannot survive the early returns below.
    m_sprite = nullptr;
    if (m_cols < 1 || m_rows < 1 || m_range < 0) return;
    m_sprite = dynamic_cast<Sprite*>(target);
    if (!m_sprite) {
        log("actions", "shaky tiles need a sprite target; this one only keeps time");
        return;
    }
    m_grid.resize(m_cols, m_rows);
}

void ShakyTiles::update(float)
{
    if (!m_sprite || !m_target) return;
    // Offsets are whole points in [-range, range], fresh every step.
    const long span = 2L * m_range + 1;
    for (size_t i = 0; i < m_grid.offsets.size(); i += 3) {
        // Range 3 gives a span of 7, and the remainders 0 to 6 shift to -3 to 3.
        m_grid.offsets[i] = static_cast<float>(lrand48() % span - m_range);
        m_grid.offsets[i + 1] = static_cast<float>(lrand48() % span - m_range);
        // Without shakeZ no number is drawn here, so the flag also changes which random values
        // later tiles get.
        m_grid.offsets[i + 2] = m_shakeZ ? static_cast<float>(lrand48() % span - m_range) : 0.f;
    }
    m_sprite->setTileGrid(&m_grid);
}

void ShakyTiles::stop()
{
    if (m_sprite && m_target) m_sprite->setTileGrid(nullptr);
    m_sprite = nullptr;
    ActionInterval::stop();
}

}  // namespace engine
