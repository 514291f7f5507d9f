#include <gtest/gtest.h>

#include <numeric>

#include "engine/base/MappedAllocator.h"

namespace {

// Blocks change sides of the mapping threshold as a buffer grows and
// shrinks: each must go back the way it came, with its bytes kept.
TEST(MappedAllocatorTest, BytesSurviveGrowingAndShrinkingAcrossTheThreshold)
{
    using engine::MappedBytes;
    const size_t sizes[] = {16, engine::mapped::kMappedBytes - 1, engine::mapped::kMappedBytes,
                            3 * engine::mapped::kMappedBytes + 5, 100};
    MappedBytes bytes;
    for (size_t size : sizes) {
        const size_t kept = std::min(bytes.size(), size);
        bytes.resize(size);
        for (size_t i = kept; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 7);
        bytes.shrink_to_fit();
        MappedBytes copy(bytes);
        ASSERT_EQ(copy.size(), size);
        for (size_t i = 0; i < size; ++i) ASSERT_EQ(copy[i], static_cast<unsigned char>(i * 7)) << size << " at " << i;
    }
    MappedBytes large(2 * engine::mapped::kMappedBytes, 9);
    large.swap(bytes);
    EXPECT_EQ(bytes.size(), 2 * engine::mapped::kMappedBytes);
    EXPECT_EQ(std::accumulate(bytes.begin(), bytes.end(), 0ull), 9ull * bytes.size());
    EXPECT_EQ(large.size(), 100u);
}

}  // namespace
