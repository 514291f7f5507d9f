/*
 * Gets zero-filled private pages from the system and returns them; unmap needs the same byte count
 * that map was given.
 */
#include "engine/base/MappedAllocator.h"

#include <sys/mman.h>

namespace engine {
namespace mapped {

void* map(size_t bytes)
{
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return block;
}

void unmap(void* block, size_t bytes)
{
    if (block) munmap(block, bytes);
}

}  // namespace mapped
}  // namespace engine
