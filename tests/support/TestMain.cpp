#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    // Tests without the engine fixture leave autoreleased objects behind;
    // let them go so leak checkers see only real leaks.
    engine::AutoreleasePool::getInstance()->drain();
    return result;
}
