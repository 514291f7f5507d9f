// The memory budget of a Lua VM: an allocator for lua_newstate that counts
// the bytes the VM holds and refuses any growth past a cap, so a script or
// a damaged precompiled chunk that asks for gigabytes gets Lua's own "not
// enough memory" error at once instead of taking the process down.
#pragma once

#include <cstddef>

namespace engine {

class LuaAllocator {
public:
    // Some forty times the sample game's peak (docs/script-api.md, "Memory").
    static constexpr size_t kDefaultLimit = size_t(64) << 20;

    explicit LuaAllocator(size_t limit = kDefaultLimit) : m_limit(limit) {}

    // The lua_Alloc function; `ud` is the LuaAllocator.
    static void* allocate(void* ud, void* block, size_t oldSize, size_t newSize);

    size_t getLimit() const { return m_limit; }
    // A lower limit than the bytes in use refuses growth until enough is freed.
    void setLimit(size_t limit) { m_limit = limit; }
    size_t getInUse() const { return m_inUse; }
    size_t getPeak() const { return m_peak; }
    // Allocations refused for the budget so far.
    size_t getRefusals() const { return m_refusals; }

private:
    void* resize(void* block, size_t oldSize, size_t newSize);

    size_t m_limit;
    size_t m_inUse = 0;
    size_t m_peak = 0;
    size_t m_refusals = 0;
};

}  // namespace engine
