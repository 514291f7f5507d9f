// Allocator for large, short-lived byte blocks (decoded pictures, their
// files): a block of kMappedBytes or more gets a mapping of its own, so
// freeing it gives the pages back to the system at once. Through malloc such
// a block would stay with the heap of the thread that made it (a decode
// thread's arena keeps it after the thread ends), and after the first large
// free glibc raises its mmap threshold and keeps the next ones in the heap.
// Elements are default-initialised: a sized buffer is not zeroed first, its
// writer fills it.
#pragma once

#include <cstddef>

#include <new>
#include <vector>

namespace engine {

namespace mapped {
constexpr size_t kMappedBytes = 64 * 1024;
// Pages of their own for `bytes` (at least kMappedBytes); throws bad_alloc.
void* map(size_t bytes);
void unmap(void* block, size_t bytes);
}  // namespace mapped

template <class T>
class MappedAllocator {
public:
    using value_type = T;

    MappedAllocator() noexcept = default;
    template <class U>
    MappedAllocator(const MappedAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t n)
    {
        if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        const size_t bytes = n * sizeof(T);
        if (bytes >= mapped::kMappedBytes) return static_cast<T*>(mapped::map(bytes));
        return static_cast<T*>(::operator new(bytes));
    }
    void deallocate(T* block, size_t n) noexcept
    {
        const size_t bytes = n * sizeof(T);
        if (bytes >= mapped::kMappedBytes)
            mapped::unmap(block, bytes);
        else
            ::operator delete(block);
    }

    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(static_cast<Args&&>(args)...);
    }

    template <class U>
    bool operator==(const MappedAllocator<U>&) const noexcept
    {
        return true;
    }
    template <class U>
    bool operator!=(const MappedAllocator<U>&) const noexcept
    {
        return false;
    }
};

// Bytes of a decoded picture or of a picture file.
using MappedBytes = std::vector<unsigned char, MappedAllocator<unsigned char>>;

}  // namespace engine
