#include "engine/script/LuaAllocator.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

void* LuaAllocator::allocate(void* ud, void* block, size_t oldSize, size_t newSize)
{
    return static_cast<LuaAllocator*>(ud)->resize(block, oldSize, newSize);
}

void* LuaAllocator::resize(void* block, size_t oldSize, size_t newSize)
{
    // Lua passes 0 as the old size of a new block.
    if (!block) oldSize = 0;
    if (newSize == 0) {
        std::free(block);
        m_inUse -= oldSize;
        return nullptr;
    }
    // Shrinking must never fail (Lua relies on it); growing may.
    if (newSize > oldSize && newSize - oldSize > m_limit - std::min(m_inUse, m_limit)) {
        ++m_refusals;
        return nullptr;
    }
    void* grown = std::realloc(block, newSize);
    if (!grown) return nullptr;
    m_inUse = m_inUse - oldSize + newSize;
    if (m_inUse > m_peak) m_peak = m_inUse;
    return grown;
}

}  // namespace engine
